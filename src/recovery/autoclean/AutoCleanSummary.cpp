#include "recovery/autoclean/AutoCleanSummary.h"

#include <ctime>

#include "core/text/SizeText.h"
#include "recovery/autoclean/AutoCleanSettings.h"
#include "recovery/autoclean/AutoCleanTexts.h"
#include "win/Format.h"
#include "win/Strings.h"

namespace tidex {
namespace {

constexpr wchar_t kBuiltInDefaultText[] =
    L"[.]color=rgb(102,102,102);fsize=12;bold=false;[/.]自动帮您清理电脑垃圾、痕迹、注册表";

void ShowHint(const CElement& line, const std::wstring& text) {
  if (!line) return;
  line.ModifyFormat(vistrel::kFormatVCenter);
  line.SetText(text);
  line.SetAutoWidth();
  line.Show();
}

void SetFigures(const CElement& line, const std::wstring& text) {
  if (!line) return;
  line.ModifyStyle(vistrel::kStyleTransparent, 0);
  line.SetText(text);
  line.SetAutoWidth();
}

}  // namespace

void CAutoCleanSummary::UpdateSummary(bool enabled) const {
  if (!m_firstLine || !m_secondLine) return;

  const std::wstring lastClean = ReadLastAutoCleanDate();
  if (lastClean.empty()) {
    m_firstLine.SetText(DefaultText());
    ShowFirstCleanHint();
    m_secondLine.Show(enabled && IsToday(win::ToInt64(ReadLastTriggerDate()), _time64(nullptr)));
    return;
  }

  ShowLastClean(lastClean);
  const AutoCleanTotals totals = ReadAutoCleanTotals();
  SetFigures(m_secondLine, win::Format(m_page.LoadStringByName(L"IDC_STATIC_AUTOCLEAN_SUM_2"),
                                       FormatSizeText(totals.size), totals.fileCount));
}

void CAutoCleanSummary::OnSwitchedOn() const {
  ShowHint(m_firstLine, m_page.LoadStringByName(L"IDC_STATIC_AUTOCLEAN_FIRST_ON_1"));
  if (ReadLastAutoCleanDate().empty()) ShowFirstCleanHint();
}

void CAutoCleanSummary::OnSwitchedOff() const {
  const std::wstring lastClean = ReadLastAutoCleanDate();
  if (lastClean.empty()) {
    ShowHint(m_firstLine, DefaultText());
  } else {
    ShowLastClean(lastClean);
  }
}

void CAutoCleanSummary::ShowLastClean(const std::wstring& storedTime) const {
  SetFigures(m_firstLine, win::Format(m_page.LoadStringByName(L"IDC_STATIC_AUTOCLEAN_SUM_1"),
                                      FormatCleanDate(storedTime, _time64(nullptr))));
}

void CAutoCleanSummary::ShowFirstCleanHint() const {
  ShowHint(m_secondLine, m_page.LoadStringByName(L"IDC_STATIC_AUTOCLEAN_FIRST_ON_2"));
}

std::wstring CAutoCleanSummary::DefaultText() const {
  std::wstring text = m_page.LoadStringByName(L"IDC_STATIC_AUTOCLEAN_DEFAULT");
  return text.empty() ? kBuiltInDefaultText : text;
}

}  // namespace tidex
