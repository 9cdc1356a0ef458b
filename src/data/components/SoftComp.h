// The component for rarely used and unwanted programs. Its engine scans the whole computer, and later uninstalls the
// checked programs, in one run each on threads of its own; the data engine's thread waits meanwhile, and the reports
// are made from the engine's threads.
#pragma once

#include <tidex/ItemIds.h>

#include <atomic>
#include <functional>
#include <map>

#include "data/components/ComponentBase.h"
#include "data/components/SoftEngProxy.h"
#include "data/components/SoftSelection.h"
#include "data/items/ItemBase.h"

namespace tidex {

class CSoftComp final : public CComponentBase, private ISoftEngProxyCallback {
 public:
  ~CSoftComp() override;

  // IComponent
  const wchar_t* GetId() override { return kSoftComponentId; }
  bool LoadEngine() override;
  void UnloadEngine() override;
  HRESULT ScanCategory(IItem* category, IDataCallback* callback, const CancelFlag* cancel) override;
  // Builds the category's children anew: only the end of a scan settles their classes and order.
  bool SortCategory(IItem* category, bool bySize, const CancelFlag* cancel) override;
  // Uninstalls the checked children of a category. Each reports its own result, to the callback of the last scan.
  HRESULT CleanItem(IItem* item, BOOL* removed) override;
  void StopScan() override { m_proxy->Stop(); }

 private:
  using CleanMap = std::map<ISoftProgram*, ComPtr<IItem>>;

  // ISoftEngProxyCallback
  void OnEngineMessage(SoftEngNotice notice, WPARAM first, LPARAM second) override;

  HRESULT RunEngine(const std::function<HRESULT()>& start);

  void OnProgramFound(ISoftProgram* program, LPARAM listing);
  ComPtr<IItem> AddProgramItem(IItem& category, ISoftProgram& program, SoftStanding standing);

  void OnRemovalBegin(std::wstring_view programId);
  void OnRemovalEnd(ISoftProgram* program);
  void ReleaseBrokenRemovals();
  void HandOverBrowserRole();
  void HandOverRole(const std::wstring& role);

  ComPtr<IItem> GetCategory() const;
  ComPtr<IDataCallback> GetCallback() const;
  ComPtr<IItem> FindItemBeingRemoved(ISoftProgram* program) const;

  const ComPtr<CSoftEngProxy> m_proxy = win::MakeCom<CSoftEngProxy>(static_cast<ISoftEngProxyCallback&>(*this));
  win::CEvent m_runEnded;
  std::atomic<bool> m_waiting = false;

  // Under m_lock.
  ComPtr<IItem> m_category;
  ComPtr<IDataCallback> m_callback;
  ItemList m_previousChildren;  // the callback's owner may still show the items that the scan reported
  CleanMap m_cleanMap;
};

}  // namespace tidex
