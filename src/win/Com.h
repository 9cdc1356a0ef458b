// COM pointers and the base of our own COM objects. Reference counts may change on any thread.
#pragma once

#include <windows.h>
#include <comdef.h>
#include <ole2.h>
#include <wrl/client.h>

#include <atomic>
#include <string>
#include <tuple>
#include <utility>

using Microsoft::WRL::ComPtr;

namespace Microsoft::WRL {

// MinGW's ComPtr has no comparison; without these, two pointers would be compared as truth values.
template <class T, class U>
bool operator==(const ComPtr<T>& a, const ComPtr<U>& b) {
  return a.Get() == b.Get();
}
template <class T, class U>
bool operator==(const ComPtr<T>& a, U* b) {
  return a.Get() == b;
}

}  // namespace Microsoft::WRL

namespace win {

// Implements IUnknown for the given interfaces. The count starts at 0: the first ComPtr owns the object.
template <class... Interfaces>
class CComObject : public Interfaces... {
 public:
  CComObject(const CComObject&) = delete;
  CComObject& operator=(const CComObject&) = delete;

  STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    *object = FindInterface(iid);
    if (!*object) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }

  STDMETHODIMP_(ULONG) AddRef() override { return ++m_references; }

  // Out of line, so that the compiler does not mistake a caller's later use of the object for a use after free.
  [[gnu::noinline]] STDMETHODIMP_(ULONG) Release() override {
    const ULONG left = --m_references;
    if (left == 0) delete this;
    return left;
  }

 protected:
  CComObject() = default;
  virtual ~CComObject() = default;

  // The interface for the id, without a reference, or null. Override to answer further ids, such as those of bases.
  virtual void* FindInterface(REFIID iid) {
    using First = std::tuple_element_t<0, std::tuple<Interfaces...>>;
    if (iid == __uuidof(IUnknown)) return static_cast<IUnknown*>(static_cast<First*>(this));
    void* found = nullptr;
    static_cast<void>(((iid == __uuidof(Interfaces) && (found = static_cast<Interfaces*>(this))) || ...));
    return found;
  }

 private:
  std::atomic<ULONG> m_references = 0;
};

template <class T, class... Args>
ComPtr<T> MakeCom(Args&&... args) {
  return ComPtr<T>(new T(std::forward<Args>(args)...));
}

// The object's interface T; null for a null object or one that lacks it.
template <class T>
ComPtr<T> QueryAs(IUnknown* object) {
  ComPtr<T> result;
  if (object) object->QueryInterface(__uuidof(T), reinterpret_cast<void**>(result.GetAddressOf()));
  return result;
}

// Takes over a reference that the caller owns.
template <class T>
ComPtr<T> AdoptCom(T* object) {
  ComPtr<T> result;
  *result.GetAddressOf() = object;
  return result;
}

// The text of a BSTR, which may be null.
inline std::wstring FromBstr(BSTR text) {
  return text ? std::wstring(text, SysStringLen(text)) : std::wstring();
}

// As FromBstr, and frees the BSTR.
inline std::wstring TakeBstr(BSTR text) {
  const _bstr_t owner(text, false);
  return FromBstr(text);
}

// Keeps COM initialised on the current thread, as a single-threaded apartment.
class CComApartment {
 public:
  CComApartment() : m_entered(SUCCEEDED(CoInitialize(nullptr))) {}
  ~CComApartment() {
    if (m_entered) CoUninitialize();
  }
  CComApartment(const CComApartment&) = delete;
  CComApartment& operator=(const CComApartment&) = delete;

 private:
  bool m_entered;
};

}  // namespace win
