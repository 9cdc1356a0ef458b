// An item that answers as the test says, for what no stand-in engine can be made to do.
#pragma once

#include <string>
#include <vector>

#include "data/items/DetailBase.h"
#include "data/items/ItemBase.h"
#include "kit/Gate.h"

namespace tidex::test {

class CScriptedItem final : public CItemBase {
 public:
  explicit CScriptedItem(const std::wstring& name, LONGLONG count = 1) {
    SetType(ItemType::Item);
    SetId(name);
    SetName(name);
    SetUnit(ItemUnit::Entries);
    SetInstalled(true);
    SetCount(count);
  }

  CScriptedItem& Add(const std::wstring& name, LONGLONG count = 1) {
    const auto child = win::MakeCom<CScriptedItem>(name, count);
    child->SetParent(this);
    AddChild(child.Get());
    return *child.Get();
  }

  const wchar_t* STDMETHODCALLTYPE GetRunningProcText() override { return programs.c_str(); }
  BOOL STDMETHODCALLTYPE IsProcessRunning() override { return !programs.empty(); }
  int STDMETHODCALLTYPE GetDetailCount() override { return static_cast<int>(details.size()); }
  IDetail* STDMETHODCALLTYPE GetDetail(int index) override { return details.at(index).Get(); }
  HRESULT STDMETHODCALLTYPE OpenDetailLocation(IDetail* row) override {
    opened = row->GetText();
    return S_OK;
  }
  void STDMETHODCALLTYPE ClearDetails() override { ++timesDetailsCleared; }
  HRESULT STDMETHODCALLTYPE DoClean(IDataCallback*, const CancelFlag*, BOOL*) override {
    if (cleanGate) cleanGate->Pass();
    return cleanResult;
  }

  std::wstring programs;
  std::vector<ComPtr<CDetailBase>> details;
  std::wstring opened;
  int timesDetailsCleared = 0;
  const kit::CGate* cleanGate = nullptr;
  HRESULT cleanResult = S_OK;
};

}  // namespace tidex::test
