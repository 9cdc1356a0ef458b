#include "module/LinkBar.h"

#include "core/ui/ThemePaths.h"
#include "support/ScopedFile.h"
#include "support/ThemeEnvironment.h"

namespace tidex {
namespace {

using Id = PageElementId;

class CLinkBarTest : public test::CThemedTest, public CSiteEventSink {
 protected:
  CLinkBar m_bar{*this};
};

TEST_F(CLinkBarTest, ToolsThatAreNotInstalledLeaveNoGap) {
  const test::CScopedFile noLargeFiles(L"Config\\gearbox\\LargeFileMgr.xml", std::nullopt);
  const test::CScopedFile noRepair(L"Sweeper\\Fixwand.dll", std::nullopt);
  const CElement root = LoadPageFile(GetMainFrameXmlPath());
  m_bar.Bind(root);

  EXPECT_FALSE(root.Require(Id::LargeFileLink).IsVisible());
  EXPECT_EQ(root.Require(Id::SysCleanLink).Rect().right, root.Require(Id::LinkBar).Rect().right - 12);
  EXPECT_EQ(root.Require(Id::WeChatCleanLink).Rect().right, root.Require(Id::SysCleanLink).Rect().left);

  EXPECT_FALSE(root.Require(Id::FixwandGroup).IsVisible());
  EXPECT_EQ(root.Require(Id::ClassicCleanGroup).Rect().left, root.Require(Id::FixwandGroup).Rect().left - 6);
}

// Pins a mend: absent optional links are skipped.
TEST_F(CLinkBarTest, OptionalLinksMayBeMissingButRequiredOnesMayNot) {
  m_bar.Bind(
      LoadPageText(R"(<page><frame><frame id="61202"><frame id="61455"/><frame id="61498"/></frame></frame></page>)"));
  m_bar.UpdateBusyLinks(true);

  EXPECT_THROW(m_bar.Bind(LoadPageText(R"(<page><frame><frame id="61202"><frame id="61455"/></frame></frame></page>)")),
               _com_error);
}

}  // namespace
}  // namespace tidex
