#include "vistrel/elements/Controls.h"

#include "vistrel/draw/Scale.h"

namespace vistrel {
namespace {

constexpr int kBoxToTextGap = 8;

}  // namespace

void* CLabel::FindInterface(REFIID iid) {
  if (iid == __uuidof(Isite_button) && Kind() == ElementKind::Text) return nullptr;
  return CElementWith::FindInterface(iid);
}

bool CLabel::OnKey(UINT message, WPARAM key, LPARAM) {
  if (message != WM_KEYDOWN || (key != VK_SPACE && key != VK_RETURN) || !IsTabStop()) return false;
  OnClick();
  return true;
}

STDMETHODIMP CLabel::SetAutoWidth(BOOL on) {
  FitWidthToText(on);
  return S_OK;
}

STDMETHODIMP CLabel::SetCursor(HCURSOR cursor) {
  ChangeCursor(cursor);
  return S_OK;
}

STDMETHODIMP CLabel::SetSelected(BOOL selected) {
  ChangeCheck(selected ? kChecked : kUnchecked);
  // A box shows its check state alone, which a click may change again.
  if (Kind() != ElementKind::Button) ChangeStateBitsSilently(selected ? kStateSelected : 0, kStateSelected);
  return S_OK;
}

void CCheckBox::OnClick() {
  ChangeCheck(Source().tag == Tag::Radio || Check() != kChecked ? kChecked : kUnchecked);
  CElement* listener = this;
  while (listener && !listener->Events().HasSinks()) listener = listener->Parent();
  if (const ComPtr<CElement> alive = listener) {
    listener->Events().Fire(kEventMessage, {WM_COMMAND, MAKEWPARAM(Id(), kCommandClicked), 0}, Site());
  }
}

LONG CCheckBox::TextIndent() const {
  return Image() ? Image()->NaturalSize(Image()->Source().states).cx + Scale(kBoxToTextGap) : 0;
}

void CCheckBox::PaintContent(CCanvas& canvas, const RECT& bounds) {
  RECT area = Padded(bounds);
  if (Image()) PaintImage(canvas, area, FrameFor(*Image(), CurrentLook()), Text().empty() ? Fit::Center : Fit::Left);
  area.left += TextIndent();
  PaintText(canvas, area);
}

STDMETHODIMP CTab::SetSelected(BOOL selected) {
  if (selected && Parent()) {
    for (const auto& sibling : Parent()->Members(Slot::Child).Snapshot()) {
      if (auto* tab = dynamic_cast<CTab*>(sibling.Get())) tab->CLabel::SetSelected(FALSE);
    }
  }
  return CLabel::SetSelected(selected);
}

void CTab::OnClick() {
  SetSelected(TRUE);
  Events().Fire(kEventStateChange, {kStateSelected, 0}, Site());
  CLabel::OnClick();
}

}  // namespace vistrel
