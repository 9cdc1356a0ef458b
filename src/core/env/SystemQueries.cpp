#include "core/env/SystemQueries.h"

#include <winsock2.h>
#include <windows.h>
#include <iphlpapi.h>
#include <winioctl.h>

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

#include "win/Handles.h"
#include "win/Strings.h"

namespace tidex {
namespace {

bool IsUsableAddress(const MIB_IPADDRROW& row) {
  return row.dwAddr != htonl(INADDR_LOOPBACK) && (row.wType & (MIB_IPADDR_PRIMARY | MIB_IPADDR_DYNAMIC)) != 0;
}

// A drive whose device cannot be named gets the benefit of the doubt.
bool IsHardDiskDevice(const std::wstring& drive) {
  wchar_t device[MAX_PATH] = {};
  return !QueryDosDeviceW(drive.c_str(), device, MAX_PATH) || win::StartsWithNoCase(device, L"\\Device\\Harddisk");
}

bool IsOnExternalBus(HANDLE volume) {
  STORAGE_PROPERTY_QUERY query{.PropertyId = StorageDeviceProperty, .QueryType = PropertyStandardQuery};
  union {
    std::byte room[1024];
    STORAGE_DEVICE_DESCRIPTOR descriptor;
  } answer{};
  DWORD length = 0;
  return DeviceIoControl(volume, IOCTL_STORAGE_QUERY_PROPERTY, &query, sizeof(query), &answer, sizeof(answer), &length,
                         nullptr) &&
         (answer.descriptor.BusType == BusTypeUsb || answer.descriptor.BusType == BusType1394);
}

}  // namespace

bool HasNetworkAddress() {
  std::vector<std::byte> buffer(sizeof(MIB_IPADDRTABLE));
  for (ULONG size = buffer.size();; buffer.resize(size)) {
    const auto table = reinterpret_cast<MIB_IPADDRTABLE*>(buffer.data());
    const DWORD result = GetIpAddrTable(table, &size, FALSE);
    if (result == NO_ERROR)
      return std::ranges::any_of(std::span(&table->table[0], table->dwNumEntries), IsUsableAddress);
    if (result != ERROR_INSUFFICIENT_BUFFER || size <= buffer.size()) return false;
  }
}

bool IsFixedHardDisk(const std::wstring& drive) {
  if (GetDriveTypeW((drive + L'\\').c_str()) != DRIVE_FIXED || !IsHardDiskDevice(drive)) return false;
  // Asking for no access lets a user without elevation query the device.
  const win::UniqueHandle volume(
      CreateFileW((L"\\\\.\\" + drive).c_str(), 0, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  return volume && !IsOnExternalBus(volume.get());
}

}  // namespace tidex
