#include "module/NavigationCommand.h"

#include <gmock/gmock.h>

namespace tidex {
namespace {

TEST(NavigationCommand, NamesAndCommandLinesPickTheirComponents) {
  using enum NavigationKind;
  const struct {
    const wchar_t* name;
    NavigationKind kind;
    std::vector<std::wstring> components;
  } cases[] = {
      {L"QINGLILAJI", Named, {L"1"}},
      {L"qinglilaji_morvex", Named, {L"1"}},
      {L"qingliruanjian", Named, {L"6"}},
      {L"qinglichajian", Named, {L"7"}},
      {L"yijianqingliall", Named, {L"1", L"2", L"3", L"6", L"7", L"4"}},
      {L"qinglilaji ", Unknown},
      {L"", Unknown},
      {L"CommandLine:/g=qinglilaji_yijianqingli", CommandLine},
      {L"commandline:/g=qinglilaji_yijianqingli /QingLiChaJian", CommandLine, {L"7"}},
      {L"commandline:/qinglichajian /qingliruanjian /g=qinglilaji_yijianqingli", CommandLine, {L"6"}},
      {L"commandline:/qingliruanjian", OtherCommandLine},
      {L"qinglilaji_yijianqingli commandline:/qingliruanjian", OtherCommandLine},
  };
  for (const auto& [name, kind, components] : cases) {
    const NavigationCommand command = ParseNavigationCommand(name);
    EXPECT_EQ(command.kind, kind) << testing::PrintToString(name);
    EXPECT_EQ(command.componentsToScan, components) << testing::PrintToString(name);
  }
}

TEST(NavigationCommand, TheLastSourceThatHasAValueCounts) {
  EXPECT_EQ(ParseClickSource(L"commandline:/SRC=Tray /g=x"), L"tray");
  EXPECT_EQ(ParseClickSource(L"/src=one/src= two /src= "), L"two");
  EXPECT_EQ(ParseClickSource(L"src=tray"), L"");
}

}  // namespace
}  // namespace tidex
