/*
 * Prepares the UI engine in the shared host's window, loads test pages into its page site and
 * empties that site after each test.
 */
#include "support/ThemeEnvironment.h"

#include "core/ui/SiteEngine.h"
#include "core/ui/ThemePaths.h"
#include "core/ui/VistrelUIBase.h"
#include "win/Files.h"
#include "win/Format.h"

namespace tidex::test {

void SetUpTheme() {
  ASSERT_TRUE(InitSiteEngine(GetSiteEngineContext(), SharedHost().Engine()));
  // The table outlasts a test, so later tests leave here.
  if (GetCommonResourceTable()) return;
  ASSERT_TRUE(LoadResourceTable(GetMainFrameXmlPath(), GetCommonResourceTable()));
}

std::wstring WritePageFile(std::string_view xml) {
  // The engine may keep what it has read under a name.
  static int count = 0;
  const std::wstring path = GetPageXmlPath(win::Format(L"Test%d.xml", ++count));
  EXPECT_TRUE(win::WriteWholeFile(path, xml));
  return path;
}

void CThemedTest::TearDown() {
  if (Isite* const site = SharedHost().PageSite()) site->RemoveAllChildren();
}

CElement CThemedTest::LoadPageFile(const std::wstring& path) {
  // This object ends with the function, but the elements it built stay in the site until TearDown
  // removes them.
  CVistrelUIBase page;
  EXPECT_TRUE(page.LoadMainFrame(path, SharedHost().PageSite()));
  return page.Root();
}

}  // namespace tidex::test
