#include "details/software/ProgramFeedback.h"

#include "core/env/SharekitQueries.h"
#include "core/env/SiblingLoaders.h"
#include "core/env/SuitePaths.h"
#include "core/text/CodePages.h"
#include "core/text/SizeText.h"
#include "core/text/TextEditing.h"
#include "data/rules/ZipWriter.h"
#include "win/Files.h"
#include "win/Format.h"

namespace tidex {
namespace {

constexpr wchar_t kCacheFolderName[] = L"ScanCache";

void DeleteEvenIfReadOnly(const std::wstring& path) {
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  DeleteFileW(path.c_str());
}

// The archive's path; empty when there is no cache to pack.
std::wstring PackScanCache(const std::wstring& machineId) {
  const std::wstring baseFolder = GetCommonAppDataDir() + L"tessavar\\";
  const std::wstring idFile = win::JoinPath(baseFolder + kCacheFolderName, L"mid.txt");
  const std::wstring archive = baseFolder + L"ScanCache.zip";

  win::WriteWholeFile(idFile, WideToNarrowString(machineId));
  DeleteEvenIfReadOnly(archive);
  const bool packed = CompressFolderToZip(baseFolder, kCacheFolderName, archive);
  DeleteEvenIfReadOnly(idFile);
  return packed ? archive : std::wstring();
}

}  // namespace

std::wstring BuildFeedbackMessage(const std::optional<ProgramFacts>& facts, bool checked, int64_t now,
                                  const TextLookup& text) {
  const std::wstring prompt = text(L"IDI_STR_SOFT_QUSTION_PROMPT");
  std::wstring message = prompt.empty() ? L"清理软件反馈：\n" : prompt + L"\n";
  if (!facts) return message;

  message += win::Format(L"软件名称: %s \n", facts->name);
  message += win::Format(L"安装位置：%s \n", ReplaceNoCase(facts->location, L"/", L"\\"));
  message += win::Format(L"软件大小：%s \n", FormatSizeText(facts->size));
  message += win::Format(L"安装方式：%s \n", InstallMethodText(*facts, text));
  if (facts->lastUseTime >= 0) message += win::Format(L"最后使用：%s \n", LastUseText(*facts, now, text));
  if (checked) message += L"cf：1\n";
  return message;
}

// Backslashes are plain characters unless a quote follows them; then they, and the quote, need escaping.
std::wstring QuoteArgument(std::wstring_view value) {
  std::wstring quoted = L"\"";
  size_t backslashes = 0;
  for (const wchar_t character : value) {
    if (character == L'"') quoted.append(backslashes + 1, L'\\');
    backslashes = character == L'\\' ? backslashes + 1 : 0;
    quoted += character;
  }
  quoted.append(backslashes, L'\\');
  return quoted + L'"';
}

bool StartFeedbackTool(HWND parent, const std::wstring& message) {
  const auto machineId = GetMachineIdFromRegistry();
  if (!machineId) return false;
  const std::wstring archive = PackScanCache(*machineId);

  const std::wstring tool = GetInstallPath(L"Utils\\Opinary.exe");
  if (!win::FileExists(tool)) return false;
  // Mends a name adding a switch to the feedback tool: each value is quoted and escaped as one argument.
  RunSiblingProgram(
      tool, parent,
      win::Format(L"/catlog=%s /desc=%s /file=%s", L"ZelkSuggestion", QuoteArgument(message), QuoteArgument(archive)),
      SW_SHOW);
  return true;
}

}  // namespace tidex
