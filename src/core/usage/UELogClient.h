// User-experience records, written to the log of Hubcore.dll unless the user has switched them off. Nothing waits for
// an answer, and a missing module only means that nothing is sent. UI thread.
#pragma once

#include <windows.h>

#include <suite/Hubcore.h>

#include <string>
#include <string_view>

#include "win/Com.h"

namespace tidex {

// One sending: Init, Open, Write as often as needed, Finish.
class CUELogClient {
 public:
  CUELogClient() = default;
  ~CUELogClient() { Close(); }

  // False only when the records are switched off.
  bool Init();
  bool Open(std::wstring_view moduleName);
  bool Write(const std::wstring& text);
  bool Finish();
  bool Close();

 private:
  bool m_initialised = false;
  HubcoreCreateObjectFn m_createObject = nullptr;
  ComPtr<IUELog> m_log;
};

// The module name of all our records.
inline constexpr wchar_t kUEModuleName[] = L"dovuvurez";

// Sends "<type=tidex>" + head + body as one sending. A long body goes in several records, cut between its tokens.
void SendTidexUERecord(std::wstring_view head, std::wstring_view body);
// The same records through an open client; nothing for an empty body.
void SendUERecordPieces(CUELogClient& client, std::wstring_view head, std::wstring_view body);

bool IsUEEnabled();
// The folder of the suite's main program; empty when it cannot be found.
std::wstring GetSuiteFolder();

}  // namespace tidex
