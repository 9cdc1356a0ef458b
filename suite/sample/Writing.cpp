#include "sample/Writing.h"

#include <windows.h>

#include <winioctl.h>

#include <stdexcept>

#include "win/Handles.h"

namespace sample {

void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("cannot write the sample");
}

void CreateFileOfSize(const std::wstring& path, int64_t size) {
  constexpr int64_t kSparseFrom = 1 << 20;
  const win::UniqueHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  Require(static_cast<bool>(file));
  DWORD returned = 0;
  if (size >= kSparseFrom) DeviceIoControl(file.get(), FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &returned, nullptr);
  FILE_END_OF_FILE_INFO end{.EndOfFile = {.QuadPart = size}};
  Require(SetFileInformationByHandle(file.get(), FileEndOfFileInfo, &end, sizeof(end)));
}

}  // namespace sample
