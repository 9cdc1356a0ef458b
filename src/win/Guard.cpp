/*
 * Carries failure codes through C++ exceptions as _com_error and turns a caught exception back
 * into an HRESULT.
 */
#include "win/Guard.h"

#include <comdef.h>

#include <new>

namespace win {

void ThrowHResult(HRESULT result) {
  throw _com_error(result);
}

HRESULT ResultFromCaughtException() noexcept {
  try {
    throw;
  } catch (const _com_error& error) {
    // An error object can hold a success code, which would hide the throw.
    return FAILED(error.Error()) ? error.Error() : E_FAIL;
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_FAIL;
  }
}

}  // namespace win
