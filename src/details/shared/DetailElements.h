// The labels, links, boxes and pictures of the detail dialogs. A theme may leave any of them out, so each function does
// nothing for an empty element. UI thread.
#pragma once

#include <string>

#include "core/ui/VistrelUIBase.h"

namespace tidex {

inline constexpr wchar_t kDetailNameStyle[] = L"tidex_static_detail_name";
inline constexpr wchar_t kDetailAmountStyle[] = L"tidex_static_detail_item_size";
inline constexpr wchar_t kDetailDoneStyle[] = L"tidex_static_detail_green";

inline constexpr wchar_t kCheckBoxImage[] = L"IDR_CHECKBOX_BUTTON";
inline constexpr wchar_t kOpenFolderImage[] = L"IDR_OPENDIR";

// A change of a text's format bits; `ReplaceFormat` makes the bits its whole format.
struct FormatChange {
  DWORD add = 0;
  DWORD remove = 0;
};
constexpr FormatChange ReplaceFormat(DWORD bits) {
  return {bits, ~bits};
}
// The format of a label that may be cut: the change made when it is shown, and the one made when it is cut.
struct LimitedFormat {
  FormatChange shown{vistrel::kFormatVCenter};
  FormatChange cut{vistrel::kFormatEndEllipsis | vistrel::kFormatClip};
};
// A plug-in's name in the rows of the plug-in dialogs.
inline constexpr LimitedFormat kPluginNameFormat{
    {vistrel::kFormatVCenter | vistrel::kFormatClip},
    {vistrel::kFormatEndEllipsis | vistrel::kFormatVCenter | vistrel::kFormatClip}};

// Shows a text that is as wide as it needs to be. A null style keeps the theme's.
void ShowLabel(const CElement& label, const std::wstring& text, const wchar_t* style = nullptr);
// The same, but a text wider than `maxWidth` (before scaling) is cut there, in the format given for a cut text.
void ShowLimitedLabel(const CElement& label, const std::wstring& text, int maxWidth, const wchar_t* style = nullptr,
                      const LimitedFormat& format = {});
// Shows a path at the theme's width; one that is too long loses its middle.
void ShowPathLabel(const CElement& label, const std::wstring& path);

void PrepareLink(const CElement& link, const CSiteEventSink& sink);

void SetBoxState(const CElement& box, BoxState state);
inline void SetBoxChecked(const CElement& box, bool checked) {
  SetBoxState(box, checked ? BoxState::Checked : BoxState::Unchecked);
}

void SetPageImage(const CVistrelUIBase& page, const CElement& element, const wchar_t* imageName);

// A strip of frames of the page's pictures.
struct Spinner {
  const wchar_t* imageName;
  UINT frames;
  UINT frameMs;
};
// Shows the picture and plays it from its first frame.
void PlaySpinner(const CVistrelUIBase& page, const CElement& picture, const Spinner& spinner);
// Stops and hides it.
void StopSpinner(const CElement& picture);

// Puts the element's top-left corner on that of `place`.
void MoveOnto(const CElement& element, const CElement& place);

POINT GetCursorInClient(HWND window);
// False for an element that is not shown.
bool IsPointerOver(const CElement& element);

}  // namespace tidex
