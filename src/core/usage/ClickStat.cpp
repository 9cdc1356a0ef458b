/*
 * Formats each click as a parameter text and hands it to the CheckUpdate export of Sharekit.dll,
 * which is looked up at the first click and then kept.
 */
#include "core/usage/ClickStat.h"

#include "core/env/FileVersion.h"
#include "core/env/SiblingLoaders.h"
#include "core/env/SuitePaths.h"
#include "win/Format.h"
#include "win/Module.h"

namespace tidex {

CClickStat& GetClickStat() {
  static CClickStat reporter;
  return reporter;
}

bool CClickStat::ReportClick(const wchar_t* name, std::wstring_view source, int pauseMilliseconds) {
  if (!name) return false;
  if (!m_checkUpdate) LoadCheckUpdate();
  // Nothing is sent and no pause is made, and the next click tries to load the module again.
  if (!m_checkUpdate) return true;

  if (m_version.empty()) m_version = GetFileVersionText();
  if (source.empty()) source = m_source;
  m_checkUpdate(win::Format(L"a=safeclean&b=%s&c=%s&g=%s", name, m_version, source).c_str());
  if (pauseMilliseconds > 0) Sleep(pauseMilliseconds);
  return true;
}

void CClickStat::LoadCheckUpdate() {
  m_checkUpdate = win::GetExport<CheckUpdateFn>(LoadSiblingLibrary(GetInstallPath(L"Sharekit.dll")), "CheckUpdate");
}

}  // namespace tidex
