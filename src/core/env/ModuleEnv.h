// Process-wide facts about where the library runs, and the restart of the computer. Any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "win/Sync.h"

namespace tidex {

class CModuleEnv {
 public:
  // Works out the install root and the Windows 8 flag, which are empty and false until then.
  bool Init();
  std::wstring InstallRoot() const;
  bool IsWindows8OrLater() const;

  // Converts up to the first zero byte, and nothing for a null text; ill-formed sequences become U+FFFD.
  static std::optional<std::wstring> Utf8ToWide(std::string_view utf8);

  // Asks the suite's common services; false when they are missing or refuse.
  bool RestartComputer();

 private:
  mutable win::CCriticalSection m_lock;
  bool m_isWindows8OrLater = false;
  std::wstring m_installRoot;
};

CModuleEnv& GetModuleEnv();

}  // namespace tidex
