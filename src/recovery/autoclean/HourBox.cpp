#include "recovery/autoclean/HourBox.h"

#include <imm.h>
#include <richedit.h>
#include <textserv.h>
#include <tom.h>

#include <algorithm>

#include "core/ui/Dpi.h"
#include "core/ui/Styles.h"
#include "recovery/autoclean/AutoCleanSettings.h"
#include "win/Guard.h"
#include "win/ScopeExit.h"
#include "win/Strings.h"

namespace tidex {
namespace {

// No import library has it: riched20.dll exports it as data.
constexpr IID kIidTextServices{0x8D33F740, 0xCF58, 0x11CE, {0xA8, 0x9D, 0x00, 0xAA, 0x00, 0x6C, 0xAD, 0xC5}};

constexpr int kCaptionWidth = 50;  // the theme's room at the left of the digits
constexpr int kDigits = 2;

}  // namespace

CHourBox::CHourBox(const CElement& box) : m_box(box), m_textBox(box.As<Isite_textbox>()) {
  if (!m_textBox) win::ThrowHResult(E_NOINTERFACE);
  CheckSiteResult(m_textBox->SetRichText(FALSE));
  CheckSiteResult(m_textBox->ModifyEditStyle(ES_NUMBER, ES_MULTILINE));

  RECT textArea{};
  CheckSiteResult(m_textBox->GetFormatRect(&textArea));
  textArea.left += ScaleForDpi(kCaptionWidth);
  CheckSiteResult(m_textBox->SetFormatRect(&textArea));
  m_box.Redraw();

  SendToControl(EM_SETEVENTMASK, 0, ENM_CHANGE);
  m_adviser.Advise(m_box, *this);
}

int CHourBox::Hour() const {
  return win::ToInt(m_box.Text());
}

void CHourBox::SetHour(int hour) {
  // Mends a rewrite that re-entered itself without end: the box's own writes are not heard.
  const win::ScopedValue writing(m_writing, true);
  m_box.SetText(std::to_wstring(std::clamp(hour, kFirstHour, kLastHour)));
}

void CHourBox::Enable(bool enabled) const {
  m_box.SetDisabled(!enabled);
  SetKind7Style(enabled ? L"autoset_text_common" : L"autoset_text_common_gray", m_box);
}

HRESULT CHourBox::OnSiteNotify(WPARAM wParam, LPARAM, const CElement& sender) {
  if (HIWORD(wParam) == EN_CHANGE && sender == m_box && !m_writing) OnHourEdited();
  return S_OK;
}

// At a limit the digits are selected, so that the next key replaces them instead of running into the limit again.
void CHourBox::OnHourEdited() {
  const int typed = Hour();
  SetHour(typed);
  const bool atLimit = typed <= kFirstHour || typed >= kLastHour;
  SendToControl(EM_SETSEL, atLimit ? 0 : kDigits, kDigits);
}

void CHourBox::StepTo(int hour) {
  SetHour(hour);
  m_box.Host().SetFocusElement(m_box);
  SendToControl(EM_SETSEL, 0, kDigits);
}

void CHourBox::SendToControl(UINT message, WPARAM wParam, LPARAM lParam) const {
  ComPtr<ITextDocument> document;
  ComPtr<ITextServices> services;
  m_textBox->GetDocument(document.GetAddressOf());
  if (document) document->QueryInterface(kIidTextServices, reinterpret_cast<void**>(services.GetAddressOf()));
  LRESULT ignored = 0;
  if (services) services->TxSendMessage(message, wParam, lParam, &ignored);
}

}  // namespace tidex
