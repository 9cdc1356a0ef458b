/*
 * Runs an engine scan and shows it at a slower pace than it is reported. OnBegin and OnEnd take
 * the engine's reports at once, count them in m_tally and push records into the shared delay
 * queue; OnDelayItem gets those back later and fills the list. While m_delivering is false,
 * returned records are ignored. A scan that finished, was stopped or could not start comes to
 * BeginFinishing, and from there to HandOverResults, which asks for the replay in the result
 * panel. The switch to that panel follows when LeaveScanPanel has slid this one out.
 */
#include "page/panels/ScanPanel.h"

#include "core/ui/Dpi.h"
#include "core/ui/ResourceTable.h"
#include "core/usage/CleanStatsRecord.h"
#include "core/usage/ClickStat.h"
#include "core/usage/UsageData.h"
#include "data/engine/DataEngineHolder.h"
#include "data/items/ItemAmounts.h"
#include "data/items/ItemProperties.h"
#include "page/list/ScanList.h"
#include "page/panels/PanelGeometry.h"
#include "page/panels/TopPanel.h"
#include "win/Format.h"
#include "win/Geometry.h"
#include "win/Strings.h"

namespace tidex {
namespace {

constexpr DWORD kRecordIntervalMs = 100;
constexpr UINT kHandOverDelayMs = 300;
constexpr int kSlideMs = 400;
constexpr int kLiveHeaderOffset = -20;

// Over the icon of the topmost group.
constexpr POINT kIconAnimationPlace = {85, 19};
constexpr int kIconAnimationPixels = 24;

bool IsScannedCategory(IItem* item) {
  return item && item->GetType() == ItemType::Category && IsItemScannable(item);
}

void ReportComponentSelection() {
  const auto on = [](const wchar_t* componentId) { return GetDataEngineHolder().HasCheckedItem(componentId) ? 1 : 0; };
  const std::wstring selection =
      win::Format(L"clean_trash=%d|clean_trace=%d|clean_registry=%d|clean_plugin=%d|clean_soft=%d|clean_cookies=%d",
                  on(kTrashComponentId), on(kTraceComponentId), on(kRegistryComponentId), on(kPluginComponentId),
                  on(kSoftComponentId), on(kCookieComponentId));
  GetClickStat().ReportClick(selection.c_str());
}

// Answers false when there is no engine or when it does not accept the scan. The PageScan value is
// set first, so that it is in place when the scan starts.
bool RequestScan() {
  const auto engine = GetDataEngineHolder().GetEngine();
  if (!engine) return false;
  const _variant_t on(true);
  engine->SetValue(EngineValue::PageScan, &on);
  return engine->Scan(TRUE, GetDataEngineHolder().GetProxy().Get());
}

// Only their copies are meant to be seen, whatever the theme says of the templates themselves. The walk ends at the
// first one that the theme lacks.
void HideListTemplates(const ListTemplates& templates) {
  for (const CElement* element : {&templates.itemRow, &templates.header, &templates.separator, &templates.moreRow,
                                  &templates.loadingRow, &templates.unselectedRow}) {
    if (!*element) return;
    element->Hide();
  }
}

// The free space is read after Reset, so that the reset cannot wipe the two readings.
void RestartCleanStats() {
  CCleanStatsRecord& stats = GetCleanStats();
  stats.Reset();
  stats.allDrivesFreeBefore = GetAllDrivesFreeSpace();
  stats.systemDriveFreeBefore = GetSystemDriveFreeSpace();
}

}  // namespace

// The top panel is dereferenced here and kept as a reference, so it must exist before this panel
// is built and outlive it.
CScanPanel::CScanPanel(const CElement& parent, const RECT& rect, IMainDlgCallback& owner)
    : CBasePanel(parent, rect, owner), m_top(*owner.GetTopPanel()) {}

bool CScanPanel::Create() {
  // Replaces the rectangle given to the constructor. The list and the icon animation are both
  // placed by it.
  m_rect = GetAreaBelowBanner(m_owner);
  if (!CBasePanel::Create()) return false;
  const CElement list = m_site.Find(ListPanelId::List);
  if (!list) return false;
  const ListTemplates templates = ListTemplates::Find(m_site);
  HideListTemplates(templates);
  CScanList::GetInstance().Init(list, templates, m_rect);

  const int size = ScaleForDpi(kIconAnimationPixels);
  // Mends a scan progress kept for the process, whose element and owner die with the first page: each panel has one.
  m_iconAnimation = CreateScanProgress(win::MakeRect(m_rect.left + ScaleForDpi(kIconAnimationPlace.x),
                                                     m_rect.top + ScaleForDpi(kIconAnimationPlace.y), size, size),
                                       m_site);
  if (m_iconAnimation) m_iconAnimation->SetCallback(m_lifetime.Weak<IScanProgressCallback>(this));
  return true;
}

void CScanPanel::Show() {
  CBasePanel::Show();
  CDelayItemMgr& queue = CDelayItemMgr::GetInstance();
  // The result panel uses the same queue. Taking it over and clearing it keeps old records out of
  // the new scan.
  queue.SetOwner(this);
  queue.SetInterval(kRecordIntervalMs);
  queue.Clear();
  m_delivering = true;
  m_tally = {};
  m_result = {};
  m_top.SetScannedSize(0);
  ReportComponentSelection();

  CScanList& list = CScanList::GetInstance();
  list.Clear();
  list.Show(true);
  // The list takes no input while rows are still arriving. Hide enables it again.
  list.Enable(false);
  list.SetIgnoreRowNoArrow(true);
  if (m_iconAnimation) m_iconAnimation->GetSite().Show();

  m_priority.emplace();
  SetScanning(true);
  m_startTick = GetTickCount();
  GetClickStat().ReportClick(L"scan");
  // Comes last, since reports may follow as soon as the engine starts, and they need the fresh
  // tally, the owned queue and the start tick.
  StartEngineScan();
}

void CScanPanel::Hide() {
  // Cancelled first, so that the end of a slide cannot switch panels once this one is hidden.
  m_slide.Cancel();
  CBasePanel::Hide();
  m_priority.reset();
  m_listener.Reset();
  CScanList::GetInstance().Enable(true);
  if (m_iconAnimation) {
    m_iconAnimation->Clear();
    m_iconAnimation->GetSite().Hide();
  }
}

// Mends retries, queued records and rows that used the engine after it was freed: closing cancels them.
void CScanPanel::OnEngineClosing() {
  // With the listener gone first, no further report can queue a record while the rest is taken
  // down. The hand-over is cancelled too, so a closing engine leads to no replay.
  m_listener.Reset();
  m_request.Cancel();
  m_handOver.Cancel();
  m_slide.Cancel();
  m_priority.reset();
  SetScanning(false);
  StopDelivering();
  CScanList::GetInstance().Clear();
}

void CScanPanel::OnCommand(PageNotice code, int) {
  if (code == PageNotice::CancelScan) StopScan();
  if (code == PageNotice::LeaveScanPanel) {
    // The result panel asks for this when its first batch of rows is in the list. The owner
    // switches panels only at the end of the slide.
    m_slide.Start(m_site, m_rect, CPanelSlide::Way::OutToBottom, kSlideMs,
                  [this] { m_owner.SwitchPanel(PanelId::ScanResult); });
  }
}

// Both values change together: 1 while the engine scans, 0 otherwise. StopScan reads m_stateA to
// tell a running engine from a finished one.
void CScanPanel::SetScanning(bool scanning) {
  m_stateA = m_stateB = scanning ? 1 : 0;
}

void CScanPanel::StartEngineScan() {
  // Listening starts before the request, so that the first report is not missed.
  m_listener.Listen(GetDataEngineHolder().GetProxy().Get(), *this,
                    {DATA_CALLBACK_TYPE::Scan, DATA_CALLBACK_TYPE::ScanItem});
  m_request.Start(RequestScan, [this] { EndScan(); });
}

// What a cancel does depends on how far the scan has come. A waiting request is marked as
// cancelled here, while for a running engine OnScanEnded asks the engine. If only the showing is
// left, m_result stays as it is, and the scan still counts as complete.
void CScanPanel::StopScan() {
  if (m_request.IsWaiting()) {
    // Mends a cancel lost while a retry waits: the retry is dropped and the scan ends as cancelled.
    m_request.Cancel();
    m_result.cancelled = true;
    EndScan();
  } else if (m_stateA != 0) {
    // The engine's end report finishes the scan.
    if (const auto engine = GetDataEngineHolder().GetEngine()) engine->Stop();
  } else if (m_delivering) {
    // The engine is done already; only the showing is cut short.
    EndScan();
  }
}

void CScanPanel::OnBegin(DATA_CALLBACK_TYPE kind, IItem* item, LONGLONG, LONGLONG) {
  if (kind == DATA_CALLBACK_TYPE::Scan) {
    OnScanBegan();
  } else if (IsScannedCategory(item)) {
    Queue(true, kind, item);
  }
}

void CScanPanel::OnEnd(DATA_CALLBACK_TYPE kind, IItem* item, LONGLONG, LONGLONG) {
  if (kind == DATA_CALLBACK_TYPE::Scan) {
    OnScanEnded();
  } else if (item && item->GetParent()) {
    OnItemScanned(item);
  }
}

void CScanPanel::OnScanBegan() {
  m_owner.Notify(PageNotice::ScanBegan);
  m_owner.Notify(PageNotice::ScanLevelChanged, kLevelNothing);
  // The bar starts at 1 and moves one step for each scannable category that ends: after three of
  // them it stands at 4.
  m_progressStep = 1;
  m_top.SetTitleText(LoadStringByName(L"IDS_SCANNING"));
  m_top.SetProgressPos(m_progressStep);
  m_top.SetScanOutcome({});
  Queue(true, DATA_CALLBACK_TYPE::Scan);
}

void CScanPanel::OnItemScanned(IItem* item) {
  CScanList& list = CScanList::GetInstance();
  if (IsScannedCategory(item)) m_top.SetProgressPos(++m_progressStep);
  if (m_tally.Add(item)) {
    list.LastScanSummary() = m_tally.Summary();
    m_owner.Notify(PageNotice::ScanLevelChanged, m_tally.Summary().level);
  }
  m_top.SetScannedSize(m_tally.TrashSize());

  // An item that cannot be cleaned only adds to its parent's hidden count. Empty plug-in groups
  // are dropped, and the rest waits in the queue for its turn in the list.
  if (!IsItemCleanable(item, false)) {
    list.CountHiddenItem(item->GetParent()->GetId());
  } else if (!IsEmptyPluginGroup(item)) {
    Queue(false, DATA_CALLBACK_TYPE::ScanItem, item);
  }
}

void CScanPanel::OnScanEnded() {
  const auto engine = GetDataEngineHolder().GetEngine();
  SetScanning(false);
  // Done before the cancelled case is split off, so a stopped scan saves its trash figures too,
  // provided that trash was scanned.
  if (engine && m_tally.ScannedTrash()) engine->SaveLastScanStats(m_tally.TrashCount(), m_tally.TrashSize());
  RestartCleanStats();

  CScanList& list = CScanList::GetInstance();
  // A missing engine counts as cancelled, since it can no longer confirm a full scan.
  m_result = {.cancelled = !engine || engine->IsStopped(), .level = m_tally.Summary().level};
  list.FillScanSummary(m_result);
  list.LastScanSummary() = m_result;
  m_top.SetScanOutcome({.finished = true, .cancelled = m_result.cancelled});

  if (m_result.cancelled) {
    EndScan();
    m_top.ShowScanSummary(m_result);
    return;
  }
  SendUsageEvent(UsageEvent::Scanned);
  // Nothing more will be reported, so the waiting records no longer need spacing out. The end
  // record goes in behind them, and finishing starts when it is delivered, after the last finding.
  CDelayItemMgr::GetInstance().SetInterval(0);
  Queue(false, DATA_CALLBACK_TYPE::Scan);
}

void CScanPanel::Queue(bool begin, DATA_CALLBACK_TYPE kind, IItem* item) {
  CDelayItemMgr::GetInstance().Push(begin, kind, 0, 0, this, item);
}

void CScanPanel::OnDelayItem(bool begin, DATA_CALLBACK_TYPE kind, IItem* item, LONGLONG, LONGLONG) {
  // A record can still come back after the showing was cut short; it must not add rows then.
  if (!m_delivering) return;
  if (kind == DATA_CALLBACK_TYPE::Scan) {
    if (begin) return;
    // Measured when the end record is delivered, so the time spent on showing is included. The
    // unsigned subtraction survives a wrap of the tick count: from 0xFFFFFF00 to 0x00000100 gives
    // 0x200, or 512 ms.
    GetDataEngineHolder().SetScanTimes(GetTickCount() - m_startTick);
    BeginFinishing();
    m_top.CompleteProgress();
  } else if (begin) {
    ShowCategory(item);
  } else if (item->GetType() != ItemType::Category) {
    ShowFinding(item);
  } else if (IsItemScannable(item)) {
    CScanList::GetInstance().FinishGroup(item);
  }
}

// The category's findings wait until its group has grown in and its icon has appeared.
// Mends a queue that waited for ever for a signal that could not come: only started animations are awaited.
void CScanPanel::ShowCategory(IItem* category) {
  m_category = category;
  ShowWhatIsScanned(category->GetName());

  CScanList& list = CScanList::GetInstance();
  const bool added = list.AddGroup(category, kLiveHeaderOffset, true, this);
  // The lookup relies on `added`: without a new group there is nothing to wait for, and no group
  // pointer is followed.
  const bool growing = added && list.FindGroupById(category->GetId())->IsGrowingIn();
  const bool iconAppearing = ShowCategoryIcon(category);
  list.ShowGroupTexts(!iconAppearing, category);

  // With a growing group and an appearing icon the count is 2, and the queue goes on after both
  // have ended. With neither it is 0, and the next record follows without a wait.
  m_awaitedAnimations = int{growing} + int{iconAppearing};
  if (m_awaitedAnimations > 0) CDelayItemMgr::GetInstance().EnsureEvent();
}

// False when there is no animation, and the group has its icon at once.
bool CScanPanel::ShowCategoryIcon(IItem* category) {
  const std::wstring path = GetCommonImagePath(category->GetIcon());
  if (m_iconAnimation) {
    IItem* const component = category->GetParent();
    m_iconAnimation->AddIcon(category->GetId(), component ? win::ToInt(component->GetId()) : 0, path);
    if (m_iconAnimation->ShowNext(false)) return true;
  }
  CScanList::GetInstance().SetGroupIcon(category->GetId(), path);
  return false;
}

void CScanPanel::OnProgressStep(const std::wstring& categoryId, const std::wstring& picturePath) {
  CScanList& list = CScanList::GetInstance();
  // ShowCategory held the texts back while the icon was on its way; now they appear together with
  // it.
  list.ShowGroupTexts(true, m_category.Get());
  list.SetGroupIcon(categoryId, picturePath);
  OnAwaitedAnimationEnded();
}

// The check for a positive count keeps it from falling below zero, so an end that arrives after
// StopDelivering has reset it signals nothing.
void CScanPanel::OnAwaitedAnimationEnded() {
  if (m_awaitedAnimations > 0 && --m_awaitedAnimations == 0) CDelayItemMgr::GetInstance().SignalEvent();
}

void CScanPanel::ShowFinding(IItem* item) {
  IItem* const parent = item->GetParent();
  if (!parent) return;
  // Only findings right under a category get a tile. For deeper ones just the texts and totals of
  // the top panel move on.
  if (parent->GetType() == ItemType::Category && m_category) {
    CScanList::GetInstance().AddItem(m_category->GetId(), item, true);
  }
  // A copy is changed, so the tally's own summary stays as it is while the top panel shows the
  // totals as unfinished.
  ScanSummary soFar = m_tally.Summary();
  soFar.finished = false;
  m_top.ShowScanSummary(soFar);
  ShowWhatIsScanned(win::Format(L"%s-%s", parent->GetName(), item->GetName()));
}

void CScanPanel::ShowWhatIsScanned(const std::wstring& name) {
  m_top.SetDescText(win::Format(LoadStringByName(L"IDS_TOP_SCAN_DESC"), name));
}

// Ends a scan that was stopped or never began, dropping what has not been shown yet.
void CScanPanel::EndScan() {
  SetScanning(false);
  StopDelivering();
  BeginFinishing();
}

void CScanPanel::StopDelivering() {
  m_delivering = false;
  m_awaitedAnimations = 0;
  m_category = nullptr;
  if (m_iconAnimation) m_iconAnimation->Clear();

  CDelayItemMgr& queue = CDelayItemMgr::GetInstance();
  // By now the queue may belong to the result panel, whose records must be left alone.
  if (!queue.IsOwner(this)) return;
  queue.Clear();
  // Releases a wait begun by ShowCategory, whose animations are no longer counted. The queue is
  // cleared before, so the signal lets no old record through.
  queue.SignalEvent();
}

void CScanPanel::BeginFinishing() {
  m_delivering = false;
  m_top.EnableCancelButton(false);
  // If the delayed call cannot be set up, the results are handed over at once, so the page does
  // not stay in the scanning state.
  if (!m_handOver.Start(kHandOverDelayMs, [this] { HandOverResults(); })) HandOverResults();
}

void CScanPanel::HandOverResults() {
  StopDelivering();
  CScanList& list = CScanList::GetInstance();
  list.Show(false);
  // Written before ReplayResults is sent, because the result panel reads this summary to choose
  // between the cancelled and the finished state. The queue was given up above for the same
  // reason: the replay takes it over.
  list.LastScanSummary() = m_result;
  m_top.SetScanOutcome({.finished = true, .cancelled = m_result.cancelled});
  m_owner.Notify(PageNotice::ReplayResults);
  if (m_result.cancelled) m_owner.Notify(PageNotice::ClearPageState);
  m_top.ShowScanSummary(m_result);
}

}  // namespace tidex
