#include "data/components/SweeperComp.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <utility>

#include "core/env/Customization.h"
#include "core/env/SiblingLoaders.h"
#include "core/env/SuitePaths.h"
#include "data/components/ExplorerSelection.h"
#include "data/engine/DataEngineHolder.h"
#include "data/items/ItemBase.h"
#include "data/items/ItemProperties.h"
#include "data/items/SweeperDetail.h"
#include "data/items/TrashRows.h"
#include "win/Module.h"
#include "win/Strings.h"

namespace tidex {
namespace {

constexpr int kValueCapacity = 1024;
constexpr int kHeldCapacity = 256;
constexpr int kInstalledCapacity = 128;
constexpr int kDetailCapacity = 512;
constexpr DWORD kProgramsEndMs = 100;  // for ended programs to let go of their files
constexpr int kTrashRowFlag = 1;

ITrashEngineItem* EngineItemOf(IItem* item) {
  return item ? static_cast<ITrashEngineItem*>(item->GetEngineHandle()) : nullptr;
}

// `text` is what the buffer holds on entry.
std::wstring Query(ITrashEngineItem& engineItem, const wchar_t* name, int capacity, std::wstring text = {}) {
  text.resize(capacity);
  engineItem.Query(name, text.data(), capacity);
  return text.c_str();
}

LONGLONG ReadValue(ITrashEngineItem& engineItem, TrashValue code) {
  std::wstring text(kValueCapacity, L'\0');
  int length = kValueCapacity;
  engineItem.GetValue(code, text.data(), &length);
  return code == TrashValue::EntryCount ? win::ToInt(text.c_str()) : win::ToInt64(text.c_str());
}

bool IsRecycleBin(const wchar_t* itemId) {
  return win::EqualsNoCase(win::ViewOrEmpty(itemId), kRecycleBinItemId);
}

ComPtr<CSweeperDetail> MakeRowFromEntry(ITrashEngineItem& engineItem, int index, DetailFields fields) {
  ComPtr<ITrashEngineEntry> entry;
  if (FAILED(engineItem.GetEntry(index, entry.GetAddressOf())) || !entry) return nullptr;
  fields.text = win::ViewOrEmpty(entry->GetText());
  fields.size = entry->GetSize();
  return win::MakeCom<CSweeperDetail>(std::move(fields), entry.Get());
}

// The answer is "text|size", or the size alone.
ComPtr<CSweeperDetail> MakeRowFromText(ITrashEngineItem& engineItem, int index, DetailFields fields) {
  const std::wstring answer = Query(engineItem, kTrashQueryDetail, kDetailCapacity, std::to_wstring(index));
  const size_t bar = answer.find(L'|');
  if (bar != answer.npos) fields.text = answer.substr(0, bar);
  fields.size = win::ToInt64(bar == answer.npos ? answer : answer.substr(bar + 1));
  return win::MakeCom<CSweeperDetail>(std::move(fields));
}

}  // namespace

bool CSweeperComp::LoadEngine() {
  const HMODULE module = LoadSiblingLibrary(GetInstallPath(L"Sweeper\\Junkwipe.dll"));
  if (const auto setName = win::GetExport<SetSweeperNewNameFn>(module, "SetSweeperNewName")) setName(L"Dustfast.dll");
  const auto create = win::GetExport<CreateTrashCleanInterfaceFn>(module, "CreateTrashCleanInterface");
  m_trashEngine = create ? create() : nullptr;
  return m_trashEngine != nullptr;
}

// Mends each life leaving its last scans' findings with the engine, which keeps its items until the process ends.
void CSweeperComp::UnloadEngine() {
  std::unique_lock lock(m_lock);
  const std::vector<ITrashEngineItem*> found = std::exchange(m_foundItems, {});
  lock.unlock();
  for (ITrashEngineItem* const engineItem : found) engineItem->Release();
}

bool CSweeperComp::ScanItem(IItem* item, LONGLONG* count, LONGLONG* size, const CancelFlag* cancel) {
  CItemBase* const leaf = IsLeaf(item) ? CItemBase::From(item) : nullptr;
  if (!leaf) return false;

  const bool cloud = IsCloudItem(item);
  if (cloud) {
    if (!IsCustomSwitchOn(CustomSwitch::CloudItem)) return false;
    item->SetCheck(TRUE, TRUE);
  }
  const bool ignoredByDefault = !cloud && SettleCheckState(*item);
  if (!m_trashEngine) return true;

  ITrashEngineItem* const engineItem = FindEngineItem(item->GetId(), cancel);
  if (!engineItem) return false;
  leaf->SetEngineHandle(engineItem);
  {
    std::scoped_lock lock(m_lock);
    if (std::ranges::find(m_foundItems, engineItem) == m_foundItems.end()) m_foundItems.push_back(engineItem);
  }
  if (!item->IsInstalled())
    leaf->SetInstalled(win::ToInt(Query(*engineItem, kTrashQueryInstalled, kInstalledCapacity)));
  if (item->IsInstalled() && ignoredByDefault) GetDataEngineHolder().AddIgnored(item);
  if (!cloud && !NeedScan(item->GetId())) return false;

  m_current = engineItem;
  engineItem->Scan();
  m_current = nullptr;

  *count = ReadValue(*engineItem, TrashValue::EntryCount);
  *size = ReadValue(*engineItem, TrashValue::TotalSize);
  if (*count > 0) leaf->SetInstalled(true);
  return false;
}

ITrashEngineItem* CSweeperComp::FindEngineItem(const wchar_t* id, const CancelFlag* cancel) const {
  const std::string narrowId = win::ToCodePage(id, CP_THREAD_ACP);
  if (narrowId.empty() || IsCancelled(cancel)) return nullptr;

  int groupNumber = 0;
  int itemNumber = kNoTrashItem;
  m_trashEngine->FindItem(narrowId.c_str(), &groupNumber, &itemNumber);
  if (groupNumber <= 0 || IsCancelled(cancel)) return nullptr;

  ITrashEngineGroup* group = nullptr;
  m_trashEngine->GetGroup(groupNumber, &group);
  if (!group || itemNumber == kNoTrashItem || IsCancelled(cancel)) return nullptr;

  ITrashEngineItem* engineItem = nullptr;
  group->GetItem(itemNumber, &engineItem);
  return IsCancelled(cancel) ? nullptr : engineItem;
}

HRESULT CSweeperComp::CleanItem(IItem* item, BOOL*) {
  ITrashEngineItem* const engineItem = IsLeaf(item) ? EngineItemOf(item) : nullptr;
  if (!engineItem) return S_OK;
  if (IsProcessRunning(item)) {
    WriteItemTime(item->GetId(), L"");
    return kItemHeld;
  }
  return CleanCore(*CItemBase::From(item), *engineItem);
}

HRESULT CSweeperComp::TerminateAndCleanItem(IItem* item, BOOL*) {
  ITrashEngineItem* const engineItem = IsLeaf(item) ? EngineItemOf(item) : nullptr;
  if (!engineItem) return S_OK;
  engineItem->Command(kTrashCommandTerminate, 0, 0);
  Sleep(kProgramsEndMs);
  return CleanCore(*CItemBase::From(item), *engineItem);
}

HRESULT CSweeperComp::CleanCore(CItemBase& item, ITrashEngineItem& engineItem) {
  LONGLONG count = item.GetCount();
  LONGLONG size = item.GetSize();
  const bool foundAny = count > 0;
  if (IsCloudItem(&item)) {
    const TrashSelection selection = GetOwnTrashSelection(&item);
    count = selection.count;
    size = selection.size;
  }

  m_current = &engineItem;
  const bool failed = foundAny && FAILED(engineItem.Clean(kAllTrashEntries));
  m_current = nullptr;

  if (failed) {
    // Mends a failed clean counted as a whole success: only what has gone counts, and the next scan looks again.
    item.AccountCleanedSize(item.GetSize() - ReadValue(engineItem, TrashValue::TotalSize));
    item.AccountCleanedCount(item.GetCount() - ReadValue(engineItem, TrashValue::EntryCount));
    WriteItemTime(item.GetId(), L"");
    return E_FAIL;
  }
  item.AccountCleanedSize(size);
  item.AccountCleanedCount(count);
  MarkItemCleaned(item.GetId());
  return S_OK;
}

void CSweeperComp::StopScan() {
  if (ITrashEngineItem* const current = m_current) current->Stop();
}

void CSweeperComp::ReleaseItemHandle(IItem* item) {
  if (ITrashEngineItem* const engineItem = EngineItemOf(item)) engineItem->Release();
}

void CSweeperComp::OpenDetailLocation(IDetail* row) {
  if (!row) return;
  row->IsRecycleBinEntry() ? SelectInRecycleBin(row->GetText()) : SelectInExplorer(row->GetText());
}

int CSweeperComp::GetDetailCount(IItem* item) {
  return IsLeaf(item) ? static_cast<int>(item->GetCount()) : 0;
}

IDetail* CSweeperComp::GetDetail(IItem* item, int index) {
  ITrashEngineItem* const engineItem = IsLeaf(item) ? EngineItemOf(item) : nullptr;
  if (!engineItem) return nullptr;

  const bool hasEntries = Query(*engineItem, kTrashQueryHasEntries, kDetailCapacity) == L"1";
  const DetailFields fields{.flag = kTrashRowFlag, .inRecycleBin = IsRecycleBin(item->GetId())};
  const auto row =
      hasEntries ? MakeRowFromEntry(*engineItem, index, fields) : MakeRowFromText(*engineItem, index, fields);
  if (row) CItemBase::From(item)->AddDetail(row.Get());
  return row.Get();
}

bool CSweeperComp::IsProcessRunning(IItem* item) {
  ITrashEngineItem* const engineItem = EngineItemOf(item);
  return engineItem && win::ToInt(Query(*engineItem, kTrashQueryHeld, kHeldCapacity)) != 0;
}

bool CSweeperComp::IsRecentlyCleaned(const wchar_t* itemId) {
  return !IsRecycleBin(itemId) && CComponentBase::IsRecentlyCleaned(itemId);
}

}  // namespace tidex
