#include "page/panels/BasePanel.h"

#include "core/ui/ElementHelpers.h"

namespace tidex {

CBasePanel::CBasePanel(const CElement& parent, const RECT& rect, IMainDlgCallback& owner)
    : m_owner(owner), m_parent(parent), m_rect(rect) {}

bool CBasePanel::Create() {
  const CElement site = m_parent.Find(GetElementId());
  if (!site) return false;
  m_site = site;
  m_site.SetRect(m_rect);
  return true;
}

void CBasePanel::SetVisible(bool visible) {
  ShowElement(m_site, visible);
}

}  // namespace tidex
