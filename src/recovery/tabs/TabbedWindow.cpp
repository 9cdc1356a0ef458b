#include "recovery/tabs/TabbedWindow.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "core/usage/ClickStat.h"
#include "win/Guard.h"

namespace tidex {

CTabbedWindow::CTabbedWindow(std::wstring pagePath, const Layout& layout)
    : CThemedWindow(std::move(pagePath), WS_EX_TOOLWINDOW), m_layout(layout) {}

CTabbedWindow::~CTabbedWindow() {
  EnableOwner();
  Destroy();
}

HRESULT CTabbedWindow::OnPulse() {
  if (m_currentPage) m_currentPage->OnTabUnselected();
  return S_OK;
}

win::MessageResult CTabbedWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // Also when the window goes with its owner; the next showing then starts afresh.
  if (message == WM_DESTROY) ReleaseContent();
  return CThemedWindow::OnMessage(message, wParam, lParam);
}

bool CTabbedWindow::InitPage() {
  if (const auto options = win::QueryAs<Isite_pageoptions>(Page().Get())) options->EnableShadow(TRUE);

  m_content = Root().Require(m_layout.content);
  const CElement container = m_content.Require(m_layout.tabContainer);
  container.Show();
  m_pageArea = m_content.FindDirect(m_layout.pageArea);
  AttachTabs(container);
  OnTabsAttached();
  return true;
}

void CTabbedWindow::AttachTabs(const CElement& container) {
  std::vector<CElement> tabs;
  std::ranges::copy_if(container.Children(), std::back_inserter(tabs),
                       [](const CElement& child) { return child.As<Isite_tabitem>() != nullptr; });
  // The default tab's page is made first, the others then in the tabs' order.
  std::ranges::stable_partition(tabs, [this](const CElement& tab) { return tab.Id() == m_layout.defaultTab; });
  for (const CElement& tab : tabs) {
    const TabPage* page = nullptr;
    win::Guard([&] { page = AddPage(tab); });
    if (page && tab.Id() == m_layout.defaultTab) OnDefaultPageMade(*page->callback);
  }
  m_tabBar.emplace().Attach(container, container.Find(m_layout.indicator), m_layout.defaultTab, this);
}

const CTabbedWindow::TabPage* CTabbedWindow::AddPage(const CElement& tab) {
  std::optional<TabPage> page = CreateTabPage(tab.Id());
  if (!page) return nullptr;
  page->root.Hide();
  const TabPage& added = m_pages.emplace_back(std::move(*page));
  tab.SetUserValue(added.root.Get());
  return &added;
}

const CTabbedWindow::TabPage* CTabbedWindow::FindPageByElement(const CElement& root) const {
  const auto page = std::ranges::find(m_pages, root, &TabPage::root);
  return page == m_pages.end() ? nullptr : &*page;
}

void CTabbedWindow::ReleaseContent() {
  EnableOwner();
  // Mends a window and its sinks outliving their object: the owner is enabled, the bar and its timers go.
  m_tabBar.reset();  // first, because its tabs point at the pages' roots
  m_currentPage = nullptr;
  m_pages.clear();
  m_pageArea = {};
  m_content = {};
}

HRESULT CTabbedWindow::OnTabChanged(const CElement&, const CElement& next) {
  const TabPage* const page = next ? FindPageByElement(next.UserValue<Isite>()) : nullptr;
  if (!page) return S_OK;

  GetClickStat().ReportClick(page->clickName);
  m_currentPage = page->callback.get();
  page->root.Show();
  // Mends a failed default page killing the other tabs: the bar is attached all the same.
  win::Guard([this] { m_currentPage->OnTabSelected(); });
  return S_OK;
}

}  // namespace tidex
