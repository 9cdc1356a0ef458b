// The component for cookies: the trace engine knows the browsers' stores, and a second part the cookies of a few search
// engines. Threads: as IComponent says.
#pragma once

#include "data/components/SouSuoCookieComp.h"
#include "data/components/TraceBackedComp.h"

namespace tidex {

class CCookieComp final : public CTraceBackedComp {
 public:
  // IComponent
  const wchar_t* GetId() override { return kCookieComponentId; }
  // Succeeds only when both parts load.
  bool LoadEngine() override;
  void UnloadEngine() override;

 private:
  IComponent& PartFor(IItem* item) override;

  const ComPtr<CSouSuoCookieComp> m_searchCookies = win::MakeCom<CSouSuoCookieComp>();
};

}  // namespace tidex
