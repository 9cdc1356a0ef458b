// The free-text box of the restore feedback window: a multi-line edit control of a dialog, taken over so that it
// holds at most 150 characters, shows a hint while it is empty and unfocused, tells its parent of every change and
// gets a skinned vertical scroll bar that is shown only while the wrapped text is taller than the box. UI thread.
#pragma once

#include <memory>
#include <string>

#include "win/GdiPlus.h"

#include "win/Window.h"

namespace tidex {

// Sent (not posted) to the box's parent on every change of its text, before the scroll bar is updated.
inline constexpr UINT WM_EDIT_TEXT_CHANGED = 1524;

class CEditEx final : public win::CSubclassedWindow {
 public:
  static constexpr int kTextLimit = 150;
  // The height of a line in the scroll model, which counts lines of this height rather than of the font.
  static constexpr int kLineHeight = 10;
  static constexpr int kMinThumb = 20;

  // Takes over an existing edit control and attaches the scroll bar, hidden.
  bool SubclassEdit(HWND edit);
  // The parent hands on the WM_COMMAND notifications of its controls; those of other controls are ignored.
  void OnReflectedCommand(UINT code, HWND sender);

  std::wstring GetText() const;
  // Compared exactly, letter case included.
  void SetHintText(std::wstring text) { m_hintText = std::move(text); }
  const std::wstring& HintText() const { return m_hintText; }

 private:
  win::MessageResult OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnVScroll(UINT code, int trackPosition);
  void OnSetFocus();
  void OnKillFocus();
  void OnTextUpdated();
  void UpdateScrollBar();
  int MeasureText() const;

  std::wstring m_hintText;
  int m_lineTotal = 0;
  int m_page = 0;
  int m_maximum = 0;
};

// The painters of every skinned scroll bar in the process: the theme's track and the first state of its thumb. Each
// paints nothing when the UI engine is not loaded or its storage lacks the picture.
void PaintScrollTrack(HDC dc, const RECT& rect);
void PaintScrollThumb(HDC dc, const RECT& rect);

}  // namespace tidex
