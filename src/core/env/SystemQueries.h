// Questions about the machine's network and disks. Any thread.
#pragma once

#include <string>

namespace tidex {

// Whether there is a primary or dynamic IPv4 address other than the loopback one.
bool HasNetworkAddress();

// Whether `drive` ("C:") is a built-in disk: not removable, not substituted, not on USB or IEEE 1394.
bool IsFixedHardDisk(const std::wstring& drive);

}  // namespace tidex
