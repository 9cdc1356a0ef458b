#include "data/components/TraceComp.h"

#include "core/store/CleanIniStore.h"
#include "data/items/DetailBase.h"
#include "data/items/ItemBase.h"
#include "win/Strings.h"

namespace tidex {
namespace {

// The one item that the engine wants to be told about before it is scanned.
constexpr wchar_t kInvalidCertificatesId[] = L"CustomInvalidCertification561";
constexpr int kInvalidCertificatesProperty = 1001;

}  // namespace

std::shared_ptr<const CTraceEngine> CTraceComp::GetTraceEngine() const {
  std::scoped_lock lock(m_lock);
  return m_traceEngine;
}

bool CTraceComp::LoadEngine() {
  if (GetTraceEngine()) return true;
  auto engine = CTraceEngine::Load();
  if (!engine) return false;
  // An engine that would not start still counts as loaded, so that it is not made again for every category.
  std::scoped_lock lock(m_lock);
  if (engine->IsReady()) m_traceEngine = std::move(engine);
  return true;
}

bool CTraceComp::ScanItem(IItem* item, LONGLONG* count, LONGLONG* size, const CancelFlag* cancel) {
  if (!IsLeaf(item)) return false;
  const bool offByDefault = SettleCheckState(*item);
  if (!GetTraceEngine()) return true;
  if (IsCancelled(cancel)) return false;
  const auto target = FindTarget(item);
  if (!target || IsCancelled(cancel)) return false;

  if (!item->IsInstalled())
    CItemBase::From(item)->SetInstalled(target->engine->IsAppPresent(target->app, item->GetId()));
  if (item->IsInstalled() && offByDefault && GetEngine()) GetCleanIniStore().IgnoreList().AddIgnored(item);

  if (!IsCancelled(cancel) && NeedScan(item->GetId())) {
    const auto findings = ScanTarget(*target, item->GetId());
    *count = findings.count;
    *size = findings.size;
  }
  return false;
}

HRESULT CTraceComp::CleanItem(IItem* item, BOOL*) {
  if (!IsLeaf(item) || item->GetCount() == 0) return S_OK;
  const auto target = FindTarget(item);
  if (!target) return S_OK;
  if (target->engine->IsAppRunning(target->app)) {
    WriteItemTime(item->GetId(), {});
    return kItemHeld;
  }
  CleanTarget(*target, *item);
  return S_OK;
}

HRESULT CTraceComp::TerminateAndCleanItem(IItem* item, BOOL*) {
  const auto target = IsLeaf(item) ? FindTarget(item) : std::nullopt;
  if (!target) return S_OK;
  target->engine->TerminateApp(target->app);
  if (item->GetCount() != 0) CleanTarget(*target, *item);
  return S_OK;
}

void CTraceComp::StopScan() {
  std::unique_lock lock(m_lock);
  const std::optional<int> category = m_currentCategory;
  lock.unlock();
  if (category) GetTraceEngine()->Stop(*category);
}

void CTraceComp::OpenDetailLocation(IDetail* row) {
  const auto engine = GetTraceEngine();
  if (!engine || !row || row->GetCategoryId() < 0 || row->GetAppId() < 0 || row->GetIndex() < 0) return;
  engine->Locate({row->GetCategoryId(), row->GetAppId()}, row->GetIndex());
}

int CTraceComp::GetDetailCount(IItem* item) {
  return IsLeaf(item) ? static_cast<int>(item->GetCount()) : 0;
}

IDetail* CTraceComp::GetDetail(IItem* item, int index) {
  const auto target = IsLeaf(item) ? FindTarget(item) : std::nullopt;
  if (!target) return nullptr;
  auto entry = target->engine->GetEntry(target->app, index);
  if (entry.text.empty()) return nullptr;
  const auto row = win::MakeCom<CDetailBase>(DetailFields{.text = std::move(entry.text),
                                                          .flag = entry.flag,
                                                          .categoryId = target->app.category,
                                                          .appId = target->app.app,
                                                          .index = index});
  CItemBase::From(item)->AddDetail(row.Get());
  return row.Get();
}

const wchar_t* CTraceComp::GetRunningProcText(IItem* item) {
  const auto target = FindTarget(item);
  m_runningProcText = target ? target->engine->GetRunningProcNames(target->app) : std::wstring();
  return m_runningProcText.c_str();
}

bool CTraceComp::IsProcessRunning(IItem* item) {
  const auto target = FindTarget(item);
  return target && target->engine->IsAppRunning(target->app);
}

std::optional<CTraceComp::Target> CTraceComp::FindTarget(IItem* item) const {
  auto engine = GetTraceEngine();
  const auto app = engine && item ? engine->FindApp(item->GetId()) : std::nullopt;
  if (!app) return std::nullopt;
  return Target{std::move(engine), *app};
}

CTraceEngine::Findings CTraceComp::ScanTarget(const Target& target, const wchar_t* itemId) {
  SetCurrentCategory(target.app.category);
  if (GetEngine() && win::EqualsNoCase(itemId, kInvalidCertificatesId)) {
    target.engine->SetAppProperty(target.app, kInvalidCertificatesProperty);
  }
  const auto findings = target.engine->Scan(target.app);
  SetCurrentCategory(std::nullopt);
  return findings;
}

void CTraceComp::CleanTarget(const Target& target, IItem& item) {
  SetCurrentCategory(target.app.category);
  target.engine->Clean(target.app.category, {&target.app.app, 1});
  SetCurrentCategory(std::nullopt);

  // Traces are counted, not weighed: their size does not add to the space freed.
  CItemBase* const node = CItemBase::From(&item);
  node->AccountCleanedCount(item.GetCount());
  node->SetSize(0);
  MarkItemCleaned(item.GetId());
}

void CTraceComp::SetCurrentCategory(std::optional<int> category) {
  std::scoped_lock lock(m_lock);
  m_currentCategory = category;
}

}  // namespace tidex
