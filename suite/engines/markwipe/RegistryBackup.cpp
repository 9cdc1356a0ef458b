#include "RegistryBackup.h"

#include <suite/Markwipe.h>

#include <ctime>

#include "win/Files.h"
#include "win/Format.h"

namespace markwipe {
namespace {

std::wstring Quoted(const std::wstring& text) {
  std::wstring quoted = L"\"";
  for (const wchar_t character : text) {
    if (character == L'\\' || character == L'"') quoted += L'\\';
    quoted += character;
  }
  return quoted + L'"';
}

std::wstring MakeScript(const std::vector<BackedUpKey>& keys) {
  std::wstring script = L"\uFEFFWindows Registry Editor Version 5.00\r\n";
  for (const BackedUpKey& key : keys) {
    script += L"\r\n[HKEY_CURRENT_USER\\" + key.path + L"]\r\n";
    for (const kit::TraceEntry& value : key.values) script += Quoted(value.name) + L'=' + Quoted(value.text) + L"\r\n";
  }
  return script;
}

std::string Scramble(const std::wstring& script) {
  std::string bytes(reinterpret_cast<const char*>(script.data()), script.size() * sizeof(wchar_t));
  BYTE key = kRegistryBackupSeed;
  for (char& byte : bytes) {
    const BYTE plain = byte;
    byte = plain ^ key;
    key += plain + 1;
  }
  return bytes;
}

}  // namespace

bool WriteRegistryBackup(const std::vector<BackedUpKey>& keys) {
  const std::wstring folder = win::ExpandEnvironment(L"%APPDATA%\\Tessavar\\RegCleanBackup");
  if (!win::CreateFolders(folder)) return false;
  for (int serial = 1;; ++serial) {
    const std::wstring path = win::JoinPath(folder, win::Format(L"%I64d_%d.reg", _time64(nullptr), serial));
    if (!win::PathExists(path)) return win::WriteWholeFile(path, Scramble(MakeScript(keys)));
  }
}

}  // namespace markwipe
