// A modeless tool window whose theme page has a tab bar with one page below each tab. UI thread.
// The pages are made with the window and go with it; closing only hides the window and keeps the selected tab.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/ThemedWindow.h"
#include "core/ui/VistrelUITabbar.h"
#include "recovery/tabs/TabSelChangeCallback.h"

namespace tidex {

// Offered to the UI engine; the library itself registers no pulser.
class IVistrelUIPulserCallback {
 public:
  virtual HRESULT OnPulseQuery() = 0;
  virtual HRESULT OnPulse() = 0;

 protected:
  ~IVistrelUIPulserCallback() = default;
};

class CTabbedWindow : public CThemedWindow, public IVistrelUIPulserCallback, private IVistrelUITabbarCallback {
 public:
  // IVistrelUIPulserCallback
  HRESULT OnPulseQuery() override { return S_OK; }
  HRESULT OnPulse() override;

 protected:
  struct Layout {
    ElementId content;       // holds all the others, and the pages
    ElementId tabContainer;  // its children are the tabs
    ElementId indicator;
    ElementId pageArea;  // a child of the content, whose rectangle every page takes
    ElementId defaultTab;
  };

  struct TabPage {
    std::unique_ptr<ITabSelChangeCallback> callback;
    CElement root;                       // a child of the content element
    const wchar_t* clickName = nullptr;  // the statistic of a switch to this page
  };

  CTabbedWindow(std::wstring pagePath, const Layout& layout);
  ~CTabbedWindow() override;

  // Called once for each tab. A tab whose page is not made (no answer, or an exception) does nothing when selected.
  // The root is hidden for the caller.
  virtual std::optional<TabPage> CreateTabPage(ElementId tab) = 0;

  // For CreateTabPage. The page area is empty when the theme lacks it, and so is its rectangle.
  const CElement& Content() const { return m_content; }
  const CElement& PageArea() const { return m_pageArea; }
  RECT PageRect() const { return m_pageArea ? m_pageArea.Rect() : RECT{}; }

  // As the window is made: once the default tab's page is made, before the others are and the bar selects it.
  virtual void OnDefaultPageMade(ITabSelChangeCallback& /*page*/) {}
  // Once the bar has selected the default tab as the window is made.
  virtual void OnTabsAttached() {}

  // Null before the first switch to a tab that has a page.
  ITabSelChangeCallback* CurrentPage() const { return m_currentPage; }

  win::MessageResult OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  bool InitPage() final;
  void AttachTabs(const CElement& container);
  // Null when the tab has no page.
  const TabPage* AddPage(const CElement& tab);
  const TabPage* FindPageByElement(const CElement& root) const;
  void ReleaseContent();

  // IVistrelUITabbarCallback
  HRESULT OnTabChanged(const CElement& previous, const CElement& next) override;

  const Layout m_layout;
  CElement m_content;
  CElement m_pageArea;
  std::vector<TabPage> m_pages;
  ITabSelChangeCallback* m_currentPage = nullptr;
  std::optional<CVistrelUITabbar> m_tabBar;  // one for each window
};

}  // namespace tidex
