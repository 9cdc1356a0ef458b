#include "data/items/SoftProperties.h"

#include "win/Com.h"

namespace tidex {
namespace {

VARIANT ZeroedVariant(VARTYPE type) {
  VARIANT value{};
  value.vt = type;
  return value;
}

VARIANT Ask(ISoftProgram* program, SoftProperty id, VARIANT value) {
  if (program) program->GetProperty(id, &value);
  return value;
}

}  // namespace

ISoftProgram* GetItemSoftObject(IItem* item) {
  VARIANT value = ZeroedVariant(VT_INT);
  if (!item || FAILED(item->GetProperty(ItemProperty::SoftObject, &value))) return nullptr;
  return static_cast<ISoftProgram*>(value.byref);
}

bool ReadSoftBool(ISoftProgram* program, SoftProperty id, bool fallback) {
  VARIANT value = ZeroedVariant(VT_BOOL);
  value.boolVal = fallback;
  return Ask(program, id, value).boolVal != 0;
}

int ReadSoftInt(ISoftProgram* program, SoftProperty id) {
  return Ask(program, id, ZeroedVariant(VT_INT)).intVal;
}

int64_t ReadSoftInt64(ISoftProgram* program, SoftProperty id) {
  return Ask(program, id, ZeroedVariant(VT_I8)).llVal;
}

std::wstring ReadSoftText(ISoftProgram* program, SoftProperty id, const wchar_t* fallback) {
  const BSTR text = Ask(program, id, ZeroedVariant(VT_BSTR)).bstrVal;
  return text ? win::TakeBstr(text) : fallback;
}

}  // namespace tidex
