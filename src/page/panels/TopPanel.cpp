/*
 * Runs the banner: its title, description, buttons, progress bar and icon. The constructor binds
 * the elements, SetState picks which of them show for the current panel, and callers fill in
 * texts, steps and sizes. The scanned size chooses the green or yellow look, which is also sent to
 * the main window. Clicks come in through OnSiteCommand and leave as notices or panel switches to
 * the owner. A clean passes several checks first, one of them a modal dialog during which the
 * state can change or the panel can go away.
 */
#include "page/panels/TopPanel.h"

#include <algorithm>
#include <mutex>

#include "core/env/HostCommands.h"
#include "core/ui/Dpi.h"
#include "core/ui/ElementHelpers.h"
#include "core/ui/ResourceTable.h"
#include "core/ui/SiteEngine.h"
#include "core/ui/Styles.h"
#include "core/ui/ThemePaths.h"
#include "core/usage/ClickStat.h"
#include "data/engine/DataEngineHolder.h"
#include "page/list/ScanList.h"
#include "page/list/ScanListGroup.h"
#include "page/panels/BannerTexts.h"
#include "page/panels/CleanRiskUIPage.h"
#include "page/panels/CleanStatistics.h"
#include "page/panels/RiskyItems.h"
#include "page/panels/ScanTally.h"
#include "win/Geometry.h"
#include "win/Window.h"

namespace tidex {

struct CTopPanel::Look {
  const wchar_t* iconBackground;
  const wchar_t* iconRing;
  const wchar_t* backgroundStyle;
  const wchar_t* lineStyle;
  ProgressColor progressColor;

  static const Look kGreen;
  static const Look kYellow;
};

const CTopPanel::Look CTopPanel::Look::kGreen = {L"IDR_TOP_ICON_BKG_GREEN", L"IDR_TOP_ICON_LOOP_GREEN",
                                                 L"tidex_panel_top", L"tidex_panel_top_line", ProgressColor::Normal};
const CTopPanel::Look CTopPanel::Look::kYellow = {L"IDR_TOP_ICON_BKG_YELLOW", L"IDR_TOP_ICON_LOOP_YELLOW",
                                                  L"tidex_panel_top_yellow", L"tidex_panel_top_line_yellow",
                                                  ProgressColor::Orange};

namespace {

enum class Id {
  Panel = 6626,
  ScanButton = 6630,
  CleanButton = 6632,
  Note = 6663,
  Description = 6664,
  Title = 6665,
  ProgressPlace = 6668,
  RescanLink = 6669,
  CancelButton = 6670,
  Content = 61204,
  IconPlace = 61471,
  Line = 61478,
};

constexpr int kTitleHeight = 27;
constexpr RECT kDefaultIconRect = {35, 8, 145, 118};
constexpr float kRingDegreesPerTick = 20;
constexpr UINT kMainWindowTimeoutMs = 1000;

// Three bands: nothing, up to 100 MB, and more. From 50 to 90 MB is the same level; from 90 to 150
// MB is a new one, although both are yellow.
bool IsSameSizeLevel(LONGLONG a, LONGLONG b) {
  return (a > 0) == (b > 0) && (a > kMuchTrashBytes) == (b > kMuchTrashBytes);
}

// Handed to ReportCleanStats as a lookup. A category without a group in the list gives no totals,
// which differs from totals of zero.
std::optional<GroupTotals> GetListTotals(IItem* category) {
  const CScanListGroup* const group = CScanList::GetInstance().FindGroupById(category->GetId());
  if (!group) return std::nullopt;
  return GroupTotals{group->GetRowCount(), group->GetTotalAmount(), group->GetSelectedSum()};
}

ItemList CollectListedRiskyItems() {
  ItemList risky;
  for (IItem* category : CScanList::GetInstance().CollectGroupItems()) CollectRiskyItems(category, risky);
  return risky;
}

}  // namespace

CTopPanel::CTopPanel(const CElement& parent, const RECT& rect, IMainDlgCallback& owner)
    : CBasePanel(parent, rect, owner), m_backgroundName(Look::kGreen.backgroundStyle) {
  m_bound = Bind();
}

// The controls live on with their parent elements; their timers must not.
CTopPanel::~CTopPanel() {
  if (m_icon) m_icon->StopRotate();
  if (m_progress) m_progress->ShowProgress(false);
}

ElementId CTopPanel::GetElementId() const {
  return Id::Panel;
}

bool CTopPanel::Bind() {
  if (!CBasePanel::Create()) return false;
  m_content = m_site.Find(Id::Content);
  m_scanButton = m_content.Find(Id::ScanButton);
  m_cleanButton = m_site.Find(Id::CleanButton);
  m_rescanLink = m_site.Find(Id::RescanLink);
  m_cancelButton = m_content.Find(Id::CancelButton);
  m_note = m_content.Find(Id::Note);
  m_title = m_content.Find(Id::Title);
  m_description = m_content.Find(Id::Description);
  m_line = m_content.Find(Id::Line);
  // Leaves before clicks are advised or controls made, so m_icon and m_progress stay empty; the
  // null tests in later methods cover that.
  if (!m_scanButton || !m_cleanButton || !m_rescanLink || !m_cancelButton || !m_note || !m_title || !m_description) {
    return false;
  }

  SetTextStyle(L"tidex_top_desc", m_description);
  SetUpTitle();
  for (const CElement& button : {m_scanButton, m_cleanButton, m_rescanLink, m_cancelButton, m_note}) Advise(button);
  // Mends a press aimed at the cancel button that cleaned: the clean button takes its place when a scan ends.
  GuardPresses(m_cleanButton);
  CreateControls();
  m_content.Show();
  return true;
}

void CTopPanel::SetUpTitle() {
  RECT rect = m_title.Rect();
  rect.bottom = rect.top + ScaleForDpi(kTitleHeight);
  m_title.SetRect(rect);
  if (const auto fonts = win::QueryAs<Isite_fonts>(GetSiteEngine().Get())) {
    fonts->AddFontPackage((GetCommonFontDir() + L"\\font_theme.ui").c_str());
  }
  SetFontTextAttributes(m_title, GetCommonFontDir() + L"\\common");
}

void CTopPanel::CreateControls() {
  if (const CElement place = m_content.Find(Id::ProgressPlace)) {
    m_progress = CreateProgressControl(place.Rect(), m_content);
    place.Hide();
    if (m_progress) m_progress->ShowProgress(false);
  }

  const CElement place = m_site.Find(Id::IconPlace);
  // Only the vertical edges are shifted by the banner's top. At 100% scaling and a top of 40 the
  // icon spans 48 to 158.
  const RECT fallback = {ScaleForDpi(kDefaultIconRect.left), m_rect.top + ScaleForDpi(kDefaultIconRect.top),
                         ScaleForDpi(kDefaultIconRect.right), m_rect.top + ScaleForDpi(kDefaultIconRect.bottom)};
  m_icon = CreateRotateCtrl(place ? place.Rect() : fallback, m_site);
  ShowIconImages(Look::kGreen);
}

void CTopPanel::Show() {
  SetDescText(LoadStringByName(L"IDS_TOP_SELECT_COMP_DESC"));
  CBasePanel::Show();
}

void CTopPanel::SetState(PanelId current) {
  if (std::exchange(m_state, current) == current) return;
  // Ends the watch that ConfirmRiskyItems holds, so an answer about the previous result no longer
  // starts a clean.
  m_stateLifetime.Invalidate();
  ApplyState();
}

void CTopPanel::ApplyState() {
  ShowElement(m_scanButton, m_state == PanelId::Start);
  ShowElement(m_cancelButton, m_state == PanelId::Scan);
  ShowElement(m_cleanButton, m_state == PanelId::ScanResult);
  ShowElement(m_rescanLink, m_state == PanelId::ScanResult || m_state == PanelId::CleanResult);
  ShowElement(m_note, false);
  // Undoes the disabling in OnCancelScan, ready for the next scan.
  EnableCancelButton(true);
  if (m_icon) m_icon->StopRotate();

  // In the other states the line and the progress bar keep what they last had. In Clean neither
  // the three buttons nor the rescan link show.
  if (m_state != PanelId::Scan && m_state != PanelId::ScanResult) return;
  const bool scanning = m_state == PanelId::Scan;
  ShowElement(m_line, !scanning);
  if (m_icon && scanning) m_icon->StartRotate(kRingDegreesPerTick);
  if (m_progress) {
    m_progress->RunPseudoProgress(scanning);
    m_progress->ShowProgress(scanning);
  }
}

void CTopPanel::ShowScanButton(bool show) {
  ShowElement(m_scanButton, show);
}

void CTopPanel::EnableScanButton(bool enable) {
  SetElementDisabled(m_scanButton, !enable);
}

void CTopPanel::EnableCleanButton(bool enable) {
  SetElementDisabled(m_cleanButton, !enable);
}

void CTopPanel::EnableCancelButton(bool enable) {
  SetElementDisabled(m_cancelButton, !enable);
}

void CTopPanel::SetTitleText(const std::wstring& text) {
  SetElementText(m_title, text);
}

void CTopPanel::SetDescText(const std::wstring& text) {
  SetElementText(m_description, text);
}

void CTopPanel::ShowComponentSelection(int componentCount, bool trashSelected) {
  ShowElement(m_title, true);
  SetTitleText(FormatComponentSelection(componentCount));
  if (m_progress) m_progress->SetStepCount(CountScanSteps(componentCount, trashSelected));
}

void CTopPanel::ShowScanSummary(const ScanSummary& summary) {
  SelectionSummary selection;
  if (summary.trashFound) CScanList::GetInstance().FillSelectionSummary(selection);
  SetTitleText(FormatScanTitle(summary, selection.trashSize));
  if (summary.foundCount == 0) SetDescText(LoadStringByName(L"IDS_TOP_SCAN_NO_DATA_DESC"));
}

void CTopPanel::ShowCleanSelection(const SelectionSummary& selection) {
  SetDescText(FormatCleanSelection(selection));
}

void CTopPanel::SetProgressPos(int step) {
  // Steps out of range are pulled in: with 5 steps, 0 becomes 1 and 9 becomes 5. The step count
  // must be at least 1, which CountScanSteps keeps to.
  if (m_progress) m_progress->SetCurrentStep(std::clamp(step, 1, m_progress->GetStepCount()));
}

void CTopPanel::CompleteProgress() {
  if (!m_progress) return;
  // Stopped first, so that the simulated progress does not move the bar after the jump to the end.
  m_progress->RunPseudoProgress(false);
  m_progress->SetPos(INT_MAX);
}

void CTopPanel::ResetProgressSteps() {
  if (!m_progress) return;
  m_progress->SetStepCount(1);
  m_progress->SetCurrentStep(1);
}

void CTopPanel::SetScannedSize(LONGLONG size, bool force) {
  // Must run before the new size is stored: it compares with the old one, and the other way round
  // an unforced call would see no change.
  UpdateSizeLevel(size, force);
  m_scannedSize = size;
}

void CTopPanel::UpdateSizeLevel(LONGLONG size, bool force) {
  if (!force && IsSameSizeLevel(size, m_scannedSize)) return;
  // Mends a negative size without a look: all but a positive size is green.
  const Look& look = size > 0 ? Look::kYellow : Look::kGreen;
  if (m_progress) m_progress->SetColor(look.progressColor);
  ShowIconImages(look);
  // Remembered even while the page is hidden, because NotifyMainWindowIcon falls back on it when
  // it gets no name.
  m_backgroundName = look.backgroundStyle;
  SetSkinStyle(look.backgroundStyle, m_content);
  SetSkinStyle(look.lineStyle, m_line);
  if (m_owner.IsPageShown()) NotifyMainWindowIcon();
}

void CTopPanel::ShowIconImages(const Look& look) {
  if (!m_icon) return;
  m_icon->SetImages(GetCommonImagePath(look.iconBackground), GetCommonImagePath(L"IDR_TOP_ICON"),
                    GetCommonImagePath(look.iconRing));
  m_icon->GetSite().Redraw();
}

void CTopPanel::NotifyMainWindowIcon(const std::wstring& styleName) const {
  const auto style = CreateStyleObject(vistrel::StyleKind::Skin, styleName.empty() ? m_backgroundName : styleName);
  const HWND mainWindow = GetMainWindow();
  COPYDATA_BANNER_STYLE record{};
  if (!style || !mainWindow || FAILED(style->GetValue(&record.styleValue))) return;
  COPYDATASTRUCT data{kCopyDataBannerStyle, sizeof(record), &record};
  // The record lives on this stack, so the message has to be sent, not posted. The timeout keeps a
  // hung main window from holding the UI thread for much more than a second.
  SendMessageTimeoutW(mainWindow, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_BLOCK, kMainWindowTimeoutMs,
                      nullptr);
}

HRESULT CTopPanel::OnSiteCommand(ElementId id, const CElement&) {
  switch (id.As<Id>()) {
    case Id::ScanButton:
      OnScanButton();
      break;
    case Id::CleanButton:
      OnStartClean();
      break;
    case Id::RescanLink:
      OnRescan();
      break;
    case Id::CancelButton:
      OnCancelScan();
      break;
    default:
      break;
  }
  return S_OK;
}

void CTopPanel::OnScanButton() {
  // Blocks a second StartScan while the start panel slides out; that panel enables the button
  // again when it refreshes its selection.
  EnableScanButton(false);
  m_owner.Notify(PageNotice::StartScan);
}

void CTopPanel::OnRescan() {
  // Resets the number only. The start panel's Show then forces the green look, which an unforced
  // call would skip, as 0 against 0 is no change.
  m_scannedSize = 0;
  m_rescanLink.ClearHover();
  SetDescText(LoadStringByName(L"IDS_TOP_SELECT_COMP_DESC"));
  m_owner.SwitchPanel(PanelId::Start);
  GetClickStat().ReportClick(L"scan_re");
}

void CTopPanel::OnCancelScan() {
  m_owner.Notify(PageNotice::CancelScan);
  // One request is enough; the button works again after the next change of state.
  EnableCancelButton(false);
  GetClickStat().ReportClick(L"scan_cancel");
}

void CTopPanel::OnStartClean() {
  if (!m_cleanAllowed) return;
  // The guard locks through a local copy, so its release on return touches no member of a panel
  // that may be gone by then.
  const auto lock = m_startCleanLock;
  const std::scoped_lock guard(*lock);
  if (ItemList risky = CollectListedRiskyItems(); !risky.empty() && !ConfirmRiskyItems(std::move(risky))) return;
  // Asked after the dialog, whose commands go to the result panel, so the selection may differ
  // from what it was at the click.
  if (!CScanList::GetInstance().HasSelectedRow()) return;
  // Reported before the switch, while the list still holds the selection that is about to be
  // cleaned.
  ReportCleanStats(GetDataEngineHolder().GetCategories(), GetListTotals, GetCleanStats());
  m_owner.SwitchPanel(PanelId::Clean);
}

// True when the clean may go on. After false the panel may be gone.
bool CTopPanel::ConfirmRiskyItems(ItemList risky) {
  // Both watches start before DoModal, which runs a message loop: until it returns, the panel can
  // be destroyed or SetState can move on.
  const auto alive = m_lifetime.Watch();
  const auto sameResult = m_stateLifetime.Watch();
  const HWND pageWindow = m_site.Window();

  CCleanRiskUIPage dialog;
  dialog.SetRiskItems(std::move(risky));
  // Commands given in the dialog are handled by the result panel; without such a panel the cast
  // gives null.
  dialog.SetCallback(dynamic_cast<IPopUICallBack*>(m_owner.GetPanel(PanelId::ScanResult)));
  dialog.SetOwnerWindow(pageWindow);
  m_owner.Notify(PageNotice::PopupOpened);
  const INT_PTR answer = dialog.DoModal(win::ChooseModalOwner(pageWindow));
  // Comes before the next use of m_owner, a member of a panel that may no longer exist; the
  // closing notice is then not sent.
  if (!alive) return false;
  m_owner.Notify(PageNotice::PopupClosed);

  // Mends a dialog that could not be made letting programs go unasked: only its go-on answer continues.
  // The host may have closed the page or started another scan meanwhile; the answer was not about that one.
  return answer == CCleanRiskUIPage::kGoOn && m_cleanAllowed && sameResult;
}

}  // namespace tidex
