#include "core/env/ToolAvailability.h"

#include <gmock/gmock.h>
#include <suite/Skinbridge.h>

#include "core/env/Customization.h"
#include "core/env/SharekitQueries.h"
#include "kit/StandInOptions.h"
#include "support/ScopedFile.h"
#include "win/ScopeExit.h"

namespace tidex {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(ToolAvailability, SystemListEndsAtItsFirstEmptyName) {
  EXPECT_THAT(SplitSystemNames(L"a;;b"), ElementsAre(L"a"));
  EXPECT_THAT(SplitSystemNames(L";;a;b;"), ElementsAre(L"a", L"b"));
  EXPECT_THAT(SplitSystemNames(L";;"), IsEmpty());
  EXPECT_THAT(SplitSystemNames(std::wstring(2048, L'a')), SizeIs(1));
  EXPECT_THAT(SplitSystemNames(std::wstring(2049, L'a')), IsEmpty());
}

TEST(ToolAvailability, AToolMustBeListedAndNotExcludeThisSystem) {
  const auto listing = [](const std::string& excluded) {
    return "<Gearbox><Other/><ToolsList><ToolsInfo ExcludeSystem=\"" + excluded + "\"/></ToolsList></Gearbox>";
  };
  const std::pair<std::optional<std::string>, bool> cases[] = {
      {listing("WinXP;Win7"), true},
      {listing("WinXP;Win10"), false},
      {listing("WinXP;;Win10"), true},
      {"<Gearbox><ToolsList/><ToolsInfo/></Gearbox>", false},
      {"<Gearbox><ToolsList><ToolsInfo/>", false},
      {std::nullopt, false},
  };
  for (const auto& [content, available] : cases) {
    const test::CScopedFile file(L"Config\\gearbox\\ZelkSysClean.xml", content);
    EXPECT_EQ(IsSysCleanToolAvailable(), available) << content.value_or("no file");
  }
}

TEST(ToolAvailability, TheRepairToolNeedsEveryFileAndARecentProgram) {
  EXPECT_TRUE(IsFixwandAvailable());
  {
    const test::CScopedFile noTheme(L"Config\\newui\\themes\\default\\theme_Fixwand.xml", std::nullopt);
    EXPECT_FALSE(IsFixwandAvailable());
  }
  const auto olderProgram = win::ReadWholeFile(kit::SuitePath(L"Tidex\\ZelkTidex.dll"));
  const test::CScopedFile older(L"Sweeper\\Mendhand.exe", olderProgram);
  EXPECT_FALSE(IsFixwandAvailable());
}

TEST(SharekitQueries, TheTextIsKeptOnceGivenButThePermissionIsAskedEachTime) {
  const win::ScopeExit restore(kit::StandInOptions::Clear);
  EXPECT_EQ(GetSharekitText(), L"");
  EXPECT_TRUE(IsCloudQueryAllowed());

  kit::StandInOptions::Set(L"Sharekit", L"ModuleText", L"first");
  kit::StandInOptions::Set(L"Sharekit", L"AllowCloud", L"0");
  EXPECT_EQ(GetSharekitText(), L"first");
  EXPECT_FALSE(IsCloudQueryAllowed());

  kit::StandInOptions::Set(L"Sharekit", L"ModuleText", L"second");
  EXPECT_EQ(GetSharekitText(), L"first");
}

struct FakeCustomization : IZelkCustomizine {
  struct Entry : ICustomizeEntry {
    int STDMETHODCALLTYPE GetValue() override { return value; }
    int value = 0;
  };

  BOOL STDMETHODCALLTYPE IsCustomized(DWORD) override { return inForce; }
  ICustomizeEntry* STDMETHODCALLTYPE GetEntry(const wchar_t* name) override {
    return entries.contains(name) ? &entries[name] : nullptr;
  }

  bool inForce = true;
  std::map<std::wstring, Entry> entries;
};

TEST(Customization, ASwitchIsOnUntilAnEntryIsFoundAndThenKeepsItsValue) {
  FakeCustomization customization;
  CCustomizeHolder holder(&customization);
  EXPECT_TRUE(holder.GetCustomSwitch(CustomSwitch::CloudItem));

  customization.entries[L"tidex_clouditem"].value = 0;
  EXPECT_FALSE(holder.GetCustomSwitch(CustomSwitch::CloudItem));
  EXPECT_TRUE(holder.GetCustomSwitch(CustomSwitch::SysClean));

  customization.entries[L"tidex_clouditem"].value = 1;
  EXPECT_FALSE(holder.GetCustomSwitch(CustomSwitch::CloudItem));

  customization.entries[L"tidex_clouditem"].value = 0;
  customization.inForce = false;
  EXPECT_TRUE(CCustomizeHolder(&customization).GetCustomSwitch(CustomSwitch::CloudItem));
  EXPECT_TRUE(CCustomizeHolder(nullptr).GetCustomSwitch(CustomSwitch::CloudItem));
}

}  // namespace
}  // namespace tidex
