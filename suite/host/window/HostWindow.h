// The stand-in for the suite's main window: a title bar over the clean page, which it gets from the built library as
// any host would. UI thread.
//
// What the page tells it goes to the journal: "page-state" (kind, value and name of each state record),
// "page-banner" (the style's value) and "page-event" (name, style and picture).
#pragma once

#include <suite/Vistrel.h>
#include <suite/VistrelUIPage.h>

#include <functional>
#include <string>

#include "win/Com.h"
#include "win/Window.h"

namespace host {

// The library's export; null when the library does not load.
CreateVistrelUIPageFn LoadPageFactory();

class CHostWindow final : public win::CWindowImpl, public IHostEventSink {
 public:
  // `onClose` is called when the user closes the window.
  explicit CHostWindow(std::function<void()> onClose = {}) : m_onClose(std::move(onClose)) {}
  ~CHostWindow() override;

  // Starts the UI engine and shows the window, still without a page.
  bool Open();
  // Creates the page and shows it.
  bool OpenPage();
  // Hides, closes and destroys the page, if there is one.
  void ClosePage();

  // False when the page is too busy to listen.
  bool Navigate(const std::wstring& command) const;

  IVistrelUIPage* Page() const { return m_page; }
  Isite_engine* Engine() const { return m_engine.Get(); }
  Isite* PageSite() const { return m_pageSite.Get(); }

 private:
  win::MessageResult OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  HRESULT STDMETHODCALLTYPE OnPageEvent(BSTR name, LPARAM first, LPARAM second, const wchar_t* text) override;

  bool LoadFrame();
  void OnMinimizedChanged(bool minimized);
  void OnCopyData(const COPYDATASTRUCT& data) const;
  void ShowBannerStyle(DWORD value) const;

  std::function<void()> m_onClose;
  ComPtr<Isite_engine> m_engine;
  Isite::Ptr m_root;
  Isite::Ptr m_pageSite;
  IVistrelUIPage* m_page = nullptr;
  bool m_minimized = false;
};

}  // namespace host
