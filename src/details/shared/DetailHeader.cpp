#include "details/shared/DetailHeader.h"

#include "core/text/TextEditing.h"
#include "core/ui/IconCache.h"
#include "details/shared/DetailElements.h"
#include "page/controls/DrawIconCtrl.h"
#include "win/Strings.h"

namespace tidex {
namespace {

// The control joins the picture's parent, so that it moves and hides with it.
bool CoverWithFileIcon(const CElement& picture, std::wstring_view path, int size) {
  const HICON icon = GetIconForPath(path, GetIconCache(), size);
  const auto control = icon ? CreateIconCtrl(picture.Rect(), picture.Parent()) : nullptr;
  if (control) control->SetIcon(icon, {size, size}, IconFit::Stretched);
  picture.Show(!control);
  return control != nullptr;
}

}  // namespace

void ShowItemIcon(const CVistrelUIBase& page, const CElement& picture, std::wstring_view iconText,
                  const std::wstring& path) {
  if (!picture) return;
  picture.Show();
  if (iconText.starts_with(L'\\') || path.starts_with(L"IDR_")) {
    SetPageImage(page, picture, path.c_str());
  } else if (win::EndsWithNoCase(path, L".png")) {
    picture.SetImageFile(path);
  } else if (!CoverWithFileIcon(picture, path, kHeaderIconSize)) {
    picture.Hide();
  }
}

void ShowWarningIcon(const CVistrelUIBase& page, const CElement& picture, std::wstring_view iconText,
                     const std::wstring& path, const CElement& iconParent) {
  if (!picture) return;
  if (path.starts_with(L"IDR_")) {
    SetPageImage(page, picture, path.c_str());
    picture.Show();
  } else if (iconText.find(L'\\') != std::wstring_view::npos) {
    picture.Hide();
    const HICON icon = GetIconForPath(path, GetIconCache(), kHeaderIconSize);
    if (const auto control = icon ? CreateIconCtrl(picture.Rect(), iconParent) : nullptr) {
      control->SetIcon(icon, {kHeaderIconSize, kHeaderIconSize}, IconFit::Stretched);
    }
  } else {
    picture.SetImageFile(path);
    picture.Show();
  }
}

void ShowProgramIcon(const CVistrelUIBase& page, const CElement& picture, std::wstring_view path, int size) {
  if (picture && !CoverWithFileIcon(picture, path, size)) SetPageImage(page, picture, L"IDI_DEFAULT_SOFT_ICON");
}

std::wstring CollapseDoubledWords(std::wstring_view title) {
  return ReplaceNoCase(ReplaceNoCase(title, L"痕迹痕迹", L"痕迹"), L"垃圾垃圾", L"垃圾");
}

}  // namespace tidex
