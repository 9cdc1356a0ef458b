// Measures and draws a text with inline markup. UI thread.
#pragma once

#include <windows.h>

#include <span>
#include <string_view>
#include <vector>

#include "vistrel/draw/Canvas.h"
#include "vistrel/draw/Font.h"

namespace vistrel {

struct TextLook {
  FontChoice font;
  Color color = kBlack;
};

class CTextLayout {
 public:
  CTextLayout(std::wstring_view markup, const TextLook& look);

  // On one line.
  SIZE Extent() const;
  int WrappedHeight(int width) const;
  // `format` holds the engine's format bits.
  void Draw(CCanvas& canvas, const RECT& rect, DWORD format, bool alignTop) const;

 private:
  struct Glyph {
    wchar_t character;
    const CFont* font;
    Color color;
    int advance;
  };
  using Glyphs = std::span<const Glyph>;

  static int WidthOf(Glyphs glyphs);
  static std::vector<Glyph> Shortened(Glyphs glyphs, int width, bool inMiddle);
  static Glyphs TakeLine(Glyphs& rest, int width);
  std::vector<Glyphs> Wrap(int width, size_t maxLines) const;
  static void DrawLine(CCanvas& canvas, Glyphs glyphs, POINT baseline);

  std::vector<Glyph> m_glyphs;
  const CFont* m_tallest;
};

}  // namespace vistrel
