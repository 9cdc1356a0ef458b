/*
 * Puts paths into a tree view with icons from the shell, and paints a plain colour behind the tree
 * as its border. InsertPath stores icon indexes that have a meaning only in the system's small
 * image list, so InitImageList must have given the tree that list for the icons to show.
 */
#include "page/controls/SysFileTreeCtrl.h"

#include <shellapi.h>
#include <shlobj.h>

#include "win/Files.h"

namespace tidex {
namespace {

constexpr std::wstring_view kNativePrefix = L"[x64]";
constexpr UINT kSmallIconIndex = SHGFI_SYSICONINDEX | SHGFI_SMALLICON;
constexpr COLORREF kBorderColor = RGB(222, 222, 222);
constexpr WORD kBorderElementId = 4000;

// Answers 0 when the shell finds nothing, which is itself a valid index, so the entry still gets
// an icon.
int LookUpIcon(const std::wstring& path, UINT flags = 0) {
  SHFILEINFOW info{};
  return SHGetFileInfoW(path.c_str(), FILE_ATTRIBUTE_NORMAL, &info, sizeof(info), kSmallIconIndex | flags) ? info.iIcon
                                                                                                           : 0;
}

int IconOf(std::wstring_view path, TreePathKind kind) {
  if (path.starts_with(kNativePrefix)) path.remove_prefix(kNativePrefix.size());
  if (path.empty()) return 0;
  switch (kind) {
    case TreePathKind::Folder:
      // Every folder entry gets the system folder's icon, whatever its path, so the folder need
      // not exist.
      return LookUpIcon(win::GetShellFolder(CSIDL_SYSTEM));
    case TreePathKind::Registry:
      // A registry key is no file. With this flag the shell goes by the extension alone and does
      // not look for the name on disk.
      return LookUpIcon(L"Reg.reg", SHGFI_USEFILEATTRIBUTES);
    default:
      return LookUpIcon(std::wstring(path));
  }
}

}  // namespace

bool CSysFileTreeCtrl::InitImageList() const {
  const std::wstring folder = win::GetShellFolder(CSIDL_SYSTEM);
  SHFILEINFOW info{};
  // With the icon index flag the call returns the system image list itself. It belongs to the
  // system and must not be destroyed.
  const DWORD_PTR images = folder.empty() ? 0 : SHGetFileInfoW(folder.c_str(), 0, &info, sizeof(info), kSmallIconIndex);
  if (images) SendMessageW(m_tree, TVM_SETIMAGELIST, TVSIL_NORMAL, images);
  return images != 0;
}

HTREEITEM CSysFileTreeCtrl::InsertPath(std::wstring path, HTREEITEM parent, TreePathKind kind) const {
  TVINSERTSTRUCTW insert{.hParent = parent, .hInsertAfter = TVI_LAST};
  insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
  insert.item.iImage = insert.item.iSelectedImage = IconOf(path, kind);
  insert.item.pszText = path.data();
  return reinterpret_cast<HTREEITEM>(SendMessageW(m_tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
}

void CTreeBorderCunstomDraw::Paint(HDC dc, const RECT& rect) {
  if (!m_tree) return;
  const COLORREF previous = SetBkColor(dc, kBorderColor);
  if (previous == CLR_INVALID) return;
  // An empty text with the opaque flag fills the rectangle in the background colour without a
  // brush. The old colour is put back afterwards, as the device context is the caller's.
  ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
  SetBkColor(dc, previous);
}

ComPtr<CTreeBorderCunstomDraw> CreateTreeBorderDraw(const RECT& rect, const CElement& parent, HWND tree) {
  auto border = CreateCustomControl<CTreeBorderCunstomDraw>(rect, parent, SitePlace::Last, tree);
  if (border) border->GetSite().SetId(kBorderElementId);
  return border;
}

}  // namespace tidex
