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

struct OutlivingSearch {
  HWND owner;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectOutlivingWindow(HWND candidate, LPARAM lParam) {
  auto& search = *reinterpret_cast<OutlivingSearch*>(lParam);
  if (GetWindow(candidate, GW_OWNER) == search.owner && IsWindowVisible(candidate) &&
      GetPropW(candidate, kOutlivesPageProperty))
    search.found.push_back(candidate);
  return TRUE;
}

// The shown windows that `owner` owns and that go on after the page.
std::vector<HWND> FindWindowsThatOutliveThePage(HWND owner) {
  OutlivingSearch search{owner};
  EnumThreadWindows(GetCurrentThreadId(), CollectOutlivingWindow, reinterpret_cast<LPARAM>(&search));
  return std::move(search.found);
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
    const std::vector<HWND> staying = owner ? FindWindowsThatOutliveThePage(Handle()) : std::vector<HWND>{};
    for (const HWND window : staying) SetWindowLongPtrW(window, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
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
