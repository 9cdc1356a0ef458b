// A picture that a custom control draws. One that is missing or did not load is empty, and drawing it does nothing.
// UI thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "page/controls/KeptPicture.h"
#include "win/GdiPlus.h"

namespace tidex {

class CPicture {
 public:
  CPicture() = default;
  explicit CPicture(std::unique_ptr<Gdiplus::Bitmap> bitmap);
  // From the UI engine's storage, else from the file.
  static CPicture Load(const std::wstring& path);

  explicit operator bool() const { return m_bitmap != nullptr; }
  Gdiplus::Bitmap* Bitmap() const { return m_bitmap.get(); }

  // In the picture's own pixels.
  int Width() const { return m_bitmap ? m_bitmap->GetWidth() : 0; }
  int Height() const { return m_bitmap ? m_bitmap->GetHeight() : 0; }
  // On the screen.
  SIZE ScaledSize() const;

  // Stretches the picture, or its columns from `left` on, over the target.
  void Draw(Gdiplus::Graphics& graphics, const RECT& target) const;
  void DrawColumns(Gdiplus::Graphics& graphics, const RECT& target, float left, float width) const;

  // The same as those, drawn from a copy that was stretched once to the target's size and is kept for the next paint.
  void DrawKept(HDC dc, const RECT& target) const { DrawColumnsKept(dc, target, 0, Width()); }
  void DrawColumnsKept(HDC dc, const RECT& target, float left, float width) const;
  // The copy that those draw from, made on first use.
  const CKeptPicture& Stretched(SIZE size, float left, float width) const;

 private:
  using StretchKey = std::tuple<LONG, LONG, float, float>;  // size, then columns

  std::unique_ptr<Gdiplus::Bitmap> m_bitmap;
  mutable std::map<StretchKey, CKeptPicture> m_stretched;
};

}  // namespace tidex
