/*
 * Keeps the list of running animations, passes changes on to the owner and filters some input
 * before the base dialog sees it. Adding, removing and detaching share one lock. On WM_DESTROY the
 * animations lose their callback before the base handles the message; the objects stay listed
 * until RemoveAnimation or the end of the dialog.
 */
#include "details/shared/DetailDlgBase.h"

#include <algorithm>
#include <utility>

namespace tidex {

// The base is built before the members, so it reads `traits` before the move empties it.
CDetailDlgBase::CDetailDlgBase(Traits traits)
    : CThemedDialog(traits.templateId, traits.pagePath), m_traits(std::move(traits)) {
  EndWithPage();
}

IAnimationStyle* CDetailDlgBase::AddAnimation(std::unique_ptr<IAnimationStyle> animation) {
  std::scoped_lock lock(m_animationLock);
  return m_animations.emplace_back(std::move(animation)).get();
}

void CDetailDlgBase::RemoveAnimation(const IAnimationStyle* animation) {
  if (!animation) return;
  std::scoped_lock lock(m_animationLock);
  const auto listed = std::find_if(m_animations.begin(), m_animations.end(),
                                   [&](const auto& entry) { return entry.get() == animation; });
  if (listed != m_animations.end()) m_animations.erase(listed);
}

void CDetailDlgBase::DetachAnimations() {
  std::scoped_lock lock(m_animationLock);
  for (const auto& animation : m_animations) animation->SetCallback(nullptr);
}

CElement CDetailDlgBase::RequireFrame(ElementId id) {
  const CElement frame = Root().Id() == id ? Root() : Root().Require(id);
  SetFrame(frame);
  return frame;
}

void CDetailDlgBase::TellOwner(IItem* item, PopUICommand command, IItem* other) const {
  if (IPopUICallBack* const owner = m_callback.get()) owner->OnPopUICommand(item, command, other);
}

void CDetailDlgBase::SyncItemCheck(bool anyChecked) {
  // From nothing checked, a first tick passes true and checks the finding; a second tick passes
  // true again, so only the owner is told. The FALSE below leaves the checks of the finding's
  // children as they are.
  const bool changed = std::exchange(m_anyChecked, anyChecked) != anyChecked;
  if (changed && m_item && HasOwner()) m_item->SetCheck(anyChecked, FALSE);
  TellOwner(Item(), PopUICommand::CheckChanged);
}

win::MessageResult CDetailDlgBase::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) DetachAnimations();
  return CThemedDialog::OnMessage(message, wParam, lParam);
}

HRESULT CDetailDlgBase::OnSiteEvent(UINT message, WPARAM wParam, LPARAM lParam, const CElement& sender) {
  if (message == WM_KEYDOWN && m_traits.refusesKeys) return E_ABORT;
  const bool doubleClick = message == WM_COMMAND && HIWORD(wParam) == vistrel::kCommandDoubleClicked;
  // When the traits name no such box, the empty optional equals no id and the double click goes on
  // to the base.
  if (doubleClick && m_traits.selectAllBox == ElementId(LOWORD(wParam))) return E_ABORT;
  return CThemedDialog::OnSiteEvent(message, wParam, lParam, sender);
}

}  // namespace tidex
