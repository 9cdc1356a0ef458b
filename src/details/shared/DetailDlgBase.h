// What the dialogs that show one finding in depth have in common: the finding, the owner that hears of every change,
// and the animations that must not outlive the dialog. A dialog is built, run once and destroyed; the end of the page
// ends it as closed, and from then on the owner hears nothing. UI thread only.
#pragma once

#include <tidex/Item.h>

#include <memory>
#include <optional>
#include <vector>

#include "core/ui/ThemedWindow.h"
#include "page/animation/AnimationStyle.h"
#include "page/panels/PopUICallBack.h"
#include "win/Sync.h"

namespace tidex {

class CDetailDlgBase : public CThemedDialog {
 public:
  ~CDetailDlgBase() override = default;

  // Both before DoModal; either may be null. The point, in screen coordinates, is kept and does not move the dialog.
  void SetItem(IItem* item, POINT point = {}) {
    m_item = item;
    m_point = point;
  }
  void SetPopUICallBack(IPopUICallBack* callback) { m_callback = WeakTarget(callback); }

  // Keeps a running animation until it is removed or the dialog is destroyed; once the window goes it calls nobody.
  IAnimationStyle* AddAnimation(std::unique_ptr<IAnimationStyle> animation);
  // Destroys the first listed entry equal to the animation, which then calls nobody. One that is not listed is left
  // alone.
  void RemoveAnimation(const IAnimationStyle* animation);

 protected:
  struct Traits {
    int templateId;
    std::wstring pagePath;
    // A double click on it counts as one click.
    std::optional<ElementId> selectAllBox;
    // Keeps the engine from acting on keys, which could fold a row behind the dialog's back.
    bool refusesKeys = false;
  };

  explicit CDetailDlgBase(Traits traits);

  // The element that gives the dialog its size, which may be the page's root itself. Throws when it is missing.
  CElement RequireFrame(ElementId id);

  IItem* Item() const { return m_item.Get(); }
  bool HasOwner() const { return static_cast<bool>(m_callback); }
  // Skipped without an owner.
  void TellOwner(IItem* item, PopUICommand command, IItem* other = nullptr) const;

  // The finding is checked while any of its entries is. Call the first when the page is filled and the second, which
  // always tells the owner, after every change of the selection.
  void SetCheckSummary(bool anyChecked) { m_anyChecked = anyChecked; }
  void SyncItemCheck(bool anyChecked);

  win::MessageResult OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  HRESULT OnSiteEvent(UINT message, WPARAM wParam, LPARAM lParam, const CElement& sender) override;
  void OnPageEnded() override { m_callback = {}; }

 private:
  // Every listed animation, in order, stops calling the dialog; the list stays.
  void DetachAnimations();

  const Traits m_traits;
  ComPtr<IItem> m_item;
  POINT m_point{};
  win::WeakPtr<IPopUICallBack> m_callback;
  bool m_anyChecked = false;
  win::CCriticalSection m_animationLock;  // over the list, for every add, remove and detach
  std::vector<std::unique_ptr<IAnimationStyle>> m_animations;
};

}  // namespace tidex
