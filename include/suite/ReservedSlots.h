// Padding for the operation tables of sibling modules: the slots that this library never calls.
#pragma once

#include <windows.h>

#include <type_traits>

namespace suite {

// Extends the table of `Base` by the slots `First` to `Last`, so that the next operation gets `Last + 1`.
template <class Base, int First, int Last>
struct ReservedSlots : ReservedSlots<Base, First, Last - 1> {
  using ReservedSlots<Base, First, Last - 1>::Reserved;
  virtual HRESULT STDMETHODCALLTYPE Reserved(std::integral_constant<int, Last>*) { return E_NOTIMPL; }
};

template <class Base, int First>
struct ReservedSlots<Base, First, First> : Base {
  virtual HRESULT STDMETHODCALLTYPE Reserved(std::integral_constant<int, First>*) { return E_NOTIMPL; }
};

// The base of a table that does not begin with the operations of IUnknown.
struct NoSlots {};

}  // namespace suite

// One unused slot between two operations of an interface.
#define SUITE_RESERVED_SLOT(index)                      \
  virtual HRESULT STDMETHODCALLTYPE Reserved##index() { \
    return E_NOTIMPL;                                   \
  }
