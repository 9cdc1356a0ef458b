#include "data/components/ComponentFactory.h"

#include <tidex/ItemIds.h>

#include "data/components/CookieComp.h"
#include "data/components/PluginComp.h"
#include "data/components/RegComp.h"
#include "data/components/SoftComp.h"
#include "data/components/SweeperComp.h"
#include "data/components/TraceComp.h"

namespace tidex {
namespace {

ComPtr<CComponentBase> MakeComponent(std::wstring_view id) {
  if (id == kTrashComponentId) return win::MakeCom<CSweeperComp>();
  if (id == kTraceComponentId) return win::MakeCom<CTraceComp>();
  if (id == kRegistryComponentId) return win::MakeCom<CRegComp>();
  if (id == kCookieComponentId) return win::MakeCom<CCookieComp>();
  if (id == kSoftComponentId) return win::MakeCom<CSoftComp>();
  if (id == kPluginComponentId) return win::MakeCom<CPluginComp>();
  return nullptr;
}

}  // namespace

ComPtr<IComponent> CreateComponent(std::wstring_view id, std::shared_ptr<CEngineContext> engine) {
  const auto component = MakeComponent(id);
  if (component) component->SetEngine(std::move(engine));
  return component;
}

}  // namespace tidex
