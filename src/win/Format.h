// The one wide formatter: printf formats with their Windows meaning (%s is wide text, %I64d a 64-bit number).
// Many formats come from the theme, so each argument is read by its own type, never by what the format claims: size
// prefixes are ignored, a text is written as text whatever the conversion, and a conversion without an argument stays
// as it is written.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace win {

struct FormatArgument {
  struct Integer {
    uint64_t bits;  // sign-extended
    bool wide;      // the argument had 64 bits
    bool isSigned;
  };

  template <std::integral T>
  FormatArgument(T number) : value(Integer{static_cast<uint64_t>(number), sizeof(T) == 8, std::is_signed_v<T>}) {}
  template <class T>
  FormatArgument(T constant) requires std::is_enum_v<T>
      : FormatArgument(static_cast<std::underlying_type_t<T>>(constant)) {}
  FormatArgument(double number) : value(number) {}
  FormatArgument(const wchar_t* text) : value(std::wstring_view(text ? text : L"")) {}
  FormatArgument(std::wstring_view text) : value(text) {}
  FormatArgument(const std::wstring& text) : value(std::wstring_view(text)) {}

  std::variant<Integer, double, std::wstring_view> value;
};

std::wstring FormatList(std::wstring_view format, std::initializer_list<FormatArgument> arguments);

template <class... Arguments>
std::wstring Format(std::wstring_view format, const Arguments&... arguments) {
  return FormatList(format, {FormatArgument(arguments)...});
}

}  // namespace win
