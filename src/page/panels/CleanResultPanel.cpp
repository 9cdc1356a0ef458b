#include "page/panels/CleanResultPanel.h"

#include <algorithm>

#include "core/env/SiblingLoaders.h"
#include "core/env/SuitePaths.h"
#include "core/text/SizeText.h"
#include "core/ui/ElementHelpers.h"
#include "core/ui/ResourceTable.h"
#include "core/ui/SiteEngine.h"
#include "core/usage/ClickStat.h"
#include "data/engine/DataEngineHolder.h"
#include "page/list/ScanList.h"
#include "page/panels/HeldFindings.h"
#include "page/panels/RebootMsgBox.h"
#include "page/panels/TopPanel.h"
#include "win/Format.h"
#include "win/Geometry.h"
#include "win/Module.h"

namespace tidex {
namespace {

enum class Id {
  Panel = 6143,
  RemainingArea = 6184,
  RemainingSection = 6205,
  CleanRemaining = 6207,
  CompletedSection = 6221,
  ClosePrompt = 6320,
  PromptText = 6322,
  PromptPrograms = 6323,
  SkipRunning = 6324,
  CloseRunning = 6325,
  DismissRemaining = 61386,
  Summary = 61440,
  Promotion = 61442,
  ScanAgain = 61446,
  FoundCount = 61448,
  FreedSize = 61449,
  CleanedCount = 61450,
};

constexpr int kSlideMs = 500;
// The panel covers the banner, so the main window continues this plain background instead.
constexpr wchar_t kBackgroundStyle[] = L"panel_rect";

}  // namespace

CCleanResultPanel::CCleanResultPanel(const CElement& parent, const RECT& rect, IMainDlgCallback& owner)
    : CBasePanel(parent, rect, owner), m_top(*owner.GetTopPanel()) {}

ElementId CCleanResultPanel::GetElementId() const {
  return Id::Panel;
}

bool CCleanResultPanel::Create() {
  const bool created = CBasePanel::Create();
  m_remaining.emplace(m_site, [this] { EnableRemaining(true); });
  // Mends clicks that fired again at each show: the buttons are advised once, at creation.
  for (const Id id : {Id::CleanRemaining, Id::DismissRemaining, Id::ScanAgain, Id::SkipRunning, Id::CloseRunning}) {
    Advise(m_site.Find(id));
  }
  // Mends presses aimed at what stood there before: the close prompt's buttons take the place of the remaining list's.
  for (const Id id : {Id::CleanRemaining, Id::SkipRunning, Id::CloseRunning}) GuardPresses(m_site.Find(id));
  return created;
}

void CCleanResultPanel::Show() {
  LoadPromotionPage();
  GetClickStat().ReportClick(L"clean_complete");
  m_scan = CScanList::GetInstance().LastScanSummary();
  GetCleanResultData().SortCategoryResults();
  BuildSections();
  UpdateSummary();
  CBasePanel::Show();
  UpdateTopArea();
  SlideIn();
  m_top.NotifyMainWindowIcon(kBackgroundStyle);
}

void CCleanResultPanel::Hide() {
  CBasePanel::Hide();
  ForgetResult();
}

void CCleanResultPanel::ForgetResult() {
  m_slide.Cancel();
  m_listener.Reset();
  m_run.reset();
  ClearResultLists();
  GetCleanResultData().Reset();
}

void CCleanResultPanel::LoadPromotionPage() {
  const CElement container = m_site.Find(Id::Promotion);
  if (!container) return;
  if (!m_promotion) {
    const HMODULE module = LoadSiblingLibrary(GetInstallPath(L"Utils\\Boostlet.dll"));
    const auto create = win::GetExport<CreatePromoteToolPageFn>(module, kExportCreatePromoteToolPage);
    if (create) m_promotion.reset(create(GetSiteEngine().Get(), container.Get(), L"popularize_safeclean"));
  }
  if (m_promotion) m_promotion->Show(0, 0);
}

void CCleanResultPanel::BuildSections() {
  m_remaining->Clear();
  for (const BlockedItem& blocked : GetCleanResultData().GetBlockedItems()) m_remaining->Add(blocked.item.Get());
  RefreshRemaining();
  EnableRemaining(false);
}

void CCleanResultPanel::RefreshRemaining() {
  const bool remaining = !m_remaining->IsEmpty();
  ShowChildElementById(false, Id::ClosePrompt, m_site);
  ShowChildElementById(remaining, Id::RemainingSection, m_site);
  ShowChildElementById(remaining, Id::RemainingArea, m_site);
  ShowChildElementById(!remaining, Id::CompletedSection, m_site);
}

void CCleanResultPanel::EnableRemaining(bool enable) {
  m_remaining->Enable(enable);
  SetElementDisabled(m_site.Find(Id::CleanRemaining), !enable || m_remaining->GetCheckedFindings().empty());
}

void CCleanResultPanel::UpdateSummary() {
  const CCleanResultData& result = GetCleanResultData();
  const auto show = [this](Id id, const wchar_t* textName, const auto& value) {
    SetElementText(m_site.Find(id), win::Format(LoadStringByName(textName), value));
  };
  ShowChildElementById(true, Id::Summary, m_site);
  show(Id::FoundCount, L"IDS_CLEAN_RST_SCANCOUNT", FormatCountText(m_scan.foundCount));
  show(Id::FreedSize, L"IDS_CLEAN_RST_TRASHSIZE", FormatSizeText(m_scan.trashFound ? result.GetTotalSize() : 0));
  show(Id::CleanedCount, L"IDS_CLEAN_RST_ITEMCOUNT", result.GetCleanedItems().size());
}

void CCleanResultPanel::UpdateTopArea() {
  if (GetCleanResultData().GetCleanedItems().empty()) return;
  m_top.SetScannedSize(0);
  m_owner.Notify(PageNotice::ClearPageState);
}

void CCleanResultPanel::SlideIn() {
  m_slide.Start(m_site, m_rect, CPanelSlide::Way::InFromRight, kSlideMs, [this] {
    EnableRemaining(true);
    m_top.NotifyMainWindowIcon(kBackgroundStyle);
    ShowRebootPromptIfNeeded();
  });
}

// The panel may be gone when this returns.
void CCleanResultPanel::ShowRebootPromptIfNeeded() {
  CCleanResultData& result = GetCleanResultData();
  if (!result.NeedsReboot()) return;
  result.SetNeedsReboot(false);
  if (m_site) OfferRestart(m_site.Window());
}

HRESULT CCleanResultPanel::OnSiteCommand(ElementId id, const CElement&) {
  switch (id.As<Id>()) {
    case Id::ScanAgain:
      OnScanAgain();
      break;
    case Id::CleanRemaining:
      OnCleanRemaining();
      break;
    case Id::DismissRemaining:
      ClearResultLists();
      break;
    case Id::SkipRunning:
      OnSkipRunningItems();
      break;
    case Id::CloseRunning:
      OnCloseAndCleanRunningItems();
      break;
    default:
      break;
  }
  return S_OK;
}

void CCleanResultPanel::OnScanAgain() {
  GetClickStat().ReportClick(L"clean_complete_scan_again");
  m_owner.SwitchPanel(PanelId::Start);
}

void CCleanResultPanel::ClearResultLists() {
  m_chosen.clear();
  m_held.clear();
  m_remaining->Clear();
  m_stateA = m_stateB = 0;
  RefreshRemaining();
}

// Mends findings whose clean then failed vanishing from the list: the chosen rows stay, busy, until their report.
void CCleanResultPanel::OnCleanRemaining() {
  m_chosen = m_remaining->GetCheckedFindings();
  m_held = m_chosen;
  std::erase_if(m_held, [](const auto& finding) { return !IsHeldByProgram(finding.Get()); });
  if (m_held.empty()) {
    StartCloseAndClean();
  } else {
    ShowClosePrompt();
  }
}

void CCleanResultPanel::ShowClosePrompt() {
  EnableRemaining(false);
  ShowChildElementById(true, Id::ClosePrompt, m_site);
  SetElementText(m_site.Find(Id::PromptText), LoadStringByName(L"IDS_CLOSEANDCLEAN_INFO"));
  if (const CElement line = m_site.Find(Id::PromptPrograms)) {
    line.SetText(FormatProgramNames(GetHoldingPrograms(m_held), line.Font(), win::Width(line.Rect())));
  }
}

void CCleanResultPanel::OnSkipRunningItems() {
  for (const auto& finding : m_held) {
    std::erase(m_chosen, finding);
    m_remaining->Remove(finding.Get());
  }
  StartCloseAndClean();
}

void CCleanResultPanel::OnCloseAndCleanRunningItems() {
  StartCloseAndClean();
}

void CCleanResultPanel::StartCloseAndClean() {
  const ItemList findings = std::exchange(m_chosen, {});
  m_held.clear();
  RefreshRemaining();
  m_run.emplace(GetCleanResultData(), findings);
  // Mends a refused request that left the list disabled: it is given back at once.
  if (findings.empty() || !RequestCloseAndClean(findings)) return EndCloseAndClean();

  m_stateA = 1;
  m_stateB = 2;
  EnableRemaining(false);
  for (const auto& finding : findings) m_remaining->SetBusy(finding.Get(), true);
}

bool CCleanResultPanel::RequestCloseAndClean(const ItemList& findings) {
  const auto engine = GetDataEngineHolder().GetEngine();
  if (!engine) return false;
  const auto proxy = win::MakeCom<CSwitchMainThreadHelper>(CSwitchMainThreadHelper::Mode::Posting);
  m_listener.Listen(proxy.Get(), *this,
                    {DATA_CALLBACK_TYPE::TerminateAndClean, DATA_CALLBACK_TYPE::TerminateAndCleanItem});
  std::vector<IItem*> items;
  for (const auto& finding : findings) items.push_back(finding.Get());
  return engine->TerminateAndClean(items.data(), static_cast<int>(items.size()), TRUE, proxy.Get());
}

// Gives the list back to the user, with the rows that the run did not clean.
void CCleanResultPanel::EndCloseAndClean() {
  for (const auto& finding : m_run->GetPendingFindings()) m_remaining->SetBusy(finding.Get(), false);
  m_run.reset();
  m_listener.Reset();
  m_stateA = m_stateB = 0;
  RefreshRemaining();
  EnableRemaining(true);
}

void CCleanResultPanel::OnBegin(DATA_CALLBACK_TYPE kind, IItem*, LONGLONG, LONGLONG) {
  if (kind == DATA_CALLBACK_TYPE::TerminateAndClean) GetCleanResultData().SetNeedsReboot(false);
}

void CCleanResultPanel::OnEnd(DATA_CALLBACK_TYPE kind, IItem* item, LONGLONG value1, LONGLONG) {
  if (!m_run) return;
  if (kind == DATA_CALLBACK_TYPE::TerminateAndCleanItem) {
    if (m_top.GetScannedSize() > 0) m_top.SetScannedSize(0);
    if (item) OnItemEnded(item, static_cast<HRESULT>(value1));
    return;
  }
  // Mends counting a clean twice: only the bytes that this run newly freed are recorded, once.
  GetDataEngineHolder().RecordLastClean(m_run->FreedBytes());
  UpdateTopArea();
  EndCloseAndClean();
  GetCleanResultData().SortCategoryResults();
  UpdateSummary();
  ShowRebootPromptIfNeeded();
}

void CCleanResultPanel::OnItemEnded(IItem* item, HRESULT outcome) {
  switch (m_run->OnItemEnded(item, outcome)) {
    case CCloseAndCleanRun::Progress::FindingCleaned:
      m_remaining->Remove(item);
      break;
    case CCloseAndCleanRun::Progress::FindingFailed:
      m_remaining->SetBusy(item, false);
      break;
    case CCloseAndCleanRun::Progress::None:
      break;
  }
}

}  // namespace tidex
