/*
 * Reads version resources through a Version.dll loaded at run time, and compares versions given as
 * text. ReadFixedFileInfo supplies the raw numbers, GetFileVersionText prints them, and
 * CompareVersionText parses such texts back into numbers, which IsNewSiteEngine uses for its one
 * cached answer.
 */
#include "core/env/FileVersion.h"

#include <cstdint>
#include <cwchar>
#include <utility>
#include <vector>

#include "core/env/SuitePaths.h"
#include "win/Files.h"
#include "win/Format.h"
#include "win/Module.h"

namespace tidex {
namespace {

// Loaded by its full path: an import would take a Version.dll that someone put beside the host program.
HMODULE LoadVersionLibrary() {
  wchar_t system[MAX_PATH] = {};
  return GetSystemDirectoryW(system, MAX_PATH) ? LoadLibraryW(win::JoinPath(system, L"Version.dll").c_str()) : nullptr;
}

// Packs two parts into each number, the more significant one in the high word, so that the pair
// orders like the version. "9.0.0.2229" becomes {0x00090000, 2229}, and "10.0" ranks above "9.9",
// which a comparison of the texts would get wrong. Parts that swscanf does not reach keep their 0.
std::pair<int32_t, uint32_t> ParseVersion(const std::wstring& text) {
  unsigned major = 0, minor = 0, build = 0, revision = 0;
  std::swscanf(text.c_str(), L"%u.%u.%u.%u", &major, &minor, &build, &revision);
  return {MAKELONG(minor, major), MAKELONG(revision, build)};
}

}  // namespace

std::optional<VS_FIXEDFILEINFO> ReadFixedFileInfo(const std::wstring& path) {
  static const HMODULE library = LoadVersionLibrary();
  const auto getSize = win::GetExport<decltype(&GetFileVersionInfoSizeW)>(library, "GetFileVersionInfoSizeW");
  const auto getInfo = win::GetExport<decltype(&GetFileVersionInfoW)>(library, "GetFileVersionInfoW");
  const auto queryValue = win::GetExport<decltype(&VerQueryValueW)>(library, "VerQueryValueW");
  if (!getSize || !getInfo || !queryValue) return std::nullopt;

  // A size of 0 means there is no version resource; the block is then empty and the test below
  // stops before reading it.
  std::vector<BYTE> block(getSize(path.c_str(), nullptr));
  void* root = nullptr;
  UINT length = 0;
  if (block.empty() || !getInfo(path.c_str(), 0, block.size(), block.data()) ||
      !queryValue(block.data(), L"\\", &root, &length) || length < sizeof(VS_FIXEDFILEINFO)) {
    return std::nullopt;
  }
  // Returned as a copy, because root points into block, which is freed on return.
  return *static_cast<const VS_FIXEDFILEINFO*>(root);
}

std::wstring GetFileVersionText(const std::wstring& path) {
  const VS_FIXEDFILEINFO info = ReadFixedFileInfo(path).value_or(VS_FIXEDFILEINFO{});
  return win::Format(L"%d.%d.%d.%d", HIWORD(info.dwFileVersionMS), LOWORD(info.dwFileVersionMS),
                     HIWORD(info.dwFileVersionLS), LOWORD(info.dwFileVersionLS));
}

std::wstring GetFileVersionText() {
  return GetFileVersionText(win::GetModulePath(win::CurrentModule()));
}

bool CompareVersionText(const std::wstring& a, std::wstring_view op, const std::wstring& b) {
  const auto order = ParseVersion(a) <=> ParseVersion(b);
  if (op == L"<") return order < 0;
  if (op == L"<=") return order <= 0;
  if (op == L">") return order > 0;
  if (op == L">=") return order >= 0;
  if (op == L"=") return order == 0;
  return op == L"!=" && order != 0;
}

bool IsNewSiteEngine() {
  static const bool isNew =
      CompareVersionText(GetFileVersionText(GetInstallPath(L"Vistrel.dll")), L">=", L"9.0.0.2229");
  return isNew;
}

}  // namespace tidex
