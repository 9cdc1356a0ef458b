// What the suite's other processes have shared about its account. UI thread.
#pragma once

#include <optional>
#include <string>

namespace tidex {

// The name under which the suite logs in and shares its values.
inline constexpr wchar_t kLoginProduct[] = L"safe";

// Nothing when the value, or the module that keeps it, is missing.
std::optional<int> GetShareAccountType();
std::optional<std::wstring> GetShareRealEmail();

}  // namespace tidex
