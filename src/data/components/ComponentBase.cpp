#include "data/components/ComponentBase.h"

#include <atomic>
#include <ctime>
#include <mutex>

#include "core/store/CleanIniStore.h"
#include "data/items/ItemBase.h"
#include "win/Strings.h"

namespace tidex {
namespace {

constexpr int kDefaultRecentCleanMinutes = 3;
constexpr wchar_t kTimeKey[] = L"time";

std::atomic<CCleanIniStore*> g_store = nullptr;

CCleanIniStore* Store() {
  return g_store.load(std::memory_order_acquire);
}

}  // namespace

void CComponentBase::UseCleanIniStore(CCleanIniStore& store) {
  g_store.store(&store, std::memory_order_release);
}

bool CComponentBase::IsLoaded() {
  std::scoped_lock lock(m_lock);
  return m_loaded;
}

bool CComponentBase::Load() {
  if (!LoadEngine()) return false;
  std::scoped_lock lock(m_lock);
  m_loaded = true;
  return true;
}

void CComponentBase::Unload() {
  UnloadEngine();
  std::scoped_lock lock(m_lock);
  m_loaded = false;
}

bool CComponentBase::NeedScan(const wchar_t* itemId) {
  return !itemId || !IsRecentlyCleaned(itemId);
}

bool CComponentBase::IsRecentlyCleaned(const wchar_t* itemId) {
  CCleanIniStore* const store = Store();
  const std::wstring cleanedAt = itemId && store ? store->GetString(itemId, kTimeKey).value_or(L"") : L"";
  if (cleanedAt.empty()) return false;
  const int checkUpMinutes = m_engine && m_engine->IsCheckUpMode() ? m_engine->GetRecentCleanMinutes() : 0;
  return IsWithinMinutes(win::ToInt64(cleanedAt), _time64(nullptr),
                         checkUpMinutes > 0 ? checkUpMinutes : kDefaultRecentCleanMinutes);
}

void CComponentBase::WriteItemTime(const wchar_t* itemId, const std::wstring& value) {
  if (CCleanIniStore* const store = Store(); itemId && store) store->WriteString(itemId, kTimeKey, value);
}

void CComponentBase::MarkItemCleaned(const wchar_t* itemId) {
  WriteItemTime(itemId, std::to_wstring(_time64(nullptr)));
}

int CComponentBase::GetItemIgnoreState(IItem* item) {
  CCleanIniStore* const store = Store();
  return store ? store->IgnoreList().LoadIgnoreState(item) : -1;
}

void CComponentBase::DeleteItemSection(IItem* item) {
  if (CCleanIniStore* const store = Store(); item && store) store->DeleteSection(item->GetId());
}

bool CComponentBase::SettleCheckState(IItem& item) {
  const int ignored = GetItemIgnoreState(&item);
  const bool userDecided = ignored == TRUE || ignored == FALSE;
  if (!userDecided && !item.GetDefCheck()) return true;
  item.SetCheck(ignored != TRUE, TRUE);
  return false;
}

bool IsWithinMinutes(LONGLONG cleanedAt, LONGLONG now, int limitMinutes) {
  constexpr LONGLONG kSecondsPerMinute = 60;
  return cleanedAt < now + kSecondsPerMinute && cleanedAt > now - (limitMinutes + 1LL) * kSecondsPerMinute;
}

void SetPluginItemTrusted(IItem* item, bool trusted) {
  const CItemBase* const base = CItemBase::From(item);
  if (!base) return;
  if (const auto component = base->GetComponent()) component->SetItemTrusted(item, trusted);
}

}  // namespace tidex
