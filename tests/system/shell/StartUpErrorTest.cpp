// A damaged installation ends the host process, so each case starts the page in a process of its own.
#include "kit/Journal.h"
#include "support/HostedPageTest.h"
#include "support/ScopedFile.h"

namespace tidex {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

struct Damage {
  const wchar_t* file;
  const char* lostId;  // null when the whole file is lost
  int code;
};

void PrintTo(const Damage& damage, std::ostream* out) {
  *out << damage.code;
}

class CStartUpErrorTest : public test::CHostedPageTest {
 protected:
  // A host that passes no engine of its own.
  void StartWithoutAnEngineAndDismissTheMessage() {
    m_driver.Start([] { host::LoadPageFactory()(nullptr, Host().PageSite(), &Host()); });
    m_driver.AnswerMessageBox(IDOK);
  }

  void StartAndDismissTheMessage() {
    m_driver.Start([] { Host().OpenPage(); });
    m_driver.AnswerMessageBox(IDOK);
  }
};

class CDamagedThemeTest : public CStartUpErrorTest, public testing::WithParamInterface<Damage> {
 protected:
  static std::optional<std::string> DamagedContent(const std::wstring& path, const char* lostId) {
    std::optional<std::string> content = lostId ? win::ReadWholeFile(kit::SuitePath(path)) : std::nullopt;
    const std::string attribute = std::string("id=\"") + (lostId ? lostId : "") + '"';
    if (const size_t at = content ? content->find(attribute) : std::string::npos; at != std::string::npos) {
      content->erase(at, attribute.size());
    }
    return content;
  }
};

// Pins a mend in its case of element 6626: a COM error in start-up gives the step's code; and one in its case of
// element 6630: a banner that cannot be bound fails its step.
TEST_P(CDamagedThemeTest, TellsTheCodeOpensTheHomePageAndEndsTheHost) {
  const auto& [file, lostId, code] = GetParam();
  const std::wstring path = std::wstring(L"Config\\newui\\themes\\default\\") + file;
  const test::CScopedFile damaged(path, DamagedContent(path, lostId));

  EXPECT_EXIT(StartAndDismissTheMessage(), testing::ExitedWithCode(0), "");

  EXPECT_THAT(kit::Journal::Read(L"message-box"),
              ElementsAre(L"Tessavar|10|一键清理相关文件已经被破坏，请重新下载!错误码: " + std::to_wstring(code)));
  EXPECT_THAT(kit::Journal::Read(L"open-url"), SizeIs(1));
}

INSTANTIATE_TEST_SUITE_P(Each, CDamagedThemeTest,
                         testing::Values(Damage{L"theme_TidexNew2.xml", nullptr, 501},
                                         Damage{L"Tidex\\XML\\MainFrame.xml", nullptr, 101},
                                         Damage{L"Tidex\\XML\\Parts\\Banner.xml", "6626", 401},
                                         Damage{L"Tidex\\XML\\Parts\\Banner.xml", "6630", 401},
                                         Damage{L"Tidex\\XML\\Parts\\PageLinks.xml", "61455", 601}));

// The page then makes an engine of its own after the skin bridge is bound, and the message box must not wait for it.
TEST_F(CStartUpErrorTest, TellsTheCodeAlsoToAHostThatGaveNoEngine) {
  const test::CScopedFile lost(L"Config\\newui\\themes\\default\\Tidex\\XML\\MainFrame.xml", std::nullopt);

  EXPECT_EXIT(StartWithoutAnEngineAndDismissTheMessage(), testing::ExitedWithCode(0), "");

  EXPECT_THAT(kit::Journal::Read(L"message-box"),
              ElementsAre(L"Tessavar|10|一键清理相关文件已经被破坏，请重新下载!错误码: 101"));
  EXPECT_THAT(kit::Journal::Read(L"open-url"), SizeIs(1));
}

}  // namespace
}  // namespace tidex
