// The stand-in Trawlkit\Vaultnib.dll: it only offers the quarantine its factory.
#include "kit/QuarantFactory.h"

extern "C" HRESULT __stdcall CreateQuarantObjectFactory(REFIID iid, void** object) {
  return kit::CreateQuarantFactory(iid, object);
}
