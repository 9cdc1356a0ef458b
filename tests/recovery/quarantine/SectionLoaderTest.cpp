// The restore loader and its stores against the stand-in quarantine and plug-in module, over plug-ins of the sample.
#include <gmock/gmock.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <new>

#include "kit/Journal.h"
#include "kit/PluginStore.h"
#include "kit/SuitePaths.h"
#include "recovery/quarantine/SectionLoader.h"
#include "sample/Plugins.h"
#include "support/RemovedPlugins.h"
#include "support/TestEngine.h"
#include "win/Files.h"
#include "win/Format.h"
#include "win/Registry.h"
#include "win/Sync.h"

namespace tidex::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int64_t kPluginFileSize = 48 * 1024;
constexpr int64_t kSecond = 10'000'000;  // of a FILETIME

// Writes down every call of the loader, on whichever thread it comes.
class CLoaderRecorder final : public IPluginRestoreScanCallBack, public IPluginRestoreCallBack {
 public:
  HRESULT OnScanBegin() override {
    Note(L"scan-begin");
    if (m_throwAtBegin.exchange(false)) throw std::bad_alloc();
    return S_OK;
  }
  HRESULT OnScanEnd() override {
    Note(L"scan-end");
    if (const auto then = std::exchange(m_onEnd, nullptr)) then();
    m_ended.Set();
    return S_OK;
  }
  HRESULT OnRestoreBegin() override { return Note(L"restore-begin"); }
  HRESULT OnItemDone(IQuarItemObj* item, BOOL rebootNeeded) override {
    // A restored item has left the list, and must still be readable here.
    return Note(win::Format(L"done %s %d", item->GetTitle(), rebootNeeded));
  }
  HRESULT OnItemFailed(IQuarItemObj* item) override { return Note(L"failed " + item->GetTitle()); }
  HRESULT OnItemDeclined(IQuarItemObj* item) override { return Note(L"declined " + item->GetTitle()); }
  int AskUser(const wchar_t* question, UINT style) override {
    Note(win::Format(L"ask 0x%X %s", style, question));
    m_asked.Set();
    m_answerGiven.Wait();
    return m_answer;
  }
  HRESULT OnRestoreEnd() override {
    Note(L"restore-end");
    if (const auto then = std::exchange(m_onEnd, nullptr)) then();
    m_ended.Set();
    return S_OK;
  }

  // The answer to every question; a question waits for Release unless it was given beforehand.
  void Answer(int answer) {
    m_answer = answer;
    m_answerGiven.Set();
  }
  void HoldAnswer(int answer) { m_answer = answer; }
  void ReleaseAnswer() const { m_answerGiven.Set(); }
  bool WaitUntilAsked() const { return m_asked.Wait(20000); }
  // The next begin call throws, as an allocation does when memory runs out.
  void ThrowAtNextBegin() { m_throwAtBegin = true; }
  // Runs once, on the worker, inside the next end call.
  void OnEnd(std::function<void()> then) { m_onEnd = std::move(then); }

  bool WaitForEnd() const { return m_ended.Wait(20000); }

  std::vector<std::wstring> TakeCalls() {
    const std::scoped_lock lock(m_lock);
    return std::exchange(m_calls, {});
  }

 private:
  HRESULT Note(const std::wstring& call) {
    const std::scoped_lock lock(m_lock);
    m_calls.push_back(call);
    return S_OK;
  }

  std::mutex m_lock;
  std::vector<std::wstring> m_calls;
  std::function<void()> m_onEnd;
  win::CEvent m_ended;
  win::CEvent m_asked;
  win::CEvent m_answerGiven{win::EventReset::Manual};
  int m_answer = IDOK;
  std::atomic<bool> m_throwAtBegin = false;
};

class SectionLoader : public testing::Test {
 protected:
  SectionLoader() {
    ResetToEmptyPluginSample();
    loader.SetRestoreCallback(&recorder);
  }

  static void Remove(const sample::Plugin& plugin, int64_t time) { RemovePlugin(plugin, time); }

  static int64_t Now() {
    FILETIME now{};
    SYSTEMTIME local;
    GetLocalTime(&local);
    SystemTimeToFileTime(&local, &now);
    return std::bit_cast<int64_t>(now);
  }

  void List() {
    ASSERT_TRUE(loader.StartScan(&recorder));
    ASSERT_TRUE(recorder.WaitForEnd());
    EXPECT_FALSE(loader.IsRunning());
  }

  std::wstring Titles() const {
    std::wstring titles;
    for (const auto& [time, item] : loader.GetItems()) titles += item->GetTitle() + L" ";
    return titles;
  }

  IQuarItemObj* Item(const std::wstring& title) const {
    for (const auto& [time, item] : loader.GetItems()) {
      if (item->GetTitle() == title) return item;
    }
    ADD_FAILURE() << "no item " << title;
    return nullptr;
  }

  HRESULT Restore(std::vector<IQuarItemObj*> items) {
    const HRESULT started = loader.SetItemsAndRestore(items.data(), static_cast<int>(items.size()));
    if (started == S_OK) {
      EXPECT_TRUE(recorder.WaitForEnd());
    }
    return started;
  }

  CLoaderRecorder recorder;
  CSectionLoader loader;
};

TEST_F(SectionLoader, ListsBothStoresByTimeAndTellsTheQuarantineItsSize) {
  Remove({.id = L"q1", .attributes = {{L"Description", L"first"}}}, 20 * kSecond);
  Remove({L"q2"}, 10 * kSecond);
  Remove({.id = L"h1", .files = {}}, 10 * kSecond);
  Remove({.id = L"h2", .files = {}}, 30 * kSecond);
  Remove({.id = L"unlisted", .attributes = {{L"Unlisted", L"1"}}}, 15 * kSecond);
  Remove({.id = L"hidden", .attributes = {{L"Unlisted", L"1"}}, .files = {}}, 15 * kSecond);
  Remove({.id = L"pending", .attributes = {{L"QuarantState", L"2"}}}, 15 * kSecond);
  kit::Journal::Clear();

  List();
  EXPECT_THAT(recorder.TakeCalls(), ElementsAre(L"scan-begin", L"scan-end"));
  // The same time keeps the order of listing: the quarantine from its last entry down, then the history.
  EXPECT_EQ(Titles(), L"q2 h1 q1 h2 ");
  EXPECT_EQ(loader.GetTotalSize(), 2u * kPluginFileSize);

  const std::wstring folder = QuarantineFolder();
  EXPECT_THAT(kit::Journal::Read(L"quarantine"),
              ElementsAre(L"init " + folder + L" tessavar union",
                          win::Format(L"value 0001 %d %s", 2 * kPluginFileSize, folder)));
  EXPECT_THAT(kit::Journal::Read(L"quarantine-factory"),
              ElementsAre(L"register Adshield.dll", L"register Vaultnib.dll"));
  EXPECT_THAT(kit::Journal::Read(L"plugin-caller"), ElementsAre(L"PC", L"PC|"));

  const IQuarItemObj* const q1 = Item(L"q1");
  EXPECT_EQ(q1->GetDescription(), L"first");
  EXPECT_EQ(q1->GetSortText(), L"建议修复");
  EXPECT_EQ(q1->GetTypeName(), L"清理插件");
  EXPECT_EQ(q1->GetTimeText(), L"1601-01-01 00:00:20");
  EXPECT_EQ(q1->GetPath(), win::JoinPath(kit::PluginFolder(L"q1"), L"plugin.dll"));
  EXPECT_TRUE(q1->AreAllFiles());
  const IQuarItemObj* const h2 = Item(L"h2");
  EXPECT_EQ(h2->GetTimeText(), L"1601-01-01 00:00:30");
  EXPECT_EQ(h2->GetSize(), 0u);
  EXPECT_GT(h2->GetId(), 0);
  EXPECT_EQ(h2->GetState(), kQuarItemRestorable);

  // A second listing replaces the first, and the quarantine stays open.
  Remove({L"q3"}, Now());
  List();
  EXPECT_EQ(Titles(), L"q2 h1 q1 h2 q3 ");
  EXPECT_EQ(Item(L"q3")->GetAgeDays(), 1);
  EXPECT_EQ(kit::Journal::Read(L"quarantine-factory").size(), 2u);
}

TEST_F(SectionLoader, EmptyOrMissingStoresStillBeginAndEnd) {
  List();
  EXPECT_THAT(recorder.TakeCalls(), ElementsAre(L"scan-begin", L"scan-end"));
  EXPECT_THAT(loader.GetItems(), IsEmpty());
  // Without its folder the quarantine is not even opened.
  EXPECT_THAT(kit::Journal::Read(L"quarantine"), IsEmpty());

  // The history alone is listed when the quarantine's folder is missing.
  Remove({.id = L"h", .files = {}}, Now());
  RemoveDirectoryW(QuarantineFolder().c_str());
  List();
  EXPECT_EQ(Titles(), L"h ");
  EXPECT_THAT(kit::Journal::Read(L"quarantine"), IsEmpty());
  EXPECT_EQ(Item(L"h")->GetAgeDays(), 1);

  // A quarantine that does not open is tried again at the next listing.
  Remove({L"q"}, Now());
  sample::MakeQuarantineRefuse(true);
  List();
  EXPECT_EQ(Titles(), L"h ");
  EXPECT_THAT(kit::Journal::Read(L"quarantine-factory"), IsEmpty());
  sample::MakeQuarantineRefuse(false);
  List();
  EXPECT_EQ(Titles(), L"h q ");
  EXPECT_THAT(recorder.TakeCalls(),
              ElementsAre(L"scan-begin", L"scan-end", L"scan-begin", L"scan-end", L"scan-begin", L"scan-end"));
}

TEST_F(SectionLoader, PutsTheFilesIntoAnotherFolder) {
  Remove({.id = L"p", .files = {L"a.dll", L"b.dll"}}, Now());
  List();
  const std::wstring folder = win::JoinPath(kit::SampleFolder(), L"Elsewhere");
  ASSERT_TRUE(Item(L"p")->SetRestoreFolder(folder + L"\\"));
  ASSERT_EQ(Restore({Item(L"p")}), S_OK);
  EXPECT_TRUE(win::FileExists(win::JoinPath(folder, L"a.dll")));
  EXPECT_TRUE(win::FileExists(win::JoinPath(folder, L"b.dll")));
  EXPECT_FALSE(win::FileExists(win::JoinPath(kit::PluginFolder(L"p"), L"a.dll")));
}

TEST_F(SectionLoader, ACleanedPluginComesBackAndIsFoundAgain) {
  sample::AddPlugin({.id = L"file", .keys = {L"BrowserHelper", L"Toolbar"}});
  sample::AddPlugin({.id = L"repair", .title = L"修复", .files = {}});
  const CTestEngine engine;
  engine.Scan();
  engine.CleanAll();
  ASSERT_FALSE(sample::IsPluginInstalled(L"file"));
  ASSERT_FALSE(sample::IsPluginInstalled(L"repair"));

  List();
  ASSERT_EQ(loader.GetItems().size(), 2u);
  recorder.TakeCalls();
  EXPECT_EQ(Restore({Item(L"file"), Item(L"修复")}), S_OK);
  EXPECT_THAT(recorder.TakeCalls(), ElementsAre(L"restore-begin", L"done file 0", L"done 修复 0", L"restore-end"));
  EXPECT_THAT(loader.GetItems(), IsEmpty());
  EXPECT_EQ(loader.GetTotalSize(), 0u);

  EXPECT_TRUE(sample::IsPluginInstalled(L"file"));
  EXPECT_TRUE(win::FileExists(win::JoinPath(kit::PluginFolder(L"file"), L"plugin.dll")));
  EXPECT_TRUE(win::OpenRegistryKey(HKEY_CURRENT_USER, L"Software\\Tessavar\\Sample\\Plugins\\file\\Toolbar"));
  engine.Scan();
  EXPECT_EQ(engine.Find(L"701_2")->GetCount(), 2);

  List();
  EXPECT_THAT(loader.GetItems(), IsEmpty());
}

TEST_F(SectionLoader, RestoreOutcomesAndQuestions) {
  struct Case {
    std::map<std::wstring, std::wstring> attributes;
    int answer;
    std::vector<std::wstring> calls;
    bool restored;
  };
  const Case cases[] = {
      {{{L"RestoreAnswer", L"2147945410"}}, IDOK, {L"done p 1"}, true},                // 0x80070BC2
      {{{L"RestoreAnswer", L"2147500037"}}, IDOK, {L"failed p", L"done p 0"}, false},  // E_FAIL
      {{{L"6661", L"4"}, {L"6662", L"q"}}, IDNO, {L"ask 0x304 q", L"declined p", L"done p 0"}, false},
      {{{L"6661", L"4"}, {L"6662", L"q"}}, IDYES, {L"ask 0x304 q", L"done p 0"}, true},
      {{{L"6661", L"4"}, {L"6662", L"q"}}, -1, {L"ask 0x304 q", L"declined p", L"done p 0"}, false},
      {{{L"6661", L"0"}, {L"6662", L"q"}}, IDNO, {L"done p 0"}, true},
  };
  for (const Case& check : cases) {
    SCOPED_TRACE(testing::PrintToString(check.calls));
    kit::RemoveSampleFolder(kit::PluginFolder(L"p"));  // restored by the case before
    for (const auto& record : kit::CPluginArchive::Quarantine().List())
      kit::CPluginArchive::Quarantine().Delete(record.id);
    Remove({.id = L"p", .attributes = check.attributes}, Now());
    List();
    recorder.TakeCalls();
    recorder.Answer(check.answer);

    ASSERT_EQ(Restore({Item(L"p")}), S_OK);
    std::vector<std::wstring> calls = check.calls;
    calls.insert(calls.begin(), L"restore-begin");
    calls.push_back(L"restore-end");
    EXPECT_EQ(recorder.TakeCalls(), calls);
    EXPECT_EQ(sample::IsPluginInstalled(L"p"), check.restored);
    EXPECT_EQ(loader.GetItems().size(), check.restored ? 0u : 1u);
  }
}

// Pins a mend: a failed delete keeps its item.
TEST_F(SectionLoader, DeletesOnlyWhatTheStoreLetsGo) {
  Remove({L"gone"}, 1 * kSecond);
  Remove({.id = L"kept", .attributes = {{L"Undeletable", L"1"}}}, 2 * kSecond);
  Remove({.id = L"history", .files = {}}, 3 * kSecond);
  List();

  EXPECT_FALSE(loader.DeleteItem(nullptr));
  EXPECT_FALSE(loader.DeleteItem(Item(L"kept")));
  EXPECT_EQ(Titles(), L"gone kept history ");
  EXPECT_EQ(loader.GetTotalSize(), 2u * kPluginFileSize);

  EXPECT_TRUE(loader.DeleteItem(Item(L"gone")));
  EXPECT_TRUE(loader.DeleteItem(Item(L"history")));
  EXPECT_EQ(Titles(), L"kept ");
  EXPECT_EQ(loader.GetTotalSize(), 1u * kPluginFileSize);
  EXPECT_EQ(kit::CPluginArchive::Quarantine().List().size(), 1u);
  EXPECT_THAT(kit::CPluginArchive::History().List(), IsEmpty());
  List();
  EXPECT_EQ(Titles(), L"kept ");
}

// Pins a mend: a refused request changes nothing and says so.
TEST_F(SectionLoader, ARefusedRequestChangesNothing) {
  Remove({.id = L"asks", .attributes = {{L"6661", L"4"}, {L"6662", L"q"}}}, 1 * kSecond);
  Remove({L"other"}, 2 * kSecond);
  List();
  recorder.TakeCalls();
  IQuarItemObj* const asks = Item(L"asks");
  IQuarItemObj* const other = Item(L"other");
  EXPECT_EQ(loader.SetItemsAndRestore(&asks, 0), E_ABORT);
  EXPECT_FALSE(loader.IsRunning());

  recorder.HoldAnswer(IDNO);
  ASSERT_EQ(loader.SetItemsAndRestore(&asks, 1), S_OK);
  ASSERT_TRUE(recorder.WaitUntilAsked());
  EXPECT_TRUE(loader.IsRunning());
  EXPECT_FALSE(loader.StartScan(&recorder));
  EXPECT_EQ(loader.SetItemsAndRestore(&other, 1), kRestoreLoaderBusy);
  EXPECT_FALSE(loader.DeleteItem(other));
  EXPECT_EQ(Titles(), L"asks other ");
  recorder.ReleaseAnswer();
  ASSERT_TRUE(recorder.WaitForEnd());
  // Only the accepted request ran.
  EXPECT_THAT(recorder.TakeCalls(),
              ElementsAre(L"restore-begin", L"ask 0x304 q", L"declined asks", L"done asks 0", L"restore-end"));
  EXPECT_FALSE(loader.IsRunning());
  EXPECT_TRUE(win::FolderExists(kit::CPluginArchive::Quarantine().List().back().folder));
}

// Pins a mend: a request made from the end callback is not lost.
TEST_F(SectionLoader, ARequestFromTheEndCallIsNotLost) {
  Remove({L"p"}, kSecond);
  recorder.OnEnd([this] { EXPECT_TRUE(loader.StartScan(&recorder)); });
  ASSERT_TRUE(loader.StartScan(&recorder));
  ASSERT_TRUE(recorder.WaitForEnd());
  ASSERT_TRUE(recorder.WaitForEnd());
  EXPECT_THAT(recorder.TakeCalls(), ElementsAre(L"scan-begin", L"scan-end", L"scan-begin", L"scan-end"));

  IQuarItemObj* const item = Item(L"p");
  recorder.OnEnd([this] { EXPECT_TRUE(loader.StartScan(&recorder)); });
  ASSERT_EQ(Restore({item}), S_OK);
  ASSERT_TRUE(recorder.WaitForEnd());
  EXPECT_THAT(recorder.TakeCalls(),
              ElementsAre(L"restore-begin", L"done p 0", L"restore-end", L"scan-begin", L"scan-end"));
  EXPECT_THAT(loader.GetItems(), IsEmpty());
}

// Pins a mend: a job that throws still ends.
TEST_F(SectionLoader, AJobThatThrowsStillEndsAndTheNextOneRuns) {
  Remove({L"p"}, kSecond);
  recorder.ThrowAtNextBegin();
  ASSERT_TRUE(loader.StartScan(&recorder));
  ASSERT_TRUE(recorder.WaitForEnd());
  EXPECT_FALSE(loader.IsRunning());
  List();
  EXPECT_EQ(Titles(), L"p ");
  EXPECT_THAT(recorder.TakeCalls(), ElementsAre(L"scan-begin", L"scan-end", L"scan-begin", L"scan-end"));
}

// Pins a mend: the worker goes first, then the items, then the stores.
TEST_F(SectionLoader, GoesWhileItsWorkerStillRestores) {
  Remove({.id = L"asks", .attributes = {{L"6661", L"4"}, {L"6662", L"q"}}}, 1 * kSecond);
  Remove({.id = L"next", .files = {}}, 2 * kSecond);
  auto owned = std::make_unique<CSectionLoader>();
  owned->SetRestoreCallback(&recorder);
  ASSERT_TRUE(owned->StartScan(&recorder));
  ASSERT_TRUE(recorder.WaitForEnd());
  std::vector<IQuarItemObj*> items;
  for (const auto& [time, item] : owned->GetItems()) items.push_back(item);
  ASSERT_EQ(items.size(), 2u);
  recorder.TakeCalls();

  recorder.HoldAnswer(IDYES);
  ASSERT_EQ(owned->SetItemsAndRestore(items.data(), 2), S_OK);
  ASSERT_TRUE(recorder.WaitUntilAsked());
  owned->ClearCallbacks();
  recorder.ReleaseAnswer();
  owned.reset();  // waits for the worker, which restores both and reports to nobody
  EXPECT_THAT(recorder.TakeCalls(), ElementsAre(L"restore-begin", L"ask 0x304 q"));
  EXPECT_TRUE(sample::IsPluginInstalled(L"asks"));
  EXPECT_TRUE(sample::IsPluginInstalled(L"next"));
}

}  // namespace
}  // namespace tidex::test
