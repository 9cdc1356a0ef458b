#include "details/shared/DetailElements.h"

#include <vector>

#include "core/ui/AtlAdviser.h"
#include "core/ui/Dpi.h"
#include "core/ui/Styles.h"
#include "win/Geometry.h"

namespace tidex {

void ShowLabel(const CElement& label, const std::wstring& text, const wchar_t* style) {
  if (!label) return;
  if (style) SetTextStyle(style, label);
  label.ModifyFormat(vistrel::kFormatVCenter);
  label.SetText(text);
  label.SetAutoWidth();
  label.Show();
}

void ShowLimitedLabel(const CElement& label, const std::wstring& text, int maxWidth, const wchar_t* style,
                      const LimitedFormat& format) {
  if (!label) return;
  if (style) SetTextStyle(style, label);
  label.ModifyFormat(format.shown.add, format.shown.remove);
  label.SetText(text);
  label.SetAutoWidth();
  label.Show();
  if (label.TextExtent().cx <= ScaleForDpi(maxWidth)) return;
  RECT rect = label.Rect();
  rect.right = rect.left + ScaleForDpi(maxWidth);
  label.SetAutoWidth(false);
  label.ModifyFormat(format.cut.add, format.cut.remove);
  label.SetRect(rect);
}

void ShowPathLabel(const CElement& label, const std::wstring& path) {
  if (!label) return;
  SetTextStyle(kDetailNameStyle, label);
  label.ModifyFormat(vistrel::kFormatPathEllipsis | vistrel::kFormatVCenter);
  label.SetText(path);
}

void PrepareLink(const CElement& link, const CSiteEventSink& sink) {
  if (!link) return;
  link.ModifyFormat(vistrel::kFormatVCenter);
  link.SetAutoWidth();
  link.SetHandCursor();
  AdviseElement(link, sink);
}

void SetBoxState(const CElement& box, BoxState state) {
  if (!box) return;
  box.SetCheck(state);
  box.Redraw(false);
}

void SetPageImage(const CVistrelUIBase& page, const CElement& element, const wchar_t* imageName) {
  if (element) element.SetImage(page.GetImageByName(imageName));
}

void PlaySpinner(const CVistrelUIBase& page, const CElement& picture, const Spinner& spinner) {
  const auto strip = picture.As<Isite_picture>();
  if (!strip) return;
  const std::vector<UINT> frameTimes(spinner.frames, spinner.frameMs);
  strip->SetImage(page.GetImageByName(spinner.imageName));
  strip->SetFrames(frameTimes.data(), spinner.frames);
  strip->Rewind();
  strip->Play(TRUE);
  picture.Show();
}

void StopSpinner(const CElement& picture) {
  const auto strip = picture.As<Isite_picture>();
  if (!strip) return;
  strip->Play(FALSE);
  picture.Hide();
}

void MoveOnto(const CElement& element, const CElement& place) {
  if (!element || !place) return;
  const RECT rect = element.Rect();
  const RECT target = place.Rect();
  element.SetRect(win::Offset(rect, target.left - rect.left, target.top - rect.top));
}

POINT GetCursorInClient(HWND window) {
  POINT cursor{};
  GetCursorPos(&cursor);
  ScreenToClient(window, &cursor);
  return cursor;
}

bool IsPointerOver(const CElement& element) {
  return element && element.HitTest(GetCursorInClient(element.Window()));
}

}  // namespace tidex
