// What the software engine knows of one program, and the words that the software detail dialog has for it. UI thread.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/items/ItemProperties.h"

namespace tidex {

// Times are seconds since 1970, 0 when unknown.
struct ProgramFacts {
  std::wstring name;
  std::wstring description;
  std::wstring iconPath;
  std::wstring location;
  int64_t size = 0;
  int64_t installTime = 0;
  int64_t lastUseTime = 0;
  SoftClass softClass = SoftClass::None;
  std::wstring kindName;

  bool bundled = false;  // it came with another program's installer
  std::wstring bundleSource;
  int64_t bundleTime = 0;

  bool hasAdvice = false;  // the engine words the advice and the behaviours itself
  std::wstring advice;
  std::wstring behaviourList;
  std::vector<const wchar_t*> behaviourNames;  // of the theme's texts
};

// Nothing for an item that is no program.
std::optional<ProgramFacts> ReadProgramFacts(IItem* item);

// The theme's text of that name, or an empty one.
using TextLookup = std::function<std::wstring(const wchar_t* name)>;

std::wstring AdviceText(const ProgramFacts& facts, const TextLookup& text);
// The name of its text style; null for an unknown class.
const wchar_t* AdviceStyle(SoftClass softClass);
std::wstring InstallMethodText(const ProgramFacts& facts, const TextLookup& text);
std::wstring InstallDateText(const ProgramFacts& facts, const TextLookup& text);
// Empty when the engine's time of the last use makes no sense.
std::wstring LastUseText(const ProgramFacts& facts, int64_t now, const TextLookup& text);
std::wstring BundleSourceText(const ProgramFacts& facts, const TextLookup& text);
std::vector<std::wstring> BehaviourTexts(const ProgramFacts& facts, const TextLookup& text);

}  // namespace tidex
