// Answers through the out parameters of COM operations.
#pragma once

#include <string_view>
#include <type_traits>

#include "win/Com.h"

namespace vistrel {

template <class T>
HRESULT Answer(T* out, const std::type_identity_t<T>& value) {
  if (!out) return E_POINTER;
  *out = value;
  return S_OK;
}

// With a reference; S_FALSE for no object.
template <class Interface>
HRESULT AnswerObject(Interface** out, std::type_identity_t<Interface>* object) {
  if (!out) return E_POINTER;
  *out = object;
  if (object) object->AddRef();
  return object ? S_OK : S_FALSE;
}

inline HRESULT AnswerText(BSTR* out, std::wstring_view text) {
  if (!out) return E_POINTER;
  *out = SysAllocStringLen(text.data(), text.size());
  return *out ? S_OK : E_OUTOFMEMORY;
}

inline HRESULT AnswerTest(bool holds) {
  return holds ? S_OK : S_FALSE;
}

}  // namespace vistrel
