#include "details/plugins/CleanPluginDetailPanel.h"

#include <algorithm>

#include "core/env/ModuleEnv.h"
#include "core/ui/Dpi.h"
#include "core/ui/ElementHelpers.h"
#include "core/ui/IconCache.h"
#include "core/ui/IconPaths.h"
#include "core/ui/PageLife.h"
#include "core/ui/Styles.h"
#include "core/ui/ThemePaths.h"
#include "data/components/ComponentBase.h"
#include "data/engine/CleanResultData.h"
#include "data/engine/DataEngineHolder.h"
#include "data/items/ItemProperties.h"
#include "details/pluginfile/PluginDetailDlg.h"
#include "details/plugins/PluginDetailIds.h"
#include "details/shared/DetailElements.h"
#include "details/shared/DetailHeader.h"
#include "details/shared/DetailRows.h"
#include "details/shared/DetailUsage.h"
#include "details/shared/RunningPrograms.h"
#include "details/vote/PluginVoteDlg.h"
#include "page/controls/DrawIconCtrl.h"
#include "page/panels/RebootMsgBox.h"
#include "resource.h"
#include "win/Format.h"
#include "win/Geometry.h"
#include "win/ScopeExit.h"
#include "win/Strings.h"

namespace tidex {
namespace {

using Id = PluginDetailId;

constexpr int kGroupWarningAnimation = 2001;
constexpr int kPluginWarningAnimation = 2002;

constexpr size_t kNamesShown = 4;
constexpr wchar_t kNameSeparator[] = L"、";
constexpr int kWarningTextWidth = 345;
constexpr int kRiskTitleRise = 10;  // not scaled
constexpr int kFirstRiskyGroup = 3;
constexpr int kLastRiskyGroup = 4;

constexpr ElementId kClickableRowParts[] = {Id::RowCheck, Id::RowFileDetail, Id::RowTrustLink, Id::RowCleanLink,
                                            Id::RowScore};
constexpr ElementId kHoveredRowParts[] = {Id::RowCheck, Id::RowFileDetail, Id::RowTrustLink, Id::RowCleanLink};
constexpr FoldingRowParts kRowParts{Id::RowExpand, kClickableRowParts, std::nullopt};
constexpr FoldingRowParts kHoverParts{Id::RowExpand, kHoveredRowParts, std::nullopt};

// One trust at a time, also when a nested message loop brings a second click.
bool g_trusting = false;
// At most one file detail dialog from these dialogs is up.
bool g_fileDetailShown = false;

}  // namespace

CCleanPluginDetailPanel::CCleanPluginDetailPanel()
    : CDetailDlgBase({.templateId = IDD_PLUGIN_DETAIL,
                      .pagePath = GetCleanPluginDetailPageXmlPath(),
                      .selectAllBox = Id::SelectAll}),
      m_groupWarning(*this, CSlidingPanel::Edge::Right, kGroupWarningAnimation),
      m_pluginWarning(*this, CSlidingPanel::Edge::Right, kPluginWarningAnimation) {}

bool CCleanPluginDetailPanel::InitPage() {
  m_frame = RequireFrame(Id::Frame);
  m_frame.Require(Id::CleanButton);
  SetWheelList(m_list.Attach(m_frame));
  ShowElementById(false, Id::ListOverlay);
  ShowElementById(false, Id::SelectAll);

  const CElement groupWarning = FindElementById(Id::GroupWarning);
  m_groupWarning.Attach(groupWarning);
  Advise(groupWarning.Find(Id::GroupWarningCancel));
  Advise(groupWarning.Find(Id::GroupWarningCloseAndClean));

  const CElement pluginWarning = m_frame.Find(Id::PluginWarning);
  m_pluginWarning.Attach(pluginWarning, [this] { ShowListOverlay(false); });
  for (const Id id : {Id::PluginWarningCancel, Id::PluginWarningCloseAndClean}) {
    if (const CElement link = pluginWarning.Find(id)) {
      SetTextStyle(L"tidex_static_white_link", link);
      PrepareLink(link, *this);
    }
  }
  for (const Id id : {Id::CleanButton, Id::CloseButton, Id::SelectAll}) Advise(id);
  // Mends presses aimed at what stood there before: the warnings slide in over the list and the buttons.
  GuardPresses(FindElementById(Id::CleanButton));
  GuardPresses(groupWarning.Find(Id::GroupWarningCloseAndClean));
  GuardPresses(pluginWarning.Find(Id::PluginWarningCloseAndClean));
  if (!Item()) return true;

  UpdateHeader(false);
  m_list.BuildList(Item());
  UpdateActions(false);
  UpdateSelectAll();
  SetCheckSummary(AnyChecked());
  m_list.UpdateEmptyNotice();
  return true;
}

win::MessageResult CCleanPluginDetailPanel::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SHOW_PLUGIN_FILE_DETAIL) {
    ShowFileDetail(reinterpret_cast<IItem*>(wParam));
    return 0;
  }
  return CDetailDlgBase::OnMessage(message, wParam, lParam);
}

HRESULT CCleanPluginDetailPanel::OnSiteCommand(ElementId id, const CElement& sender) {
  if (id == Id::CloseButton) End(IDCANCEL);
  if (!Item()) return S_OK;

  switch (id.As<Id>()) {
    case Id::CleanButton:
      OnCleanAll();
      break;
    case Id::GroupWarningCancel:
      OnRunningCancel();
      break;
    case Id::GroupWarningCloseAndClean:
      OnRunningCloseAndClean();
      break;
    case Id::ScoreCell:
      m_list.SortBy(PluginSortKey::Score, sender);
      break;
    case Id::RatioCell:
      m_list.SortBy(PluginSortKey::CleanRatio, sender);
      break;
    default:
      break;
  }
  // Mends events without a sender reaching handlers that use its parent: they find their row through it.
  if (!sender) return S_OK;
  switch (id.As<Id>()) {
    case Id::SelectAll:
      OnSelectAll(sender);
      break;
    case Id::RowCheck:
      OnRowCheck(sender);
      break;
    case Id::RowCleanLink:
      if (IItem* plugin = RowValueOf<IItem>(sender)) CleanRow(plugin);
      break;
    case Id::RowTrustLink:
      OnTrustRow(sender);
      break;
    case Id::RowFileDetail:
      OnShowFileDetail(sender);
      break;
    case Id::PluginWarningCancel:
      OnSingleRunningCancel(sender);
      break;
    case Id::PluginWarningCloseAndClean:
      OnSingleRunningCloseAndClean(sender);
      break;
    case Id::RowPollLink:
    case Id::RowPollArea:
      return OnPoll(sender);
    default:
      break;
  }
  return S_OK;
}

// The score cell is clicked for its poll, which must not fold or select the row.
HRESULT CCleanPluginDetailPanel::OnSiteNotify(WPARAM wParam, LPARAM lParam, const CElement& sender) {
  const auto* notice = reinterpret_cast<const vistrel::Notice*>(lParam);
  if (!notice || !sender) return S_FALSE;
  if (notice->header.code == vistrel::kNoticeRowSelecting) {
    const ElementId id = static_cast<WORD>(notice->header.idFrom);
    return id == Id::RowPollLink || id == Id::RowPollArea ? E_ABORT : S_OK;
  }
  const bool locked = m_list.IsLocked() || m_clean.HasPendingItems();
  return OnTreeNotice(*this, kRowParts, locked, wParam, lParam);
}

HRESULT CCleanPluginDetailPanel::OnSiteStateEvent(StateChange change, const CElement& sender) {
  OnRowPartStateChange(kHoverParts, change, sender);
  return S_OK;
}

void CCleanPluginDetailPanel::UpdateHeader(bool done) {
  if (!std::exchange(m_headerIconShown, true)) ShowGroupIcon();
  ShowTitle();
  UpdateActions(done);
  m_frame.Redraw();
}

// A name that begins with a backslash is one of the page's pictures; a program's icon is drawn by a control.
void CCleanPluginDetailPanel::ShowGroupIcon() {
  const CElement picture = FindElementById(Id::Icon);
  if (!picture) return;
  const std::wstring iconName(win::ViewOrEmpty(Item()->GetIcon()));
  if (iconName.starts_with(L'\\')) {
    SetPageImage(*this, picture, iconName.c_str());
    picture.Show();
  } else if (const std::wstring path = GetIconPathByName(iconName); win::EndsWithNoCase(path, L".png")) {
    picture.SetImageFile(path);
    picture.Show();
  } else {
    picture.Hide();
    const HICON icon = GetIconForPath(path, GetIconCache(), kHeaderIconSize);
    if (const auto control = icon ? CreateIconCtrl(picture.Rect(), m_frame) : nullptr) {
      control->SetIcon(icon, {kHeaderIconSize, kHeaderIconSize}, IconFit::Stretched);
    }
  }
  m_titlePlace.reset();
}

void CCleanPluginDetailPanel::ShowTitle() {
  const CElement title = FindElementById(Id::Title);
  if (title) {
    title.ModifyFormat(vistrel::kFormatVCenter);
    title.SetText(
        win::Format(LoadStringByName(L"IDS_PLUGIN_SUGGESTCLEAN_TITLE"), Item()->GetName(), Item()->GetChildCount()));
    title.Show();
    if (!m_titlePlace) m_titlePlace = title.Rect();
  }

  const int groupIndex = GetPluginGroupIndex(Item());
  const bool risky = groupIndex >= kFirstRiskyGroup && groupIndex <= kLastRiskyGroup;
  if (const CElement note = FindElementById(Id::RiskNote); note && risky) {
    note.ModifyFormat(vistrel::kFormatVCenter);
    note.SetText(LoadStringByName(L"IDS_PLUGIN_SUGGESTCLEAN_RISK"));
    note.Show();
    if (title) title.SetRect(win::Offset(*m_titlePlace, 0, -kRiskTitleRise));
  } else {
    ShowElement(note, false);
  }
}

// Mends a click that replaced a running clean: while one is prepared or runs the button stays disabled.
void CCleanPluginDetailPanel::UpdateActions(bool done) {
  const int checked = CountChecked();
  const bool showDone = done && checked == 0;
  SetElementDisabledById(checked == 0 || m_list.IsLocked(), Id::CleanButton);
  ShowElementById(!showDone, Id::CleanButton);
  ShowElementById(showDone, Id::DoneText);
}

void CCleanPluginDetailPanel::UpdateSelectAll() const {
  SetBoxState(FindElementById(Id::SelectAll), m_list.SelectAllState());
}

int CCleanPluginDetailPanel::CountChecked() const {
  const ItemList plugins = GetGroupPlugins(Item());
  return static_cast<int>(std::ranges::count_if(plugins, [](const auto& plugin) { return plugin->GetCheck(); }));
}

void CCleanPluginDetailPanel::OnRowCheck(const CElement& box) {
  ReportDetailClick(DetailClick::ChangeCheck);
  IItem* const plugin = RowValueOf<IItem>(box);
  if (!plugin) return;
  const bool checked = box.IsChecked();
  plugin->SetCheck(checked, TRUE);
  GetDataEngineHolder().SetItemIgnored(plugin, !checked);
  m_list.RefreshChecks();
  SyncItemCheck(AnyChecked());
  UpdateActions(false);
  UpdateSelectAll();
}

void CCleanPluginDetailPanel::OnSelectAll(const CElement& box) {
  const bool checked = m_list.SelectAllState() == BoxState::Partly || box.IsChecked();
  SetBoxChecked(box, checked);
  for (const CElement& row : m_list.Rows()) {
    IItem* const plugin = row.UserValue<IItem>();
    plugin->SetCheck(checked, TRUE);
    GetDataEngineHolder().SetItemIgnored(plugin, !checked);
  }
  m_list.RefreshChecks();
  SyncItemCheck(AnyChecked());
  UpdateActions(false);
}

// Mends a row that went without a change of trust: without the page's engine nothing is trusted or reported.
void CCleanPluginDetailPanel::OnTrustRow(const CElement& link) {
  if (g_trusting || !GetDataEngineHolder().HasEngine()) return;
  const win::ScopedValue trusting(g_trusting, true);

  const CElement row = link.Parent();
  IItem* const plugin = row.UserValue<IItem>();
  if (!plugin) return;
  const ComPtr<IItem> oldGroup = plugin->GetParent();
  SetPluginItemTrusted(plugin, true);
  const ComPtr<IItem> newGroup = plugin->GetParent();
  if (newGroup == oldGroup) return;

  plugin->SetCheck(FALSE, TRUE);
  GetDataEngineHolder().SetItemIgnored(plugin, true);
  // Mends a trusted group whose row never refreshed: both the old and the new group are reported.
  TellOwner(oldGroup.Get(), PopUICommand::TrustedFromGroup);
  TellOwner(newGroup.Get(), PopUICommand::TrustedIntoGroup);
  m_list.RemoveRow(row);

  UpdateSelectAll();
  UpdateHeader(false);
  m_list.RestripeRows();
  m_list.UpdateEmptyNotice();
}

void CCleanPluginDetailPanel::OnCleanAll() {
  // Mends a click that replaced a running clean: a start while one is prepared or runs does nothing.
  if (m_clean.IsRunning() || m_warningShown) return;
  ReportDetailClick(DetailClick::CleanAll);
  const ItemList plugins = GetGroupPlugins(Item());
  if (std::ranges::any_of(plugins,
                          [](const auto& plugin) { return plugin->GetCheck() && plugin->IsProcessRunning(); })) {
    ShowGroupWarning();
  } else {
    static_cast<void>(StartClean(CleanOperation::Clean, CleanMode::Checked, m_list.CollectChecked()));
  }
}

void CCleanPluginDetailPanel::CleanRow(IItem* plugin) {
  // Mends a click that replaced a running clean: a start while one is prepared or runs does nothing.
  if (m_clean.IsRunning() || m_warningShown) return;
  ReportDetailClick(DetailClick::CleanEntry);
  if (plugin->IsProcessRunning()) {
    ShowPluginWarning(plugin);
  } else {
    static_cast<void>(StartClean(CleanOperation::Clean, CleanMode::One, {plugin}));
  }
}

// Mends rows left locked by a refusal: a refusal, or nothing to clean, leaves the dialog idle as before.
bool CCleanPluginDetailPanel::StartClean(CleanOperation operation, CleanMode mode, ItemList plugins) {
  if (plugins.empty() || !m_clean.Start(operation, std::move(plugins))) {
    GiveUpClean();
    return false;
  }
  m_mode = mode;
  m_held.clear();
  LockRowsForClean();
  return true;
}

// Rows that are locked already keep what they say of the clean.
void CCleanPluginDetailPanel::LockRowsForClean() {
  ShowElementById(false, Id::DoneText);
  if (!m_list.IsLocked()) m_list.LockRows();
  for (const Id id : {Id::CleanButton, Id::CloseButton}) SetElementDisabledById(true, id);
}

void CCleanPluginDetailPanel::GiveUpClean() {
  m_clean.GiveUp();
  m_held.clear();
  m_warningShown = false;
  m_groupWarning.SlideOut();
  m_pluginWarning.SlideOut();
  ShowListOverlay(false);
  if (m_list.IsLocked()) m_list.UnlockRows();
  SetElementDisabledById(false, Id::CloseButton);
  UpdateActions(false);
  UpdateSelectAll();
}

// Once every plug-in is settled, so that one cleaned beside a held one still brings the question.
void CCleanPluginDetailPanel::OfferRestartIfNeeded() {
  if (!m_clean.TakeRestartRequest()) return;
  // Stays live until the page ends.
  const auto pageEnd = CPageLife::GetInstance().OnPageEnd([] {});
  if (CRebootMsgBox().DoModal(Handle()) == CRebootMsgBox::kRestartNow) {
    GetModuleEnv().RestartComputer();
  } else if (pageEnd) {
    // The clean result page is not to ask again. Mends a prompt that outlived its page taking the next page's
    // restart offer away: the result data is that page's by then.
    GetCleanResultData().SetNeedsReboot(false);
  }
}

void CCleanPluginDetailPanel::OnItemCleanBegin(IItem* plugin) {
  if (const CElement row = m_list.FindRowByItem(plugin)) m_list.Element().EnsureVisible(row);
  SetElementDisabledById(true, Id::CloseButton);
  if (m_clean.Operation() == CleanOperation::Clean) ShowElementById(false, Id::CleanButton);
  m_list.ShowRowCleaning(plugin);
  TellOwner(plugin, PopUICommand::ChildCleanBegan);
}

void CCleanPluginDetailPanel::OnItemCleanEnd(IItem* plugin, CleanOutcome outcome) {
  switch (outcome) {
    case CleanOutcome::Cleaned:
      m_list.RemoveRow(plugin);
      // Mends a title that still counted a cleaned plug-in while a held one waits for its warning.
      ShowTitle();
      if (m_mode == CleanMode::Checked) {
        TellOwner(Item(), PopUICommand::Cleaned);
      } else {
        TellOwner(plugin, PopUICommand::ChildCleaned, Item());
      }
      break;
    case CleanOutcome::Held:
      // A program that started after the click.
      // Mends a held plug-in of a link's clean that never left the list: it brings up its warning panel.
      if (m_mode == CleanMode::Checked) {
        m_list.ShowRowWaitClose(plugin);
        m_held.emplace_back(plugin);
      } else {
        m_list.ClearRowStatus(plugin);
        ShowPluginWarning(plugin);
      }
      break;
    case CleanOutcome::Failed:
      // Mends a failure counted as cleaned: the plug-in leaves the clean list with its row reset.
      m_list.ResetRow(plugin);
      UpdateHeader(false);
      break;
  }
  SetElementDisabledById(m_clean.HasPendingItems(), Id::CloseButton);
}

void CCleanPluginDetailPanel::OnCleanEnd() {
  if (!m_held.empty()) {
    m_held.clear();
    ShowGroupWarning();
    return;
  }
  if (m_warningShown) return;
  if (!m_clean.HasPendingItems()) {
    m_list.UnlockRows();
    SetElementDisabledById(false, Id::CloseButton);
    UpdateHeader(true);
    UpdateSelectAll();
  }
  OfferRestartIfNeeded();
}

// Without a warning panel the rows stay locked until the dialog is closed.
void CCleanPluginDetailPanel::ShowGroupWarning() {
  LockRowsForClean();
  if (m_groupWarning) {
    FillRunningPanel();
    if (!m_groupWarning.IsIn()) m_groupWarning.SlideIn(m_frame);
  }
  m_warningShown = true;
}

void CCleanPluginDetailPanel::ShowPluginWarning(IItem* plugin) {
  LockRowsForClean();
  if (m_pluginWarning) {
    const CElement row = m_list.FindRowByItem(plugin);
    FillSingleRunningPanel(plugin);
    m_list.ScrollRowIntoView(row);
    ShowListOverlay(true);
    m_pluginWarning.SlideIn(row);
  }
  m_warningShown = true;
}

// Mends a second long message narrowing the panel again: twice the theme's width, from the theme's each time.
void CCleanPluginDetailPanel::FillRunningPanel() {
  std::vector<std::wstring> names;
  for (const auto& plugin : GetGroupPlugins(Item())) {
    if (!plugin->GetCheck()) continue;
    for (std::wstring& name : CollectPluginProgramNames(*this, plugin.Get())) {
      if (std::ranges::find(names, name) == names.end()) names.push_back(std::move(name));
    }
  }
  const std::wstring message = win::Format(LoadStringByName(L"IDS_DETAIL_PROCESS_RUNING"),
                                           names.empty() ? std::wstring(Item()->GetName()) : JoinRunningNames(names));

  ShowWarningIcon(*this, m_groupWarning.Element().Find(Id::GroupWarningIcon), win::ViewOrEmpty(Item()->GetIcon()),
                  GetIconPathByName(std::wstring(win::ViewOrEmpty(Item()->GetIcon()))), m_frame);
  const CElement text = m_groupWarning.Element().Find(Id::GroupWarningText);
  if (!text) return;
  if (!m_warningTextPlace) m_warningTextPlace = text.Rect();
  text.SetAutoWidth(false);
  text.SetRect(*m_warningTextPlace);
  text.SetText(message);
  if (text.TextExtent().cx <= ScaleForDpi(kWarningTextWidth)) return;
  RECT wide = *m_warningTextPlace;
  const int width = win::Width(wide);
  wide.left -= width / 2;
  wide.right += width - width / 2;
  text.SetRect(wide);
}

void CCleanPluginDetailPanel::FillSingleRunningPanel(IItem* plugin) const {
  const CElement& panel = m_pluginWarning.Element();
  panel.SetUserValue(plugin);
  ShowLabel(panel.Find(Id::PluginWarningText), win::Format(LoadStringByName(L"IDC_STATIC_ITEM_RUNING_DESC"),
                                                           JoinRunningNames(CollectPluginProgramNames(*this, plugin))));
}

std::wstring CCleanPluginDetailPanel::JoinRunningNames(const std::vector<std::wstring>& names) const {
  return JoinProcessNames(names, kNameSeparator, kNamesShown, LoadStringByName(L"IDS_DETAIL_PROCESS_RUNING_DESC_MORE"));
}

void CCleanPluginDetailPanel::ShowListOverlay(bool show) const {
  const CElement overlay = FindElementById(Id::ListOverlay);
  if (!overlay) return;
  overlay.SetRect(show ? m_list.Element().Rect() : RECT{});
  overlay.Show(show);
}

void CCleanPluginDetailPanel::OnRunningCancel() {
  if (!m_warningShown) return;
  GiveUpClean();
  // Mends a lost restart: a plug-in cleaned before the warning came still brings the question.
  OfferRestartIfNeeded();
}

void CCleanPluginDetailPanel::OnRunningCloseAndClean() {
  if (!m_warningShown) return;
  m_warningShown = false;
  m_groupWarning.SlideOut();
  static_cast<void>(StartClean(CleanOperation::TerminateAndClean, CleanMode::Checked, m_list.CollectChecked()));
}

void CCleanPluginDetailPanel::OnSingleRunningCancel(const CElement& link) {
  if (!m_warningShown) return;
  IItem* const plugin = link.Parent().UserValue<IItem>();
  GiveUpClean();
  if (plugin) m_list.ResetRow(plugin);
  UpdateHeader(false);
  // Mends a lost restart: a plug-in cleaned before the warning came still brings the question.
  OfferRestartIfNeeded();
}

void CCleanPluginDetailPanel::OnSingleRunningCloseAndClean(const CElement& link) {
  IItem* const plugin = link.Parent().UserValue<IItem>();
  if (!m_warningShown || !plugin) return;
  m_warningShown = false;
  m_pluginWarning.SlideOut();
  static_cast<void>(StartClean(CleanOperation::TerminateAndClean, CleanMode::One, {plugin}));
}

void CCleanPluginDetailPanel::OnShowFileDetail(const CElement& button) {
  if (IItem* plugin = RowValueOf<IItem>(button)) {
    PostMessageW(Handle(), WM_SHOW_PLUGIN_FILE_DETAIL, reinterpret_cast<WPARAM>(plugin), 0);
  }
}

void CCleanPluginDetailPanel::ShowFileDetail(IItem* plugin) {
  // Mends a posted value used as a plug-in: any process can post it, so it must be a plug-in of the list.
  if (g_fileDetailShown || !m_list.FindRowByItem(plugin)) return;
  const win::ScopedValue shown(g_fileDetailShown, true);
  ShowPluginFileDetail(GetActiveWindow(), plugin);
}

HRESULT CCleanPluginDetailPanel::OnPoll(const CElement& link) {
  if (IItem* plugin = link.Parent().UserValue<IItem>()) {
    CPluginVoteDlg dialog;
    dialog.SetPlugin(plugin);
    dialog.DoModal(GetActiveWindow());
  }
  return E_ABORT;
}

}  // namespace tidex
