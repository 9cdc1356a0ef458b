#include "kit/QuarantFactory.h"

#include "win/Com.h"

namespace kit {
namespace {

class CQuarantFactory final : public win::CComObject<IUnknown> {};

}  // namespace

HRESULT CreateQuarantFactory(REFIID iid, void** object) {
  if (!object) return E_POINTER;
  const ComPtr<IUnknown> factory = win::MakeCom<CQuarantFactory>();
  return factory->QueryInterface(iid, object);
}

}  // namespace kit
