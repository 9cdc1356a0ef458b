/*
 * Implements a node of the item tree: its state, children, detail rows, scan and clean. A scan
 * goes down from a category, lets the component fill in each item or visits the children, and sums
 * their amounts on the way back; accounting for cleaned amounts then moves them from found to
 * cleaned in the item and its ancestors. Each item guards its fields with its own lock. Visits of
 * the children and calls into components work on copies or held references, outside that lock,
 * because they may change the same item.
 */
#include "data/items/ItemBase.h"

#include <tidex/ItemIds.h>

#include <algorithm>
#include <mutex>
#include <utility>

#include "data/items/ElementAt.h"
#include "data/items/ItemOrder.h"
#include "data/items/RootItem.h"
#include "data/items/TrashRows.h"
#include "win/Guard.h"
#include "win/Strings.h"

namespace tidex {
namespace {

// Runs the work between the item's begin and end reports, which stay paired whatever it throws.
template <class Work>
HRESULT Reported(IDataCallback* callback, DATA_CALLBACK_TYPE kind, IItem* item, Work work) {
  const ComPtr<IItem> held(item);  // a clean may take the item out of its parent
  if (callback) callback->OnBegin(kind, item, 0, 0);
  const HRESULT result = win::GuardHResult(work);
  // The end report of a scan carries 0 even when the scan failed; only the caller gets the real
  // result.
  if (callback) callback->OnEnd(kind, item, kind == DATA_CALLBACK_TYPE::ScanItem ? 0 : result, 0);
  return result;
}

bool IsGroupOrItem(ItemType type) {
  return type == ItemType::Group || type == ItemType::Item;
}

bool ReadFlag(const VARIANT& value) {
  // Mends reading 32 bits of a flag written as 16: a VT_BOOL is read as its 16 bits.
  return value.vt == VT_BOOL ? value.boolVal != 0 : value.lVal != 0;
}

}  // namespace

CItemBase::CItemBase(CleanChildren cleanChildren) : m_cleanChildren(cleanChildren) {}

template <class T>
T CItemBase::Read(const T& member) const {
  // The copy is made under the lock, so a returned list or pointer holds its own references and
  // stays usable after another thread replaces the member.
  std::scoped_lock lock(m_lock);
  return member;
}

// The old value ends with the parameter, outside the lock.
template <class T>
void CItemBase::Write(T& member, T value) {
  std::scoped_lock lock(m_lock);
  std::swap(member, value);
}

void CItemBase::SetInstalled(bool installed) {
  Write(m_installed, installed);
}
BOOL CItemBase::IsInstalled() {
  return Read(m_installed);
}
void CItemBase::SetRisk(bool risk) {
  Write(m_risk, risk);
}
BOOL CItemBase::GetRisk() {
  return Read(m_risk);
}
void CItemBase::SetDefCheck(bool checked) {
  Write(m_defCheck, checked);
}
BOOL CItemBase::GetDefCheck() {
  return Read(m_defCheck);
}
void CItemBase::SetPinned(bool pinned) {
  Write(m_pinned, pinned);
}
BOOL CItemBase::IsPinned() {
  return Read(m_pinned);
}
void CItemBase::SetScannable(bool scannable) {
  Write(m_scannable, scannable);
}
bool CItemBase::IsScannable() const {
  return Read(m_scannable);
}
void CItemBase::SetCloud(bool cloud) {
  Write(m_cloud, cloud);
}
void CItemBase::SetEngineHandle(void* handle) {
  Write(m_engineHandle, handle);
}
void* CItemBase::GetEngineHandle() {
  return Read(m_engineHandle);
}
void CItemBase::SetUserData(void* value) {
  Write(m_userData, value);
}
void* CItemBase::GetUserData() {
  return Read(m_userData);
}
void CItemBase::SetComponent(IComponent* component) {
  // The new reference is taken before the lock, and the old one is released after it, so no
  // component code runs while the item is locked.
  Write(m_component, ComPtr<IComponent>(component));
}
ComPtr<IComponent> CItemBase::GetComponent() const {
  return Read(m_component);
}

HRESULT CItemBase::SetCheck(BOOL checked, BOOL recursive) {
  Write(m_checked, checked);
  if (!recursive) return S_OK;
  return win::GuardHResult([&] {
    // Goes through a copy of the list, so a child may be added or removed meanwhile. The
    // children's own results are not passed on.
    for (const auto& child : GetChildren()) child->SetCheck(checked, recursive);
    return S_OK;
  });
}

BOOL CItemBase::GetCheck() {
  return Read(m_checked);
}

void CItemBase::Destroy(UINT flags) {
  if (flags & kDestroyFrees) delete this;
}

// Amounts

LONGLONG CItemBase::GetCount() {
  return Read(m_count.found);
}
LONGLONG CItemBase::GetSize() {
  return Read(m_size.found);
}
LONGLONG CItemBase::GetCleanedCount() {
  return Read(m_count.cleaned);
}
LONGLONG CItemBase::GetCleanedSize() {
  return Read(m_size.cleaned);
}
// Mends torn 64-bit amounts on 32-bit: counts and sizes are read and written under the item's lock.
void CItemBase::SetCount(LONGLONG count) {
  Write(m_count.found, count);
}
void CItemBase::SetSize(LONGLONG size) {
  Write(m_size.found, size);
}

void CItemBase::AddCount(LONGLONG count) {
  std::scoped_lock lock(m_lock);
  m_count.found += count;
}

void CItemBase::AddSize(LONGLONG size) {
  std::scoped_lock lock(m_lock);
  m_size.found += size;
}

void CItemBase::AccountCleanedCount(LONGLONG count) {
  AccountCleaned(&CItemBase::m_count, count);
}
void CItemBase::AccountCleanedSize(LONGLONG size) {
  AccountCleaned(&CItemBase::m_size, size);
}

// Found 10 and cleaned 0 with a delta of 4 become 6 and 4, here and by the same delta in each
// ancestor, so the sum of the two stays the same. The lock of one item is released before that of
// its parent is taken, so two item locks are never held together here.
void CItemBase::AccountCleaned(Amount CItemBase::*amount, LONGLONG delta) {
  for (CItemBase* item = this; item;) {
    // Mends amounts lost or read torn when two threads account at once: each item changes both under its lock.
    std::scoped_lock lock(item->m_lock);
    (item->*amount).found -= delta;
    (item->*amount).cleaned += delta;
    item = item->m_parent.get();
  }
}

// Parent and children

void CItemBase::SetParent(IItem* parent) {
  CItemBase* const base = From(parent);
  // The link upwards is weak because the parent's list owns its children; a strong one would form
  // a cycle that keeps both alive. A null parent clears the link.
  Write(m_parent, base ? base->m_lifetime.Weak(base) : win::WeakPtr<CItemBase>());
}

IItem* CItemBase::GetParent() {
  return Read(m_parent).get();
}
ItemList CItemBase::GetChildren() const {
  return Read(m_children);
}

int CItemBase::GetChildCount() {
  std::scoped_lock lock(m_lock);
  return static_cast<int>(m_children.size());
}

// The returned reference keeps the child alive even if it leaves the list during the caller's
// work. Null means that the index is past the end, which ends the loop in CleanEachChild.
ComPtr<IItem> CItemBase::HoldChild(int index) const {
  std::scoped_lock lock(m_lock);
  return ElementAt(m_children, index);
}

IItem* CItemBase::GetChild(int index) {
  return HoldChild(index).Get();
}

void CItemBase::AddChild(IItem* const& child) {
  // Mends a null child, which every visit of the children would call into: it is not appended.
  if (!child) return;
  std::scoped_lock lock(m_lock);
  m_children.emplace_back(child);
}

void CItemBase::RemoveChild(IItem* child) {
  std::scoped_lock lock(m_lock);
  // Takes out the first match only; a child that was added twice stays in the list once. A child
  // that is not there changes nothing.
  const auto found = std::ranges::find(m_children, child, &ComPtr<IItem>::Get);
  if (found != m_children.end()) m_children.erase(found);
}

void CItemBase::ClearChildren() {
  // Children empty themselves first. The guard keeps a failure among them from stopping this item
  // from dropping its own lists.
  win::Guard([this] {
    for (const auto& child : GetChildren()) child->ClearChildren();
  });
  Write(m_children, {});
  Write(m_details, {});
}

HRESULT CItemBase::SortChildren(BOOL bySize, const CancelFlag* cancel) {
  if (!HasChildren()) return S_OK;
  return win::GuardHResult([&] {
    if (m_type == ItemType::Category && m_scanByComponent) {
      const auto component = CRootItem::ComponentOf(GetParent());
      // A false answer means that the component has dealt with the category, so the generic sort
      // is skipped. With true, or without a component, the sort below runs.
      if (component && !component->SortCategory(this, bySize, cancel)) return S_OK;
    }
    for (const auto& child : GetChildren()) {
      // Cancelling skips the remaining children, but this item's own list is still put in order.
      if (IsCancelled(cancel)) break;
      child->SortChildren(bySize, cancel);
    }
    std::scoped_lock lock(m_lock);
    bySize ? SortByAscendingSize(m_children) : SortIntoDisplayOrder(m_children);
    return S_OK;
  });
}

ItemList GetItemChildren(IItem* item) {
  const CItemBase* const base = CItemBase::From(item);
  return base ? base->GetChildren() : ItemList();
}

// Details

void CItemBase::AddDetail(IDetail* row) {
  std::scoped_lock lock(m_lock);
  m_details.emplace_back(row);
}

ComPtr<IDetail> CItemBase::TakeDetail(int index) {
  // The index is the component's, which need not be the position in the stored list, so the row is
  // looked up by its pointer. The component is asked before the lock is taken, and the pointer is
  // only compared, never followed.
  IDetail* const lent = GetDetail(index);
  if (!lent) return nullptr;
  // Another thread may have dropped the rows since, so only the list can say whether this one is still there.
  std::scoped_lock lock(m_lock);
  const auto found = std::ranges::find(m_details.rbegin(), m_details.rend(), lent, &ComPtr<IDetail>::Get);
  if (found == m_details.rend()) return nullptr;
  ComPtr<IDetail> row = *found;
  // A reverse iterator's base lies one place after its element: with three rows and a match on the
  // last, base is the end and the step back gives index 2.
  m_details.erase(std::prev(found.base()));
  return row;
}

// Counts the rows kept in this item. GetDetailCount asks the component instead, which may present
// a different number.
int CItemBase::GetStoredDetailCount() const {
  std::scoped_lock lock(m_lock);
  return static_cast<int>(m_details.size());
}

IDetail* CItemBase::GetStoredDetail(int index) const {
  std::scoped_lock lock(m_lock);
  // The pointer is lent without a reference, so it is good only as long as something else, such as
  // the list, holds the row.
  return ElementAt(m_details, index).Get();
}

void CItemBase::ClearDetails() {
  win::Guard([this] {
    for (const auto& child : GetChildren()) child->ClearDetails();
  });
  Write(m_details, {});
}

// Questions for the component

template <class Result, class Question>
Result CItemBase::AskComponent(Result otherwise, Question question) {
  // The local reference keeps the component alive through the question even if another thread sets
  // a new one. The fallback is returned when there is no component or the question throws.
  const auto component = GetComponent();
  return component ? win::Guard(otherwise, [&]() -> Result { return question(*component.Get()); }) : otherwise;
}

int CItemBase::GetDetailCount() {
  return AskComponent(0, [this](IComponent& component) { return component.GetDetailCount(this); });
}

IDetail* CItemBase::GetDetail(int index) {
  return AskComponent<IDetail*>(nullptr, [&](IComponent& component) { return component.GetDetail(this, index); });
}

HRESULT CItemBase::OpenDetailLocation(IDetail* row) {
  if (!row) return S_OK;
  return AskComponent(S_OK, [row](IComponent& component) {
    component.OpenDetailLocation(row);
    return S_OK;
  });
}

const wchar_t* CItemBase::GetRunningProcText() {
  return AskComponent<const wchar_t*>(nullptr,
                                      [this](IComponent& component) { return component.GetRunningProcText(this); });
}

BOOL CItemBase::IsProcessRunning() {
  return AskComponent(false, [this](IComponent& component) { return component.IsProcessRunning(this); });
}

// Properties

bool CItemBase::IsOfComponent(const wchar_t* componentId) const {
  const auto component = GetComponent();
  return component && win::ViewOrEmpty(component->GetId()) == componentId;
}

// Writes only the union member that belongs to the property and leaves vt alone, so the caller
// picks boolVal, lVal or llVal by the id. Flags come back as 0 or 1, not as VARIANT_TRUE, which is
// -1; test them for non-zero. An id not handled here leaves the value as it was.
HRESULT CItemBase::GetProperty(ItemProperty id, VARIANT* value) {
  if (!value) return S_OK;
  win::Guard([&] {
    switch (id) {
      case ItemProperty::Scannable:
        value->boolVal = IsScannable();
        break;
      case ItemProperty::IsTrash:
        value->boolVal = IsOfComponent(kTrashComponentId);
        break;
      case ItemProperty::IsTrace:
        value->boolVal = IsOfComponent(kTraceComponentId);
        break;
      case ItemProperty::IsRegistry:
        value->boolVal = IsOfComponent(kRegistryComponentId);
        break;
      case ItemProperty::IsCookie:
        value->boolVal = IsOfComponent(kCookieComponentId);
        break;
      case ItemProperty::IsCloud:
        value->boolVal = Read(m_cloud);
        break;
      case ItemProperty::ShownCount:
        value->lVal =
            IsOfComponent(kTrashComponentId) ? GetOwnTrashSelection(this).count : static_cast<LONG>(GetCount());
        break;
      case ItemProperty::ShownSize:
        value->llVal = IsOfComponent(kTrashComponentId) ? GetOwnTrashSelection(this).size : GetSize();
        break;
      default:
        break;
    }
  });
  return S_OK;
}

// Takes just these two properties. Another id or a null value changes nothing and still gives
// S_OK.
HRESULT CItemBase::SetProperty(ItemProperty id, const VARIANT* value) {
  if (value && id == ItemProperty::Scannable) SetScannable(ReadFlag(*value));
  if (value && id == ItemProperty::IsCloud) SetCloud(ReadFlag(*value));
  return S_OK;
}

// Scanning

void CItemBase::ResetScanState(IComponent* component) {
  // Must come before the handle is cleared below, while the component can still read it from the
  // item. The call is made outside the lock for that reason too.
  if (component && GetEngineHandle()) component->ReleaseItemHandle(this);
  {
    std::scoped_lock lock(m_lock);
    m_count = m_size = {};
    m_pinned = false;
    m_checked = FALSE;
    m_engineHandle = nullptr;
  }
  Write(m_details, {});
  // Installed and scannable marks are kept throughout the branch; amounts, check marks, pins,
  // handles and rows are not.
  for (const auto& child : GetChildren()) {
    if (CItemBase* const base = From(child.Get())) base->ResetScanState(component);
  }
}

HRESULT CItemBase::Scan(IComponent* component, IDataCallback* callback, const CancelFlag* cancel) {
  return win::GuardHResult([&] {
    // The reset covers the whole branch, so it is done once at the top. Without it a second scan
    // would add to the old sums: 10 found would become 20.
    if (m_type == ItemType::Category) ResetScanState(component);
    return Reported(callback, DATA_CALLBACK_TYPE::ScanItem, this, [&] { return DoScan(component, callback, cancel); });
  });
}

HRESULT CItemBase::DoScan(IComponent* component, IDataCallback* callback, const CancelFlag* cancel) {
  if (!IsScannable()) return S_OK;
  // True from the component means that the item is complete and its children need no visit. False
  // falls through to the children, as does having no component.
  if (component && ScanThroughComponent(*component, cancel)) return S_OK;
  if (HasChildren()) ScanChildren(component, callback, cancel);
  return S_OK;
}

bool CItemBase::ScanThroughComponent(IComponent& component, const CancelFlag* cancel) {
  SetComponent(&component);
  // The component works on local copies, so the lock is not held during a long scan. They are
  // written back even when the scan is incomplete, replacing any change made to the found amounts
  // meanwhile.
  LONGLONG count = GetCount();
  LONGLONG size = GetSize();
  const bool complete = component.ScanItem(this, &count, &size, cancel);
  std::scoped_lock lock(m_lock);
  m_count.found = count;
  m_size.found = size;
  return complete;
}

void CItemBase::ScanChildren(IComponent* component, IDataCallback* callback, const CancelFlag* cancel) {
  // Unless the installed state was given as an attribute, it is worked out afresh: one installed
  // child is enough to set it.
  if (!m_installedAttribute) SetInstalled(false);
  bool anyChecked = false;
  bool anyInstalled = false;
  for (const auto& child : GetChildren()) {
    if (IsCancelled(cancel)) break;
    Sleep(1);  // leaves the disk and the processor to the user now and then
    child->Scan(component, callback, cancel);
    anyChecked = anyChecked || child->GetCheck();
    anyInstalled = anyInstalled || child->IsInstalled();
    if (anyInstalled) SetInstalled(true);
    // Adds to what the component may already have reported: 2 from an incomplete component scan
    // and children with 3 and 4 give 9. After a cancel the sum covers only the children visited.
    AddCount(child->GetCount());
    AddSize(child->GetSize());
  }
  // The item takes its check mark from its children without passing it back down to them.
  SetCheck(anyChecked, FALSE);
  // With no installed child found, the whole branch is unchecked so that a clean passes it by. A
  // category is exempt and keeps its children's marks.
  if (!anyInstalled && m_type != ItemType::Category) SetCheck(FALSE, TRUE);
}

// Cleaning

HRESULT CItemBase::Clean(IDataCallback* callback, const CancelFlag* cancel, BOOL* removed) {
  // An uninstalled group or item is passed over without begin and end reports, and its component
  // is not told.
  if (IsGroupOrItem(m_type) && !IsInstalled()) return S_OK;
  return Reported(callback, DATA_CALLBACK_TYPE::CleanItem, this, [&] {
    const HRESULT result = DoClean(callback, cancel, removed);
    // Comes before the end report, so the component has finished its follow-up work when the
    // callback hears of the end. A failure code from DoClean does not prevent it, but an exception
    // does.
    if (const auto component = GetComponent()) component->OnItemCleaned(this);
    return result;
  });
}

HRESULT CItemBase::CleanContainer(IDataCallback* callback, const CancelFlag* cancel, BOOL* removed) {
  // Groups and items are left to Clean. What remains is cleaned without the installed test and
  // without OnItemCleaned.
  if (IsGroupOrItem(m_type)) return S_OK;
  return Reported(callback, DATA_CALLBACK_TYPE::CleanItem, this, [&] { return DoClean(callback, cancel, removed); });
}

HRESULT CItemBase::TerminateAndClean(IDataCallback* callback, const CancelFlag* cancel, BOOL* removed) {
  return Reported(callback, DATA_CALLBACK_TYPE::TerminateAndCleanItem, this,
                  [&] { return DoTerminateAndClean(callback, cancel, removed); });
}

HRESULT CItemBase::DoClean(IDataCallback* callback, const CancelFlag* cancel, BOOL* removed) {
  HRESULT result = S_OK;
  if (const auto component = GetComponent())
    result = GetCheck() ? component->CleanItem(this, removed) : kItemNotChecked;
  const bool childHeld = m_cleanChildren == CleanChildren::Yes && CleanEachChild(&IItem::Clean, callback, cancel);
  // A held child outranks this item's own result, so the news of a running program travels up
  // through each parent that cleans its children. Other failures of children are not passed up.
  return childHeld ? kItemHeld : result;
}

HRESULT CItemBase::DoTerminateAndClean(IDataCallback* callback, const CancelFlag* cancel, BOOL* removed) {
  const auto component = GetComponent();
  // Here an unchecked item gives S_OK, not kItemNotChecked. The children are visited whatever the
  // CleanChildren setting says, and a held child does not alter the result.
  const HRESULT result = component && GetCheck() ? component->TerminateAndCleanItem(this, removed) : S_OK;
  CleanEachChild(&IItem::TerminateAndClean, callback, cancel);
  return result;
}

// True when a running program held one of the children.
bool CItemBase::CleanEachChild(CleanOperation operation, IDataCallback* callback, const CancelFlag* cancel) {
  bool anyHeld = false;
  // The list is read afresh in each round because cleaning may shorten it. With A, B and C,
  // removing A leaves the index at 0, where B now stands; if B stays, the index goes to 1 for C. A
  // child reported as removed must really have left the list, or it would be cleaned again without
  // end.
  for (int index = 0; !IsCancelled(cancel);) {
    const auto child = HoldChild(index);
    if (!child) break;
    BOOL removed = FALSE;
    if ((child.Get()->*operation)(callback, cancel, &removed) == kItemHeld) anyHeld = true;
    if (!removed) ++index;  // else the next child has moved into this place
  }
  return anyHeld;
}

}  // namespace tidex
