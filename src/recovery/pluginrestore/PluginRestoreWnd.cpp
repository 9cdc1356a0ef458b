/*
 * Lists quarantined plug-ins and restores or deletes them on request. Selecting the tab starts a
 * scan in m_loader, whose callbacks post messages to a message-only window; OnMessage() takes them
 * on the UI thread and turns each item into a row that carries the item's pointer. A restore hands
 * those pointers back to the loader and its results return by the same path, while a question from
 * the worker is sent and then waited for through an event. m_loading and m_restoring keep scans,
 * restores and deletions from starting over one another.
 */
#include "recovery/pluginrestore/PluginRestoreWnd.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "core/env/FileVersion.h"
#include "core/text/SizeText.h"
#include "core/ui/ElementFactory.h"
#include "core/ui/ElementHelpers.h"
#include "core/ui/SiteEngine.h"
#include "core/ui/ThemePaths.h"
#include "core/usage/UELogClient.h"
#include "page/panels/PanelGeometry.h"
#include "recovery/pluginrestore/PluginRestoreConfirmWindow.h"
#include "recovery/pluginrestore/RestoreRecords.h"
#include "recovery/restore/RecoveryListPage.h"
#include "win/Format.h"
#include "win/Geometry.h"
#include "win/Guard.h"
#include "win/Handles.h"

namespace tidex {
namespace {

using Id = CPluginRestoreWnd::Id;

// Each column starts where the one before it ends, giving widths of 553, 147 and 220; moving one
// edge means moving its neighbour's too.
constexpr RecoveryColumn kColumns[] = {
    {0, 553, L"IDI_COLUMN_NAME"},
    {553, 700, L"IDI_COLUMN_CLEANDATE"},
    {700, 920, L"IDI_COLUMN_OPER"},
};

// Centred over their columns, 10 pixels in. The header follows the page's sides, each title all sides of its column.
constexpr RecoveryColumnTitles kColumnTitles{.scaleTop = true,
                                             .indent = 10,
                                             .format = vistrel::kFormatCenter,
                                             .headerAnchors = vistrel::kAnchorLeft | vistrel::kAnchorRight,
                                             .titleAnchors = vistrel::kAnchorAll,
                                             .presetHeader = true,
                                             .disabledFirst = true};

// AddRow() connects these parts in each new row, and OnSiteCommand() has a case for each of them.
constexpr Id kConnectedRowParts[] = {Id::RowCheck, Id::RowRestore, Id::RowDelete};

constexpr wchar_t kDeleteSelectedQuestion[] = L"确定要删除选定的项目吗？彻底删除后文件将不能被恢复！";
constexpr wchar_t kDeleteOneQuestion[] = L"确定要删除吗？彻底删除文件后将不能被恢复！";

// The answer to the worker's question when none was given.
constexpr int kNotAsked = -1;
// What the page's window answers the message of a question that it has taken.
constexpr LRESULT kQuestionTaken = 1;

// How long the page waits, when it goes, for a restore that still asks the user something.
constexpr DWORD kShutdownWaitMs = 10000;

void ReportUsage(const std::wstring& record) {
  CUELogClient client;
  if (client.Init() && client.Open(kPluginUEModuleName)) client.Write(record);
  client.Close();
}

}  // namespace

CPluginRestoreWnd::CPluginRestoreWnd() = default;

CPluginRestoreWnd::~CPluginRestoreWnd() {
  StopListening();
  m_loader.ClearCallbacks();
  // Cleared before the open question is answered: the worker goes on at once and may ask again,
  // and AskUser() then finds no window and answers kNotAsked itself.
  m_target = nullptr;
  // Gone from under the worker's question: the worker hears it declined now, instead of waiting for a box that
  // nobody can answer any more.
  if (Question* const question = std::exchange(m_question, nullptr)) {
    // The answer is written before the event is set, since the worker reads it as soon as its wait
    // returns.
    question->answer = kNotAsked;
    question->answered.Set();
  }
  Destroy();
  // A restore may be waiting for its question to be answered: answer it (as declined, the window being gone) until
  // the worker is done, so that the loader's shutdown does not wait for it.
  const DWORD start = GetTickCount();
  // The unsigned difference stays right when the tick count wraps: from 0xFFFFFF00 to 0x00000100
  // it gives 0x200, that is 512 ms.
  while (m_loader.IsRunning() && GetTickCount() - start < kShutdownWaitMs) {
    // Wakes when another thread sends a message, or after 20 ms to look at IsRunning() again. The
    // PeekMessageW() below delivers the sent messages and leaves posted ones in the queue.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_SENDMESSAGE);
    MSG message;
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
  // The centre's element tree may be going away already.
  win::Guard(false, [this] {
    m_adviser.UnadviseAll();
    ClearList();
    if (Root()) Root().Parent().Remove(Root());
    return true;
  });
}

// Works once: with a root element or a window already there it refuses. A failure after the main
// frame is loaded leaves that frame in place but hidden. m_created is set last, so OnTabSelected()
// starts no scan on a page whose elements are not all bound.
bool CPluginRestoreWnd::Create(const CElement& parent, const RECT& rect) {
  if (Root() || Handle()) return false;
  m_loader.SetRestoreCallback(this);
  const std::wstring path = GetPluginRestorePanelXmlPath();
  if (!LoadMainFrame(path, parent)) return false;
  if (!LoadResources(path)) {
    Root().Hide();
    return false;
  }
  if (!IsRectEmpty(&rect)) Root().SetRect(rect);
  if (const CElement summary = FindElementById(Id::Summary)) {
    summary.SetText(win::Format(LoadStringByName(L"IDI_STR_PLUGIN_RESTORE_SUM"), FormatSizeTextPB(0)));
    summary.Redraw();
  }

  // A message-only window is never shown and gets no broadcasts; it exists to bring the loader's
  // callbacks over to the UI thread.
  if (!CWindowImpl::Create({.className = L"TidexPluginRestore", .style = 0x56000000, .parent = HWND_MESSAGE}) ||
      !BindElements()) {
    Root().Hide();
    return false;
  }
  m_target = Handle();
  for (const CElement& element : {m_selectAll, m_restoreSelected, m_deleteSelected, m_list}) {
    m_adviser.Advise(element, *this);
  }
  // Mends presses aimed at what stood there before: the page is shown in place of another tab's.
  for (const CElement& button : {m_restoreSelected, m_deleteSelected}) GuardPresses(button);
  CreateColumnHeader();
  UpdateSelectionControls();
  m_created = true;
  return true;
}

// Every element looked up here is required, and one missing makes Create() fail, so later code can
// mostly use them unchecked. The row template stays hidden because it serves only as the pattern
// that AddRow() copies.
bool CPluginRestoreWnd::BindElements() {
  m_list = FindElementById(Id::List);
  if (!m_list) return false;
  m_selectAll = FindElementById(Id::SelectAll);
  if (!m_selectAll) return false;
  m_selectAll.SetCheck(BoxState::Unchecked);
  m_restoreSelected = FindElementById(Id::RestoreSelected);
  m_deleteSelected = FindElementById(Id::DeleteSelected);
  m_rowTemplate = FindElementById(Id::RowTemplate);
  if (!m_restoreSelected || !m_deleteSelected || !m_rowTemplate) return false;
  m_rowTemplate.Hide();
  m_loadingMark = FindElementById(Id::Loading);
  if (!m_loadingMark) return false;
  m_loadingMark.Hide();
  return true;
}

// A header that could not be made leaves m_headerMade false, so another call tries again, while a
// finished one is not made twice.
void CPluginRestoreWnd::CreateColumnHeader() {
  if (!m_headerMade) m_headerMade = CreateRecoveryColumnHeader(*this, m_list, kColumns, kColumnTitles);
}

void CPluginRestoreWnd::OnTabSelected() {
  // Mends destroying items that a restore still uses: its queued messages carry them, so a listing waits.
  if (!m_created || m_loading || m_restoring || m_loader.IsRunning()) return;
  const std::scoped_lock lock(m_lock);
  m_loading = true;
  // Rows and the two result lists hold plain pointers to the loader's items, so they are emptied
  // before a new listing replaces those items.
  ClearList();
  ShowElement(m_loadingMark, true);
  m_failedItems.clear();
  m_declinedItems.clear();
  if (!m_loader.StartScan(this)) {
    // No listing could start (the quarantine's folder has no name): the page does not stay loading.
    m_loading = false;
    ShowElement(m_loadingMark, false);
    UpdateSummary();
  }
}

// Filters events before the base class hands them out. A double click on the select-all box goes
// no further, and a notification without data or sender is stopped here, which is why
// OnSiteNotify() can read its NMHDR without a check.
HRESULT CPluginRestoreWnd::OnSiteEvent(UINT message, WPARAM wParam, LPARAM lParam, const CElement& sender) {
  if (message == WM_COMMAND && LOWORD(wParam) == static_cast<WORD>(Id::SelectAll) &&
      HIWORD(wParam) == vistrel::kCommandDoubleClicked) {
    return E_ABORT;
  }
  if (message == WM_NOTIFY && (!lParam || !sender)) return 1;
  return CSiteEventSink::OnSiteEvent(message, wParam, lParam, sender);
}

HRESULT CPluginRestoreWnd::OnSiteCommand(ElementId id, const CElement& sender) {
  switch (id.As<Id>()) {
    case Id::RowCheck:
      UpdateSelectionControls();
      break;
    case Id::RowRestore:
      if (sender) OnRestoreOne(sender);
      break;
    case Id::RowDelete:
      if (sender) OnDeleteOne(sender);
      break;
    case Id::SelectAll:
      OnSelectAll();
      break;
    case Id::RestoreSelected:
      OnRestoreSelected();
      break;
    case Id::DeleteSelected:
      OnDeleteSelected();
      break;
    default:
      break;
  }
  return S_OK;
}

HRESULT CPluginRestoreWnd::OnSiteNotify(WPARAM wParam, LPARAM lParam, const CElement&) {
  if (reinterpret_cast<const NMHDR*>(lParam)->code == vistrel::kNoticeListRowHover) {
    ShowRowTooltip(CElement::FromParam(wParam));
  }
  return S_OK;
}

// Runs on the UI thread. wParam is an item only in the three item messages; for WM_RESTORE_ASK the
// same value is a Question, so item must not be used there.
win::MessageResult CPluginRestoreWnd::OnMessage(UINT message, WPARAM wParam, LPARAM) {
  auto* const item = reinterpret_cast<IQuarItemObj*>(wParam);
  switch (message) {
    case WM_RESTORE_SCAN_BEGIN:
      return 0;
    case WM_RESTORE_SCAN_DONE:
      RebuildList();
      m_loading = false;
      ShowElement(m_loadingMark, false);
      return 0;
    case WM_RESTORE_BEGIN:
      DisableControls();
      return 0;
    case WM_RESTORE_ITEM_DONE:
      if (item) OnItemRestored(item);
      return 0;
    case WM_RESTORE_ITEM_FAILED:
      // OnItemRestored() skips the items noted here and in the declined list. That depends on
      // order: the failure of an item has to be posted before its done message, and posted
      // messages are then handled in that order.
      if (item) m_failedItems.push_back(item);
      return 0;
    case WM_RESTORE_ITEM_DECLINED:
      if (item) m_declinedItems.push_back(item);
      return 0;
    case WM_RESTORE_ASK:
      return TakeQuestion(reinterpret_cast<Question*>(wParam));
    case WM_RESTORE_END:
      m_restoring = false;
      ReportFailures();
      return 0;
    default:
      return std::nullopt;
  }
}

// The loader's callbacks, apart from AskUser(), only post: the calling thread does not wait for
// the UI and touches no element of the page.
HRESULT CPluginRestoreWnd::OnScanBegin() {
  PostMessageW(m_target, WM_RESTORE_SCAN_BEGIN, 0, 0);
  return S_OK;
}

HRESULT CPluginRestoreWnd::OnScanEnd() {
  PostMessageW(m_target, WM_RESTORE_SCAN_DONE, 0, 0);
  return S_OK;
}

HRESULT CPluginRestoreWnd::OnRestoreBegin() {
  PostMessageW(m_target, WM_RESTORE_BEGIN, 0, 0);
  return S_OK;
}

// rebootNeeded travels as lParam, which OnMessage() does not read.
HRESULT CPluginRestoreWnd::OnItemDone(IQuarItemObj* item, BOOL rebootNeeded) {
  PostMessageW(m_target, WM_RESTORE_ITEM_DONE, reinterpret_cast<WPARAM>(item), rebootNeeded);
  return S_OK;
}

HRESULT CPluginRestoreWnd::OnItemFailed(IQuarItemObj* item) {
  PostMessageW(m_target, WM_RESTORE_ITEM_FAILED, reinterpret_cast<WPARAM>(item), 0);
  return S_OK;
}

HRESULT CPluginRestoreWnd::OnItemDeclined(IQuarItemObj* item) {
  PostMessageW(m_target, WM_RESTORE_ITEM_DECLINED, reinterpret_cast<WPARAM>(item), 0);
  return S_OK;
}

// Blocks the calling thread until the user has answered. The question lives on this thread's
// stack, so once the UI thread has taken it this method must not return before the event is set or
// that thread has ended. Every path without an answer gives kNotAsked.
int CPluginRestoreWnd::AskUser(const wchar_t* question, UINT style) {
  const HWND target = m_target;
  if (!target) return kNotAsked;
  // Opened before the question is handed over: without this handle the wait below could not notice
  // the UI thread ending and might last for ever.
  const win::UniqueHandle uiThread(OpenThread(SYNCHRONIZE, FALSE, GetWindowThreadProcessId(target, nullptr)));
  Question asked{.text = question, .style = style, .answer = kNotAsked};
  if (!asked.answered || !uiThread ||
      SendMessageW(target, WM_RESTORE_ASK, reinterpret_cast<WPARAM>(&asked), 0) != kQuestionTaken) {
    return kNotAsked;
  }
  // The user's answer, or the page's end, sets the event; a UI thread that ends gives none.
  const HANDLE ends[] = {asked.answered.get(), uiThread.get()};
  // When both handles are signalled the lower index is reported, so an answer given just before
  // the UI thread ended still counts.
  return WaitForMultipleObjects(2, ends, FALSE, INFINITE) == WAIT_OBJECT_0 ? asked.answer : kNotAsked;
}

HRESULT CPluginRestoreWnd::OnRestoreEnd() {
  PostMessageW(m_target, WM_RESTORE_END, 0, 0);
  return S_OK;
}

// Only adds rows, in the order of GetItems(); OnTabSelected() has emptied the list before the scan
// began, otherwise items would appear twice.
void CPluginRestoreWnd::RebuildList() {
  for (const auto& [time, item] : m_loader.GetItems()) AddRow(item);
  m_list.Relayout();
  UpdateSelectionControls();
  m_list.Redraw();
  UpdateSummary();
}

// Builds a row as a copy of the hidden template. The row refers to its item without owning it, and
// a part missing from the template is passed over.
void CPluginRestoreWnd::AddRow(IQuarItemObj* item) {
  if (!item) return;
  const CElement row = CreateSiteFrameControl(m_rowTemplate);
  if (!row) return;
  m_list.Append(row);
  SpanListWidth(row, m_list);
  row.SetUserValue(item);
  row.Show();

  if (const CElement check = row.Find(Id::RowCheck)) {
    check.SetImage(GetImageByName(L"IDR_CHKBOX_IMG"));
    check.SetCheck(BoxState::Unchecked);
  }
  for (const auto& [id, text] :
       {std::pair{Id::RowTitle, item->GetTitle()}, {Id::RowDescription, item->GetDescription()}}) {
    if (const CElement element = row.Find(id)) {
      element.SetText(text);
      element.ModifyFormat(vistrel::kFormatVCenter);
      element.ModifyFormat(vistrel::kFormatPathEllipsis);
    }
  }
  SetElementText(row.Find(Id::RowTime), item->GetTimeText());
  for (const Id id : {Id::RowRestore, Id::RowDelete}) {
    if (const CElement button = row.Find(id)) button.SetImage(GetImageByName(L"IDR_BTN_SMALL"));
  }
  if (const CElement separator = row.Find(Id::RowSeparator)) separator.SetImage(GetImageByName(L"IDI_DOT_LINE"));
  for (const Id id : kConnectedRowParts) {
    if (const CElement part = row.Find(id)) AdviseElement(part, *this);
  }
  // Mends a second press that reached the next row: the rows below a restored or deleted one move up.
  for (const Id id : {Id::RowRestore, Id::RowDelete}) GuardPresses(row.Find(id));
}

void CPluginRestoreWnd::ClearList() {
  if (!m_list) return;
  // Rows() returns its own vector, so removing children from m_list does not disturb the loop.
  for (const CElement& row : Rows()) {
    row.SetUserValue(nullptr);
    m_list.Remove(row);
  }
  m_list.Relayout();
  UpdateSelectionControls();
}

// Leaves layout and redrawing to the caller, so that several rows can go with a single relayout.
// The pointer is cleared first: whoever still holds the row element then gets null from ItemOf().
void CPluginRestoreWnd::RemoveRow(const CElement& row) {
  row.SetUserValue(nullptr);
  m_list.Remove(row);
}

// Removes one row at most, searching from the end; an item without a row changes nothing.
void CPluginRestoreWnd::RemoveItemRow(IQuarItemObj* item) {
  const std::vector<CElement> rows = Rows();
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    if (ItemOf(*row) != item) continue;
    RemoveRow(*row);
    m_list.Relayout();
    m_list.Redraw();
    return;
  }
}

std::vector<CElement> CPluginRestoreWnd::Rows() const {
  return m_list ? m_list.Children() : std::vector<CElement>();
}

IQuarItemObj* CPluginRestoreWnd::ItemOf(const CElement& row) {
  return row ? row.UserValue<IQuarItemObj>() : nullptr;
}

bool CPluginRestoreWnd::IsRowChecked(const CElement& row) {
  const CElement check = row.Find(Id::RowCheck);
  return check && check.Check() != BoxState::Unchecked;
}

void CPluginRestoreWnd::UpdateSummary() {
  const CElement summary = FindElementById(Id::Summary);
  if (!summary) return;
  summary.SetText(win::Format(LoadStringByName(L"IDI_STR_PLUGIN_RESTORE_SUM"),
                              FormatSizeTextPB(static_cast<int64_t>(m_loader.GetTotalSize()))));
  summary.Redraw();
}

// Derives the select-all box and both buttons from the rows' ticks. With two of five rows ticked
// the box shows CombinedBoxState(2, 5) and the buttons are enabled; with no rows the box is
// unticked and disabled, and so are the buttons.
void CPluginRestoreWnd::UpdateSelectionControls() {
  const std::vector<CElement> rows = Rows();
  size_t checked = 0;
  for (const CElement& row : rows) checked += IsRowChecked(row) ? 1 : 0;
  if (m_selectAll) {
    if (!rows.empty()) {
      m_selectAll.SetDisabled(false);
      m_selectAll.SetCheck(CombinedBoxState(checked, rows.size()));
      m_selectAll.Redraw();
    } else {
      m_selectAll.SetCheck(BoxState::Unchecked);
      m_selectAll.SetDisabled(true);
    }
  }
  EnableSelectionButtons(checked > 0);
}

void CPluginRestoreWnd::EnableSelectionButtons(bool anyChecked) {
  SetElementDisabled(m_deleteSelected, !anyChecked);
  SetElementDisabled(m_restoreSelected, !anyChecked);
}

// Holds the page still from the click until the run ends; ReportFailures() or ReturnToIdle()
// undoes it.
void CPluginRestoreWnd::DisableControls() {
  for (const CElement& element : {m_list, m_selectAll, m_deleteSelected, m_restoreSelected}) {
    SetElementDisabled(element, true);
  }
}

// Only the list is enabled outright; the select-all box and the buttons depend on the ticks, so
// UpdateSelectionControls() decides about them.
void CPluginRestoreWnd::ReturnToIdle() {
  SetElementDisabled(m_list, false);
  UpdateSummary();
  UpdateSelectionControls();
}

// Copies the box's state to every row and sets the buttons from that state directly, as all rows
// now agree and need no counting.
void CPluginRestoreWnd::OnSelectAll() {
  if (!m_list || !m_selectAll) return;
  const BoxState state = m_selectAll.Check();
  for (const CElement& row : Rows()) {
    if (const CElement check = row.Find(Id::RowCheck)) check.SetCheck(state);
  }
  EnableSelectionButtons(state != BoxState::Unchecked);
}

void CPluginRestoreWnd::OnRestoreSelected() {
  m_singleRestore = false;
  m_failedItems.clear();
  m_declinedItems.clear();
  DisableControls();
  std::vector<IQuarItemObj*> items;
  for (const CElement& row : Rows()) {
    if (IQuarItemObj* const item = ItemOf(row); item && IsRowChecked(row)) items.push_back(item);
  }
  // With no row ticked the list is empty, and StartRestore() then enables the controls again.
  StartRestore(items);
}

void CPluginRestoreWnd::OnRestoreOne(const CElement& sender) {
  m_failedItems.clear();
  m_declinedItems.clear();
  DisableControls();
  DWORD state = 0;
  CheckSiteResult(sender->GetState(&state));
  CheckSiteResult(sender->ModifyState(0, state, TRUE));
  IQuarItemObj* const item = ItemOf(RowOfCellPart(sender));
  if (!item) {
    ReturnToIdle();
    return;
  }
  // Setting the flag after the start is early enough, because results come as posted messages that
  // this thread handles only after returning from here. A refused start leaves the flag of a run
  // in progress as it was.
  if (StartRestore({item})) m_singleRestore = true;
}

bool CPluginRestoreWnd::StartRestore(const std::vector<IQuarItemObj*>& items) {
  if (m_restoring || m_loading || items.empty() ||
      FAILED(m_loader.SetItemsAndRestore(items.data(), static_cast<int>(items.size())))) {
    // Mends controls disabled for good: nothing runs, so no end message will come to enable them.
    ReturnToIdle();
    return false;
  }
  m_restoring = true;
  return true;
}

// The done message can also come for an item that failed or was declined; such an item keeps its
// row and is not reported as restored. The item is still read after its row is gone, which works
// because rows do not own items.
void CPluginRestoreWnd::OnItemRestored(IQuarItemObj* item) {
  const auto isIn = [item](const std::vector<IQuarItemObj*>& items) {
    return std::ranges::find(items, item) != items.end();
  };
  if (isIn(m_failedItems) || isIn(m_declinedItems)) return;
  RemoveItemRow(item);

  const std::wstring title = item->GetTitle();
  const std::wstring level = item->GetSortText();
  // The select-all box is not recomputed until the run ends, so removing the row has not yet
  // changed the state recorded here.
  const int allCheck = m_selectAll ? static_cast<int>(m_selectAll.Check()) : 0;
  ReportUsage(FormatRestoreRecord(GetFileVersionText(), title, GetLevelValue(level), m_singleRestore, allCheck));
  if (m_singleRestore && level == kRepairableLevel) ShowPluginRestoreConfirm(title, Root().Window());
}

void CPluginRestoreWnd::ReportFailures() {
  SetElementDisabled(m_list, false);
  if (!m_failedItems.empty()) {
    std::vector<std::wstring> titles;
    for (const IQuarItemObj* item : m_failedItems) titles.push_back(item->GetTitle());
    // A message box runs its own message loop, in which the page may be destroyed. The watch is a
    // local, so it can be tested afterwards without touching a member.
    const auto alive = m_lifetime.Watch();
    ShowProxyMessageBox(GetOwnerWindow(), FormatRestoreFailures(titles), kSuiteCaption, MB_ICONEXCLAMATION);
    if (!alive) return;
  }
  UpdateSummary();
  UpdateSelectionControls();
}

LRESULT CPluginRestoreWnd::TakeQuestion(Question* question) {
  if (!question) return 0;
  // Mends the early answer at the page's end going to whichever sent message was handled last: the question's own
  // message is answered now, while it is the one being handled, and the answer goes to the question itself.
  ReplyMessage(kQuestionTaken);
  const auto alive = m_lifetime.Watch();
  // From here on the destructor can find the open question and answer it while the box is still
  // showing.
  m_question = question;
  const int answer = AskOnUIThread(question->text, question->style);
  // Neither the page nor the question may be touched now: the worker has been released, and the
  // question was on its stack.
  if (!alive) return kQuestionTaken;  // the page's end has answered
  m_question = nullptr;
  question->answer = answer;
  // Last use of the question, since AskUser() may return and end its life as soon as the event is
  // set.
  question->answered.Set();
  return kQuestionTaken;
}

int CPluginRestoreWnd::AskOnUIThread(const wchar_t* question, UINT style) {
  return question ? ShowProxyMessageBox(GetOwnerWindow(), question, kSuiteCaption, style) : kNotAsked;
}

// Also answers false when the page was destroyed while the box was open, so callers must return at
// once on false without using any member.
bool CPluginRestoreWnd::ConfirmDelete(const wchar_t* question, UINT icon) {
  const auto alive = m_lifetime.Watch();
  const int answer = ShowProxyMessageBox(GetOwnerWindow(), question, kSuiteCaption, MB_OKCANCEL | icon);
  return alive && answer == IDOK;
}

void CPluginRestoreWnd::OnDeleteSelected() {
  if (m_restoring || m_loading) return;
  if (!ConfirmDelete(kDeleteSelectedQuestion, MB_ICONQUESTION)) return;
  // The rows are collected after the question was answered, so the ticks that count are those
  // standing at that moment.
  const std::vector<CElement> rows = Rows();
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    if (!IsRowChecked(*row)) continue;
    // Mends a failed delete removing its row: a refused one keeps it, so nothing looks deleted that is not.
    IQuarItemObj* const item = ItemOf(*row);
    // A row without an item has nothing to delete and is simply taken out.
    if (!item || m_loader.DeleteItem(item)) RemoveRow(*row);
  }
  if (!rows.empty()) {
    m_list.Relayout();
    m_list.Redraw();
  }
  UpdateSelectionControls();
  UpdateSummary();
}

void CPluginRestoreWnd::OnDeleteOne(const CElement& sender) {
  if (m_restoring || m_loading) return;
  if (!ConfirmDelete(kDeleteOneQuestion, MB_ICONEXCLAMATION)) return;
  if (const CElement row = RowOfCellPart(sender)) {
    IQuarItemObj* const item = ItemOf(row);
    if (!item || m_loader.DeleteItem(item)) {
      RemoveRow(row);
      m_list.Relayout();
      m_list.Redraw();
    }
  }
  UpdateSelectionControls();
  UpdateSummary();
}

// Shows the description as a tip only when it fills or overflows its field and the cursor is over
// the tip area: in a field 300 wide a text of 300 gets one, a text of 299 does not. Without a tip
// area the rectangle is empty, PtInRect() fails and the tip is cleared.
void CPluginRestoreWnd::ShowRowTooltip(const CElement& row) {
  if (!row) return;
  const CElement text = row.Find(Id::RowDescription);
  const CElement area = row.Find(Id::RowTipArea);
  const POINT cursor = GetCursorInWindowOf(row);
  const RECT areaRect = area ? area.Rect() : RECT{};
  if (text && text.TextExtent().cx >= win::Width(text.Rect()) && PtInRect(&areaRect, cursor)) {
    row.SetTipText(text.Text());
    PostMessageW(row.Window(), WM_MOUSEHOVER, 0, MAKELPARAM(cursor.x, cursor.y));
  } else {
    row.SetTipText(L"");
    PostMessageW(row.Window(), WM_MOUSEHOVER, 0, 0);
  }
}

// Without a root element the thread's active window stands in, which can be null; a message box
// then has no owner.
HWND CPluginRestoreWnd::GetOwnerWindow() const {
  return Root() ? Root().Window() : GetActiveWindow();
}

}  // namespace tidex
