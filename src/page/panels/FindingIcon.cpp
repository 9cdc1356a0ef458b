#include "page/panels/FindingIcon.h"

#include "core/text/TextEditing.h"
#include "core/ui/IconCache.h"
#include "core/ui/ResourceTable.h"
#include "page/controls/DrawIconCtrl.h"
#include "win/Strings.h"

namespace tidex {

void ShowIconFile(const CElement& picture, const std::wstring& path, int pixels) {
  if (!win::EndsWithNoCase(path, L".png")) return ShowCachedIcon(picture, path, pixels);
  picture.Show();
  picture.SetImageFile(path);
}

void ShowCachedIcon(const CElement& picture, const std::wstring& path, int pixels) {
  picture.Show();
  const HICON icon = GetIconForPath(ReplaceNoCase(path, L"|", L""), GetIconCache(), pixels);
  const auto control = icon ? CreateIconCtrl(picture.Rect(), picture.Parent()) : nullptr;
  if (!control) return picture.SetImage(GetCommonImage(L"IDI_DEFAULT_SOFT_ICON"));
  control->SetIcon(icon, {pixels, pixels}, IconFit::Stretched);
  picture.Hide();
}

}  // namespace tidex
