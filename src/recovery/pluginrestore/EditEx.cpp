#include "recovery/pluginrestore/EditEx.h"

#include <algorithm>

#include "core/ui/StorageImage.h"
#include "core/ui/ThemePaths.h"
#include "win/Format.h"
#include "win/Geometry.h"
#include "win/Handles.h"
#include "win/SkinnedScrollBar.h"

namespace tidex {
namespace {

constexpr wchar_t kTrackImage[] = L"Common\\Image\\scrollv\\scrollbar_bg.png";
constexpr wchar_t kThumbImage[] = L"Common\\Image\\scrollv\\scrollbar_thumb.png";
// The thumb picture holds four looks side by side; the first is drawn.
constexpr int kThumbStates = 4;

// Draws the left `1 / sourceParts` of the picture stretched over the rectangle, with its own transparency.
void PaintImage(HDC dc, const std::wstring& path, const RECT& target, int sourceParts) {
  const auto image = LoadThemeStorageImage(path);
  if (!image || win::Width(target) <= 0 || win::Height(target) <= 0) return;
  HBITMAP converted = nullptr;
  if (image->GetHBITMAP(Gdiplus::Color(0xFF000000), &converted) != Gdiplus::Ok || !converted) return;
  const win::UniqueBitmap bitmap(converted);
  const win::UniqueMemoryDc memory(CreateCompatibleDC(dc));
  if (!memory) return;
  const win::ScopedSelection selection(memory.get(), bitmap.get());
  const BLENDFUNCTION blend{.BlendOp = AC_SRC_OVER, .SourceConstantAlpha = 255, .AlphaFormat = AC_SRC_ALPHA};
  AlphaBlend(dc, target.left, target.top, win::Width(target), win::Height(target), memory.get(), 0, 0,
             static_cast<int>(image->GetWidth()) / sourceParts, static_cast<int>(image->GetHeight()), blend);
}

}  // namespace

void PaintScrollTrack(HDC dc, const RECT& rect) {
  RECT target = rect;
  InflateRect(&target, 5, 30);
  PaintImage(dc, GetDefaultThemePath(kTrackImage), target, 1);
}

void PaintScrollThumb(HDC dc, const RECT& rect) {
  RECT target = rect;
  InflateRect(&target, -1, 0);
  PaintImage(dc, GetDefaultThemePath(kThumbImage), target, kThumbStates);
}

bool CEditEx::SubclassEdit(HWND edit) {
  if (!Subclass(edit)) return false;
  win::SetSkinnedScrollPainters({.track = PaintScrollTrack, .thumb = PaintScrollThumb});
  win::AttachSkinnedScrollBar(edit);
  m_lineTotal = static_cast<int>(SendMessageW(edit, EM_GETLINECOUNT, 0, 0));
  SendMessageW(edit, EM_LIMITTEXT, kTextLimit, 0);
  return true;
}

void CEditEx::OnReflectedCommand(UINT code, HWND sender) {
  if (!Handle() || sender != Handle()) return;
  if (code == EN_VSCROLL) {
    win::SetSkinnedScrollPos(Handle(), static_cast<int>(SendMessageW(Handle(), EM_GETFIRSTVISIBLELINE, 0, 0)));
  } else if (code == EN_UPDATE) {
    OnTextUpdated();
  }
}

std::wstring CEditEx::GetText() const {
  if (!Handle()) return {};
  std::wstring text(GetWindowTextLengthW(Handle()) + 1, L'\0');
  text.resize(GetWindowTextW(Handle(), text.data(), static_cast<int>(text.size())));
  return text;
}

win::MessageResult CEditEx::OnMessage(UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_VSCROLL:
      OnVScroll(LOWORD(wParam), static_cast<SHORT>(HIWORD(wParam)));
      // Mends a dragged thumb that jumped: its positions count our lines; the edit's handling would read per cent.
      if (LOWORD(wParam) == SB_THUMBTRACK || LOWORD(wParam) == SB_THUMBPOSITION) {
        const int first = static_cast<int>(SendMessageW(Handle(), EM_GETFIRSTVISIBLELINE, 0, 0));
        SendMessageW(Handle(), EM_LINESCROLL, 0, win::GetSkinnedScrollPos(Handle()) - first);
        return 0;
      }
      return std::nullopt;
    case WM_DESTROY:
      win::DetachSkinnedScrollBar(Handle());
      return 0;
    case WM_SETFOCUS:
      OnSetFocus();
      return std::nullopt;
    case WM_KILLFOCUS:
      OnKillFocus();
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

void CEditEx::OnVScroll(UINT code, int trackPosition) {
  int position = win::GetSkinnedScrollPos(Handle());
  switch (code) {
    case SB_LINEUP:
      --position;
      break;
    case SB_LINEDOWN:
      ++position;
      break;
    case SB_PAGEUP:
      position -= m_page;
      break;
    case SB_PAGEDOWN:
      position += m_page;
      break;
    case SB_THUMBTRACK:
      position = trackPosition;
      break;
    case SB_TOP:
      position = 0;
      break;
    case SB_BOTTOM:
      position = m_maximum - 1;
      break;
    default:  // SB_THUMBPOSITION keeps the place that the last track step gave
      break;
  }
  position = std::min(std::max(position, 0), m_maximum - m_page + 1);
  win::SetSkinnedScrollPos(Handle(), position);
}

void CEditEx::OnSetFocus() {
  if (GetText() == m_hintText) SetWindowTextW(Handle(), L"");
}

void CEditEx::OnKillFocus() {
  if (GetText().empty()) SetWindowTextW(Handle(), m_hintText.c_str());
}

void CEditEx::OnTextUpdated() {
  const HWND window = Handle();
  SendMessageW(GetParent(window), WM_EDIT_TEXT_CHANGED, 0, 0);
  if (Handle() != window) return;  // the parent let go of the box

  RECT client{};
  GetClientRect(window, &client);
  m_lineTotal = static_cast<int>(SendMessageW(window, EM_GETLINECOUNT, 0, 0)) + 1;
  const int height = MeasureText();
  OutputDebugStringW(win::Format(L"高度: %d", height).c_str());
  if (height > win::Height(client)) {
    UpdateScrollBar();
  } else {
    win::ShowSkinnedScrollBar(window, false);
  }
}

void CEditEx::UpdateScrollBar() {
  RECT client{};
  GetClientRect(Handle(), &client);
  int position = win::GetSkinnedScrollPos(Handle());
  m_page = std::min(static_cast<int>(win::Height(client)) / kLineHeight, m_lineTotal);
  m_maximum = std::max(m_lineTotal, 0);
  position = std::min(position, m_maximum - m_page + 1);

  SCROLLINFO info{.cbSize = sizeof(info),
                  .fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL,
                  .nMin = 0,
                  .nMax = m_maximum,
                  .nPage = static_cast<UINT>(std::min(m_page, m_maximum + 1)),
                  .nPos = position};
  win::SetSkinnedScrollInfo(Handle(), info);
  win::SetSkinnedScrollMinThumb(Handle(), kMinThumb);
}

int CEditEx::MeasureText() const {
  RECT client{};
  GetClientRect(Handle(), &client);
  const std::wstring text = GetText();
  const HDC dc = GetWindowDC(Handle());
  if (!dc) return 0;
  RECT bounds{0, 0, win::Width(client), 0};
  {
    const HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageW(Handle(), WM_GETFONT, 0, 0));
    const win::ScopedSelection selection(dc, font ? font : GetStockObject(SYSTEM_FONT));
    // Mends a measure that wrapped otherwise than the edit: a word longer than the line is broken too.
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &bounds,
              DT_NOPREFIX | DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL);
  }
  ReleaseDC(Handle(), dc);
  return win::Height(bounds);
}

}  // namespace tidex
