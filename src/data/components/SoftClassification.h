// How found programs are classed, counted and ordered: plain functions on plain values. Any thread.
// Times are seconds since 1970.
#pragma once

#include <suite/Wareprobe.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/items/ItemProperties.h"
#include "win/Com.h"

namespace tidex {

// What the decisions need to know of a program, read from it once.
struct FoundProgram {
  static FoundProgram Read(ISoftProgram& program);

  ComPtr<ISoftProgram> object;
  std::wstring id;
  std::wstring name;
  std::wstring kind;
  std::wstring rank;
  std::wstring dayLimits;
  int64_t size = 0;
  int64_t firstTime = 0;
  int64_t secondTime = 0;
  bool rogue = false;
  bool coInstalled = false;
  bool mayBeEssential = true;
  SoftClass softClass = SoftClass::None;
};

struct SoftCircumstances {
  int64_t now = 0;
  bool suggestNothing = false;  // the engine's switch: no program is suggested for its age
  std::optional<int64_t> suiteInstallTime;
};

struct SoftStatistics {
  int coInstalledCount = 0;
  int rogueCount = 0;
  int pluginInstallCount = 0;
  int suggestedCount = 0;
  int optionalCount = 0;
  int keptCount = 0;
  int64_t suggestedSize = 0;  // of all four classes that are recommended for removal
};

// Unwanted for what it is, not for its age.
constexpr bool IsUnwantedSoftClass(SoftClass softClass) {
  return softClass <= SoftClass::PluginInstall;
}

// The class of a program seen on its own.
SoftClass ClassifySoftware(const FoundProgram& program, const SoftCircumstances& circumstances);

// Revises the classes in view of the whole scan, and counts them. Nothing is suggested before the suite has watched the
// computer for long enough, and of each kind one program is kept, unless the user keeps one (`ignoredKinds`).
SoftStatistics SettleSoftClasses(std::vector<FoundProgram>& programs, const std::set<std::wstring>& ignoredKinds,
                                 const SoftCircumstances& circumstances);

// Chinese names before Latin ones, each from Z to A by their sound.
void SortProgramsByName(std::vector<FoundProgram>& programs);

// What the engine's maker is told of a scan; empty when there is nothing to tell.
std::wstring BuildSoftUsageReport(const std::vector<FoundProgram>& programs,
                                  const std::vector<std::wstring>& unlistedNames);
// The prefix and the values joined with "|"; empty without values.
std::wstring FormatSoftReportPart(std::wstring_view prefix, const std::vector<std::wstring>& values);

}  // namespace tidex
