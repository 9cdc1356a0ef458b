// The part of a hosted page that is the same for any page: its end, and the operations without behaviour. UI thread.
#pragma once

#include <suite/VistrelUIPage.h>

namespace tidex {

class CVistrelUIPageBase : public IVistrelUIPage {
 public:
  STDMETHODIMP CheckParam(void* parameter) override { return parameter ? S_OK : E_INVALIDARG; }
  STDMETHODIMP_(BOOL) Reserved4() override { return TRUE; }
  STDMETHODIMP_(BOOL) Reserved6() override { return TRUE; }
  STDMETHODIMP_(BOOL) Reserved9() override { return FALSE; }
  STDMETHODIMP_(void) Reserved10() override {}

  STDMETHODIMP_(void*) Destroy(UINT flags) override {
    const auto address = reinterpret_cast<UINT_PTR>(this);
    if (flags & kFreePage) {
      delete this;
    } else {
      this->~CVistrelUIPageBase();
    }
    return reinterpret_cast<void*>(address);
  }

 protected:
  // Its table slots follow those of the interface, so the host never meets them.
  virtual ~CVistrelUIPageBase() = default;
};

}  // namespace tidex
