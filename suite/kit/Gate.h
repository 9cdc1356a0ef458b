// A point at which a stand-in waits until a test lets it go on, so that "slow" needs no clock. Both sides make a gate
// of the same name; the test makes its own first. Any thread.
#pragma once

#include <windows.h>

#include <string>

#include "win/Handles.h"

namespace kit {

class CGate {
 public:
  explicit CGate(const std::wstring& name);

  // The stand-in's side: returns when the gate is open, or `abort` (an optional event) is signalled.
  void Pass(HANDLE abort = nullptr) const;

  // The test's side. An opened gate stays open.
  bool WaitUntilReached(DWORD milliseconds = 20000) const;
  void Open() const;

 private:
  win::UniqueHandle m_reached;
  win::UniqueHandle m_open;
};

}  // namespace kit
