// Puts what a test leaves behind back to a known state: the sample, the rules file, the INI files and the journal.
#pragma once

#include <string>
#include <string_view>

namespace tidex::test {

// The shipped rules, the whole sample, no INI files, an empty journal.
void ResetToShippedSample();

// The same with an empty sample, for a test to fill (sample::AddJunk...), and with rules of its own: `components` is
// the UTF-8 content of the "cleaninfo" element.
void ResetToEmptySample(std::string_view components);

// Packs a whole rules document into the rules file.
void InstallRules(std::string_view xml);
std::wstring RulesFilePath();

// "ZelkTidexNew.ini" and "trashcleanlog.ini".
std::wstring CleanIniPath();
std::wstring TrashCleanLogPath();
// "CleanLog.ini", where the programs uninstalled are logged.
std::wstring CleanLogPath();

}  // namespace tidex::test
