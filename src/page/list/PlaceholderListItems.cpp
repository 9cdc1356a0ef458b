/*
 * Puts a copied template at the end of a line or takes it out, for a group with nothing else to
 * show. CPlaceholderTile does the moving for both kinds of tile, and the loading one starts and
 * stops its spinner along with it.
 */
#include "page/list/PlaceholderListItems.h"

#include <utility>

#include "core/ui/ResourceTable.h"
#include "page/list/TileLayout.h"

namespace tidex {
namespace {

enum class Id { LoadingBackground = 6282, LoadingSpinner = 6283, UnselectedBackground = 6619 };

constexpr UINT kSpinnerFrameMs[] = {50, 50, 50, 50, 50, 50};

void SetPlaceholderPicture(const CElement& picture) {
  if (picture) picture.SetImage(GetCommonImage(L"IDR_ITEM_LOADING_BKG"));
}

}  // namespace

CPlaceholderTile::CPlaceholderTile(CElement line, const CElement& source) : m_line(std::move(line)) {
  m_tile.CopyFrom(source);
}

void CPlaceholderTile::Show(bool show) {
  if (!m_tile || !m_line) return;
  // Detached in either case, so a second Show(true) moves the tile to the end again.
  DetachElement(*m_tile);
  if (show) {
    m_tile->Show();
    m_line.Append(*m_tile);
  }
  m_line.Relayout();
}

CLoadingListItem::CLoadingListItem(const CElement& line)
    : CPlaceholderTile(line, GetListTemplates().loadingRow), m_spinner(m_tile->Find(Id::LoadingSpinner)) {
  SetPlaceholderPicture(m_tile->Find(Id::LoadingBackground));
  SetFrameStrip(m_spinner, L"IDR_ITEM_LOADING", kSpinnerFrameMs);
}

// This body runs before the base destroys m_tile, so the frames stop while the spinner's tile
// still exists.
CLoadingListItem::~CLoadingListItem() {
  PlayFrames(m_spinner, false);
}

void CLoadingListItem::Show(bool show) {
  CPlaceholderTile::Show(show);
  PlayFrames(m_spinner, show);
}

CComponentNotSelectListItem::CComponentNotSelectListItem(const CElement& line)
    : CPlaceholderTile(line, GetListTemplates().unselectedRow) {
  SetPlaceholderPicture(m_tile->Find(Id::UnselectedBackground));
}

}  // namespace tidex
