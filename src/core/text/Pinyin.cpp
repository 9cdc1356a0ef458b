#include "core/text/Pinyin.h"

#include <algorithm>

#include "win/Strings.h"

namespace tidex {
namespace {

// GB2312 orders its level-1 characters by sound and its level-2 characters by radical.
struct SyllableRange {
  uint16_t first;
  uint16_t last;
  const wchar_t* syllable;
};

#include "core/text/PinyinTable.inc"

constexpr uint32_t kFirstLevel2Code = 5601;
constexpr uint32_t kLastLevel2Code = 8794;
static_assert(std::size(kLevel2Syllables) == kLastLevel2Code - kFirstLevel2Code + 1);

constexpr UINT kGb2312CodePage = 936;
constexpr unsigned char kQuweiOffset = 0xA0;  // rows and cells count from the byte above

std::wstring_view FindSyllable(uint32_t code) {
  if (code >= kFirstLevel2Code && code <= kLastLevel2Code) return kLevel2Syllables[code - kFirstLevel2Code];
  const auto range = std::ranges::lower_bound(kLevel1Ranges, code, {}, &SyllableRange::last);
  return range != std::end(kLevel1Ranges) && range->first <= code ? range->syllable : L"";
}

}  // namespace

std::wstring_view QuweiCodeToPinyin(uint32_t code) {
  const std::wstring_view syllable = FindSyllable(code);
  return syllable.empty() ? L"?" : syllable;
}

std::wstring MakePinyinSortKey(std::wstring_view name) {
  // Mends keys that followed the thread's code page: the name is always converted with 936.
  const std::string bytes = win::ToCodePage(name, kGb2312CodePage);
  std::wstring key;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const unsigned char lead = bytes[i];
    const unsigned char trail = bytes[i + 1];  // the terminator behind the last one
    if (lead < 0x80) {
      key += lead;
    } else if (lead > kQuweiOffset && trail > kQuweiOffset) {
      key += L',';
      key += QuweiCodeToPinyin((lead - kQuweiOffset) * 100 + (trail - kQuweiOffset));
      ++i;
    }
  }
  return win::ToLower(key);
}

}  // namespace tidex
