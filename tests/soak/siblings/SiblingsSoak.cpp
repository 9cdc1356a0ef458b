// Takes each sibling module away in turn, or puts a module without exports in its place, and walks the page's road in
// a process of its own: the page must scan and clean without the feature that the module gives, or, for the modules
// that the page cannot start without, end the process quietly. Nothing may crash or hang.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "kit/SuitePaths.h"
#include "soak/Trial.h"
#include "support/CleanPageUser.h"
#include "support/HostedPageTest.h"
#include "support/RoadSample.h"
#include "win/Files.h"
#include "win/Format.h"
#include "win/Handles.h"
#include "win/Module.h"
#include "win/Strings.h"

namespace tidex::test {
namespace {

using enum PageId;

constexpr wchar_t kMarksVariable[] = L"TIDEX_SIBLING_MARKS";
constexpr wchar_t kVictimArguments[] =
    L"--gtest_also_run_disabled_tests --gtest_filter=SiblingVictim.* --gtest_brief=1";
constexpr DWORD kVictimMs = 150'000;

// Modules of the install root that the library loads. The UI engine is left out: the host itself cannot start
// without it.
constexpr const wchar_t* kSiblings[] = {
    L"Adshield.dll",
    L"Hubcore.dll",
    L"Kadrix.dll",
    L"Keyring.dll",
    L"Polyglot.dll",
    L"Setbook.dll",
    L"Sharekit.dll",
    L"Smallpane.dll",
    L"Statbox.dll",
    L"Toolbelt.dll",
    L"Wirehop.dll",
    L"Sweeper\\Junkwipe.dll",
    L"Sweeper\\Markwipe.dll",
    L"Sweeper\\MarkwipeEx.dll",
    L"Tidex\\Wareprobe.dll",
    L"Utils\\Gatepass.dll",
    L"Utils\\Shareslot.dll",
    L"Utils\\Skinbridge.dll",
};

// Without these the page cannot start; with no skin bridge there is no message box to show either.
bool IsNeededToStart(std::wstring_view sibling) {
  return sibling == L"Utils\\Skinbridge.dll";
}

void Mark(const char* step) {
  const std::wstring path = win::GetEnvironmentText(kMarksVariable);
  const std::string marks = win::ReadWholeFile(path).value_or("");
  win::WriteWholeFile(path, marks + step + "\n");
}

class SiblingVictim : public CHostedPageTest {
 protected:
  // Answers whatever the road asks until the clean result is there.
  bool CleanToTheEnd() {
    if (!m_driver.IsEnabled(CleanButton)) return true;
    if (!m_driver.Click(CleanButton)) return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (std::chrono::steady_clock::now() < deadline) {
      // The ids of the dialogs recur on the page, so each is looked for only while a dialog is in front.
      const bool inDialog = m_driver.FrontWindow() != Host().Handle();
      if (inDialog && m_driver.IsShown(RiskId::LeaveOut)) m_driver.Click(RiskId::CleanAll);
      if (inDialog && m_driver.IsShown(RebootId::Later)) m_driver.Click(RebootId::Later);
      if (!inDialog && m_driver.IsShown(ScanAgain)) return true;
      (void)m_driver.WaitUntil([] { return false; }, std::chrono::milliseconds(100));
    }
    return false;
  }

  CCleanPageUser m_user{m_driver};
};

// What the parent runs in a child process, with one module taken away.
TEST_F(SiblingVictim, DISABLED_WalksTheRoad) {
  LayOutRoadSample();
  OpenPage();
  Mark("opened");
  ASSERT_TRUE(m_user.Scan());
  Mark("scanned");
  ASSERT_TRUE(CleanToTheEnd());
  Mark("cleaned");
}

struct Outcome {
  DWORD exitCode = STILL_ACTIVE;
  std::string marks;
};

Outcome RunVictim(const std::wstring& marksPath) {
  win::WriteWholeFile(marksPath, "");
  SetEnvironmentVariableW(kMarksVariable, marksPath.c_str());
  std::wstring command = win::Format(L"\"%s\" %s", win::GetModulePath(nullptr), kVictimArguments);
  STARTUPINFOW startUp{.cb = sizeof(startUp)};
  PROCESS_INFORMATION process{};
  Outcome outcome;
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startUp, &process))
    return outcome;
  CloseHandle(process.hThread);
  const win::UniqueHandle victim(process.hProcess);
  if (WaitForSingleObject(victim.get(), kVictimMs) != WAIT_OBJECT_0) TerminateProcess(victim.get(), STILL_ACTIVE);
  WaitForSingleObject(victim.get(), INFINITE);
  GetExitCodeProcess(victim.get(), &outcome.exitCode);
  outcome.marks = win::ReadWholeFile(marksPath).value_or("");
  return outcome;
}

// The module that stands in for a wrong file; the build leaves it beside the test programs.
std::wstring NoExportsModule() {
  std::wstring source = win::GetEnvironmentText(L"TIDEX_SOURCE");
  std::ranges::replace(source, L'/', L'\\');
  return L"Z:" + source + L"\\build\\tests\\no_exports.dll";
}

TEST(Soak, EachSiblingMissingOrWithoutExports) {
  ASSERT_TRUE(win::FileExists(NoExportsModule())) << "the module without exports";
  struct Case {
    const wchar_t* sibling;
    bool withoutExports;
  };
  std::vector<Case> cases;
  for (const wchar_t* sibling : kSiblings) {
    cases.push_back({sibling, false});
    cases.push_back({sibling, true});
  }

  CTrial trial("siblings", {.shortPass = 3, .fullPass = static_cast<int>(cases.size())});
  // A short pass takes a few of them at random, and always the one that the page needs to start.
  if (trial.PlannedSteps() < static_cast<int>(cases.size())) {
    std::ranges::stable_partition(cases, [](const Case& c) { return IsNeededToStart(c.sibling); });
    for (size_t n = 2; n < cases.size(); ++n) std::swap(cases[n], cases[n + trial.Random().Below(cases.size() - n)]);
  }

  const std::wstring marksPath = kit::SuitePath(L"Tidex\\sibling-marks.txt");
  int dropped = 0;
  int ended = 0;
  while (trial.NextStep()) {
    const Case& c = cases[trial.Step() - 1];
    const std::wstring path = kit::SuitePath(c.sibling);
    const std::wstring away = path + L".away";
    trial.Note(win::ToUtf8(win::Format(L"%s %s", c.sibling, c.withoutExports ? L"without exports" : L"missing")));
    ASSERT_TRUE(MoveFileW(path.c_str(), away.c_str())) << win::ToUtf8(path);
    if (c.withoutExports) {
      ASSERT_TRUE(CopyFileW(NoExportsModule().c_str(), path.c_str(), FALSE));
    }

    const Outcome outcome = RunVictim(marksPath);

    DeleteFileW(path.c_str());
    ASSERT_TRUE(MoveFileW(away.c_str(), path.c_str()));
    SCOPED_TRACE(win::ToUtf8(c.sibling) + (c.withoutExports ? " without exports" : " missing"));
    EXPECT_EQ(outcome.exitCode, 0u) << "a crash, a failure or a hang; marks: " << outcome.marks;
    if (IsNeededToStart(c.sibling)) {
      EXPECT_EQ(outcome.marks, "") << "the page started without a module it needs";
      ++ended;
    } else {
      EXPECT_EQ(outcome.marks, "opened\nscanned\ncleaned\n") << "the page did not go on without the module";
      ++dropped;
    }
  }
  trial.Report(std::to_string(dropped) + " went on without the module, " + std::to_string(ended) +
               " ended at the start");
}

}  // namespace
}  // namespace tidex::test
