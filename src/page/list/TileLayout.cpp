#include "page/list/TileLayout.h"

#include "core/ui/Dpi.h"
#include "core/ui/ResourceTable.h"
#include "win/Geometry.h"

namespace tidex {
namespace {

constexpr int kStatusTextTop = kTileStatusTop + 1;
constexpr int kStatusArrowWidth = 5;

}  // namespace

std::optional<TileParts> TileParts::Find(const CElement& tile) {
  TileParts parts{
      .icon = tile.Find(TileId::Icon),
      .name = tile.Find(TileId::Name),
      .statusPicture = tile.Find(TileId::StatusPicture),
      .statusText = tile.Find(TileId::StatusText),
      .checkBox = tile.Find(TileId::CheckBox),
  };
  if (!parts.icon || !parts.name || !parts.statusPicture || !parts.statusText || !parts.checkBox) return std::nullopt;
  return parts;
}

void TileParts::LayOut(const RECT& tile) const {
  PlaceCentred(icon, tile, kTileIconTop);
  PlaceAtLeft(name, tile, kTileNameTop);
  PlaceCentred(statusPicture, tile, kTileStatusTop);
  MoveElementTo(statusText, statusPicture.Rect().left, tile.top + ScaleForDpi(kStatusTextTop));
}

void TileParts::SetStatusPicture(const std::wstring& pictureName) const {
  statusPicture.SetImage(GetCommonImage(pictureName));
  const bool hasArrow = pictureName.find(L"_NO_ARROW", 1) == std::wstring::npos;
  RECT text = statusText.Rect();
  text.right = statusPicture.Rect().right - (hasArrow ? ScaleForDpi(kStatusArrowWidth) : 0);
  statusText.SetRect(text);
}

RECT ApplyTileHeight(const CElement& tile, TileHeight height) {
  if (height == TileHeight::Drawer) SetElementHeight(tile, win::Height(tile.Rect()) - ScaleForDpi(kDrawerTileCut));
  return tile.Rect();
}

void PlaceCentred(const CElement& part, const RECT& tile, int top) {
  MoveElementTo(part, tile.left + (win::Width(tile) - win::Width(part.Rect())) / 2, tile.top + ScaleForDpi(top));
}

void PlaceAtLeft(const CElement& part, const RECT& tile, int top) {
  MoveElementTo(part, tile.left, tile.top + ScaleForDpi(top));
}

void MoveElementTo(const CElement& element, LONG left, LONG top) {
  const RECT rect = element.Rect();
  element.SetRect(win::Offset(rect, left - rect.left, top - rect.top));
}

void SetElementHeight(const CElement& element, LONG height) {
  RECT rect = element.Rect();
  rect.bottom = rect.top + height;
  element.SetRect(rect);
}

std::optional<POINT> GetCursorInside(const CElement& element) {
  POINT cursor{};
  const RECT rect = element.Rect();
  if (!GetCursorPos(&cursor) || !ScreenToClient(element.Window(), &cursor) || !PtInRect(&rect, cursor)) {
    return std::nullopt;
  }
  return cursor;
}

void SetFrameStrip(const CElement& picture, const std::wstring& stripName, std::span<const UINT> frameTimesMs) {
  const auto frames = picture.As<Isite_picture>();
  if (!frames) return;
  frames->SetImage(GetCommonImage(stripName));
  frames->SetFrames(frameTimesMs.data(), frameTimesMs.size());
}

void PlayFrames(const CElement& picture, bool play) {
  if (const auto frames = picture.As<Isite_picture>()) frames->Play(play);
}

}  // namespace tidex
