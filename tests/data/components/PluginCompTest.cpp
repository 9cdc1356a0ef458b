// The plug-in component and its items against the stand-in control.
#include <gmock/gmock.h>

#include "core/store/CleanIniStore.h"
#include "core/store/IniFile.h"
#include "data/components/ComponentBase.h"
#include "data/components/PluginItemProxy.h"
#include "data/items/ItemProperties.h"
#include "kit/Gate.h"
#include "kit/Journal.h"
#include "kit/PluginStore.h"
#include "sample/Plugins.h"
#include "support/SampleState.h"
#include "support/TestEngine.h"
#include "win/Format.h"
#include "win/Module.h"

namespace tidex::test {
namespace {

using enum PluginCleanType;
using testing::ElementsAre;

// Starts from a sample with one plug-in component and five empty groups, of which 701_2 alone is
// checked by default. Tests add their plug-ins before they scan.
class PluginComp : public testing::Test {
 protected:
  PluginComp() {
    ResetToEmptySample(
        "<component id='7' unit='4' installed='1'><category id='701' scannocfg='1'><group id='701_1'/>"
        "<group id='701_2' defcheck='1'/><group id='701_3'/><group id='701_4'/><group id='701_5'/>"
        "</category></component>");
  }

  // The count of each group that has one, and its plug-ins; "+" marks what is checked.
  static std::wstring Listing(const CTestEngine& engine) {
    std::wstring text;
    for (const wchar_t* id : kPluginGroupIds) {
      IItem* const group = engine.Find(id);
      // The count is the group's own figure while the names come from its children, so a count
      // that was not brought up to date shows in the text. A group counting 0 gets no bracket, but
      // children left in it would still appear.
      if (group->GetCount() != 0) text += win::Format(L"[%s:%d]", id, group->GetCount());
      for (const auto& child : GetItemChildren(group)) {
        text += win::Format(L"%s%s ", child->GetCheck() ? L"+" : L"", child->GetName());
      }
    }
    return text;
  }
};

TEST_F(PluginComp, SortsPluginsIntoGroupsAndChecksThem) {
  sample::AddPlugin({L"bad"});
  sample::AddPlugin({L"spared"});
  sample::AddPlugin({.id = L"chosen", .cleanType = Optional});
  sample::AddPlugin({.id = L"k1", .cleanType = Keep});
  sample::AddPlugin({.id = L"k3", .cleanType = Needed});
  sample::AddPlugin({.id = L"odd", .cleanType = PluginCleanType{9}});
  sample::AddPlugin({.id = L"trusted", .trusted = true});
  // The stored ignore value overrides the group's default in both directions: 1 unchecks "spared"
  // and 0 checks "chosen". It does not check a trusted plug-in.
  GetCleanIniStore().WriteString(L"plug_spared", L"ignore", L"1");
  GetCleanIniStore().WriteString(L"plug_chosen", L"ignore", L"0");
  GetCleanIniStore().WriteString(L"plug_trusted", L"ignore", L"0");
  const CTestEngine engine;

  // The second scan must replace the result of the first and not add to it. The total is 6 of 7
  // because the plug-in with the unknown type 9 is left out.
  for (int scan = 0; scan < 2; ++scan) {
    engine.Scan();
    EXPECT_EQ(Listing(engine), L"[701_2:2]+bad spared [701_3:1]+chosen [701_4:2]k1 k3 [701_5:1]trusted ");
    EXPECT_EQ(engine.Find(L"701")->GetCount(), 6);
  }
  EXPECT_TRUE(engine.Find(L"701_2")->IsPinned() && engine.Find(L"701")->IsPinned());
  EXPECT_TRUE(engine.Find(L"701_3")->GetCheck() && !engine.Find(L"701_4")->GetCheck());
  // The stored choice changes the check but not the default, which still comes from the group.
  EXPECT_TRUE(engine.Find(L"plug_spared")->GetDefCheck());
}

TEST_F(PluginComp, ItemsAnswerTheirAttributesAndRows) {
  sample::AddPlugin({.id = L"a",
                     .attributes = {{L"Company", L"First|Second"},
                                    {L"CleanRatio", L"150"},
                                    {L"IsVotable", L"1"},
                                    {L"LegacyID", L"70000"},
                                    {L"LegacyScore", L"-70"},
                                    {L"BoxText", L"careful"},
                                    {L"NeedReboot", L"1"}},
                     .keys = {L"K1", L"K2"}});
  sample::AddPlugin(
      {.id = L"b", .attributes = {{L"CleanRatio", L"-5"}, {L"IsVotable", L"1"}, {L"LegacyID", L"69999"}}});
  const CTestEngine engine;
  engine.Scan();
  IItem* const a = engine.Find(L"plug_a");
  IItem* const b = engine.Find(L"plug_b");

  EXPECT_EQ(GetPluginCompany(a), L"First");
  // The ratio is held between 0 and 97: 150 becomes 97 and -5 becomes 0.
  EXPECT_EQ(GetPluginCleanRatio(a), 97);
  EXPECT_EQ(GetPluginCleanRatio(b), 0);
  EXPECT_FLOAT_EQ(GetPluginScore(a), 3);
  // Both ask to be votable, but an ID of 70000 rules it out while 69999 is still accepted.
  EXPECT_TRUE(!IsPluginVotable(a) && IsPluginVotable(b));
  EXPECT_TRUE(a->GetRisk() && !b->GetRisk());
  EXPECT_TRUE(a->NeedsReboot() && !b->NeedsReboot());

  // Two rows for the registry keys come first, then one for the file.
  ASSERT_EQ(a->GetDetailCount(), 3);
  EXPECT_EQ(a->GetDetail(1)->GetKind(), DetailKind::RegistryEntry);
  EXPECT_EQ(a->GetDetail(2)->GetKind(), DetailKind::File);
  EXPECT_EQ(a->GetDetail(2)->GetText(), kit::PluginFolder(L"a") + L"\\plugin.dll");
}

TEST(PluginScore, MapsOntoTenLevels) {
  // Scores above 0 are divided by ten and held between 6 and 10, so 30 gives 6 and 75 gives 7.5.
  // Those below 0 are counted up from -100 and held between 0 and 5.9: -70 gives (100 - 70) / 10 =
  // 3, and -20 would give 8 but stops at 5.9. 0 itself stays 0.
  const std::pair<int, float> cases[] = {{200, 10}, {75, 7.5}, {30, 6}, {0, 0}, {-20, 5.9}, {-100, 0}, {-300, 0}};
  for (const auto& [score, level] : cases) EXPECT_NEAR(LegacyScoreToLevel(score), level, 0.001) << score;
}

// Pins mends: an unconfirmed removal keeps its item, and the removed flag is passed on.
TEST_F(PluginComp, OnlyConfirmedRemovalsLeaveTheGroup) {
  // The two plug-ins that can be removed stand around the two that cannot, so a failure in the
  // middle must not end the run.
  sample::AddPlugin({L"a"});
  sample::AddPlugin({.id = L"held", .heldBy = kPluginHeldByInternetExplorer | kPluginHeldByChrome});
  sample::AddPlugin({.id = L"stubborn", .stubborn = true});
  sample::AddPlugin({L"z"});
  for (const wchar_t* id : {L"plug_a", L"plug_stubborn"}) GetCleanIniStore().WriteString(id, L"ignore", L"0");
  const CTestEngine engine;
  engine.Scan();
  const auto reports = engine.CleanAll();

  EXPECT_EQ(Listing(engine), L"[701_2:2]+held +stubborn ");
  EXPECT_EQ(reports->ResultOf(L"plug_held"), kItemHeld);
  EXPECT_EQ(reports->ResultOf(L"plug_stubborn"), E_FAIL);
  // Internet Explorer and Chrome both hold the plug-in, but the text names just the first.
  EXPECT_STREQ(engine.Find(L"plug_held")->GetRunningProcText(), L"IDS_PLUGIN_PROC_OCUPPY_IE|");
  EXPECT_EQ(engine.Find(L"701")->GetCleanedCount(), 2);
  EXPECT_FALSE(sample::IsPluginInstalled(L"a") || sample::IsPluginInstalled(L"z"));
  // A confirmed removal also deletes the stored choice for the plug-in. The stubborn one is still
  // there and keeps its section.
  EXPECT_THAT(CIniFile(CleanIniPath()).LoadSectionNames(), ElementsAre(L"plug_stubborn"));
}

// Pins a mend: the process flags are cleared after the restart.
TEST_F(PluginComp, CloseAndCleanClosesAndRestartsTheBrowserOnce) {
  for (const wchar_t* id : {L"a", L"b", L"c"}) sample::AddPlugin({.id = id, .heldBy = kPluginHeldByInternetExplorer});
  sample::AddPlugin({.id = L"unchecked", .heldBy = kPluginHeldByExplorer});
  const CTestEngine engine;
  engine.Scan();
  engine.Find(L"plug_unchecked")->SetCheck(FALSE, FALSE);

  // Three plug-ins held by the same browser lead to one close before the first removal and one
  // restart after the last. The plug-in held by Explorer is unchecked, so Explorer is left alone.
  engine.TerminateAndClean({engine.Find(L"701_2")});
  // Nothing is left to remove here. Process flags surviving from the first call would show up as a
  // second close and restart in the journal.
  engine.TerminateAndClean({engine.Find(L"701_3")});
  EXPECT_THAT(kit::Journal::Read(L"plugin"),
              ElementsAre(L"close 8", L"remove a", L"remove b", L"remove c", L"restart 8"));
  EXPECT_EQ(Listing(engine), L"[701_2:1]unchecked ");
}

TEST_F(PluginComp, TrustMovesAPluginAndSurvivesAFailedRemoval) {
  sample::AddPlugin({.id = L"a", .cleanType = Optional, .stubborn = true});
  const CTestEngine engine;
  engine.Scan();
  // The item changes groups at once, without a new scan.
  SetPluginItemTrusted(engine.Find(L"plug_a"), true);
  EXPECT_EQ(Listing(engine), L"[701_5:1]a ");

  engine.Find(L"plug_a")->SetCheck(TRUE, FALSE);
  EXPECT_EQ(engine.Clean({engine.Find(L"plug_a")})->ResultOf(L"plug_a"), E_FAIL);
  // A new scan reads the trust back from the control, so the failed removal must not have taken it
  // away.
  engine.Scan();
  EXPECT_EQ(Listing(engine), L"[701_5:1]a ");

  // Without trust the clean type decides again, which for Optional means 701_3. The item's parent
  // has to follow the move.
  SetPluginItemTrusted(engine.Find(L"plug_a"), false);
  EXPECT_EQ(Listing(engine), L"[701_3:1]a ");
  EXPECT_EQ(engine.Find(L"plug_a")->GetParent(), engine.Find(L"701_3"));
}

// Pins a mend: without a ready control the groups are reported empty.
TEST_F(PluginComp, WithoutAControlTheGroupsAreReportedEmpty) {
  sample::AddPlugin({L"a"});
  sample::MakePluginControlRefuse();
  const CTestEngine engine;
  // The group must still be reported, and with S_OK, so that whoever waits for its result gets
  // one. The next call checks that a scan also works without a callback.
  EXPECT_EQ(engine.Scan()->ResultOf(L"701_2", DATA_CALLBACK_TYPE::ScanItem), S_OK);
  EXPECT_TRUE(engine->Scan(FALSE, nullptr));
  EXPECT_EQ(Listing(engine), L"");
  EXPECT_FALSE(engine.Find(L"701")->IsProcessRunning());
}

TEST_F(PluginComp, AStopEndsTheScanAndItemsOutliveTheirControl) {
  sample::AddPlugin({.id = L"a", .heldBy = kPluginHeldByChrome});
  sample::AddPlugin({.id = L"slow", .scanGate = L"plugin"});
  const kit::CGate gate(L"plugin");
  // Declared outside the block so that the item is still held when the engine has gone.
  ComPtr<IItem> item;
  {
    const CTestEngine engine;
    const auto recorder = win::MakeCom<CReportRecorder>();
    ASSERT_TRUE(engine->Scan(TRUE, recorder.Get()));
    // The scan now stands at "slow" and has already listed "a". Stopping earlier could leave the
    // list empty. Nothing here opens the gate, so the stop itself has to end the scan.
    ASSERT_TRUE(gate.WaitUntilReached());
    engine->Stop();
    ASSERT_TRUE(recorder->WaitForEnd());
    EXPECT_EQ(Listing(engine), L"[701_2:1]+a ");
    item = engine.Find(L"plug_a");
  }
  // With its control the item would answer that Chrome is running. After the engine's end it has
  // nobody to ask and must answer no.
  EXPECT_FALSE(item->IsProcessRunning() || item->NeedsReboot());
}

TEST_F(PluginComp, RemovedPluginsCanBeRestoredFromQuarantineAndHistory) {
  sample::AddPlugin({L"file"});
  sample::AddPlugin({.id = L"repair", .title = L"修复", .files = {}});
  const CTestEngine engine;
  engine.Scan();
  engine.CleanAll();

  const auto quarantined = kit::CPluginArchive::Quarantine().List();
  // The plug-in without files leaves nothing to quarantine, so its removal is found in the history
  // instead.
  ASSERT_EQ(quarantined.size(), 1u);
  EXPECT_TRUE(kit::CPluginArchive::Quarantine().Restore(quarantined[0].id));

  IPluginControl* const control =
      win::GetExport<CreatePluginControlFn>(GetModuleHandleW(L"Adshield.dll"), "Plugward_CreatePluginControl")();
  IAntiPluginHistory4* history = nullptr;
  ASSERT_TRUE(control->GetInterface(L"IAntiPluginHistory4", reinterpret_cast<void**>(&history)));
  ASSERT_EQ(history->GetRecordCount(), 1);
  IPluginHistoryRecord* record = nullptr;
  ASSERT_EQ(history->GetRecord(0, &record), S_OK);
  wchar_t text[MAX_PATH];
  record->GetValue(L"sort", text, MAX_PATH);
  EXPECT_STREQ(text, L"建议修复");
  record->GetValue(L"Id", text, MAX_PATH);
  // The record gives its number as text, while Restore takes it as an integer.
  EXPECT_TRUE(history->Restore(win::ToInt64(text), 0));
  // These are raw pointers with a reference each, given back in the reverse order of their
  // creation.
  record->Release();
  history->Release();
  control->Release();

  // A new scan has to find both plug-ins again, each in its old group and checked by the group's
  // default.
  engine.Scan();
  EXPECT_EQ(Listing(engine), L"[701_2:2]+file +修复 ");
}

}  // namespace
}  // namespace tidex::test
