// Answers and the life of one request, with an HTTP client that the test plays itself.
#include <gmock/gmock.h>

#include "core/store/ToolShowConfig.h"
#include "data/cloud/CloudAnswer.h"
#include "data/cloud/CloudTaskManager.h"
#include "kit/SuitePaths.h"
#include "support/CloudAnswers.h"
#include "support/FakeHttp.h"
#include "win/Sync.h"

namespace tidex::test {
namespace {

using testing::StrictMock;

TEST(CloudAnswer, BadAnswersGetTheirCodes) {
  // Truncated text and 5000 nested brackets both count as no JSON. An errno of another type is
  // converted: true gives 1, 1e30 is held at INT_MAX, and an array gives 0, which means no error.
  const std::pair<std::string, int> cases[] = {
      {"", kCloudAnswerEmpty},
      {"!?*", kCloudAnswerNotJson},
      {"ew==", kCloudAnswerNotJson},
      {EncodeCloudAnswer(R"({"errno":0,"data":{}})").substr(0, 20), kCloudAnswerNotJson},
      {EncodeCloudAnswer(std::string(5000, '[')), kCloudAnswerNotJson},
      {"W10=", kCloudAnswerNotObject},
      {"eyJlcnJubyAI6IjEyYWJjAIn0=", 12},
      {EncodeCloudAnswer(R"({"errno":true})"), 1},
      {EncodeCloudAnswer(R"({"errno":1e30})"), INT_MAX},
      {EncodeCloudAnswer(R"({"errno":"0"})"), 0},
      {EncodeCloudAnswer(R"({"errno":[7]})"), 0},
  };
  for (const auto& [body, error] : cases) EXPECT_EQ(DecodeCloudAnswer(body).error, error) << body.substr(0, 40);
}

TEST(CloudAnswer, FillerAndBase64AreLenient) {
  // Every eleventh character is filler. A single character left behind the last filler is dropped
  // with it, whereas two are kept.
  EXPECT_EQ(RemoveAnswerFiller("0123456789_abcdefghij_"), "0123456789abcdefghij");
  EXPECT_EQ(RemoveAnswerFiller("0123456789_a"), "0123456789");
  EXPECT_EQ(RemoveAnswerFiller("0123456789_ab"), "0123456789ab");
  using namespace std::string_view_literals;
  // A NUL within a group of four is skipped like line breaks and a stray equals sign. One that
  // stands between two full groups ends the data, so the second text yields three bytes.
  EXPECT_THAT(DecodeLenientBase64("YW\r\n=J\0jZA=="sv), testing::ElementsAre('a', 'b', 'c', 'd'));
  EXPECT_THAT(DecodeLenientBase64("YWJj\0ZA=="sv), testing::ElementsAre('a', 'b', 'c'));
}

struct MockCallback : IZorqTaskCallback {
  virtual ~MockCallback() = default;
  MOCK_METHOD(void, OnTaskDone, (ZorqTaskType), (override));
  MOCK_METHOD(void, OnTaskFailed, (ZorqTaskType, ZorqFailure, int), (override));
};

// Gives each test a task whose client is m_http, so the test decides when a request moves on and
// how it ends. The constructor's own reference to the module ends with the constructor, and from
// then on the task keeps it alive.
class CloudTask : public testing::Test {
 protected:
  static constexpr ZorqTaskType kType = ZorqTaskType::Advertisement;

  CloudTask() {
    const auto module = std::make_shared<CHttpModule>(win::UniqueModule(), m_http, &FakeHttp::Uninit);
    m_task = CreateCloudTask(kType, {module, L"http://cloud.example/client/query2?", L""}, {});
    m_task->SetCallback(m_callback);
  }
  ~CloudTask() override {
    // The task has to go first because it holds the module, and until the module is released the
    // wait below would run into its limit. The wait also keeps m_http alive until the last call
    // into it is over.
    m_task.reset();
    EXPECT_TRUE(m_http.uninitialised.Wait(20000));
  }

  FakeHttp m_http;
  std::shared_ptr<StrictMock<MockCallback>> m_callback = std::make_shared<StrictMock<MockCallback>>();
  std::shared_ptr<IZorqTask> m_task;
};

// Pins a mend: a send that did not start leaves the task free.
TEST_F(CloudTask, EveryOutcomeLeavesItFreeToRunAgain) {
  m_http.starts = false;
  EXPECT_EQ(m_task->Run(), E_FAIL);
  m_http.starts = true;

  // One full round: the task starts, refuses a second Run with S_FALSE while busy, survives a
  // progress report and ends with the given failure. The S_OK at the start of the next round shows
  // that the one before left it free.
  const auto expectFailure = [&](HttpStatus status, const std::string& body, ZorqFailure failure, int code) {
    ASSERT_EQ(m_task->Run(), S_OK);
    EXPECT_EQ(m_task->Run(), S_FALSE);
    m_http.Complete({HttpState{1}});
    EXPECT_TRUE(m_task->IsBusy());
    // Set after the progress report on purpose: the mock is strict, so a callback that came too
    // early would fail the test.
    EXPECT_CALL(*m_callback, OnTaskFailed(kType, failure, code));
    m_http.Complete(status, body);
  };
  // The third field takes precedence when it is not zero, otherwise the second one is reported: 7
  // and 0 give 7, 7 and 8 give 8.
  expectFailure({HttpState::Failed, 7, 0}, "", ZorqFailure::Transfer, 7);
  expectFailure({HttpState::Failed, 7, 8}, "", ZorqFailure::Transfer, 8);
  expectFailure({HttpState::Completed}, "eyJlcnJubyAI6IjEyYWJjAIn0=", ZorqFailure::Answer, 12);
  // Three rounds and the send that never started: its handle has to be closed too.
  EXPECT_EQ(m_http.closed, 4);
}

// Pins a mend: a failed load of the transfer module stays failed.
TEST(CloudTaskManager, WithoutAServerNoRequestStartsAndAFailedLoadStaysFailed) {
  // The manager is a temporary that is gone after this statement, so the task must be able to live
  // without it. No server is set, which makes Run fail at once.
  const auto task = CCloudTaskManager().GetTask(ZorqTaskType::RulesVersion, {}, {});
  ASSERT_TRUE(task);
  EXPECT_EQ(task->Run(), E_FAIL) << "so that nobody waits for it";

  CCloudTaskManager manager;
  const std::wstring module = kit::SuitePath(L"Wirehop.dll");
  ASSERT_TRUE(MoveFileW(module.c_str(), (module + L".away").c_str()));
  EXPECT_FALSE(manager.LoadHttpModule());
  ASSERT_TRUE(MoveFileW((module + L".away").c_str(), module.c_str()));
  // The file is back in place, so a new attempt would succeed. The manager has to remember its
  // first failure and hand out no tasks.
  EXPECT_FALSE(manager.LoadHttpModule());
  EXPECT_FALSE(manager.GetTask(ZorqTaskType::RulesVersion, {}, {}));
}

TEST_F(CloudTask, AnAnswerOfAnyShapeIsReportedAsDone) {
  const std::string answers[] = {
      MakeCloudAnswer("ad", R"({"attributes":{"ca_show":"1","ca_showtimes":"5x","cwx_show":1,"cwx_showtimes":9}})"),
      MakeCloudAnswer("ad", R"({"attributes":[]})"),
      MakeCloudAnswer("ad", "7"),
      EncodeCloudAnswer(R"({"data":{"QL":"text"}})"),
  };
  // Data of an unexpected shape still counts as an answer, so a StrictMock without an expected
  // OnTaskFailed is satisfied.
  EXPECT_CALL(*m_callback, OnTaskDone(kType)).Times(std::size(answers));
  for (const std::string& answer : answers) {
    ASSERT_EQ(m_task->Run(), S_OK);
    m_http.Complete({HttpState::Completed}, answer);
  }
  const CToolShowConfig& config = GetToolShowConfig();
  // Values written as text are read up to the first character that is no digit, so "5x" gives 5.
  // Those given as JSON numbers are not taken over: cwx_showtimes is 3 and not 9. The later
  // answers without usable attributes leave the earlier values alone.
  EXPECT_THAT((std::vector<int>{config.ca_show, config.ca_showtimes, config.cwx_show, config.cwx_showtimes}),
              testing::ElementsAre(1, 5, 0, 3));
}

// Pins a mend: what a request in flight uses lives until it ends.
TEST_F(CloudTask, ARequestInFlightKeepsItsModuleAndReachesNobody) {
  ASSERT_EQ(m_task->Run(), S_OK);
  m_task->SetCallback({});
  m_task.reset();
  // Callback and task are gone, yet the running request still holds the module, so it must not be
  // released before the answer has come.
  EXPECT_FALSE(m_http.uninitialised.Wait(0));

  m_http.Complete({HttpState::Completed}, MakeCloudAnswer("ad", R"({"attributes":{"ca_showtimes":"77"}})"));
  ASSERT_TRUE(m_http.uninitialised.Wait(20000));
  // The release must not run on the thread that delivers the answer, since that thread is still
  // inside the client's call.
  EXPECT_NE(m_http.uninitThread, GetCurrentThreadId());
  // The settings are shared with other tests, so the check is merely that the abandoned answer did
  // not get in.
  EXPECT_NE(GetToolShowConfig().ca_showtimes, 77);
}

}  // namespace
}  // namespace tidex::test
