// Dialogs and pop-up windows whose whole content is a page file of the theme. UI thread.
//
// When the window is made it loses its caption, loads the page, has the derived class bind and fill it (InitPage),
// takes the page's size and is centred. A class that handles further messages overrides OnMessage and passes the rest
// on to its base.
#pragma once

#include <string>

#include "core/ui/AtlAdviser.h"
#include "core/ui/PageLife.h"
#include "core/ui/SiteEventSink.h"
#include "core/ui/VistrelUIBase.h"
#include "win/Window.h"

namespace tidex {

// What the two kinds of window share.
class CThemedPage : public CVistrelUIBase, public CSiteEventSink {
 public:
  // The window to be centred on in place of the owner. Set it before the window is made.
  void SetOwnerWindow(HWND window) { m_centerOn = window; }

 protected:
  explicit CThemedPage(std::wstring pagePath) : m_pagePath(std::move(pagePath)) {}
  ~CThemedPage() override { EnableOwner(); }

  // Finds the elements and fills them. It fails by answering false or by throwing, as CElement::Require does.
  virtual bool InitPage() = 0;
  // The page did not load or InitPage failed. Unless this ends the window, it stays up unplaced until it is closed.
  virtual void OnInitFailed() {}
  // WM_CLOSE: the system menu, Alt+F4, or a button that the theme makes a close button.
  virtual void OnClose() = 0;

  // Hears the element's events for as long as the page lives, and answers the element. An empty one is skipped.
  CElement Advise(const CElement& element);
  CElement Advise(ElementId id) { return Advise(FindElementById(id)); }

  // The element whose size the window takes in place of the root's.
  void SetFrame(const CElement& frame) { m_frame = frame; }
  // The list that the wheel scrolls wherever the pointer is.
  void SetWheelList(const CElement& list) { m_wheelList = list; }

  // For a modeless window that is to act modally. One owner is disabled at a time, and none outlasts this object.
  void DisableOwner(HWND owner);
  void EnableOwner();

  // The handling of WM_INITDIALOG and WM_CREATE.
  bool SetUpWindow(HWND window);
  win::MessageResult OnPageMessage(UINT message);

 private:
  const std::wstring m_pagePath;
  HWND m_centerOn = nullptr;
  HWND m_disabledOwner = nullptr;
  CElement m_frame;
  CElement m_wheelList;
};

// Runs from one of the templates of resource.h: DoModal, or Create for a modeless one.
class CThemedDialog : public win::CDialogImpl, public CThemedPage {
 protected:
  CThemedDialog(int templateId, std::wstring pagePath) : CDialogImpl(templateId), CThemedPage(std::move(pagePath)) {}

  win::MessageResult OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnClose() override { End(IDCANCEL); }

  // From now until the dialog object goes, the end of the hosted page ends the dialog as closed (IDCANCEL), even one
  // that refuses WM_CLOSE while it works. OnPageEnded runs first, to forget what the dialog holds of the page. The code
  // after DoModal must then check that its own object still lives.
  void EndWithPage();
  virtual void OnPageEnded() {}
  // For a dialog that goes on after the hosted page: when the page ends under it, and the dialog it stands over ends
  // with the page, it stays modal over that dialog's owner. Call it before the dialog is made.
  void OutlivePage() { m_outlivesPage = true; }

 private:
  CPageLife::CSubscription m_pageEnd;
  bool m_outlivesPage = false;
};

// A pop-up that is made when it is first shown. Closing it only hides it.
class CThemedWindow : public win::CWindowImpl, public CThemedPage {
 protected:
  explicit CThemedWindow(std::wstring pagePath, DWORD exStyle = 0)
      : CThemedPage(std::move(pagePath)), m_exStyle(exStyle) {}

  // Makes the window over `owner` (null for none) unless it exists, shows it and brings it to the front.
  bool ShowInFront(HWND owner);

  win::MessageResult OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnClose() override;

 private:
  const DWORD m_exStyle;
};

}  // namespace tidex
