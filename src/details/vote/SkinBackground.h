// The suite's current skin as a picture file, for the background of a web page. UI thread.
#pragma once

#include <suite/Skinbridge.h>

#include <string>

#include "win/Handles.h"

namespace tidex {

class CSkinBackground {
 public:
  // The window gets `message` whenever the skin changes.
  void WatchSkin(HWND window, UINT message);

  // Tiles the skin over a picture of that size and saves it under a new name. Without a skin it is white.
  std::wstring Save(SIZE size) const;

 private:
  std::wstring CurrentSkinImage() const;
  void PaintTiles(HDC dc, SIZE size) const;

  win::UniqueModule m_module;
  IChangeSkinManager* m_manager = nullptr;
};

}  // namespace tidex
