// A program of the software engine as an item of the tree. Without a program it serves as the software category, whose
// check box and clean concern the category alone. Threads: as CItemBase.
#pragma once

#include "data/components/SoftEngProxy.h"
#include "data/items/ItemBase.h"
#include "data/items/ItemProperties.h"

namespace tidex {

class CSoftItemProxy final : public CItemBase {
 public:
  CSoftItemProxy() : CItemBase(CleanChildren::No) {}
  // An ignored program starts as not installed and unchecked.
  CSoftItemProxy(ISoftProgram& program, SoftEngineModule module, bool ignored, SoftClass softClass);

  // IItem
  HRESULT STDMETHODCALLTYPE SetCheck(BOOL checked, BOOL) override { return CItemBase::SetCheck(checked, FALSE); }
  BOOL STDMETHODCALLTYPE NeedsReboot() override;
  HRESULT STDMETHODCALLTYPE ResetResult(const CancelFlag* cancel) override;
  void STDMETHODCALLTYPE AddChild(IItem* const& child) override;
  void STDMETHODCALLTYPE ClearChildren() override;
  HRESULT STDMETHODCALLTYPE GetProperty(ItemProperty id, VARIANT* value) override;

 private:
  const SoftClass m_class = SoftClass::None;
  const SoftEngineModule m_module;  // before the program, so that it goes after it
  const ComPtr<ISoftProgram> m_program;
};

}  // namespace tidex
