// A control that shows a program's icon and reports the pointer to its owner. UI thread only.
#pragma once

#include "page/controls/CustomSite.h"
#include "win/Lifetime.h"

namespace tidex {

class IDrawIconCtrlCallback {
 public:
  virtual void OnIconHover(bool hovered, const CElement& icon) = 0;
  // On the press, not on the release.
  virtual void OnIconClicked(const CElement& icon) = 0;

 protected:
  ~IDrawIconCtrlCallback() = default;
};

enum class IconFit { Centred, Stretched };

class CDrawIconCtrl final : public CCustomSite {
 public:
  // The icon stays the caller's. Nothing is drawn with an empty size, even when stretched.
  void SetIcon(HICON icon, SIZE size, IconFit fit);
  // Weak, because the parent element may keep the control longer than its owner lives.
  void SetCallback(win::WeakPtr<IDrawIconCtrlCallback> callback) { m_callback = std::move(callback); }

 private:
  void Paint(HDC dc, const RECT& rect) override;
  void OnState(DWORD added, DWORD removed) override;

  HICON m_icon = nullptr;
  SIZE m_size{};
  IconFit m_fit = IconFit::Centred;
  win::WeakPtr<IDrawIconCtrlCallback> m_callback;
};

ComPtr<CDrawIconCtrl> CreateIconCtrl(const RECT& rect, const CElement& parent);

}  // namespace tidex
