#include "core/ui/ThemedWindow.h"

#include <utility>
#include <vector>

#include "core/ui/WindowPlacement.h"
#include "win/Guard.h"

namespace tidex {
namespace {

// Class-specific style bits, which the suite sets on every window that draws its own title bar.
constexpr LONG kOwnTitleBarStyle = 0xC000;

void RemoveCaption(HWND window) {
  const LONG style = GetWindowLongW(window, GWL_STYLE);
  const LONG wanted = (style & ~WS_CAPTION) | kOwnTitleBarStyle;
  if (wanted != style) SetWindowLongW(window, GWL_STYLE, wanted);
}

// Marks the window of a dialog that goes on after the hosted page.
constexpr wchar_t kOutlivesPageProperty[] = L"Tidex.OutlivesPage";

// The shown windows that a dialog owns, parted into those that go on after the page and the rest.
struct OwnedWindows {
  HWND owner;
  std::vector<HWND> staying;
  std::vector<HWND> ending;
};

BOOL CALLBACK CollectOwnedWindow(HWND candidate, LPARAM lParam) {
  auto& search = *reinterpret_cast<OwnedWindows*>(lParam);
  if (GetWindow(candidate, GW_OWNER) != search.owner || !IsWindowVisible(candidate)) return TRUE;
  (GetPropW(candidate, kOutlivesPageProperty) ? search.staying : search.ending).push_back(candidate);
  return TRUE;
}

OwnedWindows FindOwnedWindows(HWND owner) {
  OwnedWindows search{owner};
  EnumThreadWindows(GetCurrentThreadId(), CollectOwnedWindow, reinterpret_cast<LPARAM>(&search));
  return search;
}

}  // namespace

CElement CThemedPage::Advise(const CElement& element) {
  AdviseElement(element, *this);
  return element;
}

void CThemedPage::DisableOwner(HWND owner) {
  if (owner != m_disabledOwner) EnableOwner();
  m_disabledOwner = owner;
  if (owner) EnableWindow(owner, FALSE);
}

void CThemedPage::EnableOwner() {
  if (const HWND owner = std::exchange(m_disabledOwner, nullptr)) EnableWindow(owner, TRUE);
}

bool CThemedPage::SetUpWindow(HWND window) {
  RemoveCaption(window);
  if (!win::Guard(false, [&] { return LoadPage(m_pagePath, window) && InitPage(); })) {
    OnInitFailed();
    return false;
  }
  CenterWindowOnOwner(window, m_centerOn, (m_frame ? m_frame : Root()).Rect());
  return true;
}

win::MessageResult CThemedPage::OnPageMessage(UINT message) {
  if (message == WM_CLOSE) {
    OnClose();
    return 0;
  }
  if (message == WM_MOUSEWHEEL && m_wheelList) {
    m_wheelList.TakeWheel();
    return TRUE;
  }
  return std::nullopt;
}

win::MessageResult CThemedDialog::OnMessage(UINT message, WPARAM, LPARAM) {
  if (message == WM_INITDIALOG) {
    if (m_outlivesPage) SetPropW(Handle(), kOutlivesPageProperty, Handle());
    return SetUpWindow(Handle());
  }
  if (message == WM_DESTROY) RemovePropW(Handle(), kOutlivesPageProperty);
  return OnPageMessage(message);
}

void CThemedDialog::EndWithPage() {
  m_pageEnd = CPageLife::GetInstance().OnPageEnd([this] {
    OnPageEnded();
    if (!Handle()) return;
    // Mends a restart prompt left standing, no longer modal, over a dialog that ended with the page: the prompt moves
    // on to the dialog's owner, which stays disabled under it until it is answered.
    const HWND owner = GetWindow(Handle(), GW_OWNER);
    auto [_, staying, ending] = FindOwnedWindows(Handle());
    if (!owner) staying.clear();
    for (const HWND window : staying) SetWindowLongPtrW(window, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
    // Mends a box, such as the file dialog's word that its tree was copied, left standing over nothing: it ends with
    // the dialog that it stands over.
    for (const HWND window : ending) PostMessageW(window, WM_CLOSE, 0, 0);
    End(IDCANCEL);
    if (!staying.empty()) EnableWindow(owner, FALSE);
  });
}

bool CThemedWindow::ShowInFront(HWND owner) {
  if (!Handle()) {
    Create({.style = WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, .exStyle = m_exStyle, .parent = owner});
  }
  if (!Handle()) return false;
  ShowWindow(Handle(), SW_SHOW);
  SetForegroundWindow(Handle());
  BringWindowToTop(Handle());
  return true;
}

win::MessageResult CThemedWindow::OnMessage(UINT message, WPARAM, LPARAM) {
  if (message == WM_CREATE) return SetUpWindow(Handle());
  return OnPageMessage(message);
}

void CThemedWindow::OnClose() {
  // The owner first, or the system would activate some other program's window.
  EnableOwner();
  ShowWindow(Handle(), SW_HIDE);
}

}  // namespace tidex
