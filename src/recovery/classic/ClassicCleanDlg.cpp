#include "recovery/classic/ClassicCleanDlg.h"

#include <suite/Sysbroom.h>

#include <algorithm>

#include "core/ui/ElementFactory.h"
#include "core/ui/ThemePaths.h"
#include "recovery/classic/CleanModulePanel.h"
#include "win/Guard.h"

namespace tidex {
namespace {

using Id = CClassicCleanDlg::Id;
using Kind = CleanModule::Kind;

struct ClassicTab {
  Id id;
  const wchar_t* clickName;
  CleanModule module;
};

constexpr ClassicTab kTabs[] = {
    {Id::SweeperTab,
     L"ClassicSweeper",
     {Kind::WindowPage, L"Sweeper\\Sysbroom.dll", kExportCreateSysSweeper, kExportInitSysSweeper}},
    {Id::SoftTab, L"ClassicCleanSoft", {Kind::HostedPage, L"Sweeper\\Appsweep.dll", kExportCreateVistrelUIPage}},
    {Id::PluginTab, L"ClassicPlugin", {Kind::HostedPage, L"Wardel\\Navmend.dll", kExportCreateVistrelUIPage}},
};

}  // namespace

CClassicCleanDlg::CClassicCleanDlg()
    : CTabbedWindow(GetClassicCleanWndXmlPath(), {.content = Id::Content,
                                                  .tabContainer = Id::TabContainer,
                                                  .indicator = Id::Indicator,
                                                  .pageArea = Id::PageArea,
                                                  .defaultTab = Id::SweeperTab}) {}

std::optional<CTabbedWindow::TabPage> CClassicCleanDlg::CreateTabPage(ElementId tab) {
  const auto known = std::ranges::find(kTabs, tab.As<Id>(), &ClassicTab::id);
  if (known == std::end(kTabs)) return std::nullopt;

  const CElement frame = CreateSiteFrameControl(PageArea());
  if (!frame) return std::nullopt;
  // A hosted page's frame joins the content only once its module is loaded.
  const bool hostsPage = known->module.kind == Kind::HostedPage;
  if (!hostsPage) Content().Append(frame);
  frame.SetRect(PageRect());

  auto panel =
      std::make_unique<CCleanModulePanel>(known->module, m_mainPage ? m_mainPage->GetHostEventSink() : nullptr);
  panel->AttachFrame(frame);
  if (hostsPage) Content().Append(frame);
  return TabPage{.callback = std::move(panel), .root = frame, .clickName = known->clickName};
}

// The sweeper's page, which the bar has just selected, is told once more.
void CClassicCleanDlg::OnTabsAttached() {
  if (ITabSelChangeCallback* const page = CurrentPage()) win::Guard([page] { page->OnTabSelected(); });
}

}  // namespace tidex
