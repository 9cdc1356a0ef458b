/*
 * Asks why a restored plug-in was wanted and sends the answer as one usage record. Show() creates
 * the dialog, and the base class handles WM_INITDIALOG before OnInitDialog() does, because the
 * set-up there uses the elements that InitPage() finds. Clicks on the page arrive through
 * OnSiteCommand() and the edit control's messages through OnMessage(); both lead either to a new
 * state of the submit button or to Close(). WM_DESTROY lets go of everything tied to the page, so
 * the same object can be shown again.
 */
#include "recovery/pluginrestore/PluginRestoreConfirmWindow.h"

#include "core/env/FileVersion.h"
#include "core/env/OSVersion.h"
#include "core/ui/AtlAdviser.h"
#include "core/ui/Dpi.h"
#include "core/ui/ElementHelpers.h"
#include "core/ui/ThemePaths.h"
#include "core/usage/UELogClient.h"
#include "resource.h"
#include "win/Format.h"
#include "win/Guard.h"

namespace tidex {
namespace {

using Id = CPluginRestoreConfirmWindow::Id;

// The number in each pair is both the key in m_reasons and a bit of the record, so the numbers
// must stay distinct powers of two: with the first and third reasons ticked, GetReasonBits() gives
// 1 | 4 = 5.
constexpr std::pair<int, Id> kReasons[] = {{1, Id::Reason1}, {2, Id::Reason2}, {4, Id::Reason4}, {8, Id::Reason8}};
// InitPage() connects these elements and WM_DESTROY disconnects them; an element whose clicks
// OnSiteCommand() is to handle has to stand in this list.
constexpr Id kConnected[] = {Id::Submit, Id::Decline, Id::Reason1, Id::Reason2, Id::Reason4, Id::Reason8};
// Where the free-text box lies, before scaling.
constexpr RECT kFreeTextRect = {19, 155, 427, 227};
constexpr UINT_PTR kFocusTimer = 0;
constexpr UINT kFocusDelayMs = 20;

// Scales the four edges rather than the size, so callers take width and height as differences of
// scaled edges.
RECT ScaledRect(const RECT& rect) {
  return {ScaleForDpi(rect.left), ScaleForDpi(rect.top), ScaleForDpi(rect.right), ScaleForDpi(rect.bottom)};
}

}  // namespace

CPluginRestoreConfirmWindow::CPluginRestoreConfirmWindow()
    : CThemedDialog(IDD_PLUGIN_RESTORE_CONFIRM, GetPluginRestoreConfirmWindowXmlPath()) {}

// The window has to go here, not in a base destructor: by then virtual calls no longer reach this
// class's OnMessage(), whose WM_DESTROY branch disconnects the elements.
CPluginRestoreConfirmWindow::~CPluginRestoreConfirmWindow() {
  Destroy();
}

HWND CPluginRestoreConfirmWindow::Show(const std::wstring& pluginName, HWND owner) {
  m_pluginName = pluginName;
  SetOwnerWindow(owner);
  if (!IsWindow(Handle())) Create(owner);
  // Mends an owner disabled with no window over it: it is disabled only once the window exists.
  if (!Handle()) return nullptr;
  ShowWindow(Handle(), SW_SHOW);
  DisableOwner(owner);
  return Handle();
}

bool CPluginRestoreConfirmWindow::InitPage() {
  if (const CElement title = FindElementById(Id::Title)) {
    title.SetText(win::Format(LoadStringByName(L"IDS_STRING_TITLE"), m_pluginName));
    title.ModifyFormat(vistrel::kFormatEndEllipsis);
  }
  m_textFrame = FindElementById(Id::TextFrame);
  // Mends sinks that outlived the window: each element keeps its cookie as its user value, so its end disconnects it.
  for (const Id id : kConnected) {
    if (const CElement element = FindElementById(id)) element.SetData(AdviseElement(element, *this));
  }
  m_submit = FindElementById(Id::Submit);
  // A reason the page lacks leaves an empty element under its bit, which the two checking loops
  // skip.
  for (const auto& [bit, id] : kReasons) m_reasons[bit] = FindElementById(id);
  return true;
}

win::MessageResult CPluginRestoreConfirmWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      CThemedDialog::OnMessage(message, wParam, lParam);
      return OnInitDialog();
    case WM_COMMAND:
      if (LOWORD(wParam) == IDCANCEL) {
        Close(FeedbackSubmit::Cancelled);
        return 0;
      }
      m_freeText.OnReflectedCommand(HIWORD(wParam), reinterpret_cast<HWND>(lParam));
      return std::nullopt;
    case WM_EDIT_TEXT_CHANGED:
      OnTextChanged();
      return 0;
    case WM_TIMER:
      // A timer set with SetTimer() repeats until it is killed, and the focus is to be moved once
      // only.
      KillTimer(Handle(), wParam);
      SetFocus(GetDlgItem(Handle(), IDC_FEEDBACK_HIDDEN_BUTTON));
      return 0;
    case WM_DESTROY:
      for (const Id id : kConnected) UnadviseElementById(id);
      // The object outlives its window, so no element of this page may be kept for the next
      // opening.
      ReleaseElements();
      m_font.reset();
      return 0;
    default:
      return CThemedDialog::OnMessage(message, wParam, lParam);
  }
}

HRESULT CPluginRestoreConfirmWindow::OnSiteCommand(ElementId id, const CElement&) {
  switch (id.As<Id>()) {
    case Id::Reason1:
    case Id::Reason2:
    case Id::Reason4:
    case Id::Reason8:
      OnReasonChanged();
      break;
    case Id::Submit:
      Close(FeedbackSubmit::Submitted);
      break;
    case Id::Decline:
      Close(FeedbackSubmit::Declined);
      break;
    default:
      break;
  }
  return S_OK;
}

bool CPluginRestoreConfirmWindow::OnInitDialog() {
  // The page has been loaded by now, or failed to; either way the box works.
  m_submitDisabled = false;
  // SetSubmitDisabled() ignores a call that changes nothing. On a second opening the flag could
  // still be true from the last one while the new button is enabled, so it is cleared first to let
  // this call through.
  SetSubmitDisabled(true);
  SetUpFreeText();
  return true;
}

void CPluginRestoreConfirmWindow::SetUpFreeText() {
  const HWND edit = GetDlgItem(Handle(), IDC_FEEDBACK_TEXT);
  if (!edit || !m_freeText.SubclassEdit(edit)) return;
  const RECT box = ScaledRect(kFreeTextRect);
  MoveWindow(edit, box.left, box.top, box.right - box.left, box.bottom - box.top, TRUE);
  m_freeText.SetHintText(LoadStringByName(L"IDS_EDIT_TIP"));
  if (m_textFrame) {
    RECT frame = box;
    // The frame lies one scaled pixel outside the box on each side; unscaled that is 18, 154, 428,
    // 228 around 19, 155, 427, 227.
    InflateRect(&frame, ScaleForDpi(1), ScaleForDpi(1));
    m_textFrame.SetRect(frame);
  }
  // Once the dialog has settled, the focus leaves the box for a hidden button, which makes the box show its hint.
  SetTimer(Handle(), kFocusTimer, kFocusDelayMs, nullptr);
  ReplaceFont();
}

void CPluginRestoreConfirmWindow::ReplaceFont() {
  const HWND edit = m_freeText.Handle();
  LOGFONTW font{};
  const auto current = reinterpret_cast<HFONT>(SendMessageW(edit, WM_GETFONT, 0, 0));
  if (!current || !GetObjectW(current, sizeof(font), &font))
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(font), &font);
  // A negative height asks GDI for the height of the characters, without the internal leading that
  // a positive one would include.
  font.lfHeight = -ScaleForDpi(12);
  font.lfWeight = FW_NORMAL;
  wcsncpy_s(font.lfFaceName, LF_FACESIZE, IsVistaOrLater() ? L"微软雅黑" : L"宋体", _TRUNCATE);
  win::UniqueFont replacement(CreateFontIndirectW(&font));
  if (!replacement) return;
  SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(replacement.get()), TRUE);
  // WM_SETFONT does not hand the font over to the control, so the window keeps it while the
  // control draws with it.
  m_font = std::move(replacement);
}

// The record is made first, since Destroy() leads to WM_DESTROY, which clears m_reasons and would
// turn the reason bits into 0. The owner is enabled before the window goes, because Windows does
// not activate a disabled owner and would bring some other window forward.
void CPluginRestoreConfirmWindow::Close(FeedbackSubmit submit) {
  win::Guard(false, [&] {
    SubmitFeedback(submit);
    return true;
  });
  EnableOwner();
  Destroy();
}

void CPluginRestoreConfirmWindow::SubmitFeedback(FeedbackSubmit submit) {
  const std::wstring text = IsFreeTextEmpty() ? std::wstring() : m_freeText.GetText();
  const std::wstring record = FormatFeedbackRecord(GetFileVersionText(), m_pluginName, GetReasonBits(), text, submit);
  CUELogClient client;
  if (client.Init() && client.Open(kPluginUEModuleName)) client.Write(record);
  client.Close();
}

void CPluginRestoreConfirmWindow::OnReasonChanged() {
  SetSubmitDisabled(!IsAnyReasonChecked() && IsFreeTextEmpty());
}

// Submitting needs a text or a ticked reason. Emptying the box while a reason is ticked therefore
// changes nothing, and unticking the last reason is handled by OnReasonChanged().
void CPluginRestoreConfirmWindow::OnTextChanged() {
  if (!IsFreeTextEmpty()) {
    SetSubmitDisabled(false);
  } else if (!IsAnyReasonChecked()) {
    SetSubmitDisabled(true);
  }
}

// A text equal to the hint counts as empty, so the hint neither enables the submit button nor ends
// up in the record as the user's words.
bool CPluginRestoreConfirmWindow::IsFreeTextEmpty() const {
  const std::wstring text = m_freeText.GetText();
  return text.empty() || text == m_freeText.HintText();
}

bool CPluginRestoreConfirmWindow::IsAnyReasonChecked() const {
  for (const auto& [bit, box] : m_reasons) {
    if (box && box.Check() != BoxState::Unchecked) return true;
  }
  return false;
}

int CPluginRestoreConfirmWindow::GetReasonBits() const {
  int bits = 0;
  for (const auto& [bit, box] : m_reasons) {
    if (box && box.Check() != BoxState::Unchecked) bits |= bit;
  }
  return bits;
}

// m_submitDisabled mirrors the button's state, so typing on in a filled box does not touch the
// element at every change. This holds only while the button is switched nowhere else.
void CPluginRestoreConfirmWindow::SetSubmitDisabled(bool disabled) {
  if (disabled == m_submitDisabled) return;
  m_submitDisabled = disabled;
  SetElementDisabled(m_submit, disabled);
}

void CPluginRestoreConfirmWindow::ReleaseElements() {
  m_submit = {};
  m_textFrame = {};
  m_reasons.clear();
}

void ShowPluginRestoreConfirm(const std::wstring& pluginName, HWND owner) {
  // Lives until the process ends, so that a window still open then is never left without its object.
  static auto& window = *new CPluginRestoreConfirmWindow;
  window.Show(pluginName, owner);
}

}  // namespace tidex
