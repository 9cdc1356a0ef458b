#include "vistrel/draw/Font.h"

#include <map>
#include <ranges>

#include "vistrel/draw/Scale.h"
#include "win/Strings.h"

namespace vistrel {
namespace {

wchar_t g_face[LF_FACESIZE] = L"MS Shell Dlg 2";

int CALLBACK StopAtFirstFont(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool IsInstalled(LOGFONTW& font) {
  bool found = false;
  const win::UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
  EnumFontFamiliesExW(dc.get(), &font, StopAtFirstFont, reinterpret_cast<LPARAM>(&found), 0);
  return found;
}

}  // namespace

const CFont& CFont::Get(const FontChoice& choice) {
  static auto& fonts = *new std::map<FontChoice, CFont>;
  return fonts.try_emplace(choice, choice).first->second;
}

void CFont::ChooseFace(std::wstring_view faces) {
  for (const auto face : std::views::split(faces, L',')) {
    LOGFONTW font{.lfCharSet = DEFAULT_CHARSET};
    win::Trim({face.begin(), face.end()}).copy(font.lfFaceName, LF_FACESIZE - 1);
    if (IsInstalled(font)) {
      std::ranges::copy(font.lfFaceName, g_face);
      return;
    }
  }
}

CFont::CFont(const FontChoice& choice)
    : m_font(CreateFontW(-Scale(choice.size), 0, 0, 0, choice.bold ? FW_BOLD : FW_NORMAL, FALSE, choice.underline,
                         FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                         DEFAULT_PITCH, g_face)),
      m_dc(CreateCompatibleDC(nullptr)),
      m_pitch(Scale(choice.size * 3 / 2)) {
  SelectObject(m_dc.get(), m_font.get());
  GetTextMetricsW(m_dc.get(), &m_metrics);
}

int CFont::Advance(wchar_t character) const {
  // Characters beyond the basic plane are ideographs and pictures: the pair takes one square.
  if (IS_HIGH_SURROGATE(character)) return Height();
  if (IS_LOW_SURROGATE(character)) return 0;
  const auto [entry, added] = m_advances.try_emplace(character);
  if (SIZE size{}; added && GetTextExtentPoint32W(m_dc.get(), &character, 1, &size)) entry->second = size.cx;
  return entry->second;
}

}  // namespace vistrel
