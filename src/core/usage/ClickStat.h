// Click statistics, sent one at a time through Sharekit.dll; without that module nothing is sent. UI thread.
#pragma once

#include <windows.h>

#include <suite/Sharekit.h>

#include <string>
#include <string_view>

namespace tidex {

class CClickStat {
 public:
  // The source of the clicks that name none.
  void SetSource(std::wstring source) { m_source = std::move(source); }

  // False only for a null name. The pause blocks the thread: it gives the module time to send when the page is about
  // to go away.
  bool ReportClick(const wchar_t* name, std::wstring_view source = {}, int pauseMilliseconds = 0);

 private:
  void LoadCheckUpdate();

  CheckUpdateFn m_checkUpdate = nullptr;
  std::wstring m_version;
  std::wstring m_source = L"qinglilaji_yijianqingli";
};

CClickStat& GetClickStat();

}  // namespace tidex
