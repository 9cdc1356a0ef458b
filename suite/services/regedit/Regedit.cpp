// Stand-in for the system's registry editor, for a process that points SystemRoot at its folder. Its arguments go to
// the journal; a script that it is given is imported as far as it touches the sample's key, and nowhere else.
#include <windows.h>
#include <shellapi.h>

#include <optional>
#include <string>
#include <vector>

#include "kit/Journal.h"
#include "kit/SuitePaths.h"
#include "win/Files.h"
#include "win/Format.h"
#include "win/Guard.h"
#include "win/Registry.h"
#include "win/Strings.h"

namespace {

constexpr std::wstring_view kCurrentUser = L"HKEY_CURRENT_USER\\";

// The text of a quoted part that starts at `at`, with its escapes undone; `at` moves past it.
std::optional<std::wstring> ReadQuoted(std::wstring_view line, size_t& at) {
  if (at >= line.size() || line[at] != L'"') return std::nullopt;
  std::wstring text;
  for (++at; at < line.size(); ++at) {
    if (line[at] == L'"') return ++at, text;
    if (line[at] == L'\\' && at + 1 < line.size()) ++at;
    text += line[at];
  }
  return std::nullopt;
}

// The text values of the form that the trace engine's backups hold.
void Import(const std::wstring& script) {
  std::optional<std::wstring> key;  // below HKEY_CURRENT_USER, and only inside the sample
  for (std::wstring_view rest = script; !rest.empty();) {
    const size_t end = rest.find(L'\n');
    const std::wstring_view line = win::Trim(rest.substr(0, end));
    rest = end == rest.npos ? std::wstring_view() : rest.substr(end + 1);

    if (line.starts_with(L'[') && line.ends_with(L']')) {
      const std::wstring_view path = line.substr(1, line.size() - 2);
      key.reset();
      if (!win::StartsWithNoCase(path, kCurrentUser)) continue;
      const std::wstring below(path.substr(kCurrentUser.size()));
      const std::wstring sample = kit::kSampleRegistryKey;
      if (win::EqualsNoCase(below, sample) || win::StartsWithNoCase(below, sample + L'\\')) key = below;
      continue;
    }
    size_t at = 0;
    const auto name = ReadQuoted(line, at);
    if (!key || !name || at >= line.size() || line[at] != L'=') continue;
    if (const auto value = ReadQuoted(line, ++at)) win::WriteRegistryText(HKEY_CURRENT_USER, *key, *name, *value);
  }
}

void Run(const wchar_t* commandLine) {
  kit::Journal::Write(L"start-program", win::Format(L"regedit.exe %s", win::Trim(commandLine)));
  int count = 0;
  LPWSTR* const arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!arguments) return;
  const std::wstring path = count > 1 ? arguments[count - 1] : L"";
  LocalFree(arguments);
  const std::optional<std::string> bytes = path.empty() ? std::nullopt : win::ReadWholeFile(path);
  if (!bytes || bytes->size() < 2 || bytes->size() % 2 != 0) return;
  std::wstring script(reinterpret_cast<const wchar_t*>(bytes->data()), bytes->size() / 2);
  if (script.starts_with(L'\uFEFF')) script.erase(0, 1);
  Import(script);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int) {
  return win::Guard([&] { Run(commandLine); }) ? 0 : 1;
}
