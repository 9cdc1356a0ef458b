#include "data/components/CookieComp.h"

namespace tidex {

bool CCookieComp::LoadEngine() {
  m_searchCookies->SetEngine(GetEngine());
  return CTraceBackedComp::LoadEngine() && m_searchCookies->Load();
}

void CCookieComp::UnloadEngine() {
  CTraceBackedComp::UnloadEngine();
  m_searchCookies->Unload();
}

IComponent& CCookieComp::PartFor(IItem* item) {
  // Mends search cookies sent to the trace engine and left uncleaned: they go to their own part.
  if (CSouSuoCookieComp::IsSearchCookieItem(item)) return *m_searchCookies.Get();
  return Traces();
}

}  // namespace tidex
