#include "data/engine/DataEngineHolder.h"

#include <algorithm>
#include <mutex>

#include "core/store/CleanIniStore.h"
#include "data/engine/DataMgr.h"
#include "data/items/ItemProperties.h"
#include "win/Strings.h"

namespace tidex {
namespace {

void SetCategoriesScannable(IItem* root, bool on) {
  for (const auto& category : GetItemChildren(root)) SetItemScannable(category.Get(), on);
}

bool HasNoTile(IItem* category, IItem* child) {
  const bool cleanedAway = child->GetSize() == 0 && child->GetCleanedSize() > 0;
  const bool emptyPluginGroup =
      HasItemId(category, kPluginCategoryId) && !HasItemId(child, kTrustedPluginGroupId) && child->GetCount() == 0;
  return cleanedAway || emptyPluginGroup;
}

}  // namespace

CDataEngineHolder& GetDataEngineHolder() {
  // Never freed: an engine must not be shut down under the loader's lock.
  static auto* const holder = new CDataEngineHolder;
  return *holder;
}

bool CDataEngineHolder::CreateDataEngine() {
  if (HasEngine()) return true;
  // Mends the next page hearing the work of an ended one: each engine, and so each page life, has a proxy of its own.
  const auto proxy = win::MakeCom<CSwitchMainThreadHelper>(CSwitchMainThreadHelper::Mode::Posting);
  const auto engine = win::MakeCom<CDataEngine>();
  const bool ready = engine->Init(proxy.Get());
  {
    std::scoped_lock lock(m_lock);
    m_proxy = proxy;
    // Mends a failed engine that stayed held, so that the next call answered success: it is let go.
    if (ready) m_engine = engine;
  }
  SelectScanComponents();
  return ready;
}

void CDataEngineHolder::CloseDataEngine() {
  const auto engine = GetEngine();
  if (!engine) return;
  // Work that outlasts the page, such as a step past the worker's time to end, finishes unheard.
  if (const auto proxy = GetProxy()) proxy->Disconnect();
  engine->Stop();
  engine->Uninit();
  std::scoped_lock lock(m_lock);
  m_engine.Reset();
}

ComPtr<CDataEngine> CDataEngineHolder::GetEngine() const {
  std::scoped_lock lock(m_lock);
  return m_engine;
}

bool CDataEngineHolder::HasEngine() const {
  std::scoped_lock lock(m_lock);
  return m_engine.Get() != nullptr;
}

bool CDataEngineHolder::IsEngineBusy() const {
  const auto engine = GetEngine();
  return engine && engine->IsBusy();
}

ComPtr<CSwitchMainThreadHelper> CDataEngineHolder::GetProxy() const {
  std::scoped_lock lock(m_lock);
  return m_proxy;
}

ItemList CDataEngineHolder::GetCategories() const {
  const auto engine = GetEngine();
  return engine ? engine->GetDataMgr().GetCategories() : ItemList();
}

ItemList CDataEngineHolder::GetRoots() const {
  const auto engine = GetEngine();
  return engine ? engine->GetDataMgr().GetRoots() : ItemList();
}

bool CDataEngineHolder::AddListener(IUIDataCallback* listener, DATA_CALLBACK_TYPE kind) {
  const auto proxy = GetProxy();
  return proxy && proxy->AddListener(kind, listener);
}

void CDataEngineHolder::SelectScanComponents(const std::vector<std::wstring>& componentIds) {
  for (const auto& root : GetRoots()) {
    const std::wstring id = root->GetId();
    const bool on =
        componentIds.empty() ? GetCleanIniStore().GetComponentState(id) : std::ranges::count(componentIds, id) > 0;
    SetCategoriesScannable(root.Get(), on);
  }
}

void CDataEngineHolder::SetComponentState(const std::wstring& componentId, bool on) {
  if (!HasEngine()) return;
  GetCleanIniStore().SetComponentState(componentId, on);
  for (const auto& root : GetRoots()) {
    if (win::EqualsNoCase(root->GetId(), componentId)) return SetCategoriesScannable(root.Get(), on);
  }
}

int CDataEngineHolder::CountEnabledComponents(bool* trashOn) const {
  ItemList enabled = GetRoots();
  std::erase_if(enabled, [](const auto& root) { return !GetCleanIniStore().GetComponentState(root->GetId()); });
  if (trashOn)
    *trashOn = std::ranges::any_of(enabled, [](const auto& root) { return HasItemId(root.Get(), kTrashComponentId); });
  return static_cast<int>(enabled.size());
}

bool CDataEngineHolder::HasCheckedItem(std::wstring_view componentId) const {
  return std::ranges::any_of(GetRoots(), [componentId](const auto& root) {
    return win::EqualsNoCase(root->GetId(), componentId) &&
           std::ranges::any_of(GetItemChildren(root.Get()), IsItemScannable, &ComPtr<IItem>::Get);
  });
}

void CDataEngineHolder::RecordLastClean(LONGLONG bytesFreed) {
  if (HasEngine()) CDataEngine::RecordClean(bytesFreed);
}

void CDataEngineHolder::SetScanTimes(LONGLONG milliseconds) {
  VARIANT value{};
  value.vt = VT_I8;
  value.llVal = milliseconds;
  if (const auto engine = GetEngine()) engine->SetValue(EngineValue::SetScanTimes, &value);
}

void CDataEngineHolder::SetItemIgnored(IItem* item, bool ignore) {
  CCleanIniStore& store = GetCleanIniStore();
  if (HasEngine()) store.IgnoreList().SetIgnored(item, ignore, store.GetIniPath());
}

void CDataEngineHolder::AddIgnored(IItem* item) {
  if (HasEngine()) GetCleanIniStore().IgnoreList().AddIgnored(item);
}

std::wstring CDataEngineHolder::GetVoteUrl() const {
  const auto engine = GetEngine();
  return engine ? engine->GetDataMgr().GetVoteUrl() : std::wstring();
}

std::optional<int> GetItemRowIndex(IItem* category, IItem* item) {
  if (std::ranges::count(GetDataEngineHolder().GetCategories(), category, &ComPtr<IItem>::Get) == 0 || !item)
    return std::nullopt;
  int index = 0;
  for (const auto& child : GetItemChildren(category)) {
    if (child.Get() == item) return index;
    if (child->IsInstalled() == item->IsInstalled() && !HasNoTile(category, child.Get())) ++index;
  }
  return std::nullopt;
}

}  // namespace tidex
