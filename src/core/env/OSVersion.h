// The true Windows version, which GetVersionEx hides from a host without a compatibility manifest. Any thread.
#pragma once

#include <windows.h>

#include <optional>

namespace tidex {

class COSVersionCheck {
 public:
  static const COSVersionCheck& GetInstance();

  // The version found at first use. While the kernel's file cannot be read, every call tries afresh.
  std::optional<OSVERSIONINFOEXW> Get() const;

 private:
  COSVersionCheck();

  std::optional<OSVERSIONINFOEXW> m_version;
};

// The caller sets dwOSVersionInfoSize; no more than that is written.
bool GetOSVersion(OSVERSIONINFOEXW& version);
bool IsVistaOrLater();

}  // namespace tidex
