// A component root: the top of one component's categories, and the owner of that component.
#pragma once

#include "data/items/ItemBase.h"

namespace tidex {

class CRootItem final : public CItemBase {
 public:
  explicit CRootItem(ComPtr<IComponent> component);
  // Unloads the component, loaded or not.
  ~CRootItem() override;

  // The component that a root owns; null for null and for any other item.
  static ComPtr<IComponent> ComponentOf(IItem* item);

  // Scans with the root's own component, which it loads first.
  HRESULT STDMETHODCALLTYPE DoScan(IComponent* ignored, IDataCallback* callback, const CancelFlag* cancel) override;

 private:
  const ComPtr<IComponent> m_ownComponent;
};

}  // namespace tidex
