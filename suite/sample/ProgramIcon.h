// An icon for a made-up program: a rounded tile with a white mark, both chosen by the program's id.
#pragma once

#include <string>

namespace sample {

// The bytes of an .ico file.
std::string DrawProgramIcon(const std::wstring& programId);

}  // namespace sample
