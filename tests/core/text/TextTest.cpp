#include <gmock/gmock.h>

#include "core/text/Pinyin.h"
#include "core/text/SizeText.h"
#include "core/text/TextEditing.h"
#include "core/text/UrlEncoding.h"

namespace tidex::test {
namespace {

using testing::ElementsAre;

TEST(SizeText, PicksUnitAndDecimals) {
  const struct {
    int64_t bytes;
    const wchar_t* plain;
    const wchar_t* banner;
  } cases[] = {
      {0, L"0KB", L"0.0KB"},
      {1, L"0.1KB", L"0.1KB"},
      {103, L"0.1KB", L"0.1KB"},
      {1000, L"1KB", L"1.0KB"},
      {1536, L"1.5KB", L"1.5KB"},
      {1048575, L"1024KB", L"1024.0KB"},
      {1048576, L"1MB", L"1024.0KB"},
      {1048577, L"1MB", L"1.0MB"},
      {1LL << 30, L"1GB", L"1.0GB"},
      {10LL << 40, L"10TB", L"10.0TB"},
      {1LL << 50, L"1024TB", L"1.0PB"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatSizeText(c.bytes), c.plain);
    EXPECT_EQ(FormatSizeTextPB(c.bytes), c.banner);
  }
  EXPECT_EQ(FormatCountText(10000), L"10000");
  EXPECT_EQ(FormatCountText(12345), L"1.23万");
  EXPECT_EQ(FormatCountText(-20000), L"-20000");
}

TEST(UrlEncoding, EncodesEveryByteAndDecodesLeniently) {
  EXPECT_EQ(UrlEncodeText(L"a\n中"), L"%61%0a%e4%b8%ad");
  const std::pair<const char*, const char*> cases[] = {
      {"%41%e4%E4+", "A\xE4\xE4+"}, {"%ZZ", "%zZ"}, {"%AZ%41", "%azA"}, {"%%41", "%%41"}, {"x%4", "x"}, {"x%", "x"}};
  for (const auto& [text, decoded] : cases) EXPECT_EQ(UrlDecodeA(text), decoded);
}

TEST(TextEditing, SplitsWithoutEmptyOrExtraTokens) {
  EXPECT_THAT(SplitText(L";a,,b c;;", L";,"), ElementsAre(L"a", L"b c"));
  EXPECT_THAT(SplitText(L"whole", L";"), ElementsAre(L"whole"));
  EXPECT_THAT(SplitText(L";;", L";"), ElementsAre());
}

// Pins a mend: the search goes on behind the inserted text, and an empty pattern changes nothing.
TEST(TextEditing, ReplacesEachMatchOnce) {
  EXPECT_EQ(ReplaceNoCase(L"Xab-AB-a", L"aB", L"[abab]"), L"X[abab]-[abab]-a");
  EXPECT_EQ(ReplaceNoCase(L"text", L"", L"x"), L"text");
}

// Pins a mend: names are converted with code page 936, whatever the thread's.
TEST(Pinyin, MakesSortKeysWhateverTheThreadsCodePage) {
  const LCID locale = GetThreadLocale();
  SetThreadLocale(MAKELCID(MAKELANGID(LANG_RUSSIAN, SUBLANG_DEFAULT), SORT_DEFAULT));
  EXPECT_EQ(MakePinyinSortKey(L"中文ABC"), L",zhong,wenabc");
  EXPECT_EQ(MakePinyinSortKey(L"丌"), L",?");
  EXPECT_EQ(MakePinyinSortKey(L"！绿兀"), L",?,lü,wu");
  EXPECT_EQ(MakePinyinSortKey(L"丂"), L"@");  // 81 40: beyond GB2312, so only the second byte counts
  EXPECT_EQ(MakePinyinSortKey(L""), L"");
  SetThreadLocale(locale);
}

TEST(Pinyin, HasASyllableForEveryCharacter) {
  const std::pair<uint32_t, const wchar_t*> cases[] = {{1600, L"?"},   {1601, L"A"}, {1603, L"AI"},  {1802, L"BING"},
                                                       {5589, L"ZUO"}, {5590, L"?"}, {5601, L"CHU"}, {5605, L"NIAN"},
                                                       {8794, L"ZHA"}, {8795, L"?"}};
  for (const auto& [code, syllable] : cases) EXPECT_EQ(QuweiCodeToPinyin(code), syllable) << code;

  std::vector<uint32_t> withoutSyllable;
  for (uint32_t code = 1601; code <= 8794; ++code) {
    const bool isCharacter = code % 100 >= 1 && code % 100 <= 94 && (code < 5590 || code > 5594);
    if (isCharacter && QuweiCodeToPinyin(code) == L"?") withoutSyllable.push_back(code);
  }
  EXPECT_THAT(withoutSyllable, ElementsAre(5602));
}

}  // namespace
}  // namespace tidex::test
