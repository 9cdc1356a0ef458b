#include "data/items/RootItem.h"

#include "win/Guard.h"

namespace tidex {

CRootItem::CRootItem(ComPtr<IComponent> component) : m_ownComponent(std::move(component)) {
  SetType(ItemType::Root);
}

CRootItem::~CRootItem() {
  // Mends a component and its items keeping each other alive: it is unloaded, loaded or not, since that is when it
  // lets go of the items it keeps, which hold it in turn.
  win::Guard([this] { m_ownComponent->Unload(); });
}

ComPtr<IComponent> CRootItem::ComponentOf(IItem* item) {
  // Mends any item passing for a component root: only a root item has a component.
  const auto* const root = dynamic_cast<CRootItem*>(item);
  return root ? root->m_ownComponent : ComPtr<IComponent>();
}

HRESULT CRootItem::DoScan(IComponent*, IDataCallback* callback, const CancelFlag* cancel) {
  if (!m_ownComponent->IsLoaded() && !m_ownComponent->Load()) return E_FAIL;
  if (IsCancelled(cancel)) return S_OK;
  return CItemBase::DoScan(m_ownComponent.Get(), callback, cancel);
}

}  // namespace tidex
