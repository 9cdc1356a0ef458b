// Measures and draws a text with inline markup. UI thread.
#pragma once

#include <windows.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "vistrel/draw/Canvas.h"
#include "vistrel/draw/Font.h"

namespace vistrel {

struct TextLook {
  bool operator==(const TextLook&) const = default;

  FontChoice font;
  Color color = kBlack;
};

class CTextLayout {
 public:
  CTextLayout(std::wstring_view markup, const TextLook& look);

  bool IsFor(std::wstring_view markup, const TextLook& look) const { return markup == m_markup && look == m_look; }

  // On one line.
  SIZE Extent() const;
  int WrappedHeight(int width) const;
  // `format` holds the engine's format bits. The lines are kept for the next draw of the same size and format.
  void Draw(CCanvas& canvas, const RECT& rect, DWORD format, bool alignTop) const;

 private:
  struct Glyph {
    wchar_t character;
    const CFont* font;
    Color color;
    int advance;
  };
  using Glyphs = std::span<const Glyph>;
  struct ShownLine {
    std::vector<Glyph> glyphs;
    POINT baseline;  // from the rectangle's top left corner
  };

  static int WidthOf(Glyphs glyphs);
  static std::vector<Glyph> Shortened(Glyphs glyphs, int width, bool inMiddle);
  static Glyphs TakeLine(Glyphs& rest, int width);
  std::vector<Glyphs> Wrap(int width, size_t maxLines) const;
  static void DrawLine(CCanvas& canvas, Glyphs glyphs, POINT baseline);
  std::vector<ShownLine> Arrange(SIZE size, DWORD format, bool alignTop) const;

  std::wstring m_markup;
  TextLook m_look;
  std::vector<Glyph> m_glyphs;
  const CFont* m_tallest;
  mutable std::vector<ShownLine> m_shown;
  mutable std::optional<std::tuple<LONG, LONG, DWORD, bool>> m_shownFor;
};

}  // namespace vistrel
