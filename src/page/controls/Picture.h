// A picture that a custom control draws. One that is missing or did not load is empty, and drawing it does nothing.
// UI thread only.
#pragma once

#include <memory>
#include <string>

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

 private:
  std::unique_ptr<Gdiplus::Bitmap> m_bitmap;
};

}  // namespace tidex
