#include "DetailDialogTest.h"
#include "details/cloud/CloudDetailIds.h"
#include "kit/Gate.h"
#include "sample/Junk.h"
#include "support/MessagePump.h"
#include "support/SampleState.h"
#include "win/Files.h"

namespace tidex::test {
namespace {

using Id = CloudDetailId;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

constexpr char kRules[] = R"(
  <component id="1" unit="1" defcheck="1"><category id="101">
    <group id="cloud" name="安装包" icon="IDR_ITEM_CLOUD" cloud="1">
      <item id="c1" cloud="1"/><item id="c2" cloud="1"/>
    </group>
    <group id="other"><item id="slow"/></group>
  </category></component>)";

class CCloudDetailPanelTest : public CDetailDialogTest {
 protected:
  void SetUp() override {
    CDetailDialogTest::SetUp();
    ResetToEmptySample(kRules);
    sample::AddJunk(FirstChild());
  }

  static sample::JunkItem FirstChild() {
    return {.id = L"c1",
            .files = {{L"setup\\safe.msi", 100},
                      {.name = L"setup\\risky.msi", .size = 50, .unsafe = true},
                      {.name = L"setup\\trusted.msi", .size = 7, .excluded = true}}};
  }
  static bool Exists(const std::wstring& name) { return win::FileExists(sample::JunkFolder(L"c1\\setup\\" + name)); }

  Isite::Ptr Group(const std::wstring& path) const { return RowWith(Id::Group, Id::GroupPath, path); }
  Isite::Ptr File(const std::wstring& name) const { return RowWith(Id::File, Id::FileText, name); }
  SHORT Check(Id box, Isite* parent = nullptr) const { return m_driver.Find(box, parent)->Check(); }

  void Clean() {
    m_driver.Click(Id::CleanButton);
    ASSERT_TRUE(WaitUntilEnabled(Id::CloseButton));
  }
};

TEST_F(CCloudDetailPanelTest, GroupsFilesByFolderAndKeepsTheBoxesInStep) {
  sample::AddJunk({.id = L"c2", .files = {{L"empty\\nothing.log", 0}}});
  Scan();
  Open(L"cloud");
  EXPECT_EQ(m_driver.Text(Id::Title), L"安装包：3 项，共 0.1KB 垃圾");
  EXPECT_THAT(Texts(Id::GroupPath), ElementsAre(EndsWith(L"setup"), EndsWith(L"empty")));
  EXPECT_THAT(Texts(Id::GroupCount), ElementsAre(L"2 个文件", L"1 个文件"));
  EXPECT_EQ(m_driver.Text(Id::GroupSize, Group(L"empty").Get()), L"0.1KB");
  const auto setup = Group(L"setup");
  EXPECT_EQ(Check(Id::GroupCheck, setup.Get()), vistrel::kPartlyChecked);

  m_driver.Click(Id::GroupCheck, setup.Get());
  EXPECT_FALSE(m_driver.IsShown(Id::File)) << "a click on the box must not open the group";
  EXPECT_EQ(Check(Id::SelectAll), vistrel::kChecked);

  m_driver.Click(setup.Get());
  m_driver.Click(Id::SelectAll);
  EXPECT_EQ(Check(Id::FileCheck, File(L"safe.msi").Get()), vistrel::kUnchecked);
  EXPECT_FALSE(Find(L"cloud")->GetCheck() || m_driver.IsEnabled(Id::CleanButton));

  m_driver.Click(Id::RestoreRecommended);
  EXPECT_EQ(Check(Id::FileCheck, File(L"safe.msi").Get()), vistrel::kChecked);
  EXPECT_EQ(Check(Id::FileCheck, File(L"risky.msi").Get()), vistrel::kUnchecked);
  EXPECT_EQ(Check(Id::SelectAll), vistrel::kPartlyChecked);
  EXPECT_TRUE(Find(L"cloud")->GetCheck());
  EXPECT_THAT(m_owner.calls, ElementsAre(L"cloud 100", L"cloud 100", L"cloud 100"));
  m_driver.Screenshot(L"cloud-detail");
}

TEST_F(CCloudDetailPanelTest, AFolderShowsItsWholePath) {
  Scan();
  Open(L"cloud");
  const auto path = m_driver.Find(Id::GroupPath, Group(L"setup").Get());
  EXPECT_EQ(path->Format(), vistrel::kFormatSingleLine | vistrel::kFormatVCenter);
  EXPECT_EQ(path->Rect().right - path->Rect().left, CElement(path.Get()).TextExtent().cx);
}

TEST_F(CCloudDetailPanelTest, TrustingAFileMovesTheNextOneUp) {
  sample::AddJunk({.id = L"c2", .files = sample::NumberedFiles(L"logs\\f%02d.log", 25, 1)});
  Scan();
  Open(L"cloud");
  const auto logs = Group(L"logs");
  m_driver.Click(logs.Get());

  m_driver.Click(Id::FileTrust, File(L"f01.log").Get());
  EXPECT_EQ(m_driver.Text(Id::GroupCount, logs.Get()), L"24 个文件");
  EXPECT_EQ(m_driver.Text(Id::TrustedLink), L"信任列表（2）");
  EXPECT_EQ(Texts(Id::FileText).size(), 10u);
  EXPECT_THAT(Texts(Id::FileText).back(), EndsWith(L"f11.log"));

  m_driver.Click(Id::MoreLink);
  m_driver.Click(Id::MoreLink);
  EXPECT_EQ(Texts(Id::FileText).size(), 24u);
  EXPECT_FALSE(m_driver.IsShown(Id::MoreLink));
}

TEST_F(CCloudDetailPanelTest, ATrustedFileSurvivesTheCleanUntilItIsRestored) {
  Scan();
  Open(L"cloud");
  m_driver.Click(Group(L"setup").Get());
  m_driver.Click(Id::FileTrust, File(L"safe.msi").Get());
  m_driver.Click(Id::FileTrust, File(L"risky.msi").Get());
  EXPECT_TRUE(m_driver.IsShown(Id::EmptyNotice));
  EXPECT_FALSE(m_driver.IsShown(Id::Group) || m_driver.IsEnabled(Id::SelectAll) || Find(L"cloud")->GetCheck());
  m_driver.Screenshot(L"cloud-detail-empty");

  m_driver.Click(Id::TrustedLink);
  m_driver.Click(Id::TrustedRowRestore, RowWith(Id::TrustedRow, Id::TrustedRowText, L"trusted.msi").Get());
  EXPECT_EQ(m_driver.Text(Id::TrustedTitle), L"已信任 2 个文件");
  m_driver.Screenshot(L"cloud-detail-trusted");
  m_driver.Click(Id::TrustedBack);
  Clean();

  EXPECT_TRUE(Exists(L"safe.msi") && Exists(L"risky.msi"));
  EXPECT_FALSE(Exists(L"trusted.msi"));
}

// Pins a mend: each clean records only what it added.
TEST_F(CCloudDetailPanelTest, EachCleanRecordsOnlyWhatItRemoved) {
  Scan();
  Open(L"cloud");
  Clean();
  EXPECT_FALSE(Exists(L"safe.msi"));
  EXPECT_TRUE(Exists(L"risky.msi"));
  EXPECT_TRUE(m_driver.IsShown(Id::DoneNotice));
  EXPECT_FALSE(m_driver.IsShown(Id::CleanButton));
  EXPECT_THAT(m_owner.calls, ElementsAre(L"cloud 102"));
  m_driver.Screenshot(L"cloud-detail-done");

  m_driver.Click(Id::GroupCheck);
  Clean();
  EXPECT_TRUE(Exists(L"trusted.msi"));
  EXPECT_EQ(CleanIniValue(L"cleanrst", L"accumcleansize"), L"150");
  EXPECT_THAT(UsageRecords(),
              ElementsAre(L"<type=tidex><SubType=KeyItems><ID=c1,ScanIDSize=100,ScanIDFileCount=1,del=1>",
                          L"<type=tidex><SubType=KeyItems><ID=c1,ScanIDSize=50,ScanIDFileCount=1,del=1>"));
}

// Pins mends: a held child is not called done, and a refusal leaves the dialog as it was.
TEST_F(CCloudDetailPanelTest, AHeldOrRefusedCleanIsNotCalledDone) {
  const kit::CGate gate(L"cloud-detail-busy");
  sample::AddJunk({.id = L"slow", .files = {{L"s.tmp", 1}}, .cleanGate = L"cloud-detail-busy"});
  sample::JunkItem held = FirstChild();
  held.held = true;
  sample::AddJunk(held);
  Scan();
  Open(L"cloud");

  OccupyEngine(L"slow");
  m_driver.Click(Id::CleanButton);
  EXPECT_TRUE(m_driver.IsEnabled(Id::CloseButton) && m_driver.IsEnabled(Id::GroupCheck));
  gate.Open();
  ASSERT_TRUE(WaitUntilEngineIdle());

  Clean();
  EXPECT_TRUE(Exists(L"safe.msi"));
  EXPECT_TRUE(m_driver.IsEnabled(Id::CleanButton));
  EXPECT_FALSE(m_driver.IsShown(Id::DoneNotice));
  EXPECT_THAT(UsageRecords(), IsEmpty());
  EXPECT_THAT(m_owner.calls, ElementsAre(L"cloud 100"));
}

// Pins mends: the slide ends with the dialog, and rows that a clean reads are kept.
TEST_F(CCloudDetailPanelTest, ClosesInTheMiddleOfTheSlideOrAClean) {
  const kit::CGate gate(L"cloud-detail-close");
  sample::JunkItem slow = FirstChild();
  slow.cleanGate = L"cloud-detail-close";
  sample::AddJunk(slow);
  Scan();

  Open(L"cloud");
  m_driver.Click(Id::TrustedLink);
  CloseWindow();
  constexpr UINT kLongerThanTheSlideMs = 700;
  PumpPast(kLongerThanTheSlideMs);

  Open(L"cloud");
  m_driver.Click(Id::CleanButton);
  ASSERT_TRUE(gate.WaitUntilReached());
  m_driver.Screenshot(L"cloud-detail-cleaning");
  CloseWindow();
  gate.Open();
  ASSERT_TRUE(WaitUntilEngineIdle());
  EXPECT_EQ(Find(L"c1")->GetCleanedSize(), 100);
  EXPECT_TRUE(Exists(L"risky.msi"));
}

}  // namespace
}  // namespace tidex::test
