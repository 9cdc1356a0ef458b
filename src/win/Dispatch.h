// Both sides of IDispatch, without type libraries.
#pragma once

#include <initializer_list>
#include <span>
#include <string>

#include "win/Com.h"

namespace win {

// The base of an object with a dispatch interface. It has no type information and, unless overridden, no names.
template <class Interface>
class CDispatchObject : public CComObject<Interface> {
 public:
  STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }

 protected:
  void* FindInterface(REFIID iid) override {
    return CComObject<Interface>::FindInterface(iid == __uuidof(IDispatch) ? __uuidof(Interface) : iid);
  }
};

// The arguments of a call, in the order in which they are declared. A wrong count or type throws the dispatch error.
class CDispatchArguments {
 public:
  explicit CDispatchArguments(const DISPPARAMS& parameters) : m_reversed(parameters.rgvarg, parameters.cArgs) {}

  size_t Count() const { return m_reversed.size(); }
  // A VARIANT passed by reference counts as the one it refers to.
  const VARIANT& operator[](size_t index) const;
  // Exactly these arguments; VT_VARIANT stands for any type.
  // Mends a page's arguments used unchecked: a wrong count or type throws the matching dispatch error.
  void Expect(std::initializer_list<VARTYPE> types) const;

 private:
  std::span<const VARIANT> m_reversed;
};

// Properties by name. Without the object or the property, or with one of another type, the answer is empty.
ComPtr<IDispatch> GetObjectProperty(IDispatch* object, const wchar_t* name);
std::wstring GetTextProperty(IDispatch* object, const wchar_t* name);
bool PutTextProperty(IDispatch* object, const wchar_t* name, const std::wstring& value);

}  // namespace win
