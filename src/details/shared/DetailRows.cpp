#include "details/shared/DetailRows.h"

#include <algorithm>

#include "core/ui/ElementFactory.h"
#include "core/ui/Styles.h"
#include "details/shared/DetailElements.h"
#include "win/Geometry.h"

namespace tidex {
namespace {

void ShowDetailTip(const CElement& line, const CElement& text) {
  if (!text || text.TextExtent().cx < win::Width(text.Rect()) || !IsPointerOver(line)) return;
  line.SetTipText(text.Text());
  const POINT cursor = GetCursorInClient(line.Window());
  PostMessageW(line.Window(), WM_MOUSEHOVER, 0, MAKELPARAM(cursor.x, cursor.y));
}

bool CanToggleRow(const FoldingRowParts& parts, const CElement& row) {
  return std::ranges::none_of(parts.clickable, [&](ElementId id) { return IsPointerOver(row.Find(id)); });
}

}  // namespace

CElement AppendRow(const CElement& list, const CElement& rowTemplate, const void* value) {
  const CElement row = CloneElement(rowTemplate);
  if (!row) return {};
  SetSkinStyle(StripeStyle(list.ChildCount()), row);
  list.Append(row);
  row.SetUserValue(value);
  row.Show();

  const RECT listRect = list.Rect();
  const RECT rowRect = row.Rect();
  row.SetRect({listRect.left, rowRect.top, listRect.right, rowRect.bottom});
  return row;
}

CElement AppendLine(const CElement& row, const CElement& lineTemplate, const void* value) {
  const CElement line = CloneElement(lineTemplate);
  if (!line) return {};
  row.AppendLine(line);
  line.SetUserValue(value);
  line.Show();
  return line;
}

void RemoveRow(const CElement& list, const CElement& row) {
  if (!row) return;
  list.Remove(row);
  list.Relayout();
  RestripeRows(list);
}

const wchar_t* StripeStyle(int position) {
  return position % 2 == 0 ? L"panel_rect" : L"tidex_panel_gray_bk_item";
}

void RestripeRows(const CElement& list) {
  int position = 0;
  for (const CElement& row : list.Children()) SetSkinStyle(StripeStyle(position++), row);
}

void ScrollRowIntoView(const CElement& list, const CElement& row) {
  if (!row) return;
  const RECT listRect = list.Rect();
  const RECT rowRect = row.Rect();
  const LONG by =
      rowRect.top < listRect.top ? rowRect.top - listRect.top : std::max(0L, rowRect.bottom - listRect.bottom);
  if (by != 0) list.SetScrollPos(list.ScrollPos() + by);
}

CElement FindSiteChildByValue(const CElement& parent, const void* value) {
  const int count = parent.ChildCount();
  for (int i = 0; value && i < count; ++i) {
    if (CElement child = parent.ChildAt(i); child.UserValue<void>() == value) return child;
  }
  return {};
}

void SetListEnabled(const CElement& list, bool enabled) {
  list.SetAttribute(vistrel::kAttributeScrollBarAlpha, enabled ? vistrel::kOpaque : 0);
  list.SetDisabled(!enabled);
}

void LockRowClosed(const CElement& row) {
  row.ModifyState(0, vistrel::kStateOpen);
  row.ModifyStyle(vistrel::kStyleNoFold, 0);
}

void UnlockRowFolding(const CElement& row) {
  row.ModifyStyle(0, vistrel::kStyleNoFold);
}

void ShowMoreLines(const CElement& tree, const CElement& moreLine, const std::function<void()>& addLines) {
  const CElement row = moreLine.Parent();
  row.RemoveLine(moreLine);
  addLines();
  tree.Relayout();

  const std::vector<CElement> lines = row.Lines();
  if (lines.empty()) return;
  const int excess = lines.back().Rect().bottom - tree.Rect().bottom;
  if (excess > 0) tree.SetScrollPos(tree.ScrollPos() + excess);
}

HRESULT OnTreeNotice(const CVistrelUIBase& page, const FoldingRowParts& parts, bool locked, WPARAM wParam,
                     LPARAM lParam) {
  const auto* notice = reinterpret_cast<const vistrel::Notice*>(lParam);
  if (!notice) return S_FALSE;
  const bool aboutFolding = notice->kind == vistrel::kFoldClosed || notice->kind == vistrel::kFoldOpened;

  switch (notice->header.code) {
    case vistrel::kNoticeRowFolding:
      if (aboutFolding && (locked || !CanToggleRow(parts, CElement::FromParam(wParam)))) return E_ABORT;
      break;
    case vistrel::kNoticeRowFolded:
      if (!aboutFolding) break;
      UpdateExpandButton(page, CElement::FromParam(wParam).Find(parts.expandButton),
                         notice->kind == vistrel::kFoldOpened);
      break;
    case vistrel::kNoticeTreeRowHover:
      if (const CElement line = CElement::FromParam(wParam); parts.lineText) {
        ShowDetailTip(line, line.FindDirect(*parts.lineText));
      }
      break;
  }
  return S_OK;
}

void OnRowPartStateChange(const FoldingRowParts& parts, StateChange change, const CElement& sender) {
  if (!sender || std::ranges::find(parts.clickable, sender.Id()) == parts.clickable.end()) return;
  const CElement row = sender.Parent();
  if (!row) return;
  if (change.Gained(vistrel::kStateHover)) {
    row.ModifyStyle(vistrel::kStyleNoFold, 0);
  } else if (change.Lost(vistrel::kStateHover)) {
    UnlockRowFolding(row);
  }
}

void UpdateExpandButton(const CVistrelUIBase& page, const CElement& button, bool open) {
  SetPageImage(page, button, open ? L"IDR_BUTTON_REMOVE_CHILD" : L"IDR_BUTTON_ADD_CHILD");
}

}  // namespace tidex
