/*
 * Resets run in a fixed order: old INI files and the journal go first, then the rules file is
 * written, then the sample is laid out or cleared. The shipped rules are kept in memory from
 * program start, because InstallRules overwrites their file.
 */
#include "support/SampleState.h"

#include <windows.h>
#include <gtest/gtest.h>
#include <shlobj.h>

#include "kit/Journal.h"
#include "kit/SuitePaths.h"
#include "sample/Sample.h"
#include "support/RulesPacker.h"
#include "win/Files.h"

namespace tidex::test {
namespace {

// Read before any test can have replaced it.
const std::string kShippedRules = win::ReadWholeFile(RulesFilePath()).value_or("");

std::wstring UserFolder() {
  return win::JoinPath(win::GetShellFolder(CSIDL_APPDATA), L"tessavar");
}

void ForgetEarlierRuns() {
  for (const std::wstring& path :
       {CleanIniPath(), TrashCleanLogPath(), UserFolder() + L"\\Clean\\CleanSoft.ini", CleanLogPath()}) {
    // The result is ignored, because a file that was never there is the wanted state as well.
    DeleteFileW(path.c_str());
  }
  kit::Journal::Clear();
}

}  // namespace

void ResetToShippedSample() {
  ForgetEarlierRuns();
  // A failed assertion leaves this function before the sample is laid out, but the calling test
  // goes on.
  ASSERT_TRUE(win::WriteWholeFile(RulesFilePath(), kShippedRules));
  sample::LayOut();
}

void ResetToEmptySample(std::string_view components) {
  ForgetEarlierRuns();
  InstallRules("<onekeyclean><ver>1.0.0.1</ver><cleaninfo>" + std::string(components) + "</cleaninfo></onekeyclean>");
  sample::Clear();
}

void InstallRules(std::string_view xml) {
  const std::vector<BYTE> packed = PackRules(xml);
  // The string is built from the range, because packed bytes may contain zeros.
  ASSERT_TRUE(win::WriteWholeFile(RulesFilePath(), std::string(packed.begin(), packed.end())));
}

std::wstring RulesFilePath() {
  return kit::SuitePath(L"Sweeper\\ZelkTidexNew.dat");
}

std::wstring CleanIniPath() {
  return UserFolder() + L"\\Clean\\Tidex\\ZelkTidexNew.ini";
}

std::wstring TrashCleanLogPath() {
  return UserFolder() + L"\\trashcleanlog.ini";
}

std::wstring CleanLogPath() {
  return UserFolder() + L"\\Clean\\CleanLog.ini";
}

}  // namespace tidex::test
