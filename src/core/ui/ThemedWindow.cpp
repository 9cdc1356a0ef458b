#include "core/ui/ThemedWindow.h"

#include <utility>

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
  if (message == WM_INITDIALOG) return SetUpWindow(Handle());
  return OnPageMessage(message);
}

void CThemedDialog::EndWithPage() {
  m_pageEnd = CPageLife::GetInstance().OnPageEnd([this] {
    OnPageEnded();
    if (Handle()) End(IDCANCEL);
  });
}

bool CThemedWindow::ShowInFront(HWND owner) {
  if (!Handle()) Create({.style = WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, .exStyle = m_exStyle, .parent = owner});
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
