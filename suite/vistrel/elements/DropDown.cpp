#include "vistrel/elements/DropDown.h"

#include "vistrel/com/Site.h"
#include "vistrel/draw/Scale.h"
#include "vistrel/elements/List.h"
#include "vistrel/theme/Theme.h"
#include "vistrel/window/Window.h"

namespace vistrel {
namespace {

constexpr int kFirstDropHeight = 96;
constexpr int kDropGap = 4;

}  // namespace

void CDropDown::Build() {
  m_label = CreateElement(CTheme::Instance().PlainDefinition(Tag::Text));
  m_label->ChangeTextStyle(TextStyle());
  m_label->ChangeText(Source().text);
  m_label->MoveTo(Padded(Bounds()));
  m_label->FollowEdges(kAnchorAll);
  Adopt(*m_label.Get(), Slot::Child);
  CElement::Build();
}

void CDropDown::ChangeAttribute(LONG number, LONG x, LONG y) {
  if (number == kAttributeDropOffset) m_dropOffset = {x, y};
}

// The image is the arrow, which stands in the right padding.
void CDropDown::PaintContent(CCanvas& canvas, const RECT& bounds) {
  const RECT arrow{Padded(bounds).right, bounds.top, bounds.right, bounds.bottom};
  if (Image()) PaintImage(canvas, arrow, FrameFor(*Image(), CurrentLook()), Fit::Center);
}

bool CDropDown::OnKey(UINT message, WPARAM key, LPARAM) {
  const bool toggles = key == VK_SPACE || key == (m_popup.IsShown() ? VK_ESCAPE : VK_DOWN);
  if (message != WM_KEYDOWN || !toggles) return false;
  OnClick();
  return true;
}

void CDropDown::OnFocusChanged(bool focused) {
  if (!focused) m_popup.Hide();
}

bool CDropDown::EnsurePopup() {
  return Window() && m_popup.Ensure(Window()->Handle(), L"combox_drop_wnd", {Size().cx, Scale(kFirstDropHeight)});
}

STDMETHODIMP CDropDown::GetDropWindow(HWND* window) {
  if (!window) return E_POINTER;
  *window = EnsurePopup() ? m_popup.Handle() : nullptr;
  return *window ? S_OK : E_FAIL;
}

STDMETHODIMP CDropDown::GetDropContainer(Isite** container) {
  if (container) *container = nullptr;
  return EnsurePopup() ? m_popup.Root().Site().GetElement(container) : E_FAIL;
}

STDMETHODIMP CDropDown::SetDropStyle(IUnknown* style) {
  return EnsurePopup() ? m_popup.Root().Site().SetSkinStyle(style) : E_FAIL;
}

STDMETHODIMP CDropDown::ShowDropDown(BOOL show) {
  if (!show) {
    m_popup.Hide();
    return S_OK;
  }
  if (!EnsurePopup()) return E_FAIL;
  const RECT bounds = Bounds();
  POINT corner{bounds.left + m_dropOffset.x, bounds.bottom + Scale(kDropGap) + m_dropOffset.y};
  ClientToScreen(Window()->Handle(), &corner);
  m_popup.ShowAt(corner);
  for (const auto& child : m_popup.Root().Members(Slot::Child).Snapshot()) {
    if (CList* list = CList::Around(child.Get())) list->Notify(*list, 0, kDropListShown);
  }
  return S_OK;
}

}  // namespace vistrel
