// The trace, registry and cookie components against the stand-in engines.
#include <gmock/gmock.h>
#include <suite/Markwipe.h>

#include "core/store/CleanIniStore.h"
#include "core/store/EncodeTextFile.h"
#include "data/items/ItemProperties.h"
#include "kit/Gate.h"
#include "kit/Journal.h"
#include "sample/Traces.h"
#include "support/SampleState.h"
#include "support/TestEngine.h"
#include "win/Files.h"
#include "win/Profile.h"

namespace tidex::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

void UseItems(const std::string& componentId, const std::string& items) {
  ResetToEmptySample("<component id='" + componentId + "' unit='2' defcheck='1'><category id='c'>" + items +
                     "</category></component>");
}

std::wstring TimeOf(const wchar_t* id) {
  return win::ReadProfileText(CleanIniPath(), id, L"time");
}

TEST(TraceComp, ScansListsAndCleansWhatIsChecked) {
  UseItems("2", "<item id='a'/><item id='off' defcheck='0'/><item id='ignored'/><item id='absent'/>");
  sample::AddTrace({L"a", {L"one", L"two"}});
  sample::AddTrace({L"off", {L"stays"}});
  sample::AddTrace({L"ignored", {L"stays"}});
  sample::AddTrace({.id = L"absent", .absent = true});
  GetCleanIniStore().WriteString(L"ignored", L"ignore", L"1");
  const CTestEngine engine;
  engine.Scan();

  IItem* const item = engine.Find(L"a");
  EXPECT_TRUE(IsTraceItem(item));
  EXPECT_EQ(item->GetSize(), 12);
  EXPECT_FALSE(engine.Find(L"absent")->IsInstalled());
  EXPECT_TRUE(GetCleanIniStore().IgnoreList().IsIgnored(engine.Find(L"off")));
  ASSERT_EQ(item->GetDetailCount(), 2);
  EXPECT_EQ(item->GetDetail(2), nullptr);
  item->OpenDetailLocation(item->GetDetail(1));
  EXPECT_THAT(kit::Journal::Read(L"trace-locate"), ElementsAre(L"two"));

  engine.CleanAll();
  EXPECT_EQ(sample::CountTraceEntries(L"a"), 0);
  EXPECT_EQ(sample::CountTraceEntries(L"off") + sample::CountTraceEntries(L"ignored"), 2);
  EXPECT_EQ(engine.Find(L"c")->GetCleanedCount(), 2);
  EXPECT_EQ(item->GetSize() + item->GetCleanedSize(), 0);

  sample::AddTrace({L"a", {L"new"}});
  engine.Scan();
  EXPECT_EQ(item->GetCount(), 0) << "cleaned a moment ago";
  EXPECT_TRUE(item->GetCheck());
}

TEST(TraceComp, HeldTracesStayUntilTheirProgramIsEnded) {
  UseItems("2", "<item id='a'/>");
  sample::AddTrace({.id = L"a", .entries = {L"one"}, .heldBy = L"Player|"});
  const CTestEngine engine;
  engine.Scan();
  IItem* const item = engine.Find(L"a");

  EXPECT_EQ(engine.CleanAll()->ResultOf(L"a"), kItemHeld);
  EXPECT_STREQ(item->GetRunningProcText(), L"Player|");
  EXPECT_EQ(sample::CountTraceEntries(L"a"), 1);
  EXPECT_EQ(TimeOf(L"a"), L"");

  engine.TerminateAndClean({item});
  EXPECT_FALSE(item->IsProcessRunning());
  EXPECT_EQ(sample::CountTraceEntries(L"a"), 0);
  EXPECT_NE(TimeOf(L"a"), L"");
}

// Pins a mend: an id that the engine does not know is skipped.
TEST(TraceComp, AnUnknownIdNeverStandsForApplicationZero) {
  UseItems("2", "<item id='zero' defcheck='0'/><item id='unknown' installed='1'/>");
  sample::AddTrace({.id = L"zero", .entries = {L"x"}, .category = {}, .app = 0, .heldBy = L"Editor|"});
  const CTestEngine engine;
  engine.Scan();
  IItem* const unknown = engine.Find(L"unknown");

  EXPECT_EQ(unknown->GetCount(), 0);
  EXPECT_FALSE(unknown->IsProcessRunning());
  engine.TerminateAndClean({unknown});
  EXPECT_TRUE(engine.Find(L"zero")->IsProcessRunning());
  EXPECT_EQ(sample::CountTraceEntries(L"zero"), 1);
}

TEST(TraceComp, AnEngineThatWillNotStartOnlySettlesCheckStates) {
  UseItems("2", "<item id='a' installed='1'/>");
  sample::AddTrace({L"a", {L"one"}});
  sample::MakeTraceEngineRefuse();
  const CTestEngine engine;
  engine.Scan();
  EXPECT_TRUE(engine.Find(L"a")->GetCheck());
  engine.CleanAll();
  EXPECT_EQ(sample::CountTraceEntries(L"a"), 1);
}

TEST(TraceComp, CertificatesAreAnnouncedAndAStopReachesTheEngine) {
  UseItems("2", "<item id='custominvalidcertification561'/><item id='slow'/>");
  sample::AddTrace({.id = L"CustomInvalidCertification561", .app = 9});
  sample::AddTrace({.id = L"slow", .entries = {L"one"}, .scanGate = L"trace"});
  const kit::CGate gate(L"trace");
  const CTestEngine engine;
  const auto recorder = win::MakeCom<CReportRecorder>();
  ASSERT_TRUE(engine->Scan(TRUE, recorder.Get()));
  ASSERT_TRUE(gate.WaitUntilReached());
  engine->Stop();
  EXPECT_TRUE(recorder->WaitForEnd());
  EXPECT_THAT(kit::Journal::Read(L"trace-property"), ElementsAre(L"1: 9 1001"));
}

TEST(RegComp, RemovesKnownItemsInOneBatchAndLeavesABackup) {
  UseItems("3", "<item id='a'/><item id='unknown' installed='1'/><item id='b'/><item id='zero' defcheck='0'/>");
  using enum sample::TraceCategory;
  sample::AddTrace({L"a", {L"C:\\old.dll"}, Registry, 7});
  sample::AddTrace({L"b", {L"b1", L"b2"}, Registry, 3, L"Editor|"});
  sample::AddTrace({L"zero", {L"stays"}, Registry, 0});
  const std::wstring backups = win::ExpandEnvironment(L"%APPDATA%\\Tessavar\\RegCleanBackup\\");
  for (const auto& old : win::FindFiles(backups + L"*.reg")) DeleteFileW((backups + old.cFileName).c_str());
  const CTestEngine engine;
  engine.Scan();

  const auto reports = engine.Clean({engine.Find(L"a"), engine.Find(L"unknown"), engine.Find(L"b")});
  engine.Clean({engine.Find(L"zero")});
  EXPECT_THAT(kit::Journal::Read(L"trace-clean"), ElementsAre(L"5: 7 3"));
  EXPECT_EQ(reports->ResultOf(L"b"), S_OK);
  EXPECT_EQ(engine.Find(L"c")->GetCleanedCount(), 3);
  EXPECT_EQ(sample::CountTraceEntries(L"a") + sample::CountTraceEntries(L"b"), 0);
  EXPECT_EQ(sample::CountTraceEntries(L"zero"), 1);
  EXPECT_EQ(TimeOf(L"a"), L"");

  const auto files = win::FindFiles(backups + L"*.reg");
  ASSERT_EQ(files.size(), 1u);
  std::string script = win::ReadWholeFile(backups + files[0].cFileName).value();
  util::CEncodeXmlFile::DecodeBytes({reinterpret_cast<BYTE*>(script.data()), script.size()},
                                    markwipe::kRegistryBackupSeed);
  EXPECT_THAT(std::wstring(reinterpret_cast<const wchar_t*>(script.data()), script.size() / 2),
              HasSubstr(L"\\a\\Entries]\r\n\"00000\"=\"C:\\\\old.dll\""));
}

// Pins a mend: search cookies are cleaned by their own part.
TEST(CookieComp, RoutesSearchCookiesToTheirOwnEngineInEveryOperation) {
  UseItems("4",
           "<item id='web'/><item id='SoCookieBaidu' installed='1'/><item id='socookiegoogle' installed='1'/>"
           "<item id='socookiesogou' installed='1' defcheck='0'/>");
  sample::AddTrace({L"web", {L"w"}, sample::TraceCategory::Cookies});
  const auto& domains = sample::kSearchCookieDomains;
  for (const wchar_t* domain : domains) sample::AddSearchCookies(domain, {L"first", L"second"});
  const CTestEngine engine;
  engine.Scan();

  IItem* const item = engine.Find(L"SoCookieBaidu");
  EXPECT_TRUE(IsCookieItem(item));
  ASSERT_EQ(item->GetDetailCount(), 2);
  EXPECT_STREQ(item->GetDetail(1)->GetText(), L"second");
  EXPECT_EQ(item->GetDetail(2), nullptr);

  engine.TerminateAndClean({engine.Find(L"socookiegoogle")});
  EXPECT_EQ(sample::CountSearchCookies(domains[1]), 0);
  EXPECT_THAT(kit::Journal::Read(L"trace-clean"), IsEmpty());

  engine.CleanAll();
  EXPECT_EQ(sample::CountSearchCookies(domains[0]) + sample::CountTraceEntries(L"web"), 0);
  EXPECT_EQ(sample::CountSearchCookies(domains[2]), 2);
  EXPECT_EQ(engine.Find(L"c")->GetCleanedCount(), 5);
  EXPECT_NE(TimeOf(L"SoCookieBaidu"), L"");
}

}  // namespace
}  // namespace tidex::test
