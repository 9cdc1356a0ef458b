// Where an installed program lies. UI thread.
#pragma once

#include <tidex/Item.h>

#include <string>
#include <string_view>

namespace tidex {

// The path behind a location as the software engine gives it, which may be quoted or a whole command line.
std::wstring ProgramLocationToPath(std::wstring_view location);

// Shows the program in Explorer. False for an item that is no program.
bool OpenProgramFolder(IItem* item);

}  // namespace tidex
