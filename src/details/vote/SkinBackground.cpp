#include "details/vote/SkinBackground.h"

#include "core/env/SiblingLoaders.h"
#include "core/env/SuitePaths.h"
#include "core/ui/Bitmaps.h"
#include "win/Module.h"
#include "win/ScopeExit.h"

namespace tidex {

void CSkinBackground::WatchSkin(HWND window, UINT message) {
  m_module.reset(LoadSiblingLibrary(GetInstallPath(skinbridge::kModulePath)));
  const auto getManager =
      win::GetExport<skinbridge::GetChangeSkinManagerProc>(m_module.get(), skinbridge::kExportChangeSkinManager);
  m_manager = getManager ? getManager() : nullptr;
  if (m_manager) m_manager->RegisterWindow(window, message);
}

std::wstring CSkinBackground::Save(SIZE size) const {
  const HDC screen = GetDC(nullptr);
  const win::UniqueMemoryDc dc(CreateCompatibleDC(screen));
  const win::UniqueBitmap bitmap(CreateCompatibleBitmap(screen, size.cx, size.cy));
  ReleaseDC(nullptr, screen);
  if (!dc || !bitmap) return {};
  {
    const win::ScopedSelection selection(dc.get(), bitmap.get());
    PatBlt(dc.get(), 0, 0, size.cx, size.cy, WHITENESS);
    PaintTiles(dc.get(), size);
  }
  return SaveBackgroundBitmap(bitmap.get());
}

std::wstring CSkinBackground::CurrentSkinImage() const {
  wchar_t name[MAX_PATH]{};
  if (ISkinInfo* skin = m_manager ? m_manager->GetCurrentSkin() : nullptr) skin->GetImageName(0, name, MAX_PATH);
  return name;
}

void CSkinBackground::PaintTiles(HDC dc, SIZE size) const {
  ISmallpane* const smallpane = GetSmallpaneObject();
  ISmallpaneImage* const image = smallpane ? smallpane->CreateImage() : nullptr;
  if (!image) return;
  const win::ScopeExit release([&] { smallpane->ReleaseImage(image); });
  SIZE tile{};
  if (image->Load(CurrentSkinImage().c_str())) image->GetSize(&tile);
  // Mends a tiling without end: a tile of no width or height counts as no picture.
  if (tile.cx <= 0 || tile.cy <= 0) return;

  image->Draw(dc, 0, 0, tile.cx, tile.cy, 0, 0, 0, 0, ISmallpaneImage::kDrawStretched, 0);
  for (LONG x = tile.cx; x < size.cx; x += tile.cx) BitBlt(dc, x, 0, tile.cx, tile.cy, dc, 0, 0, SRCCOPY);
  for (LONG y = tile.cy; y < size.cy; y += tile.cy) BitBlt(dc, 0, y, size.cx, tile.cy, dc, 0, 0, SRCCOPY);
}

}  // namespace tidex
