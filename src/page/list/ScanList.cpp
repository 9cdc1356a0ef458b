/*
 * Holds the groups of findings and passes calls on to them by category id. Init comes first and
 * stores the templates that groups and rows are copied from; AddGroup, AddItem and FinishGroup
 * then build the list, and Uninit clears it before letting go of the element. CreateRow picks the
 * kind of row an item gets, and the group decides where it goes. Cleaning works from the front: a
 * group without rows moves from m_groups to m_groupToRemove, and to m_leavingGroups while it
 * shrinks. m_otherGroup is kept apart from m_groups, so counts and cleaning pass it by.
 */
#include "page/list/ScanList.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "core/ui/Dpi.h"
#include "core/ui/ElementHelpers.h"
#include "data/engine/DataEngineHolder.h"
#include "data/items/ItemAmounts.h"
#include "data/items/ItemProperties.h"
#include "page/list/IgnoreSoftListItem.h"
#include "page/list/MoreListItem.h"

namespace tidex {
namespace {

// Pixels at 100%: above the list, and around its scroll bar.
constexpr int kListMargin = 2;

// Software and plug-in categories need a cleanable child other than the trusted plug-in group; any
// other category counts as having findings without a look at its children.
bool HasFindings(IItem* category) {
  if (!HasItemId(category, kSoftCategoryId) && !HasItemId(category, kPluginCategoryId)) return true;
  return std::ranges::any_of(GetItemChildren(category), [](const ComPtr<IItem>& child) {
    return !HasItemId(child.Get(), kTrustedPluginGroupId) && IsItemCleanable(child.Get(), /*needAmount=*/true);
  });
}

// Partly counts as checked too.
bool IsRowChecked(const IListItem* row) {
  return row->GetCheckValue() != BoxState::Unchecked;
}

}  // namespace

CScanList& CScanList::GetInstance() {
  // Never freed: it holds elements, and the UI engine may be unloaded before this library.
  static CScanList& instance = *new CScanList;
  return instance;
}

bool CScanList::Init(const CElement& listElement, const ListTemplates& templates, const RECT& rect) {
  if (IsInitialised() || !listElement || !templates.header || !templates.itemRow) return false;
  m_element = listElement;
  // Groups and rows read the templates from this shared copy, so it must be filled before the
  // first AddGroup.
  GetListTemplates() = templates;
  m_adviser.Advise(m_element, *this);
  // The margin is taken from the top only, and the bottom edge stays: at 150% the list begins 3
  // pixels lower and is 3 pixels shorter.
  m_element.SetRect({rect.left, rect.top + ScaleForDpi(kListMargin), rect.right, rect.bottom});
  m_element->SetScrollBarMargin(ScaleForDpi(kListMargin));
  return true;
}

void CScanList::Uninit() {
  // The groups go first, while the element and the templates they were built from are still held.
  Clear();
  m_adviser.UnadviseAll();
  m_element = {};
  GetListTemplates() = {};
  SetRowCallbacks(nullptr, nullptr);
  m_replaceMode = false;
  m_lastScanSummary = {};
}

HRESULT CScanList::OnSiteEvent(UINT message, WPARAM, LPARAM, const CElement& /*sender*/) {
  return message == WM_KEYDOWN ? E_ABORT : S_OK;
}

bool CScanList::MoveToParent(const CElement& parent) {
  if (!m_element || !parent) return false;
  parent.Append(m_element);
  return true;
}

void CScanList::Show(bool show) {
  ShowElement(m_element, show);
}

void CScanList::Enable(bool enable) {
  SetElementDisabled(m_element, !enable);
  SetElementAttribute2033(enable);
}

void CScanList::SetElementAttribute2033(bool scrollBarShown) {
  if (m_element) m_element.SetAttribute(vistrel::kAttributeScrollBarAlpha, scrollBarShown ? vistrel::kOpaque : 0);
}

void CScanList::ClearElementAttribute2039() {
  if (m_element) m_element.SetAttribute(vistrel::kAttributeScrollMomentum, 0);
}

void CScanList::ScrollToTop() {
  if (m_element) m_element.SetScrollPos(0);
}

void CScanList::ResetPointerAndFocus() {
  if (!m_element) return;
  m_element->ResetPointer();
  m_element->SetFocus();
}

void CScanList::SetRowCallbacks(IScanListItemCallback* rowOwner, IMoreIgnoreSoftListItemCallback* keptProgramsOwner) {
  m_rowOwner = rowOwner;
  m_keptProgramsOwner = keptProgramsOwner;
}

bool CScanList::AddGroup(IItem* category, int offset, bool live, IScanListGroupCallback* owner) {
  // In replace mode an id may occur twice, once for the new group and once for the old. Searches
  // run from the front and so find the new one.
  if (!m_element || !category || (!m_replaceMode && FindGroup(category->GetId()))) return false;
  // With old groups A and B, the new ones go in at 0 and 1, which gives A', B', A, B. Outside
  // replace mode a group is appended here, even though a live one is placed at the top of the
  // page.
  const size_t index = m_replaceMode ? std::min(m_insertIndex, m_groups.size()) : m_groups.size();
  CScanListGroup::Options options{.live = live, .owner = owner};
  // The place on the page differs from the place in m_groups, since separators take up child
  // places and empty groups have none.
  if (m_replaceMode) options.childIndex = GetChildIndexOfGroup(index);
  auto group = CreateGroup(category, offset, options);
  if (!group) return false;

  // The group's constructor has already put its header on the page, which CreateSeparator needs in
  // order to find the place right after it.
  group->ShowCheckBox(!live);
  // The first group of a live scan ends up lowest, with nothing below it to be separated from.
  if (!live || !m_groups.empty()) group->CreateSeparator();
  m_groups.insert(m_groups.begin() + index, std::move(group));
  if (m_replaceMode) ++m_insertIndex;
  return true;
}

std::unique_ptr<CScanListGroup> CScanList::CreateGroup(IItem* category, int offset,
                                                       const CScanListGroup::Options& options) {
  auto header = CGroupHeader::Create(category->GetName(), offset);
  return header ? std::make_unique<CScanListGroup>(*this, category, std::move(header), options) : nullptr;
}

// Answers the child index of the first group from groupIndex on that is on the page, or the end of
// the list when there is none.
int CScanList::GetChildIndexOfGroup(size_t groupIndex) const {
  for (; groupIndex < m_groups.size(); ++groupIndex) {
    // An empty group is not on the page.
    if (const int index = m_groups[groupIndex]->GetElement().Index(); index >= 0) return index;
  }
  return m_element.ChildCount();
}

bool CScanList::AddItem(const std::wstring& groupId, IItem* item, bool live) {
  CScanListGroup* group = FindGroup(groupId);
  if (!item || !group) return false;
  AddItemToGroup(*group, item, live);
  return true;
}

void CScanList::AddItemToGroup(CScanListGroup& group, IItem* item, bool live) {
  // The row is made before it joins the group, so GetNextTileLine does not yet count it when it
  // picks the line.
  group.AddRow(CreateRow(live, item, group));
}

std::unique_ptr<IListItem> CScanList::CreateRow(bool live, IItem* item, CScanListGroup& group) {
  // During a live scan an item counts as cleanable without an amount.
  const bool cleanable = IsItemCleanable(item, /*needAmount=*/!live);
  if (!cleanable && group.IsSoftware()) return std::make_unique<CIgnoreSoftListItem>(item);

  auto row = std::make_unique<CScanListItem>(item, live, m_rowOwner);
  row->SetInteractive(cleanable);
  // A row that cannot be cleaned gets no tile; it is kept for the hidden rows, where only its item
  // is needed until a drawer shows it.
  if (!cleanable) return row;

  row->SetHasCheckBox(item->GetType() != ItemType::Category && !HasItemId(item, kTrustedPluginGroupId));
  row->Create(group.GetNextTileLine(), TileHeight::Full);
  if (live) {
    // The newest row takes over the scanning look, and the row before it goes idle.
    SetScanningRow(row.get());
    if (IsSoftItem(item)) row->ClearCheckBox();
  }
  return row;
}

std::unique_ptr<IListItem> CScanList::CreateMoreRow(CScanListGroup& group) {
  if (group.IsSoftware()) {
    auto row = std::make_unique<CMoreIgnoreSoftListItem>(group, m_keptProgramsOwner);
    row->Create(group.GetNextTileLine(), m_ignoreRowNoArrow);
    return row;
  }
  // The cast is needed because the callback is a private base: make_unique would have to convert
  // the pointer outside this class, where that base cannot be reached.
  auto row = std::make_unique<CMoreListItem>(static_cast<IMoreListItemCallback*>(this));
  row->Create(group.GetNextTileLine(), group.GetItem()->GetId(), TileHeight::Full);
  return row;
}

// The key is the id that CreateMoreRow gave the tile. FindGroup is used rather than FindGroupById
// so that the other group's tile works as well.
void CScanList::OnMoreClicked(const std::wstring& key, bool expanded, int column) {
  if (CScanListGroup* group = FindGroup(key)) group->OnMoreRowClicked(expanded, column);
}

void CScanList::SetScanningRow(CScanListItem* row) {
  // The pointer is weak, so a row destroyed since then reads as null and is passed over.
  if (CScanListItem* previous = m_scanningRow.get()) previous->SetState(RowState::Idle);
  m_scanningRow = WeakTarget(row);
  if (row) row->SetState(RowState::Scanning);
}

bool CScanList::FinishGroup(IItem* category) {
  CScanListGroup* group = category ? FindGroup(category->GetId()) : nullptr;
  if (!group) return false;
  group->FinishScanningLook();
  // A category that takes no part in scans still had its scanning look ended above, but gets no
  // counts and no last tile, and the scanning row stays as it is.
  if (!IsItemScannable(category)) return true;

  SetScanningRow(nullptr);
  // Findings reported through CountHiddenItem have no row, so their number is handed over here.
  // Once set and not zero, it takes the place of the group's own row count.
  if (const auto hidden = m_hiddenCounts.find(category->GetId()); hidden != m_hiddenCounts.end()) {
    group->SetIgnoredCount(hidden->second);
  }
  // Mends a program kept later left out of reach: the kept programs' tile comes also while none is kept.
  if (group->IsSoftware() && !group->GetMoreRow()) group->AddRow(CreateMoreRow(*group));
  return true;
}

bool CScanList::ShowGroupTexts(bool show, IItem* category) {
  CScanListGroup* group = category ? FindGroup(category->GetId()) : nullptr;
  if (group) group->ShowTexts(show);
  return group != nullptr;
}

bool CScanList::SetGroupIcon(const std::wstring& groupId, const std::wstring& imagePath) {
  CScanListGroup* group = FindGroup(groupId);
  if (group) group->SetIcon(imagePath);
  return group != nullptr;
}

bool CScanList::CreateOtherGroup(const std::wstring& id, const std::wstring& title, int offset) {
  // The search covers the other group too, so a second call with the same id answers false.
  if (!m_element || FindGroup(id)) return false;
  if (!m_otherGroup) {
    // The group needs an item for its id and title, and no scanned category provides one, so a
    // bare item is made.
    const auto item = win::MakeCom<CItemBase>();
    item->SetId(id);
    item->SetName(title);
    m_otherGroup = CreateGroup(item.Get(), offset, {});
  }
  return m_otherGroup != nullptr;
}

bool CScanList::FillOtherGroup() {
  if (!m_otherGroup) return false;
  // Several categories know the same program; one tile says enough.
  std::unordered_set<std::wstring> names;
  // Starting from the names already in the drawer lets this run again without doubling them.
  for (const IListItem* row : m_otherGroup->GetHiddenRows()) names.insert(row->GetItem()->GetName());
  for (const auto& group : m_groups) {
    // The software group keeps its hidden rows, which its own last tile leads to.
    if (group->IsSoftware()) continue;
    for (auto& row : group->TakeHiddenRows()) {
      // insert answers true only for a new name. A row whose name is known already is destroyed
      // with the vector it was taken in, so it is gone from its old group as well.
      if (names.insert(row->GetItem()->GetName()).second) m_otherGroup->AddHiddenRow(std::move(row));
    }
  }

  const bool hasDrawer = m_otherGroup->GetHiddenCount() > 0;
  // On a later call the tile exists already, and the new rows simply join the drawer.
  if (hasDrawer && !m_otherGroup->GetMoreRow()) m_otherGroup->AddRow(CreateMoreRow(*m_otherGroup));
  // Mends the other group's ring turning for ever, since its item takes part in scans: its scanning look ends here.
  m_otherGroup->FinishScanningLook();
  return hasDrawer;
}

void CScanList::SetReplaceMode(bool on) {
  m_replaceMode = on;
  // Reset when switching on and off alike, so the next replacement starts in front of all old
  // groups.
  m_insertIndex = 0;
}

// Relies on each old group having got one new group in front of it: with three new before three
// old, 6 / 2 keeps the first three. Uneven numbers would keep an old group or lose a new one.
bool CScanList::DropOldGroups() {
  if (m_groups.empty()) return false;
  ResetPointerAndFocus();
  m_groups.resize(m_groups.size() / 2);
  ForgetScanProgress();
  return true;
}

void CScanList::Clear() {
  ResetPointerAndFocus();
  m_groups.clear();
  m_otherGroup.reset();
  m_groupToRemove.reset();
  m_leavingGroups.clear();
  ForgetScanProgress();
}

void CScanList::ForgetScanProgress() {
  m_insertIndex = 0;
  m_scanningRow = {};
  m_hiddenCounts.clear();
}

// Looks for the group by the id of the item's direct parent. A null item, an item without a parent
// and a category without a group all answer false.
bool CScanList::OnItemCheckChanged(IItem* item, bool recompute) {
  IItem* parent = item ? item->GetParent() : nullptr;
  CScanListGroup* group = parent ? FindGroup(parent->GetId()) : nullptr;
  if (group) group->OnItemCheckChanged(item, recompute);
  return group != nullptr;
}

void CScanList::RestoreDefaultChecks() {
  for (const auto& group : m_groups) group->RestoreDefaultChecks();
}

void CScanList::RefreshRowStatus() {
  for (const auto& group : m_groups) {
    for (IListItem* row : group->GetVisibleRows()) row->UpdateStatus(/*hover=*/false);
  }
}

void CScanList::EnableAllRows(bool enable) {
  ResetPointerAndFocus();
  for (const auto& group : m_groups) group->EnableRows(enable, /*withMoreRow=*/true);
}

bool CScanList::EnableGroupRows(const std::wstring& groupId, bool enable, bool withMoreRow) {
  CScanListGroup* group = FindGroup(groupId);
  if (!group) return false;
  group->EnableRows(enable, withMoreRow);
  // EnableRows has just set the expand controls to `enable` as well, so this has to come after it:
  // the group can be opened and closed even while its rows are disabled.
  group->EnableExpandControls(true);
  return true;
}

void CScanList::SetAllExpanded(bool expanded) {
  for (const auto& group : m_groups) group->SetExpanded(expanded, /*animate=*/false);
  if (m_otherGroup) m_otherGroup->SetExpanded(expanded, /*animate=*/false);
}

// The callers clean from the front, so the row is the first one of the first group; an empty list
// or an empty first group answers false.
bool CScanList::MarkFirstRowCleaning() {
  if (m_groups.empty() || m_groups.front()->GetRowCount() == 0) return false;
  m_groups.front()->m_visibleRows.front()->SetState(RowState::Cleaning);
  return true;
}

bool CScanList::RemoveFirstRow() {
  if (m_groups.empty() || m_groups.front()->GetRowCount() == 0) return false;
  m_groups.front()->FadeOutFirstRow();
  // The next row of the same group takes the cleaning look. When there is none, the group leaves
  // m_groups at once and waits in m_groupToRemove, so the following call already meets the next
  // group.
  if (!MarkFirstRowCleaning()) TakeOutFirstGroup();
  return true;
}

void CScanList::RemoveFirstGroup() {
  // A group that is waiting goes first. Only when none waits is the front group taken, with
  // whatever rows it still has.
  if (!m_groupToRemove && !m_groups.empty()) TakeOutFirstGroup();
  auto group = std::move(m_groupToRemove);
  // ShrinkAway answers whether an animation has begun. If so, the group must live on until
  // DestroyLeavingGroup; if not, it is destroyed at the end of this function.
  if (group && group->ShrinkAway()) m_leavingGroups.push_back(std::move(group));
}

// m_groups must not be empty.
void CScanList::TakeOutFirstGroup() {
  m_groupToRemove = std::move(m_groups.front());
  m_groups.pop_front();
}

// The group's memory is freed here, so a caller that is that group must not touch its members
// afterwards.
void CScanList::DestroyLeavingGroup(const CScanListGroup* group) {
  std::erase_if(m_leavingGroups, [group](const auto& leaving) { return leaving.get() == group; });
}

bool CScanList::RemoveItemRow(IItem* item) {
  IItem* parent = item ? item->GetParent() : nullptr;
  CScanListGroup* group = parent ? FindGroup(parent->GetId()) : nullptr;
  if (!group) return false;
  ResetPointerAndFocus();
  group->RemoveItemRow(item);
  return true;
}

CScanListGroup* CScanList::FindGroup(const std::wstring& id) const {
  return m_otherGroup && HasItemId(m_otherGroup->GetItem(), id) ? m_otherGroup.get() : FindGroupById(id);
}

CScanListGroup* CScanList::FindGroupById(const std::wstring& id) const {
  const auto found =
      std::ranges::find_if(m_groups, [&id](const auto& group) { return HasItemId(group->GetItem(), id); });
  return found == m_groups.end() ? nullptr : found->get();
}

CScanListGroup* CScanList::FindGroupOfRow(const IListItem* row) const {
  const auto found = std::ranges::find_if(m_groups, [row](const auto& group) { return group->ContainsRow(row); });
  return found == m_groups.end() ? nullptr : found->get();
}

int CScanList::GetRowCount() const {
  int count = 0;
  for (const auto& group : m_groups) count += group->GetRowCount();
  return count;
}

int CScanList::CountUncheckedEntries() const {
  int count = 0;
  for (const auto& group : m_groups) count += group->CountUncheckedEntries();
  return count;
}

// The pointers are borrowed: the list keeps no extra reference for the caller.
std::vector<IItem*> CScanList::CollectGroupItems() const {
  std::vector<IItem*> items;
  for (const auto& group : m_groups) items.push_back(group->GetItem());
  return items;
}

std::vector<IItem*> CScanList::CollectCheckedItems() const {
  std::vector<IItem*> items;
  for (const auto& group : m_groups) {
    for (const IListItem* row : group->GetVisibleRows()) {
      if (IsRowChecked(row)) items.push_back(row->GetItem());
    }
  }
  return items;
}

// A checked row may still have nothing to clean. IsSelectedToClean fills in hasContent, so it has
// to be asked before the flag is read.
bool CScanList::HasSelectedRow() const {
  return std::ranges::any_of(m_groups, [](const auto& group) {
    return std::ranges::any_of(group->GetVisibleRows(), [](const IListItem* row) {
      bool hasContent = false;
      return IsRowChecked(row) && row->IsSelectedToClean(&hasContent) && hasContent;
    });
  });
}

bool CScanList::HasResults() const {
  return std::ranges::any_of(m_groups, [](const auto& group) { return HasFindings(group->GetItem()); });
}

// Taken from the engine and not from m_groups, so the totals do not depend on which groups have
// been built or removed.
ItemList CScanList::CollectCategories() const {
  return GetDataEngineHolder().GetCategories();
}

}  // namespace tidex
