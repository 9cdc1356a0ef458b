// A small window with an element tree of its own that never takes the activation: a tip or a drop-down list. UI thread.
#pragma once

#include <string_view>

#include "vistrel/elements/Element.h"
#include "win/Window.h"

namespace vistrel {

class CPopup : public win::CWindowImpl {
 public:
  // Makes the window, hidden, unless it exists. The root is a frame of the named style.
  bool Ensure(HWND owner, std::wstring_view styleName, SIZE size);
  CElement& Root() const { return *m_root.Get(); }

  void Resize(SIZE size);
  // Stays within the monitor.
  void ShowAt(POINT screenCorner);
  void Hide();
  bool IsShown() const { return Handle() && IsWindowVisible(Handle()); }

 protected:
  win::MessageResult OnMessage(UINT message, WPARAM, LPARAM) override;

 private:
  ComPtr<CElement> m_root;
};

}  // namespace vistrel
