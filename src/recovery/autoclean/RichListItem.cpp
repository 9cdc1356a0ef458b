#include "recovery/autoclean/RichListItem.h"

#include "core/ui/ElementFactory.h"
#include "core/ui/Styles.h"

namespace tidex {

CRichListItem::CRichListItem(const CElement& rowTemplate, IListItemCallback& owner)
    : m_owner(owner), m_element(CloneElement(rowTemplate, vistrel::kClassText)) {
  if (!m_element) return;
  SetTextStyle(L"tidex_right_combobox_text", m_element);
  m_element.Show();
  m_adviser.Advise(m_element, *this);
}

void CRichListItem::SetText(const std::wstring& text) {
  m_element.SetText(text);
  m_text = text;
}

HRESULT CRichListItem::OnSiteStateEvent(StateChange change, const CElement&) {
  if (change.Gained(vistrel::kStatePressed)) m_owner.OnListItemClicked(m_text);
  return S_OK;
}

}  // namespace tidex
