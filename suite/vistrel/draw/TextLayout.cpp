#include "vistrel/draw/TextLayout.h"

#include <suite/VistrelTypes.h>

#include <algorithm>
#include <ranges>

#include "vistrel/draw/Palette.h"
#include "win/Geometry.h"
#include "win/Strings.h"

namespace vistrel {
namespace {

constexpr std::wstring_view kTagStart = L"[.]";
constexpr std::wstring_view kTagEnd = L"[/.]";
constexpr wchar_t kEllipsis = L'…';
constexpr std::wstring_view kNeverFirstInLine = L"，。、；：！？）”";
constexpr int kPointsPerInch = 72;
constexpr int kLargestFontSize = 96;
constexpr int kOverhang = 2;

void ApplySetting(std::wstring_view setting, const TextLook& base, TextLook& look) {
  const size_t equals = setting.find(L'=');
  const std::wstring_view key = win::Trim(setting.substr(0, equals));
  const std::wstring_view value = equals == setting.npos ? L"" : win::Trim(setting.substr(equals + 1));
  if (key == L"reset") look = base;
  if (key == L"color") look.color = ParseColor(value).value_or(look.color);
  if (key == L"fsize") look.font.size = win::ToInt(value);
  if (key == L"size") look.font.size = MulDiv(win::ToInt(value), USER_DEFAULT_SCREEN_DPI, kPointsPerInch);
  if (key == L"bold") look.font.bold = value == L"true";
  if (key == L"underline") look.font.underline = value == L"true";
  look.font.size = std::clamp(look.font.size, 1, kLargestFontSize);
}

bool MayBreakBetween(wchar_t before, wchar_t after) {
  constexpr wchar_t kFirstIdeographic = 0x2E80;
  if (IS_LOW_SURROGATE(after) || kNeverFirstInLine.find(after) != std::wstring_view::npos) return false;
  return before == L' ' || before == L'\\' || before >= kFirstIdeographic || after >= kFirstIdeographic;
}

LONG AlignedLeft(const RECT& rect, int width, DWORD format) {
  if (format & kFormatCenter) return rect.left + (win::Width(rect) - width) / 2;
  return format & kFormatRight ? rect.right - width : rect.left;
}

}  // namespace

CTextLayout::CTextLayout(std::wstring_view markup, const TextLook& base)
    : m_markup(markup), m_look(base), m_tallest(&CFont::Get(base.font)) {
  TextLook look = base;
  const CFont* font = m_tallest;
  m_glyphs.reserve(markup.size());
  while (!markup.empty()) {
    if (const size_t end = markup.starts_with(kTagStart) ? markup.find(kTagEnd) : markup.npos; end != markup.npos) {
      for (const auto setting : std::views::split(markup.substr(0, end).substr(kTagStart.size()), L';')) {
        ApplySetting({setting.begin(), setting.end()}, base, look);
      }
      font = &CFont::Get(look.font);
      markup.remove_prefix(end + kTagEnd.size());
      continue;
    }
    const wchar_t character = markup.front();
    markup.remove_prefix(1);
    if (character == L'\r') continue;
    if (font->Height() > m_tallest->Height()) m_tallest = font;
    m_glyphs.push_back({character, font, look.color, font->Advance(std::max(character, L' '))});
  }
}

int CTextLayout::WidthOf(Glyphs glyphs) {
  int width = 0;
  for (const Glyph& glyph : glyphs) width += glyph.advance;
  return width;
}

SIZE CTextLayout::Extent() const {
  return {WidthOf(m_glyphs), m_tallest->Height()};
}

int CTextLayout::WrappedHeight(int width) const {
  return static_cast<int>(Wrap(width, SIZE_MAX).size()) * m_tallest->LinePitch();
}

std::vector<CTextLayout::Glyph> CTextLayout::Shortened(Glyphs glyphs, int width, bool inMiddle) {
  if (glyphs.empty() || WidthOf(glyphs) <= width) return {glyphs.begin(), glyphs.end()};
  Glyph ellipsis = glyphs.back();
  ellipsis.character = kEllipsis;
  ellipsis.advance = ellipsis.font->Advance(kEllipsis);
  int room = width - ellipsis.advance;

  auto tail = glyphs.end();
  if (inMiddle) {
    for (const int half = room / 2; tail != glyphs.begin() && room - tail[-1].advance >= half;) {
      room -= (--tail)->advance;
    }
    if (tail != glyphs.end() && IS_LOW_SURROGATE(tail->character)) ++tail;
  }
  std::vector<Glyph> result;
  for (auto head = glyphs.begin(); head != tail && head->advance <= room; ++head) {
    room -= head->advance;
    result.push_back(*head);
  }
  result.push_back(ellipsis);
  result.insert(result.end(), tail, glyphs.end());
  return result;
}

CTextLayout::Glyphs CTextLayout::TakeLine(Glyphs& rest, int width) {
  size_t end = 0;
  size_t lastBreak = 0;
  for (int used = 0; end < rest.size() && rest[end].character != L'\n'; ++end) {
    if (end > 0 && MayBreakBetween(rest[end - 1].character, rest[end].character)) lastBreak = end;
    used += rest[end].advance;
    if (used > width && end > 0) {
      if (lastBreak > 0) end = lastBreak;
      break;
    }
  }
  const Glyphs line = rest.first(end);
  rest = rest.subspan(end < rest.size() && rest[end].character == L'\n' ? end + 1 : end);
  return line;
}

// The last line that is allowed takes all that is left.
std::vector<CTextLayout::Glyphs> CTextLayout::Wrap(int width, size_t maxLines) const {
  std::vector<Glyphs> lines;
  Glyphs rest = m_glyphs;
  while (!rest.empty() && lines.size() + 1 < maxLines) lines.push_back(TakeLine(rest, width));
  if (!rest.empty()) lines.push_back(rest);
  return lines;
}

// GDI draws only a mask: its own blending makes dark text thin and light text fat, and knows no translucent colour.
void CTextLayout::DrawLine(CCanvas& canvas, Glyphs glyphs, POINT baseline) {
  const HDC dc = canvas.Dc();
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ToColorRef(kWhite));
  const UINT alignment = SetTextAlign(dc, TA_BASELINE);
  for (auto glyph = glyphs.begin(); glyph != glyphs.end();) {
    const Glyph first = *glyph;
    std::wstring text;
    std::vector<int> advances;
    const int left = baseline.x;
    for (; glyph != glyphs.end() && glyph->font == first.font && glyph->color == first.color; ++glyph) {
      text += std::max(glyph->character, L' ');
      advances.push_back(glyph->advance);
      baseline.x += glyph->advance;
    }
    const int top = baseline.y - first.font->Ascent();
    const auto clip = canvas.ClipTo({left - kOverhang, top, baseline.x + kOverhang, top + first.font->Height()});
    if (canvas.IsClippedAway()) continue;
    const Bitmap backdrop = canvas.CopyClip();
    canvas.Fill(canvas.Clip(), kBlack);
    SelectObject(dc, first.font->Handle());
    ExtTextOutW(dc, left, baseline.y, ETO_CLIPPED, &canvas.Clip(), text.c_str(), text.size(), advances.data());
    GdiFlush();
    canvas.InkOver(backdrop, first.color);
  }
  SetTextAlign(dc, alignment);
}

std::vector<CTextLayout::ShownLine> CTextLayout::Arrange(SIZE size, DWORD format, bool alignTop) const {
  const RECT rect{0, 0, size.cx, size.cy};
  const int pitch = m_tallest->LinePitch();
  const int leading = pitch - m_tallest->Height();
  const size_t maxLines = format & kFormatSingleLine ? 1 : std::max<int>(1, (win::Height(rect) + pitch / 3) / pitch);
  const std::vector<Glyphs> lines = Wrap(win::Width(rect), maxLines);

  const int height = static_cast<int>(lines.size()) * pitch - leading;
  int baseline = rect.top + (alignTop ? 0 : (win::Height(rect) - height) / 2) + m_tallest->Ascent();
  std::vector<ShownLine> shown;
  for (const Glyphs line : lines) {
    std::vector<Glyph> glyphs = Shortened(line, win::Width(rect), format & kFormatPathEllipsis);
    const LONG left = AlignedLeft(rect, WidthOf(glyphs), format);
    shown.push_back({std::move(glyphs), {left, baseline}});
    baseline += pitch;
  }
  return shown;
}

void CTextLayout::Draw(CCanvas& canvas, const RECT& rect, DWORD format, bool alignTop) const {
  const auto drawnFor = std::tuple(win::Width(rect), win::Height(rect), format, alignTop);
  if (m_shownFor != drawnFor) {
    m_shown = Arrange({win::Width(rect), win::Height(rect)}, format, alignTop);
    m_shownFor = drawnFor;
  }
  for (const ShownLine& line : m_shown) {
    DrawLine(canvas, line.glyphs, {rect.left + line.baseline.x, rect.top + line.baseline.y});
  }
}

}  // namespace vistrel
