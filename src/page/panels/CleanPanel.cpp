#include "page/panels/CleanPanel.h"

#include <algorithm>

#include "core/ui/ResourceTable.h"
#include "core/usage/CleanStatsRecord.h"
#include "core/usage/ClickStat.h"
#include "data/engine/DataEngineHolder.h"
#include "data/items/ItemAmounts.h"
#include "data/items/ItemProperties.h"
#include "page/list/ScanList.h"
#include "page/list/ScanListGroup.h"
#include "page/panels/PanelGeometry.h"
#include "page/panels/ScanPanel.h"
#include "page/panels/TopPanel.h"

namespace tidex {
namespace {

constexpr DWORD kRecordIntervalMs = 100;

bool RequestClean() {
  const auto engine = GetDataEngineHolder().GetEngine();
  if (!engine) return false;
  const std::vector<IItem*> categories = CScanList::GetInstance().CollectGroupItems();
  return !categories.empty() && engine->Clean(categories.data(), static_cast<int>(categories.size()), TRUE,
                                              GetDataEngineHolder().GetProxy().Get());
}

// Programs and registry entries are reported well before their category's work is over.
// The report of a finding with nothing found and nothing cleaned takes no tile away: such a finding has no tile among
// the groups being cleaned, though the drawer of the last group may show one. Programs and the trusted plug-ins' group
// have tiles whatever their amount, and every category being cleaned has its group, the programs' one even when all
// its programs are of size 0.
// Mends tiles and groups that outstayed their clean: programs of size 0, "701_5" and categories leave all the same.
bool LeavesTheList(IItem* item) {
  return HasItemAmount(item) || item->GetType() == ItemType::Category || IsSoftItem(item) ||
         HasItemId(item, kTrustedPluginGroupId);
}

bool IsLastCheckedOfSlowCategory(IItem* finding, IItem* category) {
  if (!finding->GetCheck()) return false;
  if (!HasItemId(category, kSoftCategoryId) && !HasItemId(category, kRegistryCategoryId)) return false;
  const CScanListGroup* const group = CScanList::GetInstance().FindGroupById(category->GetId());
  return group && group->CountCheckedTiles() == 1;
}

}  // namespace

CCleanPanel::CCleanPanel(const CElement& parent, const RECT&, IMainDlgCallback& owner)
    : CBasePanel(parent, GetAreaBelowBanner(owner), owner), m_top(*owner.GetTopPanel()) {}

ElementId CCleanPanel::GetElementId() const {
  return ListPanelId::Panel;
}

void CCleanPanel::Show() {
  CBasePanel::Show();
  m_sizeBefore = m_top.GetScannedSize();
  m_endedCategories.clear();
  GetClickStat().ReportClick(L"clean");

  CDelayItemMgr& queue = CDelayItemMgr::GetInstance();
  queue.SetInterval(kRecordIntervalMs);
  queue.SetOwner(this);
  queue.Clear();

  CScanList& list = CScanList::GetInstance();
  list.MarkFirstRowCleaning();
  list.Enable(false);
  list.ScrollToTop();
  list.SetAllExpanded(true);

  CCleanResultData& result = GetCleanResultData();
  result.SetUncleanCount(list.CountUncheckedEntries());
  m_tally.emplace(result, list.CollectGroupItems());

  m_priority.emplace();
  m_stateA = 1;
  m_stateB = 2;
  StartClean();
  m_top.SetDescText(LoadStringByName(L"IDS_TOP_CLEAN_DESC"));
}

void CCleanPanel::Hide() {
  CBasePanel::Hide();
  StopCleaning();
  CScanList::GetInstance().Enable(true);
}

// Mends the last step of a clean using the engine after it was freed: closing cancels it.
void CCleanPanel::OnEngineClosing() {
  StopCleaning();
  GetCleanResultData().Reset();
}

void CCleanPanel::StartClean() {
  m_listener.Listen(GetDataEngineHolder().GetProxy().Get(), *this,
                    {DATA_CALLBACK_TYPE::Clean, DATA_CALLBACK_TYPE::CleanItem});
  m_request.Start(RequestClean, [this] { FinishClean(false); });
}

void CCleanPanel::FinishClean(bool ran) {
  m_stateA = m_stateB = 0;
  m_tally->Finish(GetDataEngineHolder().GetCategories());
  // Mends storing a clean that never ran: after three refused starts nothing is recorded.
  if (ran) GetDataEngineHolder().RecordLastClean(m_tally->TotalSize());
  m_owner.SwitchPanel(PanelId::CleanResult);
}

void CCleanPanel::StopCleaning() {
  m_stateA = m_stateB = 0;
  m_request.Cancel();
  m_listener.Reset();
  m_priority.reset();
  m_tally.reset();
  m_awaitedCategory.clear();

  CDelayItemMgr& queue = CDelayItemMgr::GetInstance();
  if (!queue.IsOwner(this)) return;
  queue.Clear();
  queue.SignalEvent();
}

void CCleanPanel::OnBegin(DATA_CALLBACK_TYPE kind, IItem* item, LONGLONG, LONGLONG) {
  if (!item || item->GetType() != ItemType::Category) return;
  Queue(true, kind, item);
  if (HasItemId(item, kSoftCategoryId)) QueueUncheckedSoftwareRows(nullptr);
}

void CCleanPanel::OnEnd(DATA_CALLBACK_TYPE kind, IItem* item, LONGLONG value1, LONGLONG) {
  if (kind == DATA_CALLBACK_TYPE::Clean) {
    OnCleanEnded();
  } else if (item) {
    OnItemCleaned(item, static_cast<HRESULT>(value1));
  }
}

void CCleanPanel::OnItemCleaned(IItem* item, HRESULT outcome) {
  IItem* const parent = item->GetParent();
  if (item->GetType() == ItemType::Category) {
    m_endedCategories.insert(item->GetId());
    if (m_awaitedCategory == item->GetId()) {
      m_awaitedCategory.clear();
      CDelayItemMgr::GetInstance().SignalEvent();
    }
  } else {
    m_tally->NoteReport(item, outcome);
    if (parent && parent->GetType() == ItemType::Group && !IsPluginItem(item)) return;
  }
  Queue(false, DATA_CALLBACK_TYPE::CleanItem, item, outcome);
  if (HasItemId(parent, kSoftCategoryId)) QueueUncheckedSoftwareRows(item);
}

void CCleanPanel::OnCleanEnded() {
  CDelayItemMgr::GetInstance().SetInterval(0);
  Queue(false, DATA_CALLBACK_TYPE::Clean, nullptr);

  CCleanStatsRecord& stats = GetCleanStats();
  stats.systemDriveFreeAfter = GetSystemDriveFreeSpace();
  stats.allDrivesFreeAfter = GetAllDrivesFreeSpace();
  stats.BuildTotalTokens();
  SendCleanStatsUERecords();
}

// The engine reports only the programs that it removes. The tiles of the others, from the start or from `after` up to
// the next checked one, leave by records of our own.
void CCleanPanel::QueueUncheckedSoftwareRows(IItem* after) {
  const CScanListGroup* const group = CScanList::GetInstance().FindGroupById(kSoftCategoryId);
  if (!group) return;
  bool reached = after == nullptr;
  for (const IListItem* row : group->GetVisibleRows()) {
    IItem* const program = row->GetItem();
    if (!reached) {
      reached = program == after;
    } else if (program->GetCheck()) {
      return;
    } else {
      Queue(false, DATA_CALLBACK_TYPE::CleanItem, program);
    }
  }
}

void CCleanPanel::Queue(bool begin, DATA_CALLBACK_TYPE kind, IItem* item, HRESULT outcome) {
  CDelayItemMgr::GetInstance().Push(begin, kind, outcome, 0, this, item);
}

void CCleanPanel::OnDelayItem(bool begin, DATA_CALLBACK_TYPE kind, IItem* item, LONGLONG value1, LONGLONG) {
  if (!m_tally) return;
  if (kind == DATA_CALLBACK_TYPE::Clean) return FinishClean(true);
  if (begin) {
    CScanList::GetInstance().MarkFirstRowCleaning();
    return;
  }

  if (!LeavesTheList(item)) return;
  const auto outcome = static_cast<HRESULT>(value1);
  IItem* const parent = item->GetParent();
  if (item->GetType() == ItemType::Category) {
    DropCategory(item);
  } else if (!parent || parent->GetType() != ItemType::Category) {
    m_tally->AddPlugin(item, outcome);
  } else {
    m_tally->AddFinding(item, outcome);
    if (GetItemRow(item)) DropFinding(item, parent);
  }
}

void CCleanPanel::DropCategory(IItem* category) {
  CScanList::GetInstance().RemoveFirstGroup();
  if (category->GetUnit() == ItemUnit::Bytes) m_top.SetScannedSize(m_sizeBefore - m_tally->TotalSize());
  m_tally->CloseCategory(category);
}

void CCleanPanel::DropFinding(IItem* finding, IItem* category) {
  if (!IsLastCheckedOfSlowCategory(finding, category)) {
    CScanList::GetInstance().RemoveFirstRow();
    return;
  }
  // The tile keeps its cleaning look, and leaves with its group.
  if (!m_endedCategories.contains(category->GetId())) {
    m_awaitedCategory = category->GetId();
    CDelayItemMgr::GetInstance().EnsureEvent();
  }
}

}  // namespace tidex
