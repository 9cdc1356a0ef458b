#include "core/usage/UELogClient.h"

#include <utility>

#include "core/env/SiblingLoaders.h"
#include "core/env/SuitePaths.h"
#include "win/Files.h"
#include "win/Format.h"
#include "win/Module.h"
#include "win/Registry.h"

namespace tidex {
namespace {

constexpr size_t kMaxPieceLength = 1900;
constexpr wchar_t kMainProgram[] = L"Tessavar.exe";
constexpr wchar_t kAppPathKey[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\tessavar.exe";

// The field is zeroed already.
template <size_t Capacity>
void FillField(wchar_t (&field)[Capacity], std::wstring_view text) {
  text.copy(field, Capacity - 1);
}

void WriteRecord(CUELogClient& client, std::wstring_view head, std::wstring_view piece) {
  client.Write(win::Format(L"<type=tidex>%s%s", head, piece));
}

}  // namespace

bool IsUEEnabled() {
  DWORD value = 0;
  DWORD size = sizeof(value);
  const LSTATUS status =
      RegGetValueW(HKEY_CURRENT_USER, L"Software\\Tessavar", L"EnableUE", RRF_RT_DWORD, nullptr, &value, &size);
  return status == ERROR_SUCCESS ? value == 1 : status == ERROR_FILE_NOT_FOUND;
}

std::wstring GetSuiteFolder() {
  const std::wstring& ownFolder = GetThisModuleFolder();
  for (const std::wstring& folder : {ownFolder, win::JoinPath(ownFolder, L"..")}) {
    if (win::FileExists(win::JoinPath(folder, kMainProgram))) return folder;
  }
  return win::ReadRegistryText(HKEY_LOCAL_MACHINE, kAppPathKey, L"Path").value_or(L"");
}

bool CUELogClient::Init() {
  if (!IsUEEnabled()) return false;
  if (std::exchange(m_initialised, true)) return true;

  // Mends loading the module by a bare name, which would have the loader search folders anyone can write to.
  const std::wstring folder = GetSuiteFolder();
  if (folder.empty()) return true;
  // Mends handles and memory that each unload left behind: the module stays loaded.
  // Kept loaded once found: every sending would otherwise load and unload it again, and a module that is unloaded
  // may leave behind what its runtime set up for the calling thread.
  m_createObject = LoadHubcore(folder);
  return true;
}

bool CUELogClient::Open(std::wstring_view moduleName) {
  if (!m_createObject || m_log) return false;
  ComPtr<IUELog> log;
  if (FAILED(m_createObject(__uuidof(IUELog), reinterpret_cast<void**>(log.GetAddressOf()))) || !log) return false;

  UELogOpenRecord record;
  FillField(record.product, L"tessavar");
  FillField(record.module, moduleName);
  FillField(record.folder, win::ExpandEnvironment(L"%appdata%\\Tessavar\\LogInfo"));
  if (FAILED(log->Open(&record))) return false;
  m_log = log;
  return true;
}

bool CUELogClient::Write(const std::wstring& text) {
  return m_log && SUCCEEDED(m_log->Write(text.c_str()));
}

bool CUELogClient::Finish() {
  return m_log && SUCCEEDED(m_log->Finish());
}

bool CUELogClient::Close() {
  const bool closed = m_log && SUCCEEDED(m_log->Close());
  m_log.Reset();
  return closed;
}

void SendUERecordPieces(CUELogClient& client, std::wstring_view head, std::wstring_view body) {
  if (body.size() <= kMaxPieceLength) {
    if (!body.empty()) WriteRecord(client, head, body);
    return;
  }
  for (size_t last; (last = body.substr(0, kMaxPieceLength).rfind(L'>')) != body.npos; body.remove_prefix(last + 1)) {
    WriteRecord(client, head, body.substr(0, last + 1));
  }
}

void SendTidexUERecord(std::wstring_view head, std::wstring_view body) {
  CUELogClient client;
  if (!client.Init() || !client.Open(kUEModuleName)) return;
  if (body.empty()) WriteRecord(client, head, body);
  SendUERecordPieces(client, head, body);
  client.Finish();
}

}  // namespace tidex
