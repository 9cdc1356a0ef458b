/*
 * Runs the engine's scans and removals for a category and turns its messages into items and
 * callback reports. ScanCategory and CleanItem start a run through RunEngine and wait there, while
 * OnEngineMessage adds the found items or settles the removed ones. SortCategory afterwards
 * replaces the items of the scan, because their classes were provisional. Both sides share the
 * category, the callback and the clean map under m_lock, which is let go before a callback is
 * called. The map outlives its removal until the next clean of a category or the unload.
 */
#include "data/components/SoftComp.h"

#include <algorithm>

#include "core/env/Pakhub.h"
#include "core/store/CleanIniStore.h"
#include "data/components/SoftItemProxy.h"
#include "data/engine/DataEngineHolder.h"
#include "data/items/SoftProperties.h"
#include "win/ScopeExit.h"
#include "win/Strings.h"

namespace tidex {
namespace {

constexpr DWORD kItemReportPauseMs = 5;
constexpr wchar_t kSystemDefaultProgram[] = L"sys_def";

struct BrowserSuccessor {
  const wchar_t* programId;
  const wchar_t* report;
};
// The first two are editions of one browser and are reported as one.
constexpr BrowserSuccessor kBrowserSuccessors[] = {
    {L"100923", L"&sdb=100923"},
    {L"104694073", L"&sdb=100923"},
    {L"105037", L"&sdb=105037"},
};

void UpdateCategoryCheck(IItem& category) {
  const auto isChecked = [](const ComPtr<IItem>& child) { return child->GetCheck() != FALSE; };
  category.SetCheck(std::ranges::any_of(GetItemChildren(&category), isChecked), FALSE);
}

// Whether the user keeps the program: by our own record or, without one, by the list of the suite's other modules.
bool SettleKeptState(CItemBase& item, bool onSuiteList) {
  const int record = GetCleanIniStore().IgnoreList().GetSoftIgnore(&item);
  // 0 and 1 are the user's own choices; another value stands for no record.
  const bool hasRecord = record == 0 || record == 1;
  const bool kept = hasRecord ? record == 1 : onSuiteList;
  item.SetInstalled(!kept);
  if (kept && !hasRecord && GetDataEngineHolder().HasEngine()) SetSoftItemIgnored(true, &item);
  return kept;
}

}  // namespace

CSoftComp::~CSoftComp() {
  // The proxy calls back into this object, so the engine is shut down while the members still
  // exist.
  m_proxy->Unload();
}

bool CSoftComp::LoadEngine() {
  // Without the event no run could be waited for, so the engine is not loaded then.
  return m_runEnded && m_proxy->Load(GetEngine() && GetEngine()->IsCheckUpMode());
}

void CSoftComp::UnloadEngine() {
  // Not under m_lock: the handler of a last message takes the same lock, and the two could wait
  // for each other.
  m_proxy->Unload();
  std::scoped_lock lock(m_lock);
  m_previousChildren.clear();
  m_cleanMap.clear();
  m_category.Reset();
  m_callback.Reset();
}

HRESULT CSoftComp::ScanCategory(IItem* category, IDataCallback* callback, const CancelFlag*) {
  if (!category) return S_OK;
  if (category->GetType() != ItemType::Category) return static_cast<HRESULT>(category->GetType());
  CItemBase::From(category)->SetComponent(this);
  {
    std::scoped_lock lock(m_lock);
    // Set before the run, because the handlers take both from here and drop messages without a
    // category.
    m_category = category;
    m_callback = callback;
    m_previousChildren.clear();
  }
  if (!m_proxy->HasEngine()) return S_OK;
  return RunEngine([this] { return m_proxy->StartScan(); });
}

bool CSoftComp::SortCategory(IItem* category, bool, const CancelFlag*) {
  if (!category) return false;
  {
    std::scoped_lock lock(m_lock);
    m_previousChildren = GetItemChildren(category);
  }
  category->ClearChildren();
  category->SetCheck(FALSE, TRUE);
  // AddProgramItem only switches this on for a pinned child, so it has to start as false.
  CItemBase::From(category)->SetPinned(false);
  for (const FoundProgram& program : m_proxy->GetProgramsInClassOrder()) {
    AddProgramItem(*category, *program.object.Get(), {.softClass = program.softClass, .promote = true});
  }
  for (const auto& program : m_proxy->GetIgnoredPrograms()) AddProgramItem(*category, *program.Get(), {.kept = true});
  UpdateCategoryCheck(*category);
  return false;
}

HRESULT CSoftComp::CleanItem(IItem* item, BOOL*) {
  if (!item || item->GetType() != ItemType::Category || !m_proxy->HasEngine()) return S_OK;

  CleanMap cleanMap;
  std::vector<std::wstring> ids;
  for (const ComPtr<IItem>& child : GetItemChildren(item)) {
    ISoftProgram* const program = GetItemSoftObject(child.Get());
    if (!program || !child->GetCheck()) continue;
    ids.emplace_back(win::ViewOrEmpty(program->GetId()));
    cleanMap[program] = child;
  }
  {
    std::scoped_lock lock(m_lock);
    // In place before the run starts, since the removal messages look up their items here. Done
    // for an empty selection too. The old map is released at the end of the method, outside the
    // lock.
    m_cleanMap.swap(cleanMap);
  }
  if (ids.empty()) return S_OK;

  m_proxy->SendUsageReport(FormatSoftReportPart(L"&cl=", ids));
  std::vector<const wchar_t*> idTexts;
  // Points into `ids`, which no longer changes and lives until RunEngine has waited for the end.
  for (const std::wstring& id : ids) idTexts.push_back(id.c_str());
  return RunEngine([&] { return m_proxy->StartRemoval(idTexts); });
}

HRESULT CSoftComp::RunEngine(const std::function<HRESULT()>& start) {
  // Mends a lost early end and a wait after a refusal: the flag is set first, and a refused run is not awaited but
  // answered with the engine's refusal.
  m_runEnded.Reset();
  // The run may end before start returns, and the handler signals only while this is set.
  m_waiting = true;
  const HRESULT accepted = start();
  if (SUCCEEDED(accepted)) m_runEnded.Wait();
  m_waiting = false;
  // Only a refusal shows in the result; a run that fails later ends in S_OK as well.
  return FAILED(accepted) ? accepted : S_OK;
}

void CSoftComp::OnEngineMessage(SoftEngNotice notice, WPARAM first, LPARAM second) {
  // A progress report ends the wait just as the end of a scan does.
  const bool endsRun =
      notice == WM_SOFTENG_SCAN_DONE || notice == WM_SOFTENG_SCAN_FAILED || notice == WM_SOFTENG_PROGRESS;
  // Runs on every way out, even without a category, and after the handling, so the worker goes on
  // only when the message has been dealt with.
  const win::ScopeExit wakeWorker([&] {
    if (endsRun && m_waiting) m_runEnded.Set();
  });
  const ComPtr<IItem> category = GetCategory();
  const ComPtr<IDataCallback> callback = GetCallback();
  if (!category) return;

  switch (notice) {
    case WM_SOFTENG_SCAN_BEGIN:
      if (callback) callback->OnBegin(DATA_CALLBACK_TYPE::ScanItem, category.Get(), 0, 0);
      break;
    case WM_SOFTENG_ITEM_FOUND:
      OnProgramFound(reinterpret_cast<ISoftProgram*>(first), second);
      break;
    case WM_SOFTENG_SCAN_DONE:
      UpdateCategoryCheck(*category.Get());
      if (callback) callback->OnEnd(DATA_CALLBACK_TYPE::ScanItem, category.Get(), 0, 0);
      break;
    case WM_SOFTENG_SCAN_FAILED:
      ReleaseBrokenRemovals();
      break;
    case WM_SOFTENG_ICON_READY:
      // The notice carries the id of a program whose removal begins, whatever its name says.
      OnRemovalBegin(win::ViewOrEmpty(reinterpret_cast<const wchar_t*>(first)));
      break;
    case WM_SOFTENG_CLEAN_RESULT:
      OnRemovalEnd(reinterpret_cast<ISoftProgram*>(first));
      break;
    case WM_SOFTENG_SCAN_STEP:
    case WM_SOFTENG_PROGRESS:
      break;
  }
}

void CSoftComp::OnProgramFound(ISoftProgram* program, LPARAM listing) {
  // The low word holds the flags, the high word the class. Without the listed flag no item is made
  // during the scan.
  if (!program || !(LOWORD(listing) & kSoftFoundListed)) return;
  const ComPtr<IItem> item = AddProgramItem(
      *GetCategory().Get(), *program,
      {.softClass = static_cast<SoftClass>(HIWORD(listing)), .kept = (LOWORD(listing) & kSoftFoundIgnored) != 0});
  if (const auto callback = GetCallback()) {
    callback->OnBegin(DATA_CALLBACK_TYPE::ScanItem, item.Get(), 0, 0);
    // Holds up the engine's thread: 200 found programs add at least about a second to a scan.
    Sleep(kItemReportPauseMs);
    callback->OnEnd(DATA_CALLBACK_TYPE::ScanItem, item.Get(), 0, 0);
  }
}

ComPtr<IItem> CSoftComp::AddProgramItem(IItem& category, ISoftProgram& program, SoftStanding standing) {
  const auto item = win::MakeCom<CSoftItemProxy>(program, m_proxy->GetModule(), standing.kept, standing.softClass);
  item->SetComponent(this);
  standing.kept = SettleKeptState(*item.Get(), standing.kept);
  if (!standing.kept) {
    // A stored state of 0 becomes a check by the user and 1 an uncheck; with another value
    // `userCheck` stays as it came.
    if (const int record = GetItemIgnoreState(item.Get()); record == 0 || record == 1) standing.userCheck = record == 0;
  }

  const SoftSelection selection = DecideSoftSelection(standing, SoftHints::Read(program));
  item->SetCheck(selection.checked, FALSE);
  item->SetDefCheck(selection.defCheck);
  item->SetPinned(selection.pinned);
  if (selection.joinsIgnoreSet) GetDataEngineHolder().AddIgnored(item.Get());

  item->SetParent(&category);
  item->SetRisk(category.GetRisk());
  category.AddChild(item.Get());
  if (selection.pinned) CItemBase::From(&category)->SetPinned(true);
  return item;
}

void CSoftComp::OnRemovalBegin(std::wstring_view programId) {
  std::unique_lock lock(m_lock);
  const auto found = std::ranges::find_if(
      m_cleanMap, [programId](const auto& entry) { return win::ViewOrEmpty(entry.first->GetId()) == programId; });
  if (found == m_cleanMap.end()) return;
  const ComPtr<IItem> item = found->second;
  lock.unlock();
  if (const auto callback = GetCallback()) callback->OnBegin(DATA_CALLBACK_TYPE::CleanItem, item.Get(), 0, 0);
}

void CSoftComp::OnRemovalEnd(ISoftProgram* program) {
  const ComPtr<IDataCallback> callback = GetCallback();
  const ComPtr<IItem> item = callback ? FindItemBeingRemoved(program) : nullptr;
  if (!item) return;
  const bool removed = !IsSoftRemovalFailure(program->GetRemovalState());
  // Mends a failed removal counted as cleaned: only a removal that went hands over its role and its records.
  if (removed) {
    CItemBase::From(item.Get())->AccountCleanedSize(item->GetSize());
    if (GetSoftFlag5(item.Get())) HandOverRole(GetItemTextProperty(item.Get()));
    if (GetSoftFlag22(item.Get())) WritePakhubFdValue(std::wstring(win::ViewOrEmpty(program->GetId())));
    DeleteItemSection(item.Get());
  }
  // A failure is reported too, so that the begin from OnRemovalBegin gets its end.
  callback->OnEnd(DATA_CALLBACK_TYPE::CleanItem, item.Get(), removed ? S_OK : E_FAIL, 0);
}

void CSoftComp::ReleaseBrokenRemovals() {
  std::unique_lock lock(m_lock);
  const CleanMap cleanMap = m_cleanMap;
  lock.unlock();
  for (const auto& [program, item] : cleanMap) {
    for (int index = 0, count = program->GetSubEntryCount(); index < count; ++index) {
      DWORD subEntry = 0;
      program->GetSubEntry(index, &subEntry);
      // Still 0 when GetSubEntry has set nothing, and then there is nothing to release.
      if (subEntry != 0) program->ReleaseSubEntry(subEntry);
    }
    program->FinishSubEntries(0, 0);
  }
}

void CSoftComp::HandOverBrowserRole() {
  for (const auto& [programId, report] : kBrowserSuccessors) {
    // The table's order is the order of preference: the first program that takes the role is
    // reported and ends the search.
    if (m_proxy->HandOverRole(programId, kSoftKindBrowser)) return m_proxy->SendUsageReport(report);
  }
  m_proxy->HandOverRole(kSystemDefaultProgram, kSoftKindBrowser);
}

void CSoftComp::HandOverRole(const std::wstring& role) {
  if (role == kSoftKindBrowser) return HandOverBrowserRole();
  const std::vector<FoundProgram> candidates = m_proxy->GetProgramsOfKind(role);
  for (const FoundProgram& candidate : candidates) {
    // The program that held the role is among those being removed.
    if (FindItemBeingRemoved(candidate.object.Get()) || candidate.coInstalled || candidate.rogue) continue;
    if (!ReadSoftBool(candidate.object.Get(), SoftProperty::MayTakeRole)) continue;
    if (m_proxy->HandOverRole(candidate.id.c_str(), role)) return;
  }
  // If the scan listed no program of this kind, the role is left alone.
  if (!candidates.empty()) m_proxy->HandOverRole(kSystemDefaultProgram, role);
}

ComPtr<IItem> CSoftComp::GetCategory() const {
  std::scoped_lock lock(m_lock);
  // A counted copy, which stays valid when UnloadEngine resets the member meanwhile.
  return m_category;
}

ComPtr<IDataCallback> CSoftComp::GetCallback() const {
  std::scoped_lock lock(m_lock);
  return m_callback;
}

ComPtr<IItem> CSoftComp::FindItemBeingRemoved(ISoftProgram* program) const {
  std::scoped_lock lock(m_lock);
  // The pointer is only a key and is not called, so null simply finds nothing.
  const auto found = m_cleanMap.find(program);
  return found != m_cleanMap.end() ? found->second : nullptr;
}

}  // namespace tidex
