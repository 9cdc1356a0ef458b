// Writes an icon as an .ico file. Any thread.
#pragma once

#include <windows.h>

#include <string>

namespace tidex {

// One 32-bit image. Writes nothing when the file would exceed 8192 bytes (45 x 45 pixels and up).
bool SaveIconToFile(HICON icon, const std::wstring& path);

}  // namespace tidex
