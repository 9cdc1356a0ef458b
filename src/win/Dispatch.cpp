#include "win/Dispatch.h"

#include "win/Guard.h"

namespace win {
namespace {

bool InvokeByName(IDispatch* object, const wchar_t* name, WORD kind, DISPPARAMS parameters, VARIANT* result) {
  LPOLESTR names = const_cast<LPOLESTR>(name);
  DISPID id = DISPID_UNKNOWN;
  return object && SUCCEEDED(object->GetIDsOfNames(IID_NULL, &names, 1, LOCALE_USER_DEFAULT, &id)) &&
         SUCCEEDED(object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, kind, &parameters, result, nullptr, nullptr));
}

}  // namespace

const VARIANT& CDispatchArguments::operator[](size_t index) const {
  if (index >= Count()) ThrowHResult(DISP_E_BADPARAMCOUNT);
  const VARIANT& value = m_reversed[Count() - 1 - index];
  return V_VT(&value) == (VT_BYREF | VT_VARIANT) && V_VARIANTREF(&value) ? *V_VARIANTREF(&value) : value;
}

void CDispatchArguments::Expect(std::initializer_list<VARTYPE> types) const {
  if (types.size() != Count()) ThrowHResult(DISP_E_BADPARAMCOUNT);
  size_t index = 0;
  for (const VARTYPE type : types) {
    const VARIANT& value = (*this)[index++];
    if (type != VT_VARIANT && (V_VT(&value) != type || (V_ISBYREF(&value) && !V_BYREF(&value)))) {
      ThrowHResult(DISP_E_TYPEMISMATCH);
    }
  }
}

ComPtr<IDispatch> GetObjectProperty(IDispatch* object, const wchar_t* name) {
  _variant_t value;
  InvokeByName(object, name, DISPATCH_PROPERTYGET, {}, &value);
  return value.vt == VT_DISPATCH ? value.pdispVal : nullptr;
}

std::wstring GetTextProperty(IDispatch* object, const wchar_t* name) {
  _variant_t value;
  InvokeByName(object, name, DISPATCH_PROPERTYGET, {}, &value);
  return FromBstr(value.vt == VT_BSTR ? value.bstrVal : nullptr);
}

bool PutTextProperty(IDispatch* object, const wchar_t* name, const std::wstring& value) {
  _variant_t argument(value.c_str());
  DISPID put = DISPID_PROPERTYPUT;
  return InvokeByName(object, name, DISPATCH_PROPERTYPUT, {&argument, &put, 1, 1}, nullptr);
}

}  // namespace win
