// Stand-in for the suite's tool module. Nothing is opened or started: the requests go to the journal.
#include <suite/Toolbelt.h>

#include "kit/Journal.h"
#include "kit/StandInOptions.h"
#include "win/Format.h"
#include "win/Guard.h"
#include "win/Strings.h"

namespace {

constexpr wchar_t kModule[] = L"Toolbelt";
constexpr int kInitFailed = 1;
constexpr INT_PTR kStarted = 33;  // as ShellExecute has it: anything above 32

INT_PTR __stdcall StartProgram(HWND, const wchar_t*, const wchar_t* file, const wchar_t* parameters, const wchar_t*,
                               int) {
  return win::Guard(0, [&] {
    kit::Journal::Write(L"start-program", win::Format(L"%s %s", file, parameters));
    return kStarted;
  });
}

BOOL __stdcall OpenUrl(const wchar_t* address) {
  return win::Guard([&] { kit::Journal::Write(L"open-url", win::ViewOrEmpty(address)); });
}

}  // namespace

extern "C" int __stdcall InitLibs(ToolbeltEntries* entries) {
  if (!entries || entries->count <= ToolbeltEntries::kOpenUrlIndex) return kInitFailed;
  return win::Guard(kInitFailed, [&] {
    entries->count = kit::StandInOptions::Number(kModule, L"EntryCount", ToolbeltEntries::kOpenUrlIndex + 1);
    entries->startProgram = StartProgram;
    entries->openUrl = OpenUrl;
    return kit::StandInOptions::Number(kModule, L"InitResult", 0);
  });
}

extern "C" HRESULT __stdcall CreateObject(REFIID, void** object) {
  if (object) *object = nullptr;
  return E_NOINTERFACE;
}
