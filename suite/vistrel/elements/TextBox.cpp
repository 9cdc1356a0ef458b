/*
 * Runs a windowless rich edit control inside an element. Build creates the host and then the
 * control's text services; pointer, key and focus input reaches the control as messages through
 * OnSiteMessage, and painting through TxDraw. If the services cannot be created, m_services stays
 * null and the box remains without text. Edits reported while the control is still at work are
 * held back in m_edited, and OnSiteMessage sends their notice once the control has returned.
 */
#include "vistrel/elements/TextBox.h"

#include <tom.h>

#include "win/Geometry.h"
#include "win/Module.h"

namespace vistrel {
namespace {

constexpr IID kIidTextDocument{0x8CC497C0, 0xA1DF, 0x11CE, {0x80, 0x98, 0x00, 0xAA, 0x00, 0x47, 0xBE, 0x5D}};
// The bits that ModifyEditStyle and SetRichText can change, announced to the control as a mask.
constexpr DWORD kProperties = TXTBIT_RICHTEXT | TXTBIT_MULTILINE | TXTBIT_READONLY;

ComPtr<ITextServices> CreateServices(ITextHost& host) {
  // Loaded once and never freed, since the controls run code from this module.
  static const HMODULE module = LoadLibraryW(L"riched20.dll");
  const auto create = win::GetExport<PCreateTextServices>(module, "CreateTextServices");
  const auto iid = win::GetExport<const IID*>(module, "IID_ITextServices");
  ComPtr<IUnknown> control;
  ComPtr<ITextServices> services;
  // Both exports are looked up at run time; if either is missing or creation fails, the result is
  // null, which users of m_services check for.
  if (create && iid && SUCCEEDED(create(nullptr, &host, control.GetAddressOf()))) {
    control->QueryInterface(*iid, reinterpret_cast<void**>(services.GetAddressOf()));
  }
  return services;
}

}  // namespace

void CTextBox::Build() {
  m_host = win::MakeCom<CTextHost>(*this);
  m_services = CreateServices(*m_host.Get());
  if (m_services) m_services->OnTxInPlaceActivate(nullptr);
  ChangeText(Source().text);
  CElement::Build();
}

CTextBox::~CTextBox() {
  // The host is reference counted and can outlive this box, so it is told to let go.
  if (m_host) m_host->Abandon();
}

std::wstring CTextBox::Text() {
  BSTR text = nullptr;
  if (m_services) m_services->TxGetText(&text);
  const std::wstring result = win::TakeBstr(text);
  // The view needs its explicit length, as a plain literal would end at the null character. For
  // "ab\r\n" the last other character is at 1, so 2 are kept; if there is none, npos + 1 wraps to
  // 0 and the text is empty.
  return result.substr(0, result.find_last_not_of(std::wstring_view(L"\r\n\0", 3)) + 1);
}

void CTextBox::ChangeText(std::wstring text) {
  const win::ScopedValue inside(m_insideControl, true);
  // Text set by the program is not an edit by the user: whatever OnEdited records during TxSetText
  // is dropped with this scope.
  const win::ScopedValue notAnEdit(m_edited, false);
  if (m_services) m_services->TxSetText(text.c_str());
  Invalidate();
}

LRESULT CTextBox::OnSiteMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (m_services) {
    const win::ScopedValue inside(m_insideControl, true);
    m_services->TxSendMessage(message, wParam, lParam, &result);
  }
  Invalidate();
  // The flag is cleared before OnEdited runs. In a call nested inside another, OnEdited sets it
  // again and leaves the notice to the outer call.
  if (std::exchange(m_edited, false)) OnEdited();
  return result;
}

void CTextBox::OnEdited() {
  // Inside the control this only takes note. A sink told right away could call back into a control
  // that is halfway through a change.
  m_edited = m_insideControl;
  if (m_insideControl) return;
  Notice notice{{.idFrom = Id(), .code = EN_CHANGE}};
  Send(WM_NOTIFY, MAKEWPARAM(Id(), EN_CHANGE), reinterpret_cast<LPARAM>(&notice));
}

int CTextBox::CharacterAt(POINT point) {
  // Taking y from the middle lets a pointer above or below a one-line text still find the
  // character at its x.
  POINTL at{point.x, win::Center(TextArea()).y};
  return OnSiteMessage(EM_CHARFROMPOS, 0, reinterpret_cast<LPARAM>(&at));
}

void CTextBox::OnPress(POINT point) {
  m_dragStart = CharacterAt(point);
  // Equal ends select nothing and just place the caret; OnDrag then stretches the selection from
  // this start.
  OnSiteMessage(EM_SETSEL, m_dragStart, m_dragStart);
}

void CTextBox::OnDrag(POINT point) {
  OnSiteMessage(EM_SETSEL, m_dragStart, CharacterAt(point));
}

bool CTextBox::OnKey(UINT message, WPARAM key, LPARAM details) {
  // Tab, Escape and Return have the same values as keys and as characters, so this catches both
  // WM_KEYDOWN and WM_CHAR. They are left to the caller, except Return in a multiline box.
  if (key == VK_TAB || key == VK_ESCAPE || (key == VK_RETURN && !(m_editStyle & ES_MULTILINE))) return false;
  // Control characters such as backspace lie below the space and pass. A refused letter still
  // counts as handled, so nobody else acts on it.
  const bool refused = message == WM_CHAR && (m_editStyle & ES_NUMBER) && key >= L' ' && (key < L'0' || key > L'9');
  if (!refused) OnSiteMessage(message, key, details);
  return true;
}

void CTextBox::OnFocusChanged(bool focused) {
  ChangeStateBitsSilently(focused ? kStateSelected : 0, kStateSelected);
  OnSiteMessage(focused ? WM_SETFOCUS : WM_KILLFOCUS, 0, 0);
}

RECT CTextBox::FormatRect() {
  const RECT bounds = Bounds();
  if (!m_insets) return Padded(bounds);
  return {bounds.left + m_insets->left, bounds.top + m_insets->top, bounds.right - m_insets->right,
          bounds.bottom - m_insets->bottom};
}

RECT CTextBox::TextArea() {
  const RECT area = FormatRect();
  if (m_editStyle & ES_MULTILINE) return area;
  const int height = CFont::Get(TextStyle().font).Height();
  // Centers a single line: a font height of 16 in an area of 40 starts 12 below the top.
  return win::MakeRect(area.left, area.top + (win::Height(area) - height) / 2, win::Width(area), height);
}

void CTextBox::PaintContent(CCanvas& canvas, const RECT&) {
  if (!m_services) return;
  RECT area = TextArea();
  const auto clip = canvas.ClipTo(area);
  const RECTL bounds{area.left, area.top, area.right, area.bottom};
  canvas.WithDc([&](HDC dc) {
    m_services->TxDraw(DVASPECT_CONTENT, 0, nullptr, nullptr, dc, nullptr, &bounds, nullptr, &area, nullptr, 0,
                       TXTVIEW_ACTIVE);
  });
}

DWORD CTextBox::PropertyBits() const {
  return (m_richText ? TXTBIT_RICHTEXT : 0) | (m_editStyle & ES_MULTILINE ? TXTBIT_MULTILINE : 0) |
         (m_editStyle & ES_READONLY ? TXTBIT_READONLY : 0) | TXTBIT_HIDESELECTION;
}

void CTextBox::PropertiesChanged() {
  // The client rectangle is always announced as changed, because SetFormatRect comes through here
  // too.
  if (m_services) m_services->OnTxPropertyBitsChange(kProperties | TXTBIT_CLIENTRECTCHANGE, PropertyBits());
  Invalidate();
}

STDMETHODIMP CTextBox::ModifyEditStyle(DWORD add, DWORD remove) {
  // A bit in both arguments ends up set, since adding comes last.
  m_editStyle = (m_editStyle & ~remove) | add;
  PropertiesChanged();
  return S_OK;
}

STDMETHODIMP CTextBox::SetRichText(BOOL rich) {
  m_richText = rich;
  PropertiesChanged();
  return S_OK;
}

STDMETHODIMP CTextBox::GetFormatRect(RECT* rect) {
  if (!rect) return E_POINTER;
  *rect = FormatRect();
  return S_OK;
}

STDMETHODIMP CTextBox::SetFormatRect(const RECT* rect) {
  if (!rect) return E_POINTER;
  const RECT bounds = Bounds();
  // Stores distances from the edges, so the rectangle follows later size changes. In bounds from 0
  // to 200, a right edge of 190 is kept as 10 and becomes 290 at a width of 300.
  m_insets = {rect->left - bounds.left, rect->top - bounds.top, bounds.right - rect->right,
              bounds.bottom - rect->bottom};
  PropertiesChanged();
  return S_OK;
}

STDMETHODIMP CTextBox::GetDocument(ITextDocument** document) {
  if (!document) return E_POINTER;
  *document = nullptr;
  // The result was cleared first, so the caller gets null with E_FAIL when there is no control.
  return m_services ? m_services->QueryInterface(kIidTextDocument, reinterpret_cast<void**>(document)) : E_FAIL;
}

}  // namespace vistrel
