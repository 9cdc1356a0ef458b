// The page's data engine and the proxy that brings its reports to the UI thread, with the small services that several
// callers need on top of them. Without an engine the services do nothing. The engine is made and closed on the UI
// thread; the rest may be called from the engine's threads too.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/threads/SwitchMainThreadHelper.h"
#include "data/engine/DataEngine.h"
#include "data/items/ItemBase.h"
#include "win/Sync.h"

namespace tidex {

class CDataEngineHolder {
 public:
  // Makes and initialises the engine with a new proxy, and selects the components by their stored states. True at once
  // when there is one; after a failure there is none.
  bool CreateDataEngine();
  // Disconnects the proxy, so that no report of the engine's work is heard any more, then stops, uninitialises and
  // releases the engine. The proxy stays, disconnected, until the next CreateDataEngine.
  void CloseDataEngine();

  // Null before CreateDataEngine and after CloseDataEngine.
  ComPtr<CDataEngine> GetEngine() const;
  bool HasEngine() const;
  bool IsEngineBusy() const;
  // In posting mode; null before the first CreateDataEngine. Listeners of one page life never hear the next one's.
  ComPtr<CSwitchMainThreadHelper> GetProxy() const;

  // The engine's categories and component roots, in its order.
  ItemList GetCategories() const;
  ItemList GetRoots() const;

  // UI thread. False without a proxy. A listener that is removed again is better kept by a ScopedListener.
  bool AddListener(IUIDataCallback* listener, DATA_CALLBACK_TYPE kind);

  // Lets the listed components take part in the next scan; without a list, those whose stored state is on.
  void SelectScanComponents(const std::vector<std::wstring>& componentIds = {});
  // Stores the state and applies it.
  void SetComponentState(const std::wstring& componentId, bool on);
  // By the stored states.
  int CountEnabledComponents(bool* trashOn = nullptr) const;
  // Whether a category of the component takes part in the next scan.
  bool HasCheckedItem(std::wstring_view componentId) const;

  void RecordLastClean(LONGLONG bytesFreed);
  void SetScanTimes(LONGLONG milliseconds);
  // Puts an item, or a group's children, on or off the stored ignore list.
  void SetItemIgnored(IItem* item, bool ignore);
  // Only until the next scan.
  void AddIgnored(IItem* item);
  // Empty without an engine, and until the cloud has said.
  std::wstring GetVoteUrl() const;

 private:
  mutable win::CCriticalSection m_lock;
  ComPtr<CDataEngine> m_engine;
  ComPtr<CSwitchMainThreadHelper> m_proxy;
};

CDataEngineHolder& GetDataEngineHolder();

// The place of the item's tile among those of its category: how many earlier children are shown, or hidden, like it.
// Nothing when the category is not one of the page's engine or does not hold the item.
std::optional<int> GetItemRowIndex(IItem* category, IItem* item);

}  // namespace tidex
