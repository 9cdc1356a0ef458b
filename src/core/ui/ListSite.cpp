#include "core/ui/ListSite.h"

namespace tidex {
namespace {

constexpr LONG kVerticalBar = 2;

}  // namespace

bool CListSite::SetupListSite(const CElement& list) {
  m_list = list;
  if (!m_list) return false;
  m_list.ModifyFormat(vistrel::kFormatListRows);
  m_list.ModifyStyle(vistrel::kStyleSmoothScroll, 0);
  if (const auto attributes = m_list.As<Isite_attributes>()) {
    CheckSiteResult(attributes->SetScrollOptions(kVerticalBar, TRUE, 0, 0, 0));
  }
  return true;
}

RECT CListSite::GetSiteRect() const {
  return m_list ? m_list.Rect() : RECT{};
}

void CListSite::AppendChildSite(const CElement& row) const {
  if (m_list && row) m_list.Append(row);
}

void CListSite::RemoveChildSite(const CElement& row) const {
  if (!m_list || !row) return;
  m_list.Remove(row);
  m_list.Relayout();
}

int CListSite::GetChildSiteCount() const {
  return m_list ? m_list.ChildCount() : 0;
}

CElement CListSite::GetChildSiteAt(int index) const {
  return m_list ? m_list.ChildAt(index) : CElement();
}

CElement CListSite::GetScrollBarSite() const {
  ComPtr<Isite> bar;
  if (m_list) CheckSiteResult(m_list->GetScrollBar(bar.GetAddressOf()));
  return bar;
}

void SetListSiteAttribute2033(const CElement& list) {
  if (list) list.SetAttribute(vistrel::kAttributeScrollBarAlpha, 0);
}

}  // namespace tidex
