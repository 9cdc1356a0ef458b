// How a junk item lies in the sample folder: its files below "Junk\<id>", and "Junk\<id>.ini" beside that folder. The
// sample writes this and Junkwipe.dll reads it.
#pragma once

#include <string>

#include "kit/SuitePaths.h"
#include "win/Files.h"

namespace kit::junk {

inline std::wstring FolderOf(const std::wstring& id) {
  return win::JoinPath(SampleFolder(), L"Junk\\" + id);
}

inline std::wstring ManifestOf(const std::wstring& id) {
  return FolderOf(id) + L".ini";
}

// The keys of this section are the members of sample::JunkItem. Flags are 1 or 0.
inline constexpr wchar_t kBehaviour[] = L"behaviour";
inline constexpr wchar_t kHeld[] = L"held";
inline constexpr wchar_t kFailing[] = L"failing";
inline constexpr wchar_t kTextEntries[] = L"textEntries";
inline constexpr wchar_t kDetailAnswer[] = L"detailAnswer";
inline constexpr wchar_t kScanDelayMs[] = L"scanDelayMs";
inline constexpr wchar_t kCleanDelayMs[] = L"cleanDelayMs";
inline constexpr wchar_t kScanGate[] = L"scanGate";
inline constexpr wchar_t kCleanGate[] = L"cleanGate";

// The keys of these sections are file names, relative to the item's folder.
inline constexpr wchar_t kUnsafeFiles[] = L"unsafe";
inline constexpr wchar_t kExcludedFiles[] = L"excluded";

}  // namespace kit::junk
