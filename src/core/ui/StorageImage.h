// Pictures from the UI engine's packed theme storage, as GDI+ bitmaps. Any thread; GDI+ is started when needed.
#pragma once

#include <memory>
#include <string>

#include "win/GdiPlus.h"

namespace tidex {

// Finds the storage functions of an engine that is already loaded. True when both are there.
bool InitUIStorageFuncs();

// Null unless the functions have been found and the storage holds a picture that can be decoded.
std::unique_ptr<Gdiplus::Bitmap> LoadImageFromUIStorage(const std::wstring& name);

// The same through the engine's storage-only length query, whose functions it finds itself once the engine is loaded.
std::unique_ptr<Gdiplus::Bitmap> LoadThemeStorageImage(const std::wstring& name);

// The storage's picture, else the file of that path; null without the engine. A file that cannot be read still gives
// a bitmap, whose last status is not Ok.
std::unique_ptr<Gdiplus::Bitmap> LoadImageFromStorageOrFile(const std::wstring& name);

}  // namespace tidex
