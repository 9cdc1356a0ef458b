// The parts that the tiles of the scan list have in common, and their places in a tile. UI thread.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "core/ui/Element.h"

namespace tidex {

enum class TileId {
  Tile = 6023,
  Icon = 6024,
  Name = 6025,
  Background = 6111,
  ScanLight = 6277,
  StatusPicture = 6311,
  StatusText = 6312,
  CheckBox = 6313,
};

// The drawer's tiles lie closer together.
enum class TileHeight { Full, Drawer };

// Pixels at 100%.
inline constexpr int kDrawerTileCut = 20;
inline constexpr int kTileIconTop = 8;
inline constexpr int kTileNameTop = 64;
inline constexpr int kTileStatusTop = 84;

inline constexpr wchar_t kTileHoverPicture[] = L"IDR_ITEM_BKG_PNG";
// What a status pill says while the pointer is on it.
inline constexpr wchar_t kDetailsText[] = L"详情";

// The parts of a copy of the item-row template.
struct TileParts {
  // Nothing when one is missing.
  static std::optional<TileParts> Find(const CElement& tile);

  void LayOut(const RECT& tile) const;
  // Keeps the text clear of the picture's arrow.
  void SetStatusPicture(const std::wstring& name) const;
  bool IsStatusPill(const CElement& element) const { return element == statusPicture || element == statusText; }

  CElement icon;
  CElement name;
  CElement statusPicture;
  CElement statusText;
  CElement checkBox;
};

// Answers the tile's new rectangle.
RECT ApplyTileHeight(const CElement& tile, TileHeight height);

// Both keep the part's size; `top` is in pixels at 100% from the tile's top.
void PlaceCentred(const CElement& part, const RECT& tile, int top);
void PlaceAtLeft(const CElement& part, const RECT& tile, int top);

void MoveElementTo(const CElement& element, LONG left, LONG top);
void SetElementHeight(const CElement& element, LONG height);

// The cursor in the coordinates of the element's window; nothing when it is outside the element.
std::optional<POINT> GetCursorInside(const CElement& element);

// Both do nothing unless the element is a picture.
void SetFrameStrip(const CElement& picture, const std::wstring& stripName, std::span<const UINT> frameTimesMs);
void PlayFrames(const CElement& picture, bool play);

}  // namespace tidex
