#include "data/components/SouSuoCookieComp.h"

#include <algorithm>

#include "core/env/Settings.h"
#include "core/env/SiblingLoaders.h"
#include "core/env/SuitePaths.h"
#include "data/engine/DataEngineHolder.h"
#include "data/items/DetailBase.h"
#include "data/items/ItemBase.h"
#include "win/Module.h"
#include "win/Strings.h"

namespace tidex {
namespace {

constexpr const wchar_t* kSearchCookieIds[] = {L"socookiebaidu", L"socookiegoogle", L"socookiesogou"};
constexpr int kEntryCapacity = 2048;

}  // namespace

bool CSouSuoCookieComp::IsSearchCookieItem(IItem* item) {
  return item && std::ranges::any_of(kSearchCookieIds,
                                     [item](const wchar_t* id) { return win::EqualsNoCase(item->GetId(), id); });
}

bool CSouSuoCookieComp::LoadEngine() {
  if (m_cookies) return true;
  const HMODULE module = LoadSiblingLibrary(GetInstallPath(L"Sweeper\\MarkwipeEx.dll"));
  if (const auto create = win::GetExport<CreateInterfaceX2Fn>(module, "CreateInterfaceX2")) m_cookies = create();
  return m_cookies != nullptr;
}

bool CSouSuoCookieComp::ScanItem(IItem* item, LONGLONG* count, LONGLONG* size, const CancelFlag* cancel) {
  if (!IsLeaf(item)) return false;
  if (SettleCheckState(*item)) GetDataEngineHolder().AddIgnored(item);
  if (!m_cookies) return true;

  const std::wstring domain = DomainOf(item);
  if (domain.empty() || IsCancelled(cancel) || !NeedScan(item->GetId())) return false;
  int found = 0;
  int64_t bytes = 0;
  m_cookies.load()->Scan(domain.c_str(), &found, &bytes);
  *count = found;
  *size = bytes;
  return false;
}

HRESULT CSouSuoCookieComp::CleanItem(IItem* item, BOOL*) {
  const std::wstring domain = DomainOf(item);
  if (domain.empty()) return S_OK;
  m_cookies.load()->Clean(domain.c_str());
  CItemBase::From(item)->AccountCleanedCount(item->GetCount());
  MarkItemCleaned(item->GetId());
  return S_OK;
}

int CSouSuoCookieComp::GetDetailCount(IItem* item) {
  return IsLeaf(item) && m_cookies ? static_cast<int>(item->GetCount()) : 0;
}

IDetail* CSouSuoCookieComp::GetDetail(IItem* item, int index) {
  const std::wstring domain = DomainOf(item);
  if (domain.empty()) return nullptr;
  wchar_t text[kEntryCapacity + 1] = {};
  m_cookies.load()->GetEntry(domain.c_str(), index, text, kEntryCapacity);
  if (!text[0]) return nullptr;
  const auto row = win::MakeCom<CDetailBase>(DetailFields{.text = text});
  CItemBase::From(item)->AddDetail(row.Get());
  return row.Get();
}

std::wstring CSouSuoCookieComp::DomainOf(IItem* item) const {
  if (!m_cookies || !IsLeaf(item) || !IsSearchCookieItem(item)) return {};
  return GetSettings().CookieDomain(item->GetId());
}

}  // namespace tidex
