#include "data/components/ComponentFactory.h"

#include <tidex/ItemIds.h>

#include "data/components/SweeperComp.h"

namespace tidex {
namespace {

ComPtr<CComponentBase> MakeComponent(std::wstring_view id) {
  if (id == kTrashComponentId) return win::MakeCom<CSweeperComp>();
  return nullptr;
}

}  // namespace

ComPtr<IComponent> CreateComponent(std::wstring_view id, std::shared_ptr<CEngineContext> engine) {
  const auto component = MakeComponent(id);
  if (component) component->SetEngine(std::move(engine));
  return component;
}

}  // namespace tidex
