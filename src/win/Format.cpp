/*
 * Expands a format from front to back: FormatList copies plain text, has TakeConversion parse what
 * follows a percent sign, and lets std::visit pick the Convert overload for the type that the
 * argument holds. Numbers end in Print, which hands a rebuilt format to _snwprintf; texts are cut
 * and padded here.
 */
#include "win/Format.h"

#include <algorithm>
#include <cwchar>
#include <optional>

namespace win {
namespace {

constexpr int kMaxWidth = 400;

// One "%[flags][width][.precision][size]type" of a format.
struct Conversion {
  std::wstring flags;
  int width = 0;
  int precision = -1;
  wchar_t type = 0;
};

bool IsOneOf(wchar_t character, std::wstring_view set) {
  return set.find(character) != set.npos;
}

int TakeNumber(std::wstring_view& text) {
  int number = 0;
  for (; !text.empty() && text[0] >= L'0' && text[0] <= L'9'; text.remove_prefix(1)) {
    // Capped at each digit, so a long run cannot overflow: 9999 goes 9, 99, 400, 400.
    number = std::min(number * 10 + (text[0] - L'0'), kMaxWidth);
  }
  return number;
}

// Takes a conversion from the text behind a percent sign; leaves the text alone when there is none.
std::optional<Conversion> TakeConversion(std::wstring_view& format) {
  // Parsing moves a copy of the view; `format` advances only on success, so a failed parse leaves
  // its text to be written as it stands.
  std::wstring_view text = format;
  Conversion conversion;
  for (; !text.empty() && IsOneOf(text[0], L"-+ #0"); text.remove_prefix(1)) conversion.flags += text[0];
  conversion.width = TakeNumber(text);
  if (text.starts_with(L'.')) {
    text.remove_prefix(1);
    conversion.precision = TakeNumber(text);
  }
  if (text.starts_with(L"I64") || text.starts_with(L"I32")) text.remove_prefix(3);
  while (!text.empty() && IsOneOf(text[0], L"hlw")) text.remove_prefix(1);
  if (text.empty() || !IsOneOf(text[0], L"cdiuoxXeEfgGsS")) return std::nullopt;
  conversion.type = text[0];
  format = text.substr(1);
  return conversion;
}

template <class Number>
std::wstring Print(const Conversion& conversion, const std::wstring& type, Number number) {
  // Wide enough at the cap: 1e308 as %.400f takes 309 digits, a point and 400 decimals, 710
  // characters of the 800.
  wchar_t buffer[2 * kMaxWidth];
  // Any size prefix in `type` has to match `Number`, since _snwprintf reads the argument by it.
  const std::wstring format = L"%" + conversion.flags + L"*.*" + type;
  const int length =
      _snwprintf(buffer, std::size(buffer), format.c_str(), conversion.width, conversion.precision, number);
  return std::wstring(buffer, std::max(length, 0));
}

std::wstring Convert(const Conversion& conversion, std::wstring_view text) {
  // A precision of -1 becomes the largest size_t, which keeps the whole text.
  std::wstring result(text.substr(0, static_cast<size_t>(conversion.precision)));
  // The subtraction wraps when the text is longer than the width; as an int it is negative again,
  // so the padding is 0.
  const size_t padding = std::max<int>(conversion.width - result.size(), 0);
  return result.insert(IsOneOf(L'-', conversion.flags) ? result.size() : 0, padding, L' ');
}

std::wstring Convert(const Conversion& conversion, double number) {
  return Print(conversion, {IsOneOf(conversion.type, L"eEfgG") ? conversion.type : L'g'}, number);
}

std::wstring Convert(const Conversion& conversion, FormatArgument::Integer number) {
  if (conversion.type == L'c') return Convert(conversion, std::wstring(1, static_cast<wchar_t>(number.bits)));
  if (IsOneOf(conversion.type, L"eEfgG")) {
    return Convert(conversion, static_cast<double>(static_cast<int64_t>(number.bits)));
  }
  const wchar_t type = IsOneOf(conversion.type, L"sS") ? (number.isSigned ? L'd' : L'u') : conversion.type;
  // The argument's own size decides: a 32-bit -1 under %x prints ffffffff, not sixteen digits.
  if (number.wide) return Print(conversion, std::wstring(L"I64") + type, number.bits);
  return Print(conversion, {type}, static_cast<uint32_t>(number.bits));
}

}  // namespace

std::wstring FormatList(std::wstring_view format, std::initializer_list<FormatArgument> arguments) {
  std::wstring result;
  auto argument = arguments.begin();
  for (size_t percent; (percent = format.find(L'%')) != format.npos;) {
    result += format.substr(0, percent);
    format.remove_prefix(percent + 1);
    if (format.starts_with(L'%')) {
      format.remove_prefix(1);
    } else if (const auto conversion = argument != arguments.end() ? TakeConversion(format) : std::nullopt) {
      // An argument is used up only by a conversion that was taken: "%d of %d" with just 3 gives
      // "3 of %d".
      result += std::visit([&](auto value) { return Convert(*conversion, value); }, argument++->value);
      continue;
    }
    result += L'%';
  }
  return result += format;
}

}  // namespace win
