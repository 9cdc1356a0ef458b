// The refresh of rules and icons, from the engine's interface through Wirehop.dll to a server on the loopback.
// A program of its own, because the server must be in the settings before anything reads them.
#include <gmock/gmock.h>

#include "CloudServer.h"
#include "data/engine/DataMgr.h"
#include "kit/StandInOptions.h"
#include "kit/SuitePaths.h"
#include "support/CloudAnswers.h"
#include "support/MessagePump.h"
#include "support/RulesPacker.h"
#include "support/SampleState.h"
#include "support/TestEngine.h"
#include "win/Files.h"
#include "win/Thread.h"

namespace tidex::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string kRulesVersion = "ZelkTidexNewchgV2";
const std::string kRulesData = "ZelkTidexNewvalV2";
const std::string kIconVersion = "softiconchg";
const std::string kIconData = "softiconval";

std::string AsText(const std::vector<BYTE>& bytes) {
  return {bytes.begin(), bytes.end()};
}

// The one category is named after the version.
std::string RulesOf(const std::string& version) {
  return AsText(PackRules("<onekeyclean><ver>" + version + "</ver><cleaninfo><component id='1'><category id='" +
                          version + "'/></component></cleaninfo></onekeyclean>"));
}

std::string ValueAnswer(const std::string& name, const std::string& value) {
  return MakeCloudAnswer(name, R"({"value":")" + value + R"("})");
}

class CloudRefresh : public testing::Test {
 protected:
  CloudRefresh() {
    m_server.Reset();
    kit::StandInOptions::Clear();
    win::WriteWholeFile(RulesFilePath(), m_installed);
  }
  ~CloudRefresh() override {
    m_server.Release();
    EXPECT_TRUE(WaitUntilQuiet());
  }

  void Offer(const std::string& version, const std::string& file) {
    m_server.SetReply(kRulesVersion, {ValueAnswer(kRulesVersion, version)});
    m_server.SetReply(kRulesData, {ValueAnswer(kRulesData, EncodeBase64(file))});
  }
  static void AnswerBeforeSendReturns() { kit::StandInOptions::Set(L"Wirehop", L"AnswerBeforeSendReturns", L"1"); }
  static std::string RulesFile() { return win::ReadWholeFile(RulesFilePath()).value_or(""); }
  // The HTTP module goes with the last engine, or with the last request in flight.
  static bool WaitUntilQuiet() {
    return PumpUntil([] { return !GetModuleHandleW(L"Wirehop.dll"); });
  }

  // Runs the refresh that an engine with these rules would run on its thread, and returns when it is over.
  static void RefreshLoadedRules() {
    AnswerBeforeSendReturns();
    auto manager = std::make_shared<CDataMgr>(std::make_shared<CEngineContext>());
    EXPECT_TRUE(manager->Init());
    const std::weak_ptr<CDataMgr> heldByWorker = std::exchange(manager, nullptr);
    EXPECT_TRUE(PumpUntil([&] { return heldByWorker.expired(); }));
  }

  CCloudServer& m_server = CCloudServer::Get();
  const std::string m_installed = RulesOf("1.9.99.99");
};

// Pins a mend: a fast answer is not lost, since the wait is set up before the task runs.
TEST_F(CloudRefresh, MissingRulesAreFetchedWithinInit) {
  for (const bool early : {false, true}) {
    DeleteFileW(RulesFilePath().c_str());
    if (early) AnswerBeforeSendReturns();
    Offer("2.0.0.1", RulesOf("2.0.0.1"));
    const CTestEngine engine;
    EXPECT_TRUE(engine.Find(L"2.0.0.1")) << early;
  }
}

TEST_F(CloudRefresh, NewerRulesAreInstalledForTheNextStart) {
  Offer("2.0.0.1", RulesOf("2.0.0.1"));
  const CTestEngine engine;
  // Its size, not its content: an open file could not be replaced.
  const auto size = [] { return win::FindFiles(RulesFilePath()).at(0).nFileSizeLow; };
  ASSERT_TRUE(PumpUntil([&] { return size() != m_installed.size(); }));
  EXPECT_TRUE(engine.Find(L"1.9.99.99"));
  EXPECT_TRUE(CTestEngine().Find(L"2.0.0.1"));
}

TEST_F(CloudRefresh, OtherVersionsAreNotFetched) {
  for (const char* version : {"1.9.99.99", "1.0.0.0", "32768.0.0.0", ""}) {
    m_server.Reset();
    Offer(version, RulesOf(version));
    RefreshLoadedRules();
    EXPECT_THAT(m_server.Queries(), ElementsAre(kRulesVersion)) << version;
  }
}

TEST_F(CloudRefresh, NothingIsAskedWithoutPermissionOrAfterAFailure) {
  m_server.SetReply("ad", {.status = 500});
  RefreshLoadedRules();
  EXPECT_THAT(m_server.Queries(), IsEmpty());

  m_server.Reset();
  kit::StandInOptions::Set(L"Sharekit", L"AllowCloud", L"0");
  RefreshLoadedRules();
  EXPECT_THAT(m_server.Queries(), IsEmpty());
}

// Pins mends: only bytes that load replace the rules, and only loaded rules make the engine ready.
TEST_F(CloudRefresh, BadDownloadsHarmNoRulesAndReadyNoEngine) {
  std::string wrongCheckByte = RulesOf("2.0.0.1");
  wrongCheckByte.back() ^= 1;
  const std::string good = ValueAnswer(kRulesData, EncodeBase64(RulesOf("2.0.0.1")));
  const CCloudServer::Reply replies[] = {
      {""},
      {good.substr(0, good.size() / 2)},
      {good, 404},
      {EncodeCloudAnswer(std::string(5000, '['))},
      {MakeCloudAnswer(kRulesData, R"({"value":[1]})")},
      {ValueAnswer(kRulesData, "")},
      {ValueAnswer(kRulesData, EncodeBase64(wrongCheckByte))},
      {ValueAnswer(kRulesData, EncodeBase64(AsText(PackRules("<onekeyclean><ver>"))))},
  };
  for (const CCloudServer::Reply& reply : replies) {
    SCOPED_TRACE(&reply - replies);
    m_server.Reset();
    Offer("2.0.0.1", {});
    m_server.SetReply(kRulesData, reply);
    win::WriteWholeFile(RulesFilePath(), m_installed);
    RefreshLoadedRules();
    EXPECT_THAT(m_server.Queries(), ElementsAre(kRulesVersion, kRulesData));
    EXPECT_EQ(RulesFile(), m_installed);

    DeleteFileW(RulesFilePath().c_str());
    EXPECT_FALSE(win::MakeCom<CDataEngine>()->Init(nullptr));
  }
}

TEST_F(CloudRefresh, AnAbsentAnswerEndsTheWaitWithoutRules) {
  DeleteFileW(RulesFilePath().c_str());
  m_server.SetReply(kRulesVersion, {.held = true});
  EXPECT_FALSE(win::MakeCom<CDataEngine>()->Init(nullptr));
}

// Pins a mend: a late answer reaches nobody once the engine is released.
TEST_F(CloudRefresh, ALateAnswerReachesNobodyAndOtherEnginesGoOn) {
  Offer("2.0.0.1", {});
  m_server.SetReply(kRulesData, {.body = ValueAnswer(kRulesData, EncodeBase64(RulesOf("9.0.0.0"))), .held = true});
  {
    const CTestEngine leaving;
    ASSERT_TRUE(m_server.WaitForQuery(kRulesData));
  }
  DeleteFileW(RulesFilePath().c_str());
  Offer("2.0.0.1", RulesOf("2.0.0.1"));
  EXPECT_TRUE(CTestEngine().Find(L"2.0.0.1"));

  m_server.Release();
  ASSERT_TRUE(WaitUntilQuiet());
  EXPECT_EQ(RulesFile(), RulesOf("2.0.0.1"));
}

// Pins a mend: closing wakes the refresh worker.
TEST_F(CloudRefresh, ClosingWakesTheWaitingWorker) {
  DeleteFileW(RulesFilePath().c_str());
  Offer("2.0.0.1", {});
  m_server.SetReply(kRulesData, {.held = true});
  const auto engine = win::MakeCom<CDataEngine>();
  const auto starter = win::StartThread([engine] { EXPECT_FALSE(engine->Init(nullptr)); });
  ASSERT_TRUE(m_server.WaitForQuery(kRulesData));

  // Well below the 10 seconds after which the wait would end by itself.
  const auto closer = win::StartThread([engine] { engine->Uninit(); });
  EXPECT_EQ(WaitForSingleObject(starter.get(), 7000), WAIT_OBJECT_0);
  WaitForSingleObject(closer.get(), INFINITE);
}

class CloudIcons : public CloudRefresh {
 protected:
  CloudIcons() {
    AnswerBeforeSendReturns();
    kit::StandInOptions::Set(L"Sharekit", L"AllowCloud", L"0");  // which does not concern the icons
    win::CreateFolders(win::ParentPath(m_path));
    win::WriteWholeFile(m_path, "old");
  }

  // How often the page was told of a new package.
  size_t Check(const wchar_t* installedVersion, const std::string& cloudVersion, const std::vector<BYTE>& package) {
    m_server.Reset();
    m_server.SetReply(kIconVersion,
                      {MakeCloudAnswer(kIconVersion, R"({"attributes":{"pluginvoteurl":"http://v/"},"value":")" +
                                                         cloudVersion + R"("})")});
    m_server.SetReply(kIconData, {ValueAnswer(kIconData, EncodeBase64(AsText(package)))});
    const auto engine = win::MakeCom<CDataEngine>();
    const auto recorder = win::MakeCom<CReportRecorder>();
    EXPECT_TRUE(engine->Init(recorder.Get()));
    for (int call = 0; call < 2; ++call) {
      engine->Command(EngineCommand::CheckSoftIconVersion, reinterpret_cast<UINT_PTR>(installedVersion), 0, 0, 0);
    }
    EXPECT_EQ(engine->GetDataMgr().GetVoteUrl(), L"http://v/");
    engine->Uninit();
    return recorder->Notices().size();
  }

  const std::wstring m_path = kit::SuitePath(L"Config\\newui\\themes\\default\\SoftIcon\\SoftIcon.ui");
  const std::string m_content = std::string(2000, 'i');
};

TEST_F(CloudIcons, OnlyANewerPackageIsFetchedAndOnlyOnce) {
  EXPECT_EQ(Check(L"1.0.0.5", "1.0.0.5", PackRules(m_content)), 0u);
  EXPECT_THAT(m_server.Queries(), ElementsAre(kIconVersion));

  EXPECT_EQ(Check(L"", "1.0.0.5", PackRules(m_content)), 1u);
  EXPECT_THAT(m_server.Queries(), ElementsAre(kIconVersion, kIconData));
  EXPECT_EQ(win::ReadWholeFile(m_path), m_content);
}

// Pins a mend: a failed or empty package keeps the old one.
TEST_F(CloudIcons, AFailedInstallationKeepsTheOldPackage) {
  EXPECT_EQ(Check(L"1", "2", PackRules("short")), 0u);
  EXPECT_EQ(Check(L"1", "2", ScrambleContainer(MakeZip({{"folder/", ""}, {"file", m_content}}))), 0u);
  {
    const win::UniqueHandle inUse(CreateFileW(m_path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    EXPECT_EQ(Check(L"1", "2", PackRules(m_content)), 0u);
  }
  EXPECT_EQ(win::ReadWholeFile(m_path), "old");
  EXPECT_THAT(win::FindFiles(kit::SuitePath(L"Sweeper\\TFR*")), IsEmpty());
}

}  // namespace
}  // namespace tidex::test
