#include "recovery/autoclean/ComboBoxSite.h"

#include "core/ui/Dpi.h"
#include "core/ui/ElementFactory.h"
#include "core/ui/Styles.h"
#include "win/Geometry.h"

namespace tidex {
namespace {

constexpr wchar_t kListStyle[] = L"tidex_combox_richlist";
constexpr wchar_t kDropWindowStyle[] = L"combox_drop_wnd";

constexpr int kRowHeight = 20;
constexpr int kMargin = 2;  // around the list, and again beside its rows
constexpr int kFrameHeight = 5;
// With more rows than fit into the first height, the window takes the second and the list scrolls.
constexpr int kTallestUnscrolled = 60;
constexpr int kScrolledHeight = 65;
constexpr int kNarrowerThanHost = 4;
constexpr POINT kDropOffset{2, -3};

int DropWindowHeight(int rowCount) {
  const int height = ScaleForDpi(kRowHeight) * rowCount + ScaleForDpi(kFrameHeight);
  return height > ScaleForDpi(kTallestUnscrolled) ? ScaleForDpi(kScrolledHeight) : height;
}

RECT RowRect(const RECT& list, int index) {
  const int height = ScaleForDpi(kRowHeight);
  const int margin = ScaleForDpi(kMargin);
  return win::MakeRect(list.left + margin, list.top + height * index, win::Width(list) - 2 * margin, height);
}

}  // namespace

CComboBoxSite::CComboBoxSite() : m_list(CreateElement(vistrel::kClassList, kListStyle)) {
  m_adviser.Advise(m_list, *this);
}

void CComboBoxSite::Create(const CElement& host) {
  // Mends a crash on a theme whose element is no drop-down: it counts as no host.
  m_dropDown = host.As<Isite_dropdown>();
  if (!m_dropDown) return;

  ComPtr<Isite> text;
  CheckSiteResult(m_dropDown->GetTextBox(text.GetAddressOf()));
  CheckSiteResult(m_dropDown->GetDropWindow(&m_dropWindow));
  if (const auto style = CreateStyleObject(vistrel::StyleKind::DropDown, kDropWindowStyle)) {
    CheckSiteResult(m_dropDown->SetDropStyle(style.Get()));
  }
  m_host = host;
  m_hostText = text;

  RECT rect = m_hostText.Rect();
  rect.bottom -= ScaleForDpi(1);
  m_hostText.SetRect(rect);
  m_hostText.ModifyStyle(vistrel::kStyleReadOnly, 0);
}

bool CComboBoxSite::EnsureList() {
  return m_rows.empty() && BuildList();
}

bool CComboBoxSite::BuildList() {
  if (!m_host || !m_list || !m_rowTemplate) return false;
  if (m_texts.empty()) {
    Enable(false);
    SelectText({});
    return true;
  }

  RECT listRect = PlaceDropWindow();
  InflateRect(&listRect, -ScaleForDpi(kMargin), -ScaleForDpi(kMargin));
  PlaceList(listRect);
  for (const std::wstring& text : m_texts) {
    if (!AddRow(text, listRect)) break;
  }
  m_list.ModifyFormat(0, vistrel::kFormatCenter);
  m_list.Relayout();
  Enable(true);
  return m_rows.size() == m_texts.size();
}

// Answers the window's client area.
RECT CComboBoxSite::PlaceDropWindow() {
  RECT rect{};
  GetClientRect(m_dropWindow, &rect);
  rect.bottom = rect.top + DropWindowHeight(static_cast<int>(m_texts.size()));
  rect.right -= ScaleForDpi(kNarrowerThanHost);

  if (const auto attributes = m_host.As<Isite_attributes>()) {
    attributes->SetPairAttribute(vistrel::kAttributeDropOffset, ScaleForDpi(kDropOffset.x), ScaleForDpi(kDropOffset.y));
  }
  if (!std::exchange(m_dropWindowPlaced, true)) {
    SetWindowPos(m_dropWindow, nullptr, rect.left, rect.top, win::Width(rect), win::Height(rect),
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
  return rect;
}

void CComboBoxSite::PlaceList(const RECT& rect) const {
  ComPtr<Isite> container;
  CheckSiteResult(m_dropDown->GetDropContainer(container.GetAddressOf()));
  CElement(container).Append(m_list);
  m_list.SetRect(rect);
  m_list.ModifyStyle(vistrel::kStyleTransparent, 0);
}

bool CComboBoxSite::AddRow(const std::wstring& text, const RECT& listRect) {
  auto row = std::make_unique<CRichListItem>(m_rowTemplate, static_cast<IListItemCallback&>(*this));
  if (!row->Element()) return false;
  row->Element().SetRect(RowRect(listRect, static_cast<int>(m_rows.size())));
  m_list.Append(row->Element());
  row->Element().ModifyFormat(0, 0);
  row->SetText(text);
  m_rows.push_back(std::move(row));
  return true;
}

void CComboBoxSite::SelectText(const std::wstring& text) const {
  if (!m_host) return;
  m_hostText.SetText(text);
  CheckSiteResult(m_dropDown->ShowDropDown(FALSE));
}

std::wstring CComboBoxSite::GetText() const {
  return m_host ? m_hostText.Text() : std::wstring();
}

void CComboBoxSite::Enable(bool enabled) const {
  if (!m_host) return;
  m_host.SetDisabled(!enabled);
  m_hostText.ModifyState(enabled ? 0 : vistrel::kStateDimmed, enabled ? vistrel::kStateDimmed : 0);
  Redraw();
}

void CComboBoxSite::Redraw() const {
  if (m_host) m_host.Redraw();
}

HRESULT CComboBoxSite::OnSiteNotify(WPARAM, LPARAM lParam, const CElement& sender) {
  const auto* const notice = reinterpret_cast<const vistrel::Notice*>(lParam);
  if (!notice || !sender) return S_FALSE;
  if (notice->kind == vistrel::kDropListShown) SetComboListStyle(kListStyle, m_list);
  return S_OK;
}

void CComboBoxSite::OnListItemClicked(const std::wstring& text) {
  SelectText(text);
  CheckSiteResult(m_host->ResetState());
}

}  // namespace tidex
