// Grey copies of pictures, and bitmaps saved as BMP files. UI thread.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "win/GdiPlus.h"

namespace tidex {

// Null unless the bitmap is 32-bit with alpha, or 8-bit or 4-bit indexed. 32-bit pixels also lose 30% of their alpha
// and pure black turns transparent; `copyOnly` leaves them as they are.
std::unique_ptr<Gdiplus::Bitmap> MakeGrayBitmap(Gdiplus::Bitmap& source, bool copyOnly);

// The index of the BMP encoder among the installed ones, or -1.
int GetBmpEncoderClsid(CLSID& clsid);

bool SaveBitmapAsBmp(HBITMAP bitmap, const std::wstring& path);

// Saves a web page's background under a new name, so that the browser does not take it from its cache, and deletes
// the one saved before. Answers the path, also when saving failed.
std::wstring SaveBackgroundBitmap(HBITMAP bitmap);

}  // namespace tidex
