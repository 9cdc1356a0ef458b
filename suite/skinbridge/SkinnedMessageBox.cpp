#include "skinbridge/SkinnedMessageBox.h"

#include <suite/Vistrel.h>

#include <algorithm>
#include <vector>

#include "kit/SuitePaths.h"
#include "skinbridge/MessageBoxIds.h"
#include "win/Com.h"
#include "win/Files.h"
#include "win/Geometry.h"
#include "win/Guard.h"
#include "win/Handles.h"
#include "win/Module.h"

namespace skinbridge {
namespace {

using Id = MessageBoxId;

constexpr INT_PTR kCannotShow = -1;
constexpr int kMostLines = 16;

struct Request {
  const std::wstring& text;
  const std::wstring& caption;
  UINT flags;
  std::vector<int> answers;  // in the order of the buttons
  Isite::Ptr root;
};

std::vector<int> AnswersOf(UINT flags) {
  switch (flags & MB_TYPEMASK) {
    case MB_OK:
      return {IDOK};
    case MB_OKCANCEL:
      return {IDOK, IDCANCEL};
    case MB_YESNO:
      return {IDYES, IDNO};
    case MB_YESNOCANCEL:
      return {IDYES, IDNO, IDCANCEL};
    default:
      return {};
  }
}

Id IconOf(UINT flags) {
  switch (flags & MB_ICONMASK) {
    case MB_ICONERROR:
      return Id::ErrorIcon;
    case MB_ICONQUESTION:
      return Id::QuestionIcon;
    case MB_ICONWARNING:
      return Id::WarningIcon;
    default:
      return Id::InfoIcon;
  }
}

// What Enter answers: the focused button, or else the one that the flags name.
int DefaultAnswer(const Request& request) {
  Isite::Ptr focus;
  request.root->GetFocusElement(focus.GetAddressOf());
  if (focus && std::ranges::count(request.answers, focus->Id() - kButtonIdBase)) return focus->Id() - kButtonIdBase;
  const size_t position = (request.flags & MB_DEFMASK) / MB_DEFBUTTON2;
  return request.answers[position < request.answers.size() ? position : 0];
}

Isite::Ptr LoadPage(HWND window) {
  using GetClassObject = decltype(&DllGetClassObject);
  const auto getClass = win::GetExport<GetClassObject>(GetModuleHandleW(vistrel::kModuleName), "DllGetClassObject");
  if (!getClass) win::ThrowHResult(E_NOINTERFACE);
  ComPtr<IClassFactory> factory;
  ComPtr<Isite_loader> loader;
  ComPtr<Isite_page> page;
  Isite::Ptr root;
  const std::wstring path = win::JoinPath(SkinDirectory(), L"Common\\XML\\MessageBox.xml");
  win::ThrowIfFailed(getClass(vistrel::kClassLoader, IID_PPV_ARGS(factory.GetAddressOf())));
  win::ThrowIfFailed(factory->CreateInstance(nullptr, IID_PPV_ARGS(loader.GetAddressOf())));
  win::ThrowIfFailed(loader->LoadPage(path.c_str(), window, 0, page.GetAddressOf()));
  win::ThrowIfFailed(page->GetRoot(root.GetAddressOf()));
  return root;
}

Isite::Ptr Require(Isite& root, vistrel::ElementId id) {
  const Isite::Ptr element = root.Find(id);
  if (!element) win::ThrowHResult(E_POINTER);
  return element;
}

// The buttons stand in a row, which is moved so that the last one ends where the row did.
void ShowButtons(Isite& root, const std::vector<int>& answers) {
  for (const int answer : answers) Require(root, kButtonIdBase + answer)->ModifyStyle(vistrel::kStyleVisible, 0);
  const Isite::Ptr row = Require(root, Id::Buttons);
  const LONG unused = row->Rect().right - Require(root, kButtonIdBase + answers.back())->Rect().right;
  row->Move(win::Offset(row->Rect(), unused, 0));
}

// How much taller the text's element must be. The engine sets lines half as far apart again as the font is high.
LONG MissingHeight(Isite& label, const std::wstring& text) {
  const win::UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
  const win::ScopedSelection font(dc.get(), label.Font());
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc.get(), &metrics);
  RECT needed = label.Rect();
  DrawTextW(dc.get(), text.c_str(), -1, &needed, DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX);
  const LONG lines = std::min<LONG>(win::Height(needed) / std::max<LONG>(1, metrics.tmHeight), kMostLines);
  const LONG pitch = (metrics.tmHeight - metrics.tmInternalLeading) * 3 / 2;
  return std::max<LONG>(0, lines * pitch - win::Height(label.Rect()));
}

void CentreOnOwner(HWND window, SIZE size) {
  const HWND owner = GetWindow(window, GW_OWNER);
  MONITORINFO monitor{.cbSize = sizeof(monitor)};
  GetMonitorInfoW(MonitorFromWindow(owner ? owner : window, MONITOR_DEFAULTTOPRIMARY), &monitor);
  const RECT& work = monitor.rcWork;
  RECT area = work;
  if (owner && IsWindowVisible(owner) && !IsIconic(owner)) GetWindowRect(owner, &area);
  const LONG left = std::max(work.left, std::min(win::Center(area).x - size.cx / 2, work.right - size.cx));
  const LONG top = std::max(work.top, std::min(win::Center(area).y - size.cy / 2, work.bottom - size.cy));
  SetWindowPos(window, nullptr, left, top, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Fill(HWND window, Request& request) {
  request.root = LoadPage(window);
  Isite& root = *request.root.Get();
  const Isite::Ptr label = Require(root, Id::Text);
  label->SetText(request.text.c_str());
  SetWindowTextW(window, request.caption.c_str());
  Require(root, Id::Caption)->SetText(request.caption.c_str());
  Require(root, IconOf(request.flags))->ModifyStyle(vistrel::kStyleVisible, 0);
  ShowButtons(root, request.answers);
  CentreOnOwner(window,
                {win::Width(root.Rect()), win::Height(root.Rect()) + MissingHeight(*label.Get(), request.text)});
}

void OnCommand(HWND window, const Request& request, int id) {
  // The dialog manager turns Enter into IDOK, and Esc and closing into IDCANCEL, which takes the last button.
  if (id == IDOK) {
    EndDialog(window, DefaultAnswer(request));
  } else if (id == IDCANCEL) {
    EndDialog(window, request.answers.back());
  } else if (std::ranges::count(request.answers, id - kButtonIdBase)) {
    EndDialog(window, id - kButtonIdBase);
  }
}

INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrW(window, DWLP_USER, lParam);
    if (!win::Guard([&] { Fill(window, *reinterpret_cast<Request*>(lParam)); })) EndDialog(window, kCannotShow);
    return TRUE;
  }
  const auto* request = reinterpret_cast<const Request*>(GetWindowLongPtrW(window, DWLP_USER));
  if (message != WM_COMMAND || !request || !request->root) return FALSE;
  OnCommand(window, *request, LOWORD(wParam));
  return TRUE;
}

}  // namespace

std::wstring SkinDirectory() {
  return kit::SuitePath(L"Config\\newui\\themes\\default");
}

int ShowSkinnedMessageBox(HWND owner, const std::wstring& text, const std::wstring& caption, UINT flags) {
  // No menu, class, title or controls follow the header.
  struct alignas(DWORD) {
    DLGTEMPLATE header{.style = WS_POPUP | WS_SYSMENU, .cx = 1, .cy = 1};
    WORD nothing[3]{};
  } const emptyDialog;

  Request request{text, caption, flags, AnswersOf(flags)};
  const INT_PTR answer = request.answers.empty()
                             ? kCannotShow
                             : DialogBoxIndirectParamW(win::CurrentModule(), &emptyDialog.header, owner, DialogProc,
                                                       reinterpret_cast<LPARAM>(&request));
  return answer == kCannotShow ? MessageBoxW(owner, text.c_str(), caption.c_str(), flags) : answer;
}

}  // namespace skinbridge
