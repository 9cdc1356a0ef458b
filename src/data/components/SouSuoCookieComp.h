// The part of the cookie component that cleans the cookies of a few search engines, one web domain to an item, through
// Sweeper\MarkwipeEx.dll. Threads: as IComponent says.
#pragma once

#include <suite/MarkwipeEx.h>
#include <tidex/ItemIds.h>

#include <atomic>
#include <string>

#include "data/components/ComponentBase.h"

namespace tidex {

class CSouSuoCookieComp final : public CComponentBase {
 public:
  static bool IsSearchCookieItem(IItem* item);

  // IComponent
  const wchar_t* GetId() override { return kSearchCookieComponentId; }
  bool LoadEngine() override;
  bool ScanItem(IItem* item, LONGLONG* count, LONGLONG* size, const CancelFlag* cancel) override;
  HRESULT CleanItem(IItem* item, BOOL* removed) override;
  // Mends search cookies left uncleaned by a close-and-clean run: no program holds them, so they are cleaned at once.
  HRESULT TerminateAndCleanItem(IItem* item, BOOL* removed) override { return CleanItem(item, removed); }
  int GetDetailCount(IItem* item) override;
  IDetail* GetDetail(IItem* item, int index) override;

 private:
  // Empty without an engine, for another item, and when the settings name no domain.
  std::wstring DomainOf(IItem* item) const;

  std::atomic<ISearchCookieEngine*> m_cookies = nullptr;  // lives as long as the process
};

}  // namespace tidex
