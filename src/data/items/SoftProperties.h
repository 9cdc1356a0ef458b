// Typed readers of the software engine's program objects. A null program, or one without the property, answers the
// default. Any thread.
#pragma once

#include <suite/Wareprobe.h>
#include <tidex/Item.h>

#include <cstdint>
#include <string>

namespace tidex {

// The program behind a software item, lent for as long as the item lives; null for any other item.
ISoftProgram* GetItemSoftObject(IItem* item);

bool ReadSoftBool(ISoftProgram* program, SoftProperty id, bool fallback = false);
int ReadSoftInt(ISoftProgram* program, SoftProperty id);
int64_t ReadSoftInt64(ISoftProgram* program, SoftProperty id);
std::wstring ReadSoftText(ISoftProgram* program, SoftProperty id, const wchar_t* fallback = L"");

inline bool GetSoftPropertyBool7(ISoftProgram* program) {
  return ReadSoftBool(program, SoftProperty::Bundled);
}
inline std::wstring GetSoftPropertyText3(ISoftProgram* program) {
  return ReadSoftText(program, SoftProperty::KindName);
}
inline std::wstring GetSoftPropertyText18(ISoftProgram* program) {
  return ReadSoftText(program, SoftProperty::Description);
}
inline std::wstring GetSoftPropertyText20(ISoftProgram* program) {
  return ReadSoftText(program, SoftProperty::BundleSource);
}
inline int GetSoftPropertyInt30(ISoftProgram* program) {
  return ReadSoftInt(program, SoftProperty::BundleTime);
}

}  // namespace tidex
