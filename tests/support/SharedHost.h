// The stand-in host's main window, for tests.
#pragma once

#include "host/window/HostWindow.h"

namespace tidex::test {

// Opened on first use and kept for the whole test program, because the library never looks for a second main window.
host::CHostWindow& SharedHost();

}  // namespace tidex::test
