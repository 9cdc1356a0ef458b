#include "details/trusted/TrustPluginDetailPanel.h"

#include <algorithm>

#include "core/ui/AtlAdviser.h"
#include "core/ui/Dpi.h"
#include "core/ui/ElementHelpers.h"
#include "core/ui/Styles.h"
#include "core/ui/ThemePaths.h"
#include "data/components/ComponentBase.h"
#include "data/engine/DataEngineHolder.h"
#include "data/items/ItemProperties.h"
#include "details/shared/DetailElements.h"
#include "details/shared/DetailHeader.h"
#include "details/shared/DetailRows.h"
#include "details/shared/RowStatus.h"
#include "details/shared/RunningPrograms.h"
#include "details/trusted/TrustPluginIds.h"
#include "page/list/ItemIconPath.h"
#include "page/panels/RebootMsgBox.h"
#include "resource.h"
#include "win/Format.h"
#include "win/Geometry.h"
#include "win/Strings.h"

namespace tidex {
namespace {

using Id = TrustPluginId;

constexpr int kBarAnimation = 4002;
constexpr size_t kProgramsNamed = 2;

constexpr int kNameWidth = 295;
constexpr int kCompanyWidth = 135;
constexpr LimitedFormat kCompanyFormat{{vistrel::kFormatVCenter},
                                       {vistrel::kFormatEndEllipsis | vistrel::kFormatVCenter}};
constexpr int kDescriptionWidth = 554;

// A description too long for its line gets a second one, and its row grows with it.
void ShowDescription(const CElement& row, const CElement& description, const wchar_t* text) {
  if (!description) return;
  SetTextStyle(kDetailNameStyle, description);
  description.SetText(std::wstring(win::ViewOrEmpty(text)));
  description.SetAutoWidth(false);
  description.Show();
  if (description.TextExtent().cx <= ScaleForDpi(kDescriptionWidth)) return;

  const RECT rect = description.Rect();
  const LONG extra = win::Height(rect);
  description.SetRect({rect.left, rect.top, rect.right, rect.bottom + extra});
  description.ModifyFormat(0, vistrel::kFormatSingleLine);
  const RECT rowRect = row.Rect();
  row.SetRect({rowRect.left, rowRect.top, rowRect.right, rowRect.bottom + extra});
}

void SetRowTicked(const CElement& row, bool ticked) {
  SetBoxChecked(row.FindDirect(Id::RowCheck), ticked);
  for (const Id id : {Id::RowName, Id::RowCompany}) {
    if (const CElement label = row.Find(id)) {
      SetTextStyle(kDetailNameStyle, label);
      label.Redraw(false);
    }
  }
}

bool IsTicked(const CElement& row) {
  const CElement box = row.FindDirect(Id::RowCheck);
  return box && box.IsChecked();
}

// Puts the element's middle on that of the band from `top` to `bottom`.
void CentreVertically(const CElement& element, LONG top, LONG bottom) {
  if (!element) return;
  const RECT rect = element.Rect();
  const LONG newTop = top + (bottom - top - win::Height(rect)) / 2;
  element.SetRect(win::Offset(rect, 0, newTop - rect.top));
}

}  // namespace

CTrustPluginDetailPanel::CTrustPluginDetailPanel()
    : CDetailDlgBase({.templateId = IDD_SOFT_DETAIL,
                      .pagePath = GetTrustPluginDetailPageXmlPath(),
                      .selectAllBox = Id::SelectAll}),
      m_bar(*this, CSlidingPanel::Edge::Right, kBarAnimation) {}

CTrustPluginDetailPanel::~CTrustPluginDetailPanel() = default;

bool CTrustPluginDetailPanel::InitPage() {
  const CElement frame = RequireFrame(Id::Frame);
  m_rowTemplate = frame.Require(Id::Row);
  m_rowTemplate.Hide();
  frame.Require(Id::EmptyNotice).Hide();
  Root().Require(Id::UntrustButton);
  ShowElementById(false, Id::Overlay);
  m_list = Root().Require(Id::List);
  SetWheelList(m_list);

  const CElement bar = frame.Find(Id::Bar);
  m_bar.Attach(bar);
  for (const Id id : {Id::BarCloseAndClean, Id::BarCancel}) {
    if (const CElement button = Advise(bar.Find(id))) button.SetHandCursor();
  }
  for (const Id id : {Id::UntrustButton, Id::CloseButton, Id::SelectAll}) Advise(id);
  // Mends presses aimed at what stood there before: the bar slides in over the list.
  GuardPresses(bar.Find(Id::BarCloseAndClean));

  BuildList();
  return true;
}

HRESULT CTrustPluginDetailPanel::OnSiteCommand(ElementId id, const CElement& sender) {
  switch (id.As<Id>()) {
    case Id::CloseButton:
      End(IDCANCEL);
      return S_OK;
    case Id::UntrustButton:
      UntrustChecked();
      return S_OK;
    case Id::BarCancel:
      if (m_bar.IsIn()) OnCancelRunning();
      return S_OK;
    default:
      break;
  }
  // The rest act on the element that sent them, or on its row.
  if (!sender) return S_OK;
  switch (id.As<Id>()) {
    case Id::SelectAll:
      OnSelectAll(sender);
      break;
    case Id::RowCheck:
      UpdateActions(WhenNoneTicked::DisableButton);
      UpdateSelectAll();
      break;
    case Id::RowUntrustLink:
      UntrustRow(sender.Parent());
      break;
    case Id::RowCleanLink:
      CleanRow(sender.Parent());
      break;
    case Id::BarCloseAndClean:
      if (m_bar.IsIn()) OnCloseAndClean();
      break;
    default:
      break;
  }
  return S_OK;
}

void CTrustPluginDetailPanel::BuildList() {
  if (!Item()) return;
  UpdateHeader(WhenNoneTicked::DisableButton);
  for (const auto& plugin : GetItemChildren(Item())) AddRow(plugin.Get());
  UpdateActions(WhenNoneTicked::DisableButton);
  UpdateSelectAll();
  UpdateEmptyNotice();
}

void CTrustPluginDetailPanel::AddRow(IItem* plugin) {
  const CElement row = AppendRow(m_list, m_rowTemplate, plugin);
  if (!row) return;
  m_plugins.emplace_back(plugin);

  const CElement box = row.FindDirect(Id::RowCheck);
  SetPageImage(*this, box, kCheckBoxImage);
  SetBoxChecked(box, false);
  ShowElement(box, true);
  Advise(box);

  ShowLimitedLabel(row.Find(Id::RowName), std::wstring(win::ViewOrEmpty(plugin->GetName())), kNameWidth,
                   kDetailNameStyle, kPluginNameFormat);
  ShowDescription(row, row.Find(Id::RowDescription), plugin->GetDesc());
  ShowLimitedLabel(row.Find(Id::RowCompany), GetPluginCompany(plugin), kCompanyWidth, kDetailNameStyle, kCompanyFormat);
  SetRowStatus(*this, row, RowStatus::None);
  PrepareLink(row.FindDirect(Id::RowUntrustLink), *this);
  PrepareLink(row.FindDirect(Id::RowCleanLink), *this);
  // Mends a second press that reached the next row: the rows below a cleaned one move up.
  GuardPresses(row.FindDirect(Id::RowCleanLink));
  m_list.Relayout();
}

void CTrustPluginDetailPanel::UpdateHeader(WhenNoneTicked whenNone) {
  if (!std::exchange(m_iconShown, true)) {
    ShowItemIcon(*this, FindElementById(Id::Icon), Item()->GetIcon(), GetItemIconPath(Item()));
  }
  if (const CElement title = FindElementById(Id::Title)) {
    title.ModifyFormat(vistrel::kFormatVCenter);
    title.SetText(win::Format(LoadStringByName(L"IDS_PLUGIN_TRUST_TITLE"), Item()->GetChildCount()));
    title.Show();
  }
  UpdateActions(whenNone);
  Root().Redraw();
}

void CTrustPluginDetailPanel::UpdateActions(WhenNoneTicked whenNone) const {
  const bool none = TickedRows().empty();
  const bool hint = none && whenNone == WhenNoneTicked::ShowHint;
  SetElementDisabledById(none, Id::UntrustButton);
  ShowElementById(!hint, Id::UntrustButton);
  ShowElementById(hint, Id::Hint);
}

void CTrustPluginDetailPanel::UpdateSelectAll() const {
  const CElement box = FindElementById(Id::SelectAll);
  const size_t rows = m_list.ChildCount();
  SetBoxState(box, CombinedBoxState(TickedRows().size(), rows));
  SetElementDisabled(box, rows == 0);
}

void CTrustPluginDetailPanel::UpdateEmptyNotice() const {
  ShowElementById(m_list.ChildCount() == 0, Id::EmptyNotice);
}

void CTrustPluginDetailPanel::AfterRowsChanged() {
  m_list.Relayout();
  RestripeRows(m_list);
  m_list.Redraw();
  UpdateHeader(WhenNoneTicked::DisableButton);
  UpdateSelectAll();
  UpdateEmptyNotice();
}

std::vector<CElement> CTrustPluginDetailPanel::TickedRows() const {
  std::vector<CElement> rows = m_list ? m_list.Children() : std::vector<CElement>{};
  std::erase_if(rows, [](const CElement& row) { return !IsTicked(row); });
  return rows;
}

// The box has already changed its state by then; a click on a partly ticked one ticks every row.
void CTrustPluginDetailPanel::OnSelectAll(const CElement& box) {
  const std::vector<CElement> rows = m_list.Children();
  const bool wasPartly = CombinedBoxState(TickedRows().size(), rows.size()) == BoxState::Partly;
  const bool ticked = wasPartly || box.IsChecked();
  for (const CElement& row : rows) {
    if (row.UserValue<IItem>()) SetRowTicked(row, ticked);
  }
  UpdateActions(WhenNoneTicked::DisableButton);
  UpdateSelectAll();
}

// Mends a row that went though trust did not change: without the data engine nothing moves or is reported.
void CTrustPluginDetailPanel::UntrustChecked() {
  if (!Item() || !GetDataEngineHolder().HasEngine() || m_clean.IsRunning() || m_bar.IsIn()) return;
  std::vector<CElement> rows = TickedRows();
  std::ranges::reverse(rows);
  bool removed = false;
  for (const CElement& row : rows) removed = Untrust(row) || removed;
  if (removed) AfterRowsChanged();
}

void CTrustPluginDetailPanel::UntrustRow(const CElement& row) {
  if (!HasOwner() || !GetDataEngineHolder().HasEngine() || m_clean.IsRunning() || m_bar.IsIn()) return;
  if (Untrust(row)) AfterRowsChanged();
}

// Mends a failure called success: a plug-in that the component did not move keeps its row, and no one is told.
bool CTrustPluginDetailPanel::Untrust(const CElement& row) {
  IItem* plugin = row.UserValue<IItem>();
  if (!plugin) return false;
  const ComPtr<IItem> oldGroup = plugin->GetParent();
  SetPluginItemTrusted(plugin, false);
  const ComPtr<IItem> newGroup = plugin->GetParent();
  if (newGroup == oldGroup) return false;
  TellOwner(oldGroup.Get(), PopUICommand::UntrustedFromGroup);
  TellOwner(newGroup.Get(), PopUICommand::UntrustedIntoGroup);
  m_list.Remove(row);
  return true;
}

// A plug-in that a running program holds waits for the user's answer on the bar; without a bar it only blocks the
// dialog, which can still be closed.
void CTrustPluginDetailPanel::CleanRow(const CElement& row) {
  IItem* plugin = row.UserValue<IItem>();
  if (!plugin || m_clean.IsRunning() || m_bar.IsIn()) return;

  if (plugin->IsProcessRunning()) {
    LockRowsForClean(plugin);
    SlideRunningBar(Slide::In, plugin);
    m_blocked = true;
    SetElementDisabledById(true, Id::CloseButton);
    return;
  }
  // Mends a refused clean shown as running until the dialog is closed: nothing is locked until the engine takes it.
  if (!m_clean.Start(CleanOperation::Clean, {plugin})) return;
  LockRowsForClean(plugin);
  SetElementDisabledById(true, Id::CloseButton);
}

void CTrustPluginDetailPanel::OnCloseAndClean() {
  ShowListOverlay(false);
  IItem* plugin = m_bar.Element().UserValue<IItem>();
  if (!plugin) return;
  // Mends a refused clean shown as running until the dialog is closed: it goes back to idle, as after a give-up.
  if (!m_clean.Start(CleanOperation::TerminateAndClean, {plugin})) {
    OnCancelRunning();
    return;
  }
  LockRowsForClean(nullptr);
  SlideRunningBar(Slide::Out, plugin);
  m_blocked = false;
  SetElementDisabledById(true, Id::CloseButton);
}

void CTrustPluginDetailPanel::OnCancelRunning() {
  m_blocked = false;
  m_clean.GiveUp();
  FinishClean();
  IItem* plugin = m_bar.Element().UserValue<IItem>();
  SlideRunningBar(Slide::Out, plugin);
  ResetRow(plugin);
  UpdateCloseButton();
}

void CTrustPluginDetailPanel::LockRowsForClean(IItem* cleaned) const {
  ShowElementById(false, Id::Hint);
  for (const CElement& row : m_list.Children()) {
    row.ModifyState(0, vistrel::kStateOpen);
    SetElementDisabled(row.FindDirect(Id::RowCheck), true);
    if (const CElement link = row.FindDirect(Id::RowCleanLink)) {
      link.ClearHover();
      ShowElement(link, cleaned && row.UserValue<IItem>() == cleaned);
    }
    for (const Id id : {Id::RowUntrustLink, Id::RowStatusPicture, Id::RowStatusText})
      ShowChildElementById(false, id, row);
    row.ModifyStyle(vistrel::kStyleNoFold, 0);
  }
  m_list.Relayout();
  SetListEnabled(m_list, false);
  SetElementDisabledById(true, Id::SelectAll);
  SetElementDisabledById(true, Id::UntrustButton);
}

void CTrustPluginDetailPanel::FinishClean() {
  ShowListOverlay(false);
  for (const CElement& row : m_list.Children()) {
    row.ModifyStyle(0, vistrel::kStyleNoFold);
    SetElementDisabled(row.FindDirect(Id::RowCheck), false);
    ShowChildElementById(true, Id::RowCleanLink, row);
    ShowChildElementById(true, Id::RowUntrustLink, row);
  }
  SetListEnabled(m_list, true);
  RestripeRows(m_list);
  UpdateActions(WhenNoneTicked::DisableButton);
  SetElementDisabledById(false, Id::SelectAll);
  UpdateSelectAll();
  UpdateEmptyNotice();
}

void CTrustPluginDetailPanel::ShowRowCleaning(IItem* plugin) const {
  const CElement row = FindRowByItem(plugin);
  if (!row) return;
  SetRowStatus(*this, row, RowStatus::Cleaning);
  ShowChildElementById(false, Id::RowCleanLink, row);
}

void CTrustPluginDetailPanel::RemoveCleanedRow(IItem* plugin) {
  RemoveRow(m_list, FindRowByItem(plugin));
  UpdateHeader(WhenNoneTicked::ShowHint);
  m_list.SetDisabled(false);
}

void CTrustPluginDetailPanel::ResetRow(IItem* plugin) {
  if (const CElement row = FindRowByItem(plugin)) {
    row.ModifyStyle(0, vistrel::kStyleNoFold);
    SetRowStatus(*this, row, RowStatus::None);
    ShowChildElementById(true, Id::RowCleanLink, row);
    ShowChildElementById(true, Id::RowUntrustLink, row);
  }
  m_list.Relayout();
  UpdateHeader(WhenNoneTicked::DisableButton);
  m_list.SetDisabled(false);
}

void CTrustPluginDetailPanel::UpdateCloseButton() const {
  SetElementDisabledById(m_clean.HasPendingItems() || m_blocked, Id::CloseButton);
}

bool CTrustPluginDetailPanel::SlideRunningBar(Slide slide, IItem* plugin) {
  // A button that was under the pointer when it was clicked would still look hovered the next time.
  for (const Id id : {Id::BarCloseAndClean, Id::BarCancel}) {
    if (const CElement button = m_bar.Element().Find(id)) button.ClearHover();
  }
  if (slide == Slide::Out) {
    m_bar.SlideOut();
    return true;
  }
  const CElement row = FindRowByItem(plugin);
  if (!m_bar || !row) return false;
  FillRunningBar(plugin);
  ScrollRowIntoView(m_list, row);
  FitBarToRow(row);
  m_bar.SlideIn(row);
  ShowListOverlay(true);
  return true;
}

void CTrustPluginDetailPanel::FillRunningBar(IItem* plugin) const {
  const CElement& bar = m_bar.Element();
  bar.SetUserValue(plugin);
  const std::wstring names = JoinRunningNames(CollectPluginProgramNames(*this, plugin));
  ShowLabel(bar.Find(Id::BarText), win::Format(LoadStringByName(L"IDC_STATIC_ITEM_RUNING_DESC"), names));
}

// The "more" text follows the second name, also when no name is left out.
std::wstring CTrustPluginDetailPanel::JoinRunningNames(const std::vector<std::wstring>& names) const {
  return JoinProcessNames(names, L" ", kProgramsNamed, LoadStringByName(L"IDS_DETAIL_PROCESS_RUNING_DESC_MORE"));
}

// The bar covers the row, however tall its description made it.
void CTrustPluginDetailPanel::FitBarToRow(const CElement& row) const {
  const CElement& bar = m_bar.Element();
  const RECT rowRect = row.Rect();
  const RECT barRect = bar.Rect();
  bar.SetRect({rowRect.left, rowRect.top, rowRect.left + win::Width(barRect), rowRect.bottom});
  for (const Id id : {Id::BarPicture, Id::BarText, Id::BarCancel, Id::BarCloseAndClean}) {
    CentreVertically(bar.Find(id), rowRect.top, rowRect.bottom);
  }
}

void CTrustPluginDetailPanel::ShowListOverlay(bool show) const {
  const CElement overlay = FindElementById(Id::Overlay);
  if (!overlay) return;
  overlay.SetRect(show ? m_list.Rect() : RECT{});
  overlay.Show(show);
}

void CTrustPluginDetailPanel::OnItemCleanBegin(IItem* plugin) {
  if (const CElement row = FindRowByItem(plugin)) ScrollRowIntoView(m_list, row);
  SetElementDisabledById(true, Id::CloseButton);
  ShowElementById(false, Id::UntrustButton);
  if (m_blocked) return;
  ShowRowCleaning(plugin);
  TellOwner(plugin, PopUICommand::ChildCleanBegan);
}

void CTrustPluginDetailPanel::OnItemCleanEnd(IItem* plugin, CleanOutcome outcome) {
  switch (outcome) {
    case CleanOutcome::Cleaned:
      RemoveCleanedRow(plugin);
      TellOwner(plugin, PopUICommand::ChildCleaned, Item());
      break;
    case CleanOutcome::Held:
      // A program that started after the click; without a bar the dialog stays blocked.
      SlideRunningBar(Slide::In, plugin);
      m_blocked = true;
      break;
    case CleanOutcome::Failed:
      // Mends a failure counted as cleaned: the row stays and the owner hears nothing.
      ResetRow(plugin);
      break;
  }
  UpdateCloseButton();
}

void CTrustPluginDetailPanel::OnCleanEnd() {
  if (!m_clean.HasPendingItems()) {
    FinishClean();
    UpdateHeader(WhenNoneTicked::ShowHint);
  }
  if (m_clean.TakeRestartRequest()) OfferRestart(GetActiveWindow());
}

CElement CTrustPluginDetailPanel::FindRowByItem(IItem* plugin) const {
  return FindSiteChildByValue(m_list, plugin);
}

}  // namespace tidex
