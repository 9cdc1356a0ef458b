#include "data/engine/DataMgr.h"

#include <tidex/ItemIds.h>

#include <algorithm>
#include <mutex>
#include <utility>

#include "core/store/CleanIniStore.h"
#include "data/components/ComponentBase.h"
#include "data/components/RegComp.h"
#include "data/items/ElementAt.h"
#include "data/items/ItemOrder.h"
#include "data/items/ItemProperties.h"
#include "data/items/RootItem.h"
#include "data/rules/RulesFile.h"
#include "win/Strings.h"

namespace tidex {

CDataMgr::CDataMgr(std::shared_ptr<CEngineContext> engine) : m_engine(std::move(engine)) {}

CDataMgr::~CDataMgr() {
  ClearItems();
}

bool CDataMgr::Init() {
  if (IsReady()) return true;
  GetCleanIniStore().LoadIni();
  RunTask(ZorqTaskType::Advertisement);
  if (LoadRules()) {
    StartRefreshWorker();
  } else {
    RefreshWorker();  // there is nothing to work with until it has fetched the rules
  }
  return IsReady();
}

bool CDataMgr::IsReady() const {
  std::scoped_lock lock(m_lock);
  return m_ready;
}

bool CDataMgr::LoadRules() {
  auto loaded = LoadTidexDataFile(m_engine);
  if (!loaded) return false;
  if (loaded->tree) {
    SetRules(std::move(*loaded->tree));
  } else {
    // A document that does not parse keeps the tree as it is, none at first; the page then opens with nothing to scan
    // rather than failing its start-up, which would end the host.
    std::scoped_lock lock(m_lock);
    m_ready = true;
  }
  return true;
}

void CDataMgr::SetRules(Rules rules) {
  ClearItems();
  std::scoped_lock lock(m_lock);
  if (rules.version) m_loadedRulesVersion = std::move(*rules.version);
  m_roots = std::move(rules.roots);
  m_categories = std::move(rules.categories);
  m_ready = true;
}

void CDataMgr::ClearItems() {
  std::unique_lock lock(m_lock);
  const ItemList roots = std::exchange(m_roots, {});
  m_categories.clear();
  m_cleanSet.Reset();
  lock.unlock();
  for (const auto& root : roots) root->ClearChildren();
}

void CDataMgr::Scan(IDataCallback* callback) {
  BeginScan();
  ScanEach(GetCategories(), callback);

  // Also after a stop: what was found until then is shown.
  for (const auto& root : GetRoots()) root->SortChildren(FALSE, nullptr);
  ItemList sorted = GetCategories();
  SortIntoDisplayOrder(sorted);
  std::scoped_lock lock(m_lock);
  m_categories.swap(sorted);
}

void CDataMgr::ScanCategories(const std::vector<std::wstring>& ids, IDataCallback* callback) {
  BeginScan();
  ItemList chosen;
  for (const auto& id : ids) {
    // Mends sorting the null entry of an unknown id: nulls are skipped.
    if (auto category = FindCategory(id)) chosen.push_back(std::move(category));
  }
  ScanEach(chosen, callback);
  for (const auto& category : chosen) category->SortChildren(FALSE, nullptr);
  std::scoped_lock lock(m_lock);
  SortIntoDisplayOrder(chosen);
}

void CDataMgr::BeginScan() {
  CCleanIniStore& store = GetCleanIniStore();
  store.LoadIni();
  CComponentBase::UseCleanIniStore(store);
  for (const auto& category : GetCategories()) {
    if (category->GetParent()) category->ResetResult(&m_cancel);
  }
}

void CDataMgr::ScanEach(const ItemList& categories, IDataCallback* callback) {
  for (const auto& category : categories) {
    if (IsStopped()) break;
    Sleep(1);
    if (!category->GetParent()) continue;
    const auto component = CRootItem::ComponentOf(category->GetParent());
    if (component && !component->IsLoaded()) component->Load();

    const CItemBase& base = *CItemBase::From(category.Get());
    if (!base.IsScanByComponent() || !base.IsScannable()) {
      category->Scan(component.Get(), callback, &m_cancel);
    } else if (component) {
      component->ScanCategory(category.Get(), callback, &m_cancel);
    }
  }
}

void CDataMgr::Clean(const ItemList& items, IDataCallback* callback) {
  for (const auto& item : items) {
    if (IsStopped()) break;
    if (HasItemId(item.Get(), kSoftCategoryId)) {
      // Programs are removed in one run, by their own check states; the category's must not stand in the way.
      item->SetCheck(TRUE, FALSE);
      item->CleanContainer(callback, &m_cancel, nullptr);
    } else {
      item->Clean(callback, &m_cancel, nullptr);
    }
  }
  // Also after a stop: what was collected until then has been reported as cleaned.
  const auto components = GetComponents();
  const auto registry = std::ranges::find_if(
      components, [](const auto& component) { return win::ViewOrEmpty(component->GetId()) == kRegistryComponentId; });
  if (registry != components.end()) {
    if (auto* const batch = dynamic_cast<CRegComp*>(registry->Get())) batch->CleanPending();
  }
}

void CDataMgr::TerminateAndClean(const ItemList& items, IDataCallback* callback) {
  std::vector<IItem*> lent(items.size());
  std::ranges::transform(items, lent.begin(), &ComPtr<IItem>::Get);
  const auto components = GetComponents();

  for (const auto& component : components)
    component->PrepareTerminateAndClean(lent.data(), static_cast<int>(lent.size()));
  for (const auto& item : items) {
    if (IsStopped()) break;
    item->TerminateAndClean(callback, &m_cancel, nullptr);
  }
  for (const auto& component : components) component->FinishTerminateAndClean();
}

void CDataMgr::CleanSelection(const ItemList& items, IDataCallback* callback) {
  const auto set = win::MakeCom<CItemBase>(CItemBase::CleanChildren::No);
  set->SetType(ItemType::Category);
  set->SetCheck(TRUE, FALSE);
  set->SetInstalled(true);
  for (const auto& item : items) {
    const CItemBase* const base = CItemBase::From(item.Get());
    if (base && !set->GetComponent()) set->SetComponent(base->GetComponent().Get());
    set->AddChild(item.Get());
  }
  {
    std::scoped_lock lock(m_lock);
    m_cleanSet = set.Get();
  }
  set->CleanContainer(callback, &m_cancel, nullptr);
}

void CDataMgr::Stop() {
  m_cancel = TRUE;
  for (const auto& component : GetComponents()) component->StopScan();
}

std::vector<ComPtr<IComponent>> CDataMgr::GetComponents() const {
  std::vector<ComPtr<IComponent>> components;
  for (const auto& root : GetRoots()) {
    if (auto component = CRootItem::ComponentOf(root.Get())) components.push_back(std::move(component));
  }
  return components;
}

int CDataMgr::GetComponentCount() const {
  std::scoped_lock lock(m_lock);
  return static_cast<int>(m_roots.size());
}

int CDataMgr::GetCategoryCount() const {
  std::scoped_lock lock(m_lock);
  return static_cast<int>(m_categories.size());
}

ComPtr<IItem> CDataMgr::GetComponent(int index) const {
  std::scoped_lock lock(m_lock);
  return ElementAt(m_roots, index);
}

ComPtr<IItem> CDataMgr::GetCategory(int index) const {
  std::scoped_lock lock(m_lock);
  return ElementAt(m_categories, index);
}

ItemList CDataMgr::GetRoots() const {
  std::scoped_lock lock(m_lock);
  return m_roots;
}

ItemList CDataMgr::GetCategories() const {
  std::scoped_lock lock(m_lock);
  return m_categories;
}

ComPtr<IItem> CDataMgr::FindCategory(std::wstring_view id) const {
  std::scoped_lock lock(m_lock);
  const auto found = std::ranges::find_if(m_categories, [id](const auto& item) { return HasItemId(item.Get(), id); });
  return found == m_categories.end() ? ComPtr<IItem>() : *found;
}

std::wstring CDataMgr::GetVoteUrl() const {
  std::scoped_lock lock(m_lock);
  return m_voteUrl;
}

// Mends texts stored unlocked while other threads read them: the setters take the manager's lock.
void CDataMgr::SetVoteUrl(std::wstring url) {
  std::scoped_lock lock(m_lock);
  m_voteUrl = std::move(url);
}

}  // namespace tidex
