// Shows an element tree in a window that somebody else made, from the page's loading until the window's end. UI thread.
#pragma once

#include <memory>
#include <vector>

#include "vistrel/draw/Canvas.h"
#include "vistrel/window/Input.h"

namespace vistrel {

class CWindow : public std::enable_shared_from_this<CWindow> {
 public:
  // Replaces the tree that the window showed before.
  static bool Attach(HWND handle, CElement& root);
  static std::shared_ptr<CWindow> Of(HWND handle);

  CWindow(HWND handle, CElement& root) : m_handle(handle), m_root(&root) {}

  // Null once the window is gone.
  HWND Handle() const { return m_handle; }
  CElement& Root() const { return *m_root.Get(); }
  CInput& Input() { return m_input; }

  void Invalidate(const RECT& rect);
  // The element gets OnWindowChanged after every change, until it has left the window.
  void KeepInformed(CElement& element);

 private:
  static LRESULT CALLBACK SubclassProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR);
  win::MessageResult OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void FitWindowToRoot();
  void FitRootToWindow();
  std::vector<RECT> UpdateRectangles() const;
  void OnPaint();
  void PaintTo(HDC dc, const RECT& dirty);
  void RequestCatchUp();
  void CatchUp();
  void Close();

  HWND m_handle;
  ComPtr<CElement> m_root;
  CInput m_input{*this};
  CCanvas m_canvas;
  RECT m_requested{};  // what the system already knows to be invalid; telling it costs a trip to the kernel
  std::vector<ComPtr<CElement>> m_informed;
  bool m_catchUpPosted = false;
};

}  // namespace vistrel
