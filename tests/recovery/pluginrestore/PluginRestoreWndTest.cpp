// The plug-in restore page over the stand-in quarantine and plug-in module, driven as a user would.
#include <gmock/gmock.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "core/env/FileVersion.h"
#include "core/text/SizeText.h"
#include "core/ui/Dpi.h"
#include "core/ui/ThemePaths.h"
#include "kit/Journal.h"
#include "kit/PluginStore.h"
#include "recovery/pluginrestore/PluginRestoreConfirmWindow.h"
#include "recovery/pluginrestore/PluginRestoreWnd.h"
#include "sample/Plugins.h"
#include "support/RemovedPlugins.h"
#include "support/ThemeEnvironment.h"
#include "support/WindowDriver.h"
#include "win/Files.h"
#include "win/Geometry.h"
#include "win/Window.h"

namespace tidex::test {
namespace {

using namespace testing;
using Id = CPluginRestoreWnd::Id;
using FeedbackId = CPluginRestoreConfirmWindow::Id;

constexpr int64_t kPluginFileSize = 48 * 1024;
constexpr int64_t kSecond = 10'000'000;  // of a FILETIME

class CPluginRestoreWndTest : public CThemedTest {
 protected:
  void SetUp() override {
    CThemedTest::SetUp();
    ResetToEmptyPluginSample();
    kit::Journal::Clear();
  }
  void TearDown() override {
    m_page.reset();
    EnableWindow(Owner(), TRUE);
    CThemedTest::TearDown();
  }

  // Removed at `seconds`.
  static void Remove(const sample::Plugin& plugin, int seconds) { RemovePlugin(plugin, seconds * kSecond); }

  void Open() {
    m_page = std::make_unique<CPluginRestoreWnd>();
    ASSERT_TRUE(m_page->Create(SharedHost().PageSite(), CElement(SharedHost().PageSite()).Rect()));
    m_page->GetRoot().Show();
    Select();
  }
  void Select() {
    m_page->OnTabSelected();
    ASSERT_TRUE(m_driver.WaitUntilHidden(Id::Loading));
  }

  std::vector<std::wstring> Titles() const {
    std::vector<std::wstring> titles;
    for (const auto& title : m_driver.FindAll(Id::RowTitle)) titles.push_back(CWindowDriver::TextOf(title.Get()));
    return titles;
  }
  Isite::Ptr Row(const std::wstring& title) const {
    const Isite::Ptr text = m_driver.FindByText(Id::RowTitle, title);
    EXPECT_TRUE(text) << "no row " << title;
    return text ? text->Parent()->Parent() : nullptr;
  }
  void Check(const std::wstring& title) { m_driver.Click(m_driver.Find(Id::RowCheck, Row(title).Get()).Get()); }
  BoxState SelectAllState() const { return CElement(m_driver.Find(Id::SelectAll)).Check(); }
  bool IsRowChecked(const std::wstring& title) const {
    return CElement(m_driver.Find(Id::RowCheck, Row(title).Get())).Check() != BoxState::Unchecked;
  }
  // Until the controls are enabled again at the end of a run.
  bool WaitUntilIdle() {
    return m_driver.WaitUntil([this] { return m_driver.IsEnabled(Id::List); });
  }
  static std::wstring UERecord(const std::wstring& name, int level, int retype, int allCheck) {
    return L"<combo=plugin><ver=" + GetFileVersionText() + L"><type=RecoveryData><name=" + name + L"><level=" +
           std::to_wstring(level) + L"><retype=" + std::to_wstring(retype) + L"><allcheck=" +
           std::to_wstring(allCheck) + L">";
  }

  std::unique_ptr<CPluginRestoreWnd> m_page;
  CWindowDriver m_driver;
};

TEST_F(CPluginRestoreWndTest, ListsOldestFirstAndTheBoxesFollowTheRows) {
  Remove({.id = L"new", .attributes = {{L"Description", L"最近清理的"}}}, 30);
  Remove({.id = L"old"}, 10);
  Remove({.id = L"repair", .files = {}}, 20);
  Open();
  EXPECT_THAT(Titles(), ElementsAre(L"old", L"repair", L"new"));
  EXPECT_EQ(m_driver.Text(Id::RowDescription, Row(L"new").Get()), L"最近清理的");
  EXPECT_EQ(m_driver.Text(Id::RowTime, Row(L"old").Get()), L"1601-01-01 00:00:10");
  EXPECT_THAT(m_driver.Text(Id::Summary), HasSubstr(FormatSizeTextPB(2 * kPluginFileSize)));
  EXPECT_FALSE(m_driver.IsEnabled(Id::RestoreSelected));
  EXPECT_FALSE(m_driver.IsEnabled(Id::DeleteSelected));

  Check(L"repair");
  EXPECT_EQ(SelectAllState(), BoxState::Partly);
  EXPECT_TRUE(m_driver.IsEnabled(Id::RestoreSelected));
  m_driver.Screenshot(L"plugin-restore");
  m_driver.Click(Id::SelectAll);
  const BoxState all = SelectAllState();
  for (const wchar_t* title : {L"old", L"repair", L"new"}) {
    EXPECT_EQ(CElement(m_driver.Find(Id::RowCheck, Row(title).Get())).Check(), all) << title;
  }
  EXPECT_EQ(m_driver.IsEnabled(Id::DeleteSelected), all != BoxState::Unchecked);

  // Two selections in a row list once; the second finds the listing running.
  const size_t listings = kit::Journal::Read(L"plugin-caller").size();
  m_page->OnTabSelected();
  m_page->OnTabSelected();
  ASSERT_TRUE(m_driver.WaitUntilHidden(Id::Loading));
  EXPECT_EQ(kit::Journal::Read(L"plugin-caller").size(), 2 * listings);
  EXPECT_THAT(Titles(), ElementsAre(L"old", L"repair", L"new"));
  EXPECT_EQ(SelectAllState(), BoxState::Unchecked);
}

TEST_F(CPluginRestoreWndTest, TheColumnTitlesAreCentredTenPixelsIntoTheirColumnsAndFollowThem) {
  Open();
  std::vector<CElement> headers = m_page->GetRoot().Children();
  std::erase_if(headers, [](const CElement& child) { return child.Kind() != vistrel::ElementKind::Header; });
  ASSERT_EQ(headers.size(), 1u);
  std::vector<std::wstring> titles;
  for (const CElement& column : headers[0].Children()) {
    ASSERT_EQ(column.ChildCount(), 1);
    const CElement title = column.ChildAt(0);
    titles.push_back(title.Text());
    EXPECT_EQ(title.Rect().left - column.Rect().left, ScaleForDpi(10)) << titles.back();
    EXPECT_EQ(title.Rect().top - column.Rect().top, ScaleForDpi(2)) << titles.back();
    DWORD format = 0;
    ASSERT_EQ(title->GetFormat(&format), S_OK);
    EXPECT_TRUE(format & vistrel::kFormatCenter) << titles.back();
  }
  EXPECT_THAT(titles, ElementsAre(L"插件名称", L"清理时间", L"操作"));

  // The header follows the page's sides, and each title all sides of its column.
  const CElement header = headers[0];
  const LONG headerWidth = win::Width(header.Rect());
  RECT page = m_page->GetRoot().Rect();
  page.right += 100;
  m_page->GetRoot().SetRect(page);
  EXPECT_EQ(win::Width(header.Rect()), headerWidth + 100);
  const CElement column = header.ChildAt(0);
  const RECT title = column.ChildAt(0).Rect();
  RECT grown = column.Rect();
  grown.right += 30;
  grown.bottom += 4;
  column.SetRect(grown);
  const RECT followed = column.ChildAt(0).Rect();
  EXPECT_EQ(followed.right - title.right, 30);
  EXPECT_EQ(followed.bottom - title.bottom, 4);
  EXPECT_EQ(followed.left, title.left);
}

TEST_F(CPluginRestoreWndTest, WithNothingToRestoreTheBoxesAreOff) {
  Open();
  EXPECT_THAT(Titles(), IsEmpty());
  EXPECT_EQ(SelectAllState(), BoxState::Unchecked);
  EXPECT_FALSE(m_driver.IsEnabled(Id::SelectAll));
  EXPECT_FALSE(m_driver.IsEnabled(Id::RestoreSelected));
  EXPECT_THAT(m_driver.Text(Id::Summary), HasSubstr(FormatSizeTextPB(0)));
}

TEST_F(CPluginRestoreWndTest, ARowsRestoreAsksWhyOnlyForAnOptionalPlugin) {
  Remove({.id = L"optional", .cleanType = PluginCleanType::Optional}, 10);
  Remove({.id = L"unwanted"}, 20);
  Remove({.id = L"kept", .cleanType = PluginCleanType::Keep, .files = {}}, 30);
  Open();

  m_driver.Click(m_driver.Find(Id::RowRestore, Row(L"optional").Get()).Get());
  ASSERT_TRUE(m_driver.WaitUntilShown(FeedbackId::Submit));
  EXPECT_THAT(m_driver.Text(FeedbackId::Title), HasSubstr(L"optional"));
  EXPECT_THAT(Titles(), ElementsAre(L"unwanted", L"kept"));
  EXPECT_TRUE(sample::IsPluginInstalled(L"optional"));
  m_driver.Click(FeedbackId::Decline);
  ASSERT_TRUE(m_driver.WaitUntilHidden(FeedbackId::Submit));

  m_driver.Click(m_driver.Find(Id::RowRestore, Row(L"kept").Get()).Get());
  ASSERT_TRUE(m_driver.WaitUntil([this] { return Titles().size() == 1; }));
  ASSERT_TRUE(WaitUntilIdle());
  EXPECT_FALSE(m_driver.IsShown(FeedbackId::Submit));
  EXPECT_TRUE(sample::IsPluginInstalled(L"kept"));

  const auto records = kit::Journal::Read(L"ue");
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0], UERecord(L"optional", 2, 1, 0));
  EXPECT_THAT(records[1], HasSubstr(L"<submit=2>"));
  EXPECT_EQ(records[2], UERecord(L"kept", 1, 1, 0));
}

TEST_F(CPluginRestoreWndTest, RestoringTheCheckedReportsOnlyTheFailures) {
  const std::wstring failing = std::to_wstring(static_cast<uint32_t>(E_FAIL));
  Remove({.id = L"A", .attributes = {{L"RestoreAnswer", failing}}}, 10);
  Remove({.id = L"B", .cleanType = PluginCleanType::Optional}, 20);
  Remove({.id = L"C", .attributes = {{L"6661", L"4"}, {L"6662", L"真的要恢复 C 吗？"}}}, 30);
  Remove({.id = L"D", .attributes = {{L"RestoreAnswer", L"2147945410"}}}, 40);  // done, after a restart
  Remove({.id = L"E"}, 50);
  Open();
  for (const wchar_t* title : {L"A", L"B", L"C", L"D"}) Check(title);
  m_driver.Click(Id::RestoreSelected);
  EXPECT_FALSE(m_driver.IsEnabled(Id::SelectAll));

  EXPECT_EQ(m_driver.WaitForMessageBox(), L"真的要恢复 C 吗？");
  m_driver.AnswerMessageBox(IDNO);
  EXPECT_EQ(m_driver.WaitForMessageBox(), L"以下 1 个插件恢复失败: \nA");
  m_driver.AnswerMessageBox(IDOK);
  ASSERT_TRUE(WaitUntilIdle());

  EXPECT_THAT(Titles(), ElementsAre(L"A", L"C", L"E"));
  EXPECT_FALSE(m_driver.IsShown(FeedbackId::Submit)) << "no feedback after restoring the checked";
  EXPECT_TRUE(sample::IsPluginInstalled(L"B"));
  EXPECT_FALSE(sample::IsPluginInstalled(L"C"));
  EXPECT_THAT(kit::Journal::Read(L"ue"), ElementsAre(UERecord(L"B", 2, 2, 2), UERecord(L"D", 4, 2, 2)));
  EXPECT_TRUE(IsRowChecked(L"A"));
  EXPECT_EQ(SelectAllState(), BoxState::Partly);
  EXPECT_TRUE(m_driver.IsEnabled(Id::RestoreSelected));
}

// Pins a mend: selections wait until the restore's end is handled.
TEST_F(CPluginRestoreWndTest, ASelectionWhileARestoreRunsWaitsForItsEnd) {
  Remove({.id = L"asks", .attributes = {{L"6661", L"4"}, {L"6662", L"q"}}}, 10);
  Remove({.id = L"next"}, 20);
  Open();
  const size_t listings = kit::Journal::Read(L"plugin-caller").size();
  Check(L"asks");
  Check(L"next");
  m_driver.Click(Id::RestoreSelected);
  EXPECT_EQ(m_driver.WaitForMessageBox(), L"q");

  // As the centre does when its window is shown or a tab is chosen: the items in the restore must stay.
  m_page->OnTabSelected();
  m_driver.AnswerMessageBox(IDYES);
  ASSERT_TRUE(WaitUntilIdle());
  EXPECT_THAT(Titles(), IsEmpty());
  EXPECT_EQ(kit::Journal::Read(L"plugin-caller").size(), listings);
  EXPECT_THAT(kit::Journal::Read(L"ue"), ElementsAre(UERecord(L"asks", 4, 2, 1), UERecord(L"next", 4, 2, 1)));

  Select();  // accepted again once the restore has ended
  EXPECT_EQ(kit::Journal::Read(L"plugin-caller").size(), 2 * listings);
}

// Pins a mend: a refused delete keeps its row.
TEST_F(CPluginRestoreWndTest, DeletesOnlyWhatTheUserConfirmsAndTheStoreLetsGo) {
  Remove({.id = L"gone"}, 10);
  Remove({.id = L"kept", .attributes = {{L"Undeletable", L"1"}}}, 20);
  Remove({.id = L"history", .files = {}}, 30);
  Open();

  m_driver.Click(m_driver.Find(Id::RowDelete, Row(L"gone").Get()).Get());
  EXPECT_EQ(m_driver.WaitForMessageBox(), L"确定要删除吗？彻底删除文件后将不能被恢复！");
  m_driver.AnswerMessageBox(IDCANCEL);
  EXPECT_THAT(Titles(), ElementsAre(L"gone", L"kept", L"history"));

  m_driver.Click(m_driver.Find(Id::RowDelete, Row(L"gone").Get()).Get());
  m_driver.WaitForMessageBox();
  m_driver.AnswerMessageBox(IDOK);
  ASSERT_TRUE(m_driver.WaitUntil([this] { return Titles().size() == 2; }));
  EXPECT_THAT(m_driver.Text(Id::Summary), HasSubstr(FormatSizeTextPB(kPluginFileSize)));

  Check(L"kept");
  Check(L"history");
  m_driver.Click(Id::DeleteSelected);
  EXPECT_EQ(m_driver.WaitForMessageBox(), L"确定要删除选定的项目吗？彻底删除后文件将不能被恢复！");
  m_driver.AnswerMessageBox(IDOK);
  ASSERT_TRUE(m_driver.WaitUntil([this] { return Titles().size() == 1; }));
  // The quarantine refused: its row, its check and its size stay.
  EXPECT_THAT(Titles(), ElementsAre(L"kept"));
  EXPECT_TRUE(IsRowChecked(L"kept"));
  EXPECT_THAT(m_driver.Text(Id::Summary), HasSubstr(FormatSizeTextPB(kPluginFileSize)));
  EXPECT_THAT(kit::CPluginArchive::History().List(), IsEmpty());
  EXPECT_EQ(kit::CPluginArchive::Quarantine().List().size(), 1u);
}

// The end of the main page frees the centre's pages under their message boxes. Here the box outlives the page and is
// answered after it: nothing is deleted, and nothing after the box touches the page.
TEST_F(CPluginRestoreWndTest, APageThatGoesUnderItsMessageBoxActsNoMore) {
  const struct {
    const char* name;
    std::function<void()> ask;
  } boxes[] = {
      {"delete one", [this] { m_driver.Click(m_driver.Find(Id::RowDelete, Row(L"failing").Get()).Get()); }},
      {"delete checked",
       [this] {
         Check(L"failing");
         m_driver.Click(Id::DeleteSelected);
       }},
      {"failures",
       [this] {
         Check(L"failing");
         m_driver.Click(Id::RestoreSelected);
       }},
  };
  const std::wstring failing = std::to_wstring(static_cast<uint32_t>(E_FAIL));
  for (const auto& [name, ask] : boxes) {
    SCOPED_TRACE(name);
    ResetToEmptyPluginSample();
    Remove({.id = L"failing", .attributes = {{L"RestoreAnswer", failing}}}, 10);
    Open();
    ask();
    m_driver.WaitForMessageBox();
    m_page.reset();
    m_driver.AnswerMessageBox(IDOK);
    EXPECT_TRUE(m_driver.WaitUntil([this] { return !m_driver.IsInModalLoop(); }));
    EXPECT_EQ(kit::CPluginArchive::Quarantine().List().size(), 1u);
  }
}

// A window of the UI thread that ends the page when another thread sends it WM_APP.
class CPageEnder final : public win::CWindowImpl {
 public:
  static constexpr LRESULT kEnded = 42;

  explicit CPageEnder(std::unique_ptr<CPluginRestoreWnd>& page) : m_page(page) {
    Create({.className = L"TidexTestPageEnder", .parent = HWND_MESSAGE});
  }

 private:
  win::MessageResult OnMessage(UINT message, WPARAM, LPARAM) override {
    if (message != WM_APP) return std::nullopt;
    m_page.reset();
    return kEnded;
  }

  std::unique_ptr<CPluginRestoreWnd>& m_page;
};

// Pins a mend: the page that ends under the worker's question answers that question, also while it handles a
// message that another thread sent.
TEST_F(CPluginRestoreWndTest, APageThatEndsUnderTheWorkersQuestionAnswersThatQuestionAlone) {
  Remove({.id = L"asks", .attributes = {{L"6661", L"4"}, {L"6662", L"q"}}}, 10);
  Open();
  m_driver.Click(m_driver.Find(Id::RowRestore, Row(L"asks").Get()).Get());
  EXPECT_EQ(m_driver.WaitForMessageBox(), L"q");

  CPageEnder ender(m_page);
  ASSERT_TRUE(ender.Handle());
  std::atomic<LRESULT> answer = 0;
  std::thread sender([&answer, window = ender.Handle()] { answer = SendMessageW(window, WM_APP, 0, 0); });
  const bool answered = m_driver.WaitUntil([&answer] { return answer != 0; });
  sender.join();
  ASSERT_TRUE(answered);
  EXPECT_EQ(answer, CPageEnder::kEnded) << "the sender got the answer meant for the worker";
  EXPECT_FALSE(m_page);

  m_driver.AnswerMessageBox(IDYES);
  EXPECT_TRUE(m_driver.WaitUntil([this] { return !m_driver.IsInModalLoop(); }));
  EXPECT_FALSE(sample::IsPluginInstalled(L"asks")) << "declined";
  EXPECT_EQ(kit::CPluginArchive::Quarantine().List().size(), 1u);
}

TEST_F(CPluginRestoreWndTest, APageWithoutItsElementsIsOfNoUse) {
  const std::wstring path = GetPluginRestorePanelXmlPath();
  const auto original = win::ReadWholeFile(path);
  ASSERT_TRUE(original);
  std::string damaged(original->begin(), original->end());
  // The delete-selected button loses its id.
  const std::string bound = test::IdAttribute(Id::DeleteSelected);
  damaged.replace(damaged.find(bound), bound.size(), "id=\"61999\"");
  ASSERT_TRUE(win::WriteWholeFile(path, damaged));
  CPluginRestoreWnd page;
  const bool created = page.Create(SharedHost().PageSite(), {0, 0, 920, 480});
  ASSERT_TRUE(win::WriteWholeFile(path, *original));
  EXPECT_FALSE(created);
  page.OnTabSelected();  // nothing to list into
  EXPECT_THAT(kit::Journal::Read(L"plugin-caller"), IsEmpty());
}

}  // namespace
}  // namespace tidex::test
