// A window's back buffer. Shapes and pictures are blended straight into its pixels; GDI draws the text. UI thread.
#pragma once

#include <windows.h>

#include "vistrel/draw/Pixels.h"
#include "win/Handles.h"
#include "win/ScopeExit.h"

namespace vistrel {

struct Box {
  Color fill = kTransparent;
  Color fillRight = kTransparent;  // the fill's colour at the right edge
  Color border = kTransparent;
  DWORD edges = 0;  // anchor bits
  int radius = 0;
};

class CCanvas {
 public:
  // False when there is no memory for that size.
  bool Reserve(SIZE size);
  HDC Dc() const { return m_dc.get(); }

  const RECT& Clip() const { return m_clip; }
  // Narrows the clip for the length of a scope.
  win::ScopedValue<RECT> ClipTo(const RECT& rect) { return {m_clip, Clipped(rect)}; }
  bool IsClippedAway() const { return IsRectEmpty(&m_clip); }

  void Fill(const RECT& rect, Color color);
  void DrawBox(const RECT& rect, const Box& box);
  void DrawBitmap(const Bitmap& bitmap, POINT at);

  // Runs GDI calls inside the clip, and undoes what they select.
  template <class Draw>
  void WithDc(Draw&& draw) {
    const int saved = SaveDC(Dc());
    IntersectClipRect(Dc(), m_clip.left, m_clip.top, m_clip.right, m_clip.bottom);
    draw(Dc());
    RestoreDC(Dc(), saved);
    GdiFlush();
  }

  // Together these make what is drawn between them, under the same clip, translucent.
  Bitmap CopyClip() const;
  void FadeOver(const Bitmap& backdrop, uint32_t alpha);
  // Takes what was drawn since, white on black, as the shape to put on the backdrop in `color`.
  void InkOver(const Bitmap& backdrop, Color color);

 private:
  RECT Clipped(const RECT& rect) const;
  Color* Row(int y) const { return m_pixels + y * m_size.cx; }
  void FillBand(const RECT& band, const RECT& whole, const Box& box);
  void DrawCorners(const RECT& rect, const Box& box, int radius);

  // The context goes first, which lets go of the bitmap.
  win::UniqueBitmap m_bitmap;
  win::UniqueMemoryDc m_dc;
  Color* m_pixels = nullptr;
  SIZE m_size{};
  RECT m_clip{};
};

}  // namespace vistrel
