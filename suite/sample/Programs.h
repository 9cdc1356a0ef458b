// Lays out programs for the stand-in Wareprobe.dll. Their items have the ids "soft_<id>". The functions that write
// throw when they cannot.
#pragma once

#include <suite/Wareprobe.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace sample {

// As it stands, a program that is suggested for removal and unchecked.
struct Program {
  std::wstring id;
  std::wstring name = {};  // by default the id
  int64_t size = 1024;
  std::optional<int> installedDaysAgo = 400;
  std::optional<int> usedDaysAgo = 100;
  std::map<SoftProperty, std::wstring> properties = {};  // flags and numbers in decimal
  bool hasIcon = false;
  bool reportOnly = false;
  int removalFailure = 0;  // the removal state to answer, 3 to 19
  bool breaksRun = false;  // the removal run fails when its turn comes
  int removalDelayMs = 0;
  std::wstring scanGate = {};  // names of a kit::CGate to wait at
  std::wstring removalGate = {};
};

void AddProgram(const Program& program);
std::wstring ProgramFolder(const std::wstring& id);

struct SoftEngineBehaviour {
  bool refusesCommands = false;
  bool endsBeforeReturning = false;  // a run is over when its command returns
  bool failsScans = false;
  bool suggestsNothing = false;
};

void SetSoftEngineBehaviour(const SoftEngineBehaviour& behaviour);

// Programs of every class.
void LayOutPrograms();

}  // namespace sample
