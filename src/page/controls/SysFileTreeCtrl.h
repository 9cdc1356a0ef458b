// A tree view of paths with their shell icons, and the control that draws its border. UI thread only.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "page/controls/CustomSite.h"

namespace tidex {

enum class TreePathKind { File = 0, Folder = 1, Registry = 2 };

// Does not own the window.
class CSysFileTreeCtrl {
 public:
  explicit CSysFileTreeCtrl(HWND tree = nullptr) : m_tree(tree) {}

  HWND Handle() const { return m_tree; }

  // Gives the tree the system's small icons.
  bool InitImageList() const;
  // Adds the path as the last child of `parent`. A leading "[x64]" is shown, but does not count for the icon.
  HTREEITEM InsertPath(std::wstring path, HTREEITEM parent, TreePathKind kind) const;

 private:
  HWND m_tree;
};

// Fills its rectangle with the border colour; the tree's window covers all but the rim.
class CTreeBorderCunstomDraw final : public CCustomSite {
 public:
  explicit CTreeBorderCunstomDraw(HWND tree) : m_tree(tree) {}

 private:
  void Paint(HDC dc, const RECT& rect) override;

  const HWND m_tree;
};

ComPtr<CTreeBorderCunstomDraw> CreateTreeBorderDraw(const RECT& rect, const CElement& parent, HWND tree);

}  // namespace tidex
