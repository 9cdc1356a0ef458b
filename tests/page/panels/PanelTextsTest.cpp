#include <gmock/gmock.h>

#include "page/panels/BannerTexts.h"
#include "page/panels/HeldFindings.h"
#include "support/ThemeEnvironment.h"

namespace tidex::test {
namespace {

using CPanelTextsTest = CThemedTest;

ComPtr<CItemBase> MakeItem(const wchar_t* id, ItemUnit unit, CItemBase* parent = nullptr) {
  auto item = win::MakeCom<CItemBase>();
  item->SetId(id);
  item->SetUnit(unit);
  item->SetParent(parent);
  if (parent) parent->AddChild(item.Get());
  return item;
}

TEST_F(CPanelTextsTest, TheTitleSaysWhatTheScanFound) {
  const std::pair<ScanSummary, const wchar_t*> cases[] = {
      {{.trashSize = 1048576, .foundCount = 1, .trashFound = true}, L"共发现1024.0KB垃圾，已选中0.5KB"},
      {{.trashSize = -5, .foundCount = 1, .trashFound = true}, L"共发现0.0KB垃圾，已选中0.5KB"},
      {{.foundCount = 7, .cancelled = true}, L"共发现7项可清理内容"},
      {{.finished = false}, L"共发现0项可清理内容"},
      {{.cancelled = true}, L"扫描已取消"},
      {{}, L"电脑很干净，无需清理"},
  };
  for (const auto& [summary, title] : cases) EXPECT_EQ(FormatScanTitle(summary, 512), title);
}

TEST_F(CPanelTextsTest, TheDescriptionListsWhatIsSelected) {
  const std::pair<SelectionSummary, const wchar_t*> cases[] = {
      {{}, L"还没有选中要清理的内容"},
      {{.hasTrash = true, .selectedGroups = 1, .trashSize = 2048}, L"即将清理：2.0KB垃圾"},
      {{.selectedGroups = 5,
        .traceCount = 1,
        .cookieCount = 2,
        .registryCount = 3,
        .softwareCount = 4,
        .pluginCount = 5},
       L"即将清理：1条痕迹，2条Cookie，3条注册表，5个插件，4款软件"},
  };
  for (const auto& [selection, text] : cases) EXPECT_EQ(FormatCleanSelection(selection), text);
}

TEST_F(CPanelTextsTest, AnAmountIsWordedByItsUnitAndComponent) {
  const struct {
    const wchar_t* component;
    ItemUnit unit;
    LONGLONG amount;
    const wchar_t* text;
  } cases[] = {
      {L"1", ItemUnit::Bytes, 1536, L"1.5KB"},       {L"2", ItemUnit::Entries, 9999, L"9999条痕迹"},
      {L"2", ItemUnit::Entries, 12000, L"大量痕迹"}, {L"4", ItemUnit::Entries, 10000, L"大量Cookie"},
      {L"3", ItemUnit::Entries, 12000, L"12000条"},  {L"3", ItemUnit::Items, 2, L"2项"},
      {L"7", ItemUnit::Pieces, 2, L"2个"},           {L"7", ItemUnit::None, 2, L""},
  };
  for (const auto& [component, unit, amount, text] : cases) {
    const auto root = MakeItem(component, unit);
    EXPECT_EQ(FormatResultAmount(amount, unit, MakeItem(L"finding", unit, root.Get()).Get()), text);
  }
}

TEST_F(CPanelTextsTest, TheRemainingAmountIsWhatIsChecked) {
  const auto finding = MakeItem(L"finding", ItemUnit::Bytes);
  finding->SetSize(30);
  finding->SetCheck(TRUE, FALSE);
  EXPECT_EQ(GetRemainingAmount(finding.Get()), 30);

  const auto checked = MakeItem(L"checked", ItemUnit::Bytes, finding.Get());
  checked->SetSize(10);
  checked->SetCheck(TRUE, FALSE);
  MakeItem(L"unchecked", ItemUnit::Bytes, finding.Get())->SetSize(20);
  EXPECT_EQ(GetRemainingAmount(finding.Get()), 10);
}

TEST_F(CPanelTextsTest, ProgramNamesThatDoNotFitGiveWayWhole) {
  const auto font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  const std::vector<std::wstring> names = {L"ab", std::wstring(60, L'w')};
  EXPECT_EQ(FormatProgramNames(names, font, 5000), L"ab、" + names[1]);
  EXPECT_EQ(FormatProgramNames(names, font, 100), L"ab等");
}

}  // namespace
}  // namespace tidex::test
