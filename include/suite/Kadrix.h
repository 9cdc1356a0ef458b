// Kadrix.dll (install root): tells which edition of the suite is installed.
#pragma once

#include <windows.h>

// Export "IsEntVersion": nonzero for the enterprise edition.
using IsEntVersionFn = BOOL(__stdcall*)();
