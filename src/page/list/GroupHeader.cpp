/*
 * Builds the title row of a group from a theme template, places its parts and passes later changes
 * on to them. Create copies the template, looks the parts up by id and gives up if a needed one is
 * missing. Whether the template has a ring decides which of two tables of positions applies. The
 * layout runs once, in Create, and the other methods rely on the places it left.
 */
#include "page/list/GroupHeader.h"

#include "core/ui/Dpi.h"
#include "core/ui/ElementHelpers.h"
#include "core/ui/ResourceTable.h"
#include "page/list/TileLayout.h"
#include "win/Geometry.h"

namespace tidex {
namespace {

// Pixels at 100% from the header's top-left corner.
namespace with_ring {
constexpr POINT kTileArea = {65, 63};
// Added to the caller's offset before scaling: an offset of 0 moves title and icon 5 pixels to the
// left, an offset of 10 moves them 5 to the right.
constexpr int kShift = -5;
constexpr int kTitleTop = 14;
constexpr int kIconTop = 11;
constexpr int kCheckBoxTop = 18;
constexpr int kTextTop = 16;
constexpr int kExpandButtonTop = 21;
constexpr int kExpandButtonMargin = 60;
}  // namespace with_ring

namespace without_ring {
constexpr POINT kTileArea = {60, 50};
constexpr POINT kTitle = {90, 20};
constexpr POINT kIcon = {47, 19};
constexpr POINT kCheckBox = {66, 34};
constexpr POINT kExpandButton = {830, 24};
constexpr int kTextTop = 22;
}  // namespace without_ring

constexpr int kSummaryGap = 20;
constexpr UINT kRingFrameMs[] = {50, 50, 50, 50, 50, 50, 50, 50, 50};

void PlaceAt(const CElement& part, const RECT& header, POINT place) {
  MoveElementTo(part, header.left + ScaleForDpi(place.x), header.top + ScaleForDpi(place.y));
}

}  // namespace

std::unique_ptr<CGroupHeader> CGroupHeader::Create(const std::wstring& title, int offset) {
  std::unique_ptr<CGroupHeader> header(new CGroupHeader);
  // The copy must succeed first, because FindParts searches inside it.
  if (!header->m_root.CopyFrom(GetListTemplates().header) || !header->FindParts()) return nullptr;

  header->m_checkBox.SetImage(GetCommonImage(L"IDR_CHECKBOX_BUTTON"));
  header->m_checkBox.Hide();
  header->m_expandButton.Hide();
  header->m_title.SetAutoWidth();
  // The text goes in before the layout, which reads the title's right edge to place the summary.
  header->m_title.SetText(title);
  header->m_summary.SetAutoWidth();
  // A template without a hidden count keeps the positions it came with, and `offset` then has no
  // effect.
  if (header->m_hiddenCount) header->LayOut(offset);
  header->m_root->Show();
  return header;
}

bool CGroupHeader::FindParts() {
  m_title = m_root->Find(GroupId::Title);
  m_summary = m_root->Find(GroupId::Summary);
  m_tileArea = m_root->Find(GroupId::TileArea);
  m_icon = m_root->Find(GroupId::Icon);
  m_checkBox = m_root->Find(GroupId::CheckBox);
  m_expandButton = m_root->Find(GroupId::ExpandButton);
  m_expandArrow = m_root->Find(GroupId::ExpandArrow);
  m_hiddenCount = m_root->Find(GroupId::HiddenCount);
  m_ring = m_root->Find(GroupId::Ring);
  // The expand arrow, the hidden count and the ring are not asked for here, so their users must
  // expect them to be empty. The line is only checked for, inside the tile area, and not kept.
  return m_title && m_summary && m_icon && m_checkBox && m_expandButton && m_tileArea.Find(GroupId::Line);
}

void CGroupHeader::LayOut(int offset) {
  const RECT header = m_root->Rect();
  if (m_ring) {
    LayOutWithRing(header, offset);
  } else {
    LayOutWithoutRing(header);
  }
  const int textTop = m_ring ? with_ring::kTextTop : without_ring::kTextTop;
  // This comes after the title has been moved, since it starts from the title's new right edge.
  MoveElementTo(m_summary, m_title.Rect().right + ScaleForDpi(kSummaryGap), header.top + ScaleForDpi(textTop));
}

void CGroupHeader::LayOutWithRing(const RECT& header, int offset) {
  using namespace with_ring;
  // Keeps the part's own left edge apart from the sideways shift, but sets its top from the table.
  const auto move = [&header](const CElement& part, LONG sideways, int top) {
    MoveElementTo(part, part.Rect().left + sideways, header.top + ScaleForDpi(top));
  };
  const int shift = ScaleForDpi(offset + kShift);
  PlaceAt(m_tileArea, header, kTileArea);
  move(m_title, shift, kTitleTop);
  move(m_icon, shift, kIconTop);
  move(m_checkBox, 0, kCheckBoxTop);
  move(m_hiddenCount, 0, kTextTop);
  // The shift brings the button's right edge to 60 scaled pixels from the header's. At 100%, with
  // a header ending at 900 and a button ending at 800, it is 900 - 60 - 800 = 40, and the button
  // ends at 840.
  move(m_expandButton, header.right - ScaleForDpi(kExpandButtonMargin) - m_expandButton.Rect().right, kExpandButtonTop);
}

// All places here are counted from the header's corner, so the template's own positions do not
// matter and no offset is taken.
void CGroupHeader::LayOutWithoutRing(const RECT& header) {
  using namespace without_ring;
  PlaceAt(m_tileArea, header, kTileArea);
  PlaceAt(m_title, header, kTitle);
  PlaceAt(m_icon, header, kIcon);
  PlaceAt(m_checkBox, header, kCheckBox);
  PlaceAt(m_expandButton, header, kExpandButton);
}

void CGroupHeader::Advise(const CSiteEventSink& sink) {
  for (const CElement& source : {m_checkBox, m_expandButton, m_expandArrow}) m_adviser.Advise(source, sink);
}

void CGroupHeader::SetSummary(const std::wstring& text) {
  m_summary.SetText(text);
}

void CGroupHeader::SetHiddenCountText(const std::wstring& text) {
  SetElementText(m_hiddenCount, text);
}

void CGroupHeader::ShowTexts(bool show) {
  m_title.Show(show);
  m_summary.Show(show);
}

void CGroupHeader::SetIcon(const std::wstring& path) {
  m_icon.SetImageFile(path);
}

void CGroupHeader::ShowRing(bool show) {
  if (!m_ring) return;
  if (show) {
    // The ring takes the icon's rectangle anew on each showing, so it fits the icon wherever the
    // layout put it.
    m_ring.SetRect(m_icon.Rect());
    SetFrameStrip(m_ring, L"IDI_GROUP_ICON_RING", kRingFrameMs);
  }
  PlayFrames(m_ring, show);
  m_ring.Show(show);
}

void CGroupHeader::SetCheckBox(CheckableCount entries) {
  m_checkBox.SetCheck(ToBoxState(entries.checked, entries.total));
  m_checkBox.SetDisabled(entries.total == 0);
}

void CGroupHeader::ShowCheckBox(bool show) {
  m_checkBox.Show(show);
}

void CGroupHeader::ShowExpandButton(bool expanded) {
  m_expandButton.SetImage(GetCommonImage(expanded ? L"IDR_ARR_DOWN_PNG" : L"IDR_ARR_UP_PNG"));
  m_expandButton.Show();
}

void CGroupHeader::EnableExpandControls(bool enable) {
  m_expandButton.SetDisabled(!enable);
  SetElementDisabled(m_expandArrow, !enable);
  // The engine looks at the pointer only when it moves.
  if (const auto cursor = GetCursorInside(m_expandButton)) {
    // A move message at the pointer's present place makes the engine look again at the button
    // under it. It is posted, so it is handled after this call has returned.
    PostMessageW(m_root->Window(), WM_MOUSEMOVE, 0, MAKELPARAM(cursor->x, cursor->y));
  } else {
    m_expandButton->ResetState();
  }
}

void CGroupHeader::HideContent() {
  // The root element is neither hidden nor resized here, so the block keeps its space.
  for (const CElement& part : {m_title, m_summary, m_icon, m_checkBox, m_expandButton, m_tileArea}) part.Hide();
}

}  // namespace tidex
