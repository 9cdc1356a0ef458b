// The theme's typeface in one size and weight, with the widths of the characters measured so far. UI thread.
#pragma once

#include <windows.h>

#include <compare>
#include <string>
#include <unordered_map>

#include "win/Handles.h"

namespace vistrel {

struct FontChoice {
  auto operator<=>(const FontChoice&) const = default;

  int size = 13;  // pixels at 100%
  bool bold = false;
  bool underline = false;
};

class CFont {
 public:
  // Fonts are made once and never freed.
  static const CFont& Get(const FontChoice& choice);
  // Chooses the first installed face of a comma-separated list, for the fonts made from now on.
  static void ChooseFace(std::wstring_view faces);

  explicit CFont(const FontChoice& choice);

  HFONT Handle() const { return m_font.get(); }
  int Ascent() const { return m_metrics.tmAscent; }
  int Height() const { return m_metrics.tmHeight; }
  // From one line of a paragraph to the next.
  int LinePitch() const { return m_pitch; }
  int Advance(wchar_t character) const;

 private:
  win::UniqueFont m_font;
  win::UniqueMemoryDc m_dc;
  TEXTMETRICW m_metrics{};
  int m_pitch;
  mutable std::unordered_map<wchar_t, int> m_advances;
};

}  // namespace vistrel
