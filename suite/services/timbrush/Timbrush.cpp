// Stand-in for the program of the automatic clean. It cleans nothing: its arguments go to the journal.
// With "/settings" it shows the settings window, as any module outside the main program would.
#include <tidex/AutoCleanSettingWnd.h>
#include <tidex/Exports.h>

#include "kit/EngineObjects.h"
#include "kit/Journal.h"
#include "win/Format.h"
#include "win/Guard.h"
#include "win/Strings.h"

namespace {

bool ShowSettings() {
  const win::CComApartment apartment;
  const auto createInterface =
      win::GetExport<TidexCreateInterfaceFn>(kit::LoadSuiteModule(L"Tidex\\ZelkTidex.dll"), "CreateInterface");
  ComPtr<IAutoCleanSettingWnd> settings;
  if (!createInterface || FAILED(createInterface(IID_PPV_ARGS(settings.GetAddressOf())))) return false;

  settings->Initialize(0, 0);
  settings->ShowSettingWnd(nullptr, 0, 0, 0, 0, 0);
  settings->Uninitialize();
  return true;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int) {
  return win::Guard(1, [&] {
    const std::wstring_view arguments = win::Trim(commandLine);
    kit::Journal::Write(L"start-program", win::Format(L"Timbrush.exe %s", arguments));
    return arguments != L"/settings" || ShowSettings() ? 0 : 1;
  });
}
