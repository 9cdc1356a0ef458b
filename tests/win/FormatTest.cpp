/*
 * Checks that formatting keeps the Windows meaning of each specifier and copes with arguments that
 * do not match it.
 */
#include "win/Format.h"

#include <gtest/gtest.h>

namespace win {
namespace {

TEST(Format, KeepsTheWindowsMeanings) {
  EXPECT_EQ(Format(L"<ID=%s,Size=%I64d>", std::wstring(L"中"), int64_t{5'000'000'000}), L"<ID=中,Size=5000000000>");
  EXPECT_EQ(Format(L"%3.1fKB|%04d|%%%02x|%-3s|%c", 1.26, 7, 10, L"a", L'z'), L"1.3KB|0007|%0a|a  |z");
  // The specifier decides the sign: 0xFFFFFFFF prints as -1 under %d, and -1 as 4294967295 under
  // %u.
  EXPECT_EQ(Format(L"%d %u %x %f", 0xFFFFFFFFu, -1, -2, 0.5), L"-1 4294967295 fffffffe 0.500000");
  EXPECT_EQ(Format(L"%s.", std::wstring(100'000, L'x')).size(), 100'001u);
}

TEST(Format, SurvivesAFormatThatDoesNotFitItsArguments) {
  // 1 << 40 would print as 0 if %d cut it to 32 bits.
  EXPECT_EQ(Format(L"%d|%I64d|%s|%d", int64_t{1} << 40, -3, 12, L"text"), L"1099511627776|-3|12|text");
  EXPECT_EQ(Format(L"%s and %s, %n 100%", L"one"), L"one and %s, %n 100%");
  EXPECT_EQ(Format(L"[%s]", static_cast<const wchar_t*>(nullptr)), L"[]");
}

}  // namespace
}  // namespace win
