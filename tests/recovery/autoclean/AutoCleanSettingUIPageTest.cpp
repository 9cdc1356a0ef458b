#include "recovery/autoclean/AutoCleanSettingUIPage.h"

#include <commctrl.h>

#include <ctime>

#include "core/text/SizeText.h"
#include "host/window/MonitorWindow.h"
#include "kit/Journal.h"
#include "recovery/autoclean/AutoCleanElementId.h"
#include "recovery/autoclean/StoredSettings.h"
#include "support/ScopedFile.h"
#include "support/ThemeEnvironment.h"
#include "support/WindowDriver.h"
#include "win/Files.h"
#include "win/Format.h"

namespace tidex {
namespace {

using Id = AutoCleanElementId;
using testing::ElementsAre;
using testing::HasSubstr;

using test::IniValue;
using test::kMonitorEntry;
using test::StoredStartType;

class CAutoCleanSettingUIPageTest : public test::CThemedTest {
 protected:
  void SetUp() override {
    CThemedTest::SetUp();
    DeleteFileW(GetAutoCleanIniPath().c_str());
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, kMonitorEntry);
    kit::Journal::Clear();
  }

  void Open() {
    m_driver.Start([this] { m_window.RunModal(Owner()); });
    ASSERT_TRUE(m_driver.WaitUntilShown(Id::Switch));
    EXPECT_FALSE(IsWindowEnabled(Owner()));
  }

  void Press(Id button) {
    ASSERT_TRUE(m_driver.Click(button));
    ASSERT_TRUE(m_driver.WaitUntilFinished());
    EXPECT_TRUE(IsWindowEnabled(Owner()));
  }

  // Deletes the digits and types `digits` in their place.
  void TypeHour(const std::wstring& digits) {
    ASSERT_TRUE(m_driver.Click(Id::Hour));
    m_driver.PressKey(VK_END);
    m_driver.PressKey(VK_BACK);
    m_driver.PressKey(VK_BACK);
    m_driver.Type(digits);
  }

  std::wstring Hour() { return m_driver.Text(Id::Hour); }

  // The settings notice is posted, so it may still be on its way.
  std::vector<std::wstring> MonitorHeard(size_t notices) {
    EXPECT_TRUE(m_driver.WaitUntil([&] { return kit::Journal::Read(L"monitor").size() >= notices; }));
    return kit::Journal::Read(L"monitor");
  }

  // A new monitor window for each test, which also pins a mend: the notices find the monitor anew.
  const host::CMonitorWindow m_monitor;
  AutoCleanSettings m_settings;
  CAutoCleanSettingUIPage m_window{m_settings};
  CWindowDriver m_driver;
};

TEST_F(CAutoCleanSettingUIPageTest, OkStoresTheScheduleAndTellsTheMonitor) {
  Open();
  EXPECT_FALSE(m_driver.IsEnabled(Id::Scheduled)) << "off, the type cannot be chosen";
  ASSERT_TRUE(m_driver.Click(Id::Switch));
  ASSERT_TRUE(m_driver.Click(Id::Scheduled));
  EXPECT_TRUE(m_driver.IsEnabled(Id::HourUp));

  ASSERT_TRUE(m_driver.Click(Id::Frequency));
  ASSERT_TRUE(m_driver.Click(m_driver.FindByText(Id::FrequencyRow, L"每三天").Get()));
  TypeHour(L"30");
  EXPECT_EQ(Hour(), L"23");
  ASSERT_TRUE(m_driver.Click(Id::CleanRegistry));
  m_driver.Screenshot(L"autoclean-settings");
  Press(Id::Ok);

  const test::IniEntries stored{{L"autocleanon", L"true"}, {L"autocleantype", L"1"}, {L"autofrequency", L"1"},
                                {L"autocleanhour", L"23"}, {L"trashauto", L"true"},  {L"traceauto", L"false"},
                                {L"registerauto", L"true"}};
  EXPECT_EQ(test::IniValues(stored), stored);
  EXPECT_EQ(StoredStartType(), 1u);
  EXPECT_TRUE(m_settings.enabled);
  EXPECT_THAT(MonitorHeard(2), ElementsAre(L"load AutoCleanTrash", L"settings-changed 1"));
  EXPECT_THAT(kit::Journal::Read(L"click"),
              ElementsAre(HasSubstr(L"b=settings_autoclean=1|settings_timing=1|settings_cleantrash=1|"
                                    L"settings_cleanmark=0|settings_cleanregistry=1&")));

  // The switch is unchanged now: the monitor is not told to load the clean again.
  kit::Journal::Clear();
  Open();
  EXPECT_TRUE(m_driver.IsEnabled(Id::HourUp));
  EXPECT_EQ(Hour(), L"23");
  Press(Id::Ok);
  EXPECT_THAT(MonitorHeard(1), ElementsAre(L"settings-changed 1"));
}

// Pins a mend: the controls are read before the monitor is told, since the window may close while the monitor hears.
TEST_F(CAutoCleanSettingUIPageTest, OkStoresWhatWasChosenWhenTheWindowClosesWhileTheMonitorHears) {
  struct CCloser {
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
      if (message == WM_COPYDATA) SendMessageW(reinterpret_cast<HWND>(data), WM_CLOSE, 0, 0);
      return DefSubclassProc(window, message, wParam, lParam);
    }
  };
  Open();
  ASSERT_TRUE(m_driver.Click(Id::Switch));
  ASSERT_TRUE(m_driver.Click(Id::CleanTraces));
  ASSERT_TRUE(SetWindowSubclass(m_monitor.Handle(), CCloser::Proc, 1, reinterpret_cast<DWORD_PTR>(m_window.Handle())));
  Press(Id::Ok);
  RemoveWindowSubclass(m_monitor.Handle(), CCloser::Proc, 1);

  EXPECT_EQ(m_window.Handle(), nullptr);
  EXPECT_EQ(IniValue(L"autocleanon"), L"true");
  EXPECT_EQ(IniValue(L"traceauto"), L"true");
}

TEST_F(CAutoCleanSettingUIPageTest, CancelAndClosingStoreNothing) {
  for (const bool byCancel : {true, false}) {
    SetUp();
    Open();
    ASSERT_TRUE(m_driver.Click(Id::Switch));
    ASSERT_TRUE(m_driver.Click(Id::Scheduled));
    TypeHour(L"5");
    ASSERT_TRUE(m_driver.Click(Id::CleanTraces));
    if (byCancel) {
      Press(Id::Cancel);
    } else {
      PostMessageW(m_window.Handle(), WM_CLOSE, 0, 0);
      ASSERT_TRUE(m_driver.WaitUntilFinished());
    }

    EXPECT_FALSE(win::PathExists(GetAutoCleanIniPath()));
    EXPECT_EQ(StoredStartType(), 0u);
    EXPECT_THAT(kit::Journal::Read(L"monitor"), testing::IsEmpty());
    EXPECT_TRUE(IsWindowEnabled(Owner()));
  }
}

// Pins a mend: the box's rewrite of a typed hour does not re-enter it.
TEST_F(CAutoCleanSettingUIPageTest, TheHourStaysWithinTheDay) {
  Open();
  ASSERT_TRUE(m_driver.Click(Id::Switch));
  ASSERT_TRUE(m_driver.Click(Id::Scheduled));
  const struct {
    const wchar_t* typed;
    const wchar_t* shown;
  } typing[] = {{L"30", L"23"}, {L"", L"0"}, {L"7", L"7"}, {L"07", L"7"}};
  for (const auto& [typed, shown] : typing) {
    TypeHour(typed);
    EXPECT_EQ(Hour(), shown) << typed;
  }

  TypeHour(L"23");
  ASSERT_TRUE(m_driver.Click(Id::HourUp));
  EXPECT_EQ(Hour(), L"23");
  TypeHour(L"1");
  ASSERT_TRUE(m_driver.Click(Id::HourDown));
  ASSERT_TRUE(m_driver.Click(Id::HourDown));
  EXPECT_EQ(Hour(), L"0");
  Press(Id::Cancel);
}

TEST_F(CAutoCleanSettingUIPageTest, WithoutTheCleanProgramTheSwitchStaysOff) {
  const test::CScopedFile noProgram(L"Sweeper\\Timbrush.exe", std::nullopt);
  Open();
  m_driver.Start([this] { m_driver.Click(Id::Switch); });
  EXPECT_THAT(m_driver.WaitForMessageBox(), HasSubstr(L"自动清理已经被破坏"));
  ASSERT_TRUE(m_driver.AnswerMessageBox(IDOK));
  EXPECT_FALSE(m_driver.IsEnabled(Id::Scheduled));

  Press(Id::Ok);
  EXPECT_EQ(IniValue(L"autocleanon"), L"(none)");
  EXPECT_THAT(MonitorHeard(1), ElementsAre(L"settings-changed 1"));
  EXPECT_THAT(kit::Journal::Read(L"click"), ElementsAre(HasSubstr(L"b=settings_autoclean=0&"))) << "off, nothing more";
}

// Pins a mend: a foreign quit ends the window and is posted again.
TEST_F(CAutoCleanSettingUIPageTest, AQuitMessageOfTheHostEndsTheWindowAndIsPassedOn) {
  MSG quit{};
  m_driver.Start([&] {
    m_window.RunModal(Owner());
    // What the loop below the window's, here the driver's, must still get.
    PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
  });
  ASSERT_TRUE(m_driver.WaitUntilShown(Id::Switch));
  m_driver.Start([] { PostQuitMessage(7); });
  ASSERT_TRUE(m_driver.WaitUntilFinished());
  EXPECT_EQ(quit.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(quit.wParam, 7u);
  EXPECT_EQ(m_window.Handle(), nullptr);
  EXPECT_TRUE(IsWindowEnabled(Owner()));
}

// Pins a mend: the window goes with its owner, and its loop with it.
TEST_F(CAutoCleanSettingUIPageTest, TheWindowEndsWithItsOwner) {
  const HWND owner =
      CreateWindowExW(0, L"STATIC", nullptr, WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr, nullptr, nullptr, nullptr);
  ASSERT_TRUE(owner);
  m_driver.Start([&] { m_window.RunModal(owner); });
  ASSERT_TRUE(m_driver.WaitUntilShown(Id::Switch));
  m_driver.Start([&] { DestroyWindow(owner); });
  ASSERT_TRUE(m_driver.WaitUntilFinished());
  EXPECT_EQ(m_window.Handle(), nullptr);
}

TEST_F(CAutoCleanSettingUIPageTest, TheLinesAtTheTopTellWhatTheAutomaticCleanHasDone) {
  const int64_t now = _time64(nullptr);
  const int64_t lastClean = now - 3 * 24 * 3600;
  tm local{};
  _localtime64_s(&local, &lastClean);
  const std::wstring lastDate = win::Format(L"%.4d-%.2d-%.2d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  const struct {
    test::IniEntries ini;
    std::wstring firstLine;
    std::optional<std::wstring> secondLine;  // none when it is hidden
  } cases[] = {
      {{}, L"自动帮您清理电脑垃圾", std::nullopt},
      {{{L"autocleanon", L"true"}, {L"lastautocleandatebytrigger", std::to_wstring(now)}},
       L"自动帮您清理电脑垃圾",
       L"首次清理完成后"},
      {{{L"autocleanon", L"true"}, {L"lastautocleandatebytrigger", std::to_wstring(now - 2 * 24 * 3600)}},
       L"自动帮您清理电脑垃圾",
       std::nullopt},
      {{{L"lastautocleandate", std::to_wstring(lastClean)}, {L"totalsize", L"3145728"}, {L"filecount", L"17"}},
       L"上次自动清理：" + lastDate,
       L"累计释放 " + FormatSizeText(3145728) + L" 空间，清理 17 个文件"},
  };
  for (const auto& [ini, firstLine, secondLine] : cases) {
    SetUp();
    for (const auto& [key, value] : ini) {
      ASSERT_TRUE(win::CreateFolders(win::ParentPath(GetAutoCleanIniPath())));
      WritePrivateProfileStringW(L"clean", key.c_str(), value.c_str(), GetAutoCleanIniPath().c_str());
    }
    Open();
    EXPECT_THAT(m_driver.Text(Id::FirstLine), HasSubstr(firstLine));
    if (secondLine) {
      EXPECT_THAT(m_driver.Text(Id::SecondLine), HasSubstr(*secondLine));
    } else {
      EXPECT_FALSE(m_driver.IsShown(Id::SecondLine));
    }
    Press(Id::Cancel);
  }
}

// Pins a mend: without the hour box, or either type button, OK could not store what the user chose: the page counts as
// not loaded, and its OK does nothing. The last round has them all, and there OK stores.
TEST_F(CAutoCleanSettingUIPageTest, APageWithoutARequiredControlStoresNothing) {
  const auto element = [](const char* kind, Id id, const char* attributes) {
    return "<" + std::string(kind) + " " + test::IdAttribute(id) + " " + attributes + "/>";
  };
  const std::string required[] = {element("radio", Id::Unscheduled, R"(y="40" w="90" h="24")"),
                                  element("radio", Id::Scheduled, R"(y="70" w="90" h="24")"),
                                  element("edit", Id::Hour, R"(y="100" w="90" h="30")")};
  for (size_t missing = 0; missing <= std::size(required); ++missing) {
    SetUp();
    std::string page = "<page><frame " + test::IdAttribute(Id::Frame) + R"( w="300" h="300">)" +
                       element("button", Id::Switch, R"(w="40" h="20")") +
                       element("combo", Id::Frequency, R"(x="100" w="90" h="30")") +
                       element("text", Id::FrequencyRow, R"(w="90" h="20" visible="false")") +
                       element("check", Id::CleanTrash, R"(y="140" w="90" h="24")") +
                       element("check", Id::CleanTraces, R"(y="170" w="90" h="24")") +
                       element("check", Id::CleanRegistry, R"(y="200" w="90" h="24")") +
                       element("button", Id::Ok, R"(x="200" y="250" w="80" h="30" text="ok")");
    for (size_t control = 0; control < std::size(required); ++control) {
      if (control != missing) page += required[control];
    }
    const bool complete = missing == std::size(required);
    AutoCleanSettings settings;
    CAutoCleanSettingUIPage window(settings, test::WritePageFile(page + "</frame></page>"));
    m_driver.Start([&] { window.RunModal(Owner()); });
    ASSERT_TRUE(IsWindowVisible(window.Handle())) << "the window stays up without content until it is closed";
    // At once: a page that did not load leaves its window without a size.
    const Isite::Ptr ok = window.Root().Find(Id::Ok).Get();
    ASSERT_TRUE(ok);
    m_driver.ClickAt(ok.Get());
    if (!complete) {
      EXPECT_TRUE(IsWindowVisible(window.Handle())) << "OK did something without control " << missing;
      PostMessageW(window.Handle(), WM_CLOSE, 0, 0);
    }
    ASSERT_TRUE(m_driver.WaitUntilFinished());
    EXPECT_TRUE(IsWindowEnabled(Owner()));
    EXPECT_EQ(win::PathExists(GetAutoCleanIniPath()), complete) << "without control " << missing;
  }
}

}  // namespace
}  // namespace tidex
