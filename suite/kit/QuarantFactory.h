// The factory that a module of the suite registers with the quarantine, for the export
// "CreateQuarantObjectFactory". The quarantine only holds it while the registration lasts.
#pragma once

#include <windows.h>

namespace kit {

HRESULT CreateQuarantFactory(REFIID iid, void** object);

}  // namespace kit
