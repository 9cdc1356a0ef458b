// Where the sample keeps its programs: one folder each, named by its id, with a manifest. Any thread.
#pragma once

#include <suite/Wareprobe.h>

#include <string>

#include "kit/SuitePaths.h"
#include "win/Files.h"

namespace kit {

// "Name", "FirstTime", "SecondTime", the properties (ProgramPropertyKey) and the faults of sample::Program.
inline constexpr wchar_t kProgramManifest[] = L"program.txt";
inline constexpr wchar_t kProgramIcon[] = L"program.ico";

inline std::wstring ProgramsFolder() {
  return win::JoinPath(SampleFolder(), L"Programs");
}

// The switches of sample::SoftEngineBehaviour.
inline std::wstring SoftEngineManifestPath() {
  return win::JoinPath(ProgramsFolder(), L"engine.txt");
}

inline std::wstring ProgramPropertyKey(SoftProperty id) {
  return L"Property" + std::to_wstring(static_cast<int>(id));
}

}  // namespace kit
