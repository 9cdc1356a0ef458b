#include "recovery/autoclean/ComboBoxSite.h"

#include "support/ThemeEnvironment.h"
#include "win/Geometry.h"

namespace tidex {
namespace {

enum class Id : WORD { Combo = 1, RowTemplate = 2 };

constexpr char kPage[] = R"(<page><frame w="300" h="200">
  <combo id="1" x="10" y="10" w="104" h="32"/><text id="2" w="92" h="20" visible="false"/>
</frame></page>)";

using CComboBoxSiteTest = test::CThemedTest;

TEST_F(CComboBoxSiteTest, TheDropDownFitsTwoRowsAndScrollsMore) {
  const struct {
    std::vector<std::wstring> texts;
    int height;
  } cases[] = {{{L"每天", L"每三天"}, 45}, {{L"每天", L"每三天", L"每周"}, 65}};
  for (const auto& [texts, height] : cases) {
    const CElement root = LoadPageText(kPage);
    const CElement host = root.Require(Id::Combo);
    CComboBoxSite combo;
    combo.Create(host);
    combo.SetRowTemplate(root.Require(Id::RowTemplate));
    combo.SetItems(texts);
    EXPECT_TRUE(combo.EnsureList());
    EXPECT_FALSE(combo.EnsureList()) << "the rows are built once";

    HWND dropWindow = nullptr;
    ASSERT_EQ(host.As<Isite_dropdown>()->GetDropWindow(&dropWindow), S_OK);
    RECT client{};
    GetClientRect(dropWindow, &client);
    EXPECT_EQ(win::Height(client), height);
    EXPECT_FALSE(host.IsDisabled());
  }
}

TEST_F(CComboBoxSiteTest, WithoutTextsTheComboIsDisabledAndEmpty) {
  const CElement root = LoadPageText(kPage);
  CComboBoxSite combo;
  combo.Create(root.Require(Id::Combo));
  combo.SelectText(L"每周");
  combo.SetRowTemplate(root.Require(Id::RowTemplate));
  EXPECT_TRUE(combo.EnsureList());
  EXPECT_TRUE(root.Require(Id::Combo).IsDisabled());
  EXPECT_EQ(combo.GetText(), L"");

  // Pins a mend: an element that is no drop-down counts as no host.
  CComboBoxSite noHost;
  noHost.Create(root.Require(Id::RowTemplate));
  noHost.SelectText(L"每周");
  EXPECT_EQ(noHost.GetText(), L"");
  EXPECT_FALSE(noHost.EnsureList());
}

}  // namespace
}  // namespace tidex
