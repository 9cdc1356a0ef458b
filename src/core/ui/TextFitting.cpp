#include "core/ui/TextFitting.h"

#include <utility>

#include "win/Handles.h"

namespace tidex {
namespace {

bool Fits(HDC dc, const std::wstring& text, int width) {
  SIZE extent{};
  return !GetTextExtentPoint32W(dc, text.data(), text.size(), &extent) || extent.cx <= width;
}

// Mends a text cut between the halves of a surrogate pair, which showed half a character: the pair goes whole.
size_t LastCharacterStart(const std::wstring& text) {
  const size_t last = text.size() - 1;
  return last > 0 && IS_SURROGATE_PAIR(text[last - 1], text[last]) ? last - 1 : last;
}

}  // namespace

std::wstring ShortenTextToWidth(HDC dc, std::wstring text, int width, wchar_t separator) {
  while (!text.empty() && !Fits(dc, text, width)) {
    const size_t cut = separator ? text.rfind(separator) : LastCharacterStart(text);
    if (cut == text.npos) break;
    text.resize(cut);
  }
  return text;
}

std::wstring ShortenTextToWidthWithFont(HFONT font, std::wstring text, int width, wchar_t separator) {
  if (!font) return text;
  const win::UniqueMemoryDc screenLike(CreateCompatibleDC(nullptr));
  const win::ScopedSelection selection(screenLike.get(), font);
  return ShortenTextToWidth(screenLike.get(), std::move(text), width, separator);
}

}  // namespace tidex
