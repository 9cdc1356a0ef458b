// The tiles that stand in a live group while it has no findings. Each leaves its line when it goes. UI thread.
#pragma once

#include "page/list/ListTemplates.h"

namespace tidex {

class CPlaceholderTile {
 protected:
  CPlaceholderTile(CElement line, const CElement& source);

  // Puts the tile at the end of its line, or takes it out.
  void Show(bool show);

  CTemplateCopy m_tile;

 private:
  const CElement m_line;
};

// While the category is being scanned.
class CLoadingListItem final : private CPlaceholderTile {
 public:
  explicit CLoadingListItem(const CElement& line);
  ~CLoadingListItem();

  void Show(bool show);

 private:
  CElement m_spinner;
};

// For a category that takes no part in the scan, or found nothing.
class CComponentNotSelectListItem final : private CPlaceholderTile {
 public:
  explicit CComponentNotSelectListItem(const CElement& line);

  using CPlaceholderTile::Show;
};

}  // namespace tidex
