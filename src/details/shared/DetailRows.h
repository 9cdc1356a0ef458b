// The lists of the detail dialogs. A row is a clone of a hidden template and keeps what it shows as its user value; a
// row of a tree has lines below it that fold away. UI thread.
#pragma once

#include <functional>
#include <optional>
#include <span>

#include "core/ui/VistrelUIBase.h"

namespace tidex {

// Lines are loaded this many at a time.
inline constexpr int kLinesPerPage = 10;

// A new last row, shown, striped and as wide as the list. Empty when the template cannot be cloned.
CElement AppendRow(const CElement& list, const CElement& rowTemplate, const void* value);
// The same for a line of a row, which keeps the template's background.
CElement AppendLine(const CElement& row, const CElement& lineTemplate, const void* value);
// Closes the gap and stripes the other rows anew.
void RemoveRow(const CElement& list, const CElement& row);

// The name of the background of the row at that position.
const wchar_t* StripeStyle(int position);
void RestripeRows(const CElement& list);

// Scrolls the list by as much as the row stands out above or below it; nothing for an empty row.
void ScrollRowIntoView(const CElement& list, const CElement& row);

// The first child with that user value; empty for a null value.
CElement FindSiteChildByValue(const CElement& parent, const void* value);

// What the row that `part` is a direct child of shows; null without a part.
template <class T>
T* RowValueOf(const CElement& part) {
  return part ? part.Parent().UserValue<T>() : nullptr;
}

// A disabled list also loses its scroll bar.
void SetListEnabled(const CElement& list, bool enabled);

// Closes the row and keeps a click from opening it, until UnlockRowFolding.
void LockRowClosed(const CElement& row);
void UnlockRowFolding(const CElement& row);

// Replaces a row's "more" line by what `addLines` adds, and scrolls the new lines into view.
void ShowMoreLines(const CElement& tree, const CElement& moreLine, const std::function<void()>& addLines);

// How the rows of one tree are made.
struct FoldingRowParts {
  ElementId expandButton;
  // A click on one of these belongs to it and does not fold its row.
  std::span<const ElementId> clickable;
  // The direct child of a line whose text is offered as a tip when it is cut off.
  std::optional<ElementId> lineText;
};

// For OnSiteNotify of a tree: refuses a fold while `locked`, keeps the expand buttons right, and shows the tips.
HRESULT OnTreeNotice(const CVistrelUIBase& page, const FoldingRowParts& parts, bool locked, WPARAM wParam,
                     LPARAM lParam);
// For OnSiteStateEvent: a row does not fold while the pointer is on one of its clickable parts.
void OnRowPartStateChange(const FoldingRowParts& parts, StateChange change, const CElement& sender);
// Gives a row's expand button the picture of the row's state.
void UpdateExpandButton(const CVistrelUIBase& page, const CElement& button, bool open);

}  // namespace tidex
