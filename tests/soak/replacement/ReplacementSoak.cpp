// Kills a process again and again while it replaces the rules file. A whole rules file must always be left.
#include <gtest/gtest.h>

#include <array>

#include "data/rules/RulesFile.h"
#include "soak/Trial.h"
#include "support/RulesPacker.h"
#include "win/Files.h"
#include "win/Format.h"
#include "win/Module.h"

namespace tidex::test {
namespace {

constexpr wchar_t kReplacingEvent[] = L"TidexSoakReplacing";
constexpr wchar_t kVictimArguments[] = L"--gtest_also_run_disabled_tests --gtest_filter=Victim.* --gtest_brief=1";
constexpr DWORD kStartMs = 120'000;
constexpr DWORD kLongestLifeMs = 40;

// The document is tiny and the archive large, so that most of a replacement is spent on the files.
std::vector<BYTE> MakeRulesFile(const std::string& version, size_t ballast) {
  const std::string document = "<onekeyclean><ver>" + version + "</ver><cleaninfo/></onekeyclean>";
  return ScrambleContainer(MakeZip({{"rules.xml", document}, {"ballast", std::string(ballast, 'b')}}));
}

const std::array<std::vector<BYTE>, 2>& RulesFiles() {
  static const std::array files = {MakeRulesFile("2.0.0.1", 30'000), MakeRulesFile("2.0.0.2", 50'000)};
  return files;
}

bool IsOneOfTheRulesFiles(const std::string& bytes) {
  return std::ranges::count(RulesFiles(), std::vector<BYTE>(bytes.begin(), bytes.end())) != 0;
}

win::UniqueHandle StartVictim() {
  std::wstring command = win::Format(L"\"%s\" %s", win::GetModulePath(nullptr), kVictimArguments);
  STARTUPINFOW startUp{.cb = sizeof(startUp)};
  PROCESS_INFORMATION process{};
  if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startUp, &process))
    CloseHandle(process.hThread);
  return win::UniqueHandle(process.hProcess);
}

// What the killed process runs. It says when its first replacement is done: what the last victim left was no obstacle.
TEST(Victim, DISABLED_ReplacesTheRulesUntilKilled) {
  const win::UniqueHandle replacing(OpenEventW(EVENT_MODIFY_STATE, FALSE, kReplacingEvent));
  ASSERT_TRUE(replacing);
  for (size_t round = 0;; ++round) {
    ASSERT_TRUE(ReplaceTidexDataFile(RulesFiles()[round % 2]));
    if (round == 0) SetEvent(replacing.get());
  }
}

TEST(Soak, KilledDuringARulesReplacement) {
  const win::UniqueHandle replacing(CreateEventW(nullptr, FALSE, FALSE, kReplacingEvent));
  const std::wstring staged = win::JoinPath(win::ParentPath(GetTidexDataFilePath()), L"ZelkTidexNew2.dat");
  int killedWhileStaging = 0;

  CTrial trial("kills", {.shortPass = 5, .fullPass = 100});
  while (trial.NextStep()) {
    const win::UniqueHandle victim = StartVictim();
    ASSERT_TRUE(victim);
    const HANDLE startedOrEnded[] = {replacing.get(), victim.get()};
    ASSERT_EQ(WaitForMultipleObjects(2, startedOrEnded, FALSE, kStartMs), WAIT_OBJECT_0);
    ASSERT_EQ(WaitForSingleObject(victim.get(), trial.Random().Below(kLongestLifeMs)), WAIT_TIMEOUT);
    ASSERT_TRUE(TerminateProcess(victim.get(), EXIT_FAILURE));
    ASSERT_EQ(WaitForSingleObject(victim.get(), kStartMs), WAIT_OBJECT_0);

    killedWhileStaging += win::FileExists(staged);
    EXPECT_TRUE(IsOneOfTheRulesFiles(win::ReadWholeFile(GetTidexDataFilePath()).value_or("")));
    EXPECT_TRUE(LoadTidexDataFile(nullptr).value_or(LoadedRules{}).tree);
  }
  trial.Report(std::to_string(killedWhileStaging) + " came between the creation of the new file and its move");
}

}  // namespace
}  // namespace tidex::test
