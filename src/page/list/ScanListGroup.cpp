/*
 * Keeps one category's part of the page: a header, lines of visible tiles, hidden rows, and an
 * optional last tile that leads to them. AddRow sorts a new row into one of these places; when an
 * item must change places, its row is destroyed and the list makes a new one through
 * AddItemToGroup. Tiles fill the lines by position, so RepackFrom must follow any change before
 * the end. m_tally mirrors the visible rows, and the header shows a change after ShowTally or
 * UpdateHeaderText. Destroying a row ends its hold on the item, so the item is read or held first.
 */
#include "page/list/ScanListGroup.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "core/threads/DelayItemMgr.h"
#include "core/ui/ResourceTable.h"
#include "core/usage/ClickStat.h"
#include "data/engine/DataEngineHolder.h"
#include "data/items/ItemAmounts.h"
#include "data/items/ItemProperties.h"
#include "data/items/TrashRows.h"
#include "page/list/ScanList.h"
#include "win/Format.h"

namespace tidex {
namespace {

// The pointers are not owned and hold until the rows are destroyed. A limit above the number of
// rows gives them all.
template <class Rows>
std::vector<IListItem*> Borrow(const Rows& rows, size_t limit) {
  std::vector<IListItem*> borrowed;
  for (size_t index = 0; index < std::min(limit, rows.size()); ++index) borrowed.push_back(rows[index].get());
  return borrowed;
}

template <class Rows, class Predicate>
std::optional<size_t> FindIndex(const Rows& rows, Predicate matches) {
  const auto found = std::ranges::find_if(rows, [&](const auto& row) { return matches(*row); });
  return found == rows.end() ? std::nullopt : std::optional<size_t>(found - rows.begin());
}

// Moves the last row to the place that its item has in the category, and answers that place.
template <class Rows>
size_t SortInLastRow(Rows& rows, IItem* category) {
  const size_t wanted = GetItemRowIndex(category, rows.back()->GetItem()).value_or(0);
  // Mends a place that could lie past the end of the rows: it is clamped.
  const size_t index = std::min(wanted, rows.size() - 1);
  // The other rows keep their order: with A, B, D and the new C wanted at 2, the result is A, B,
  // C, D.
  std::rotate(rows.begin() + index, std::prev(rows.end()), rows.end());
  return index;
}

// An item without children counts as one entry. With children, only they are counted and the
// item's own check plays no part.
int CountUnchecked(IItem* item) {
  if (!item->HasChildren()) return !item->GetCheck() && !HasItemId(item, kTrustedPluginGroupId) ? 1 : 0;
  return std::ranges::count_if(GetItemChildren(item), [](const ComPtr<IItem>& child) { return !child->GetCheck(); });
}

bool IsEmptiedPluginGroup(IItem* item) {
  return HasItemId(item->GetParent(), kPluginCategoryId) && !HasItemId(item, kTrustedPluginGroupId) &&
         item->GetCount() <= 0;
}

}  // namespace

// Members are built in the order of their declaration. m_area and m_drawer read m_header, so it
// must be declared before them; the parameter `header` is empty by then.
CScanListGroup::CScanListGroup(CScanList& list, IItem* category, std::unique_ptr<CGroupHeader> header,
                               const Options& options)
    : m_list(list),
      m_listElement(list.GetElement()),
      m_item(category),
      m_live(options.live),
      m_owner(options.owner),
      m_header(std::move(header)),
      m_area(m_header->TileArea()),
      m_drawer(m_header->Element(), m_area, *this, *this) {
  GetElement().SetUserValue(this);
  m_header->Advise(*this);
  PlaceHeader(options.childIndex);
  ShowTally();
}

CScanListGroup::~CScanListGroup() {
  StopListening();
  // Mends a queue left waiting for an animation that died with the group: the owed start event is signalled.
  if (m_queueHolds > 0) CDelayItemMgr::GetInstance().SignalEvent();
}

bool CScanListGroup::IsSoftware() const {
  return HasItemId(m_item.Get(), kSoftCategoryId);
}

std::vector<IListItem*> CScanListGroup::GetVisibleRows() const {
  return Borrow(m_visibleRows, m_visibleRows.size());
}

std::vector<IListItem*> CScanListGroup::GetHiddenRows() const {
  return Borrow(m_hiddenRows, GetHiddenCount());
}

// A count set from outside wins over the rows: with 5 counted and 2 rows the answer is 5. A count
// of 0 means that none was set, and the rows are counted.
int CScanListGroup::GetHiddenCount() const {
  return m_ignoredCount != 0 ? m_ignoredCount : static_cast<int>(m_hiddenRows.size());
}

int CScanListGroup::CountCheckedTiles() const {
  return std::ranges::count_if(m_visibleRows, [](const auto& row) { return row->GetItem()->GetCheck() != FALSE; });
}

int CScanListGroup::CountUncheckedEntries() const {
  int count = 0;
  for (const auto& row : m_visibleRows) count += CountUnchecked(row->GetItem());
  return count;
}

void CScanListGroup::PlaceHeader(std::optional<int> childIndex) {
  // A live group without a given place goes to the top and grows in. A given place, as in replace
  // mode, or a group that is not live goes in at full size and without a placeholder tile.
  const bool growsIn = m_live && !childIndex;
  m_listElement.Insert(childIndex.value_or(growsIn ? 0 : m_listElement.ChildCount()), GetElement());
  FitToLines();
  if (!growsIn) return;

  if (IsItemScannable(m_item.Get())) {
    m_loadingRow.emplace(GetNextTileLine()).Show(true);
  } else {
    ShowUnselectedRow();
  }
  GrowHeader();
}

void CScanListGroup::CreateSeparator() {
  if (!m_separator.CopyFrom(GetListTemplates().separator)) return;
  m_separator->Show();
  // The separator is placed by the header's index, so the header must be in the list by now.
  m_listElement.Insert(GetElement().Index() + 1, *m_separator);
  m_listElement.Relayout();
}

CElement CScanListGroup::GetNextTileLine() {
  if (!m_live) m_header->ShowExpandButton(m_expanded);
  // Were a line to hold 4 tiles, 7 tiles would give 7 / 4 = 1, the second line, which has one
  // place left; 8 would give 2 and call for a new line. The last tile counts too, but the row
  // about to be added does not.
  const size_t lineIndex = (m_visibleRows.size() + (m_moreRow ? 1 : 0)) / kTilesPerLine;
  if (lineIndex < m_area.GetLineCount()) return m_area.GetLine(lineIndex);

  // A live group takes new lines at the top and lets them grow; any other adds them without
  // animation.
  const CElement line = m_area.AddLine(/*onTop=*/m_live);
  if (m_live) GrowLine(line);
  FitToLines();
  return line;
}

void CScanListGroup::AddRow(std::unique_ptr<IListItem> row) {
  // A row without an item is the last tile, the one that leads to the hidden rows.
  if (!row->GetItem()) {
    m_loadingRow.reset();
    m_moreRow = std::move(row);
  } else if (IsItemCleanable(row->GetItem(), /*needAmount=*/!m_live)) {
    m_loadingRow.reset();
    AddVisibleRow(std::move(row));
  } else {
    // The loading tile stays, since a hidden row gives the group nothing to show.
    AddHiddenRow(std::move(row));
  }
}

void CScanListGroup::AddVisibleRow(std::unique_ptr<IListItem> row) {
  IItem* item = row->GetItem();
  m_tally.AddTile(item, row->HasCheckBox());
  m_tally.AddAmount(SumItemAmount(item, /*onlyChecked=*/false));
  // The selected amount of a cloud item comes from its checked detail rows, whatever the row's box
  // shows. Other items count as selected only when both the item and its box are checked.
  if (IsCloudItem(item)) {
    m_tally.Select(item, SumCheckedDetailSize(item));
  } else if (item->GetCheck() && row->GetCheckValue() != BoxState::Unchecked) {
    m_tally.Select(item, SumItemAmount(item, /*onlyChecked=*/true));
  }
  m_visibleRows.push_back(std::move(row));
  // The new tile came after the last tile in the line; repacking from it on puts the last tile at
  // the end again.
  if (m_moreRow) RepackFrom(m_visibleRows.size() - 1);
  ShowTally();
}

std::vector<std::unique_ptr<IListItem>> CScanListGroup::TakeHiddenRows() {
  // Keeps no more rows than the count stands for: with 5 rows and a count of 3, the first 3 are
  // handed over. Clearing the count afterwards makes the group report no hidden rows.
  m_hiddenRows.resize(std::min<size_t>(m_hiddenRows.size(), GetHiddenCount()));
  m_ignoredCount = 0;
  return std::exchange(m_hiddenRows, {});
}

void CScanListGroup::FinishScanningLook() {
  m_header->ShowRing(false);
  if (!m_visibleRows.empty()) return;
  if (m_live) {
    // A live group that found nothing swaps its loading tile for the unselected one and so stays
    // on the page.
    ShowUnselectedRow();
    m_loadingRow.reset();
    return;
  }
  // Mends kept programs and hidden findings put out of reach: a group whose last tile leads to them stays.
  const bool leadsToHiddenRows = GetHiddenCount() > 0 && (IsSoftware() || m_moreRow);
  if (leadsToHiddenRows) return;
  m_separator.Reset();
  // Only the elements leave the page. The group stays in the list, and its header's negative index
  // tells GetChildIndexOfGroup to skip it.
  DetachElement(GetElement());
}

void CScanListGroup::ShowUnselectedRow() {
  // Made once; later calls leave the tile where it is.
  if (!m_unselectedRow) m_unselectedRow.emplace(GetNextTileLine()).Show(true);
}

HRESULT CScanListGroup::OnSiteCommand(ElementId id, const CElement& /*sender*/) {
  if (id == GroupId::ExpandButton || id == GroupId::ExpandArrow) {
    SetExpanded(!m_expanded, /*animate=*/true);
  } else if (id == GroupId::PutAway) {
    CloseDrawer();
    GetClickStat().ReportClick(L"more_2");
  } else if (id == GroupId::CheckBox) {
    OnGroupCheckClicked();
  }
  return S_OK;
}

void CScanListGroup::SetIcon(const std::wstring& path) {
  m_header->SetIcon(path);
  if (IsItemScannable(m_item.Get())) m_header->ShowRing(true);
}

// Programs and plug-ins are confirmed one by one.
bool CScanListGroup::IsCheckedAsWhole() const {
  return IsItemScannable(m_item.Get()) && !IsSoftware() && !HasItemId(m_item.Get(), kPluginCategoryId);
}

void CScanListGroup::ShowCheckBox(bool show) {
  m_header->ShowCheckBox(show && IsCheckedAsWhole());
}

// Counts the tiles anew from the rows, which makes it the call to use after rows or checks
// changed. The total amount is not summed here; the callers adjust it themselves.
void CScanListGroup::UpdateHeaderText() {
  m_tally.ForgetTiles();
  for (const auto& row : m_visibleRows) m_tally.AddTile(row->GetItem(), row->HasCheckBox());
  ShowTally();
}

void CScanListGroup::ShowTally() {
  const bool scanned = IsItemScannable(m_item.Get());
  // An unscanned category shows an empty count and no check box, whatever ShowCheckBox asked for
  // before.
  m_header->SetCheckBox(scanned ? m_tally.CountCheckable() : CheckableCount{});
  if (!scanned) m_header->ShowCheckBox(false);
  m_header->SetSummary(m_tally.FormatSummary(m_item.Get()));
  UpdateHiddenCountText();
}

void CScanListGroup::UpdateHiddenCountText() {
  std::wstring text;
  if (!m_expanded && IsItemScannable(m_item.Get())) {
    // The last tile counts as one more: 5 rows and a drawer give 6. The software group has that
    // tile even with nothing hidden.
    const bool hasHiddenEntries = IsSoftware() || GetHiddenCount() > 0;
    text = win::Format(LoadStringByName(L"IDS_GROUP_HIDE_SELECT"), GetRowCount() + (hasHiddenEntries ? 1 : 0));
  } else if (!m_expanded) {
    // An unscanned category holds just its one placeholder tile.
    text = win::Format(LoadStringByName(L"IDS_GROUP_HIDE_UNSELECT"), 1);
  }
  m_header->SetHiddenCountText(text);
}

void CScanListGroup::OnGroupCheckClicked() {
  // Counted afresh, because the decision below depends on the current checks.
  UpdateHeaderText();
  const CheckableCount entries = m_tally.CountCheckable();
  if (!IsCheckedAsWhole() || entries.total == 0) return;

  // A partly checked group becomes fully checked: 2 of 5 checks all, and only 5 of 5 unchecks
  // them.
  const bool check = entries.checked < entries.total;
  // SetCheck on a row can end in this group's destruction. The watch tells, and the loop must then
  // return without touching a member.
  const auto alive = m_lifetime.Watch();
  // Goes by index and reads the size each time, so that rows changing during a call leave no
  // iterator dangling.
  for (size_t index = 0; index < m_visibleRows.size(); ++index) {
    IItem* item = m_visibleRows[index]->GetItem();
    if (!item->IsInstalled()) continue;
    SetFindingCheck(item, check);
    m_visibleRows[index]->SetCheck(check);
    if (!alive) return;
  }
  // The amounts are read after the rows changed, so that a cloud finding shows its new one.
  for (const auto& row : m_visibleRows) RefreshRow(*row);
  UpdateHeaderText();
}

void CScanListGroup::OnItemCheckChanged(IItem* item, bool recompute) {
  if (recompute) {
    // Summed again from zero, since adding to the old total would count each row twice.
    m_tally.SetTotalAmount(0);
    for (const auto& row : m_visibleRows) m_tally.AddAmount(SumItemAmount(row->GetItem(), /*onlyChecked=*/false));
  }
  if (const auto index = FindRowOfItem(item)) {
    IListItem& row = *m_visibleRows[*index];
    RefreshRow(row);
    // Destroys the row, so `row` and the index must not be used after this.
    if (IsEmptiedPluginGroup(item)) RemoveRow(&row, /*ignore=*/false);
    // Mends an emptied plug-in group added again as a hidden row at each report: only a cleanable one is added.
  } else if (HasItemId(item->GetParent(), kPluginCategoryId) && IsItemCleanable(item, /*needAmount=*/true)) {
    AddItemInOrder(item);
  }
  UpdateHeaderText();
}

void CScanListGroup::RestoreDefaultChecks() {
  for (const auto& row : m_visibleRows) {
    // The trusted plug-in group has no default to go back to and keeps its state.
    if (HasItemId(row->GetItem(), kTrustedPluginGroupId)) continue;
    RestoreDefaultCheck(row->GetItem());
    RefreshRow(*row);
  }
  UpdateHeaderText();
}

// Takes the row's fresh selection into the tally; the header shows it only after the caller has
// updated it.
void CScanListGroup::RefreshRow(IListItem& row) {
  const RowSelection selection = row.Refresh();
  if (selection.state == BoxState::Unchecked) {
    m_tally.Unselect(row.GetItem());
  } else {
    m_tally.Select(row.GetItem(), selection.amount);
  }
}

std::optional<size_t> CScanListGroup::FindRow(const IListItem* row) const {
  return FindIndex(m_visibleRows, [row](const IListItem& candidate) { return &candidate == row; });
}

std::optional<size_t> CScanListGroup::FindRowOfItem(IItem* item) const {
  return FindIndex(m_visibleRows, [item](const IListItem& candidate) { return candidate.GetItem() == item; });
}

bool CScanListGroup::RestoreIgnoredRow(IListItem* row) {
  const auto isRow = [row](const IListItem& candidate) { return &candidate == row; };
  // Until the row is found here its pointer is only compared, so a stale one does no harm.
  if (!FindIndex(m_hiddenRows, isRow)) return false;

  // Holds the item, because RemoveHiddenRow destroys the row that refers to it.
  const ComPtr<IItem> item = row->GetItem();
  // Programs classed up to Suggested come back checked and lose their mark in the engine; the
  // others come back unchecked.
  const bool unwanted = GetSoftClass(item.Get()) <= SoftClass::Suggested;
  item->SetCheck(unwanted, /*recursive=*/TRUE);
  if (unwanted) GetDataEngineHolder().SetItemIgnored(item.Get(), false);
  SetSoftItemIgnored(false, item.Get());
  RemoveHiddenRow(row);
  // Comes last, since the kind of row is chosen from the item's state, which the steps above have
  // changed.
  AddItemInOrder(item.Get());
  return true;
}

bool CScanListGroup::RemoveHiddenRow(IListItem* row) {
  if (std::erase_if(m_hiddenRows, [row](const auto& candidate) { return candidate.get() == row; }) == 0) return false;
  if (m_moreRow) m_moreRow->Refresh();
  return true;
}

bool CScanListGroup::IgnoreRow(IListItem* row) {
  if (!ContainsRow(row) || !HasItemRow(row)) return false;
  const ComPtr<IItem> item = row->GetItem();
  // RemoveRow reads the item's check to decide whether the engine must be told, so the check is
  // cleared only afterwards. The held reference keeps the item alive after its row is gone.
  RemoveRow(row, /*ignore=*/true);
  item->SetCheck(FALSE, /*recursive=*/TRUE);
  AddItemInOrder(item.Get());
  return true;
}

bool CScanListGroup::RemoveRow(IListItem* row, bool ignore) {
  const auto index = FindRow(row);
  if (!index) return false;
  m_list.ResetPointerAndFocus();

  IItem* item = row->GetItem();
  if (ignore) {
    SetSoftItemIgnored(true, item);
    if (item->GetCheck()) GetDataEngineHolder().SetItemIgnored(item, true);
  } else {
    item->SetCheck(FALSE, /*recursive=*/TRUE);
  }
  // Only items measured in bytes count here. An ignored one takes its full size out of the total,
  // a removed one the size that was cleaned.
  if (item->GetUnit() == ItemUnit::Bytes) m_tally.AddAmount(-(ignore ? item->GetSize() : item->GetCleanedSize()));
  DestroyVisibleRow(*index);
  return true;
}

// Leaves the item's check and the group's total amount as they are, unlike RemoveRow.
void CScanListGroup::RemoveItemRow(IItem* item) {
  if (const auto index = FindRowOfItem(item)) DestroyVisibleRow(*index);
}

void CScanListGroup::DestroyVisibleRow(size_t index) {
  // The item is reached through the row, so this must precede the erase.
  m_tally.Unselect(m_visibleRows[index]->GetItem());
  m_visibleRows.erase(m_visibleRows.begin() + index);
  RepackFrom(index);
  UpdateHeaderText();
}

// The new row is a visible or a hidden one, whichever the item calls for.
void CScanListGroup::AddItemInOrder(IItem* item) {
  // The list decides whether the row is visible or hidden; whether this count has grown tells
  // which.
  const size_t visibleBefore = m_visibleRows.size();
  m_list.AddItemToGroup(*this, item, /*live=*/false);
  if (m_visibleRows.size() > visibleBefore) {
    RepackFrom(SortInLastRow(m_visibleRows, m_item.Get()));
  } else {
    SortInLastRow(m_hiddenRows, m_item.Get());
  }
  if (m_moreRow) m_moreRow->Refresh();
}

// Puts the tiles from that place on into their lines again, so that only the last line has gaps.
void CScanListGroup::RepackFrom(size_t index) {
  std::vector<IListItem*> tiles = GetVisibleRows();
  if (m_moreRow) tiles.push_back(m_moreRow.get());
  // MoveTo appends, so the tiles must be taken in ascending order from the first place that
  // changed. Those before it stay where they are.
  for (; index < tiles.size(); ++index) tiles[index]->MoveTo(m_area.GetLine(index / kTilesPerLine), IListItem::kAppend);
  // Rounds up: with 4 tiles a line, 9 tiles need (9 + 3) / 4 = 3 lines and 8 need 2. Without tiles
  // no line is kept.
  m_area.KeepLines((tiles.size() + kTilesPerLine - 1) / kTilesPerLine);
  FitToLines();
}

// Sets the expand controls as well, so a caller that wants them otherwise must set them
// afterwards.
void CScanListGroup::EnableRows(bool enable, bool withMoreRow) {
  for (const auto& row : m_visibleRows) row->SetHoverEnabled(enable);
  if (withMoreRow && m_moreRow) m_moreRow->SetHoverEnabled(enable);
  EnableExpandControls(enable);
}

void CScanListGroup::EnableExpandControls(bool enable) {
  m_header->EnableExpandControls(enable);
  m_listElement.SetFocusElement(m_listElement);
}

}  // namespace tidex
