#include "core/text/SizeText.h"

#include "core/text/TextEditing.h"
#include "win/Format.h"

namespace tidex {
namespace {

enum class Unit { KB, MB, GB, TB, PB };
constexpr const wchar_t* kUnitNames[] = {L"KB", L"MB", L"GB", L"TB", L"PB"};

constexpr int64_t BytesPer(int unit) {
  return int64_t{1024} << (10 * unit);
}

std::wstring FormatWithOneDecimal(int64_t bytes, Unit largest) {
  constexpr int64_t kTenthOfKb = 102;
  if (bytes <= 0) return L"0.0KB";
  if (bytes <= kTenthOfKb) return L"0.1KB";  // something is never shown as nothing
  int unit = static_cast<int>(largest);
  while (unit > 0 && bytes < BytesPer(unit)) --unit;
  return win::Format(L"%3.1f%s", static_cast<double>(bytes) / BytesPer(unit), kUnitNames[unit]);
}

}  // namespace

std::wstring FormatSizeText(int64_t bytes) {
  return ReplaceNoCase(FormatWithOneDecimal(bytes, Unit::TB), L".0", L"");
}

std::wstring FormatSizeTextPB(int64_t bytes) {
  return FormatWithOneDecimal(bytes, bytes <= BytesPer(static_cast<int>(Unit::MB)) ? Unit::KB : Unit::PB);
}

std::wstring FormatCountText(int64_t count) {
  constexpr int64_t kWan = 10000;
  return count <= kWan ? win::Format(L"%I64d", count) : win::Format(L"%.2f万", static_cast<double>(count) / kWan);
}

}  // namespace tidex
