#include <gmock/gmock.h>

#include "core/ui/TextFitting.h"
#include "core/ui/WindowPlacement.h"
#include "win/Geometry.h"
#include "win/Handles.h"

namespace tidex::test {
namespace {

using UniqueWindow = win::UniqueResource<HWND, DestroyWindow>;
using Corner = std::pair<LONG, LONG>;

UniqueWindow MakeWindow(DWORD style, const RECT& rect, HWND parent = nullptr) {
  return UniqueWindow(CreateWindowW(L"STATIC", L"", style, rect.left, rect.top, win::Width(rect), win::Height(rect),
                                    parent, nullptr, nullptr, nullptr));
}

Corner Centered(const UniqueWindow& window, HWND center, LONG width, LONG height) {
  EXPECT_TRUE(CenterWindowOnOwner(window.get(), center, win::MakeRect(7, 7, width, height)));
  RECT rect;
  GetWindowRect(window.get(), &rect);
  EXPECT_EQ(Corner(win::Width(rect), win::Height(rect)), Corner(width, height));
  return {rect.left, rect.top};
}

TEST(WindowPlacement, CentersOnAVisibleOwnerInsideTheWorkArea) {
  RECT work;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const UniqueWindow owner = MakeWindow(WS_POPUP | WS_VISIBLE, {100, 100, 300, 300});
  const UniqueWindow inCorner =
      MakeWindow(WS_POPUP | WS_VISIBLE, win::MakeRect(work.right - 20, work.bottom - 20, 20, 20));
  const UniqueWindow window = MakeWindow(WS_POPUP, {}, owner.get());
  EXPECT_EQ(Centered(window, nullptr, 100, 40), Corner(150, 180));
  EXPECT_EQ(Centered(window, nullptr, 500, 40), Corner(work.left, 180));
  EXPECT_EQ(Centered(window, inCorner.get(), 100, 40), Corner(work.right - 100, work.bottom - 40));
  ShowWindow(owner.get(), SW_HIDE);
  EXPECT_EQ(Centered(window, nullptr, 100, 40), Corner(win::Center(work).x - 50, win::Center(work).y - 20));
}

TEST(WindowPlacement, CentersAChildInsideItsParent) {
  const UniqueWindow parent = MakeWindow(WS_POPUP, {100, 100, 300, 300});
  const UniqueWindow sibling = MakeWindow(WS_CHILD, {160, 20, 200, 60}, parent.get());
  const UniqueWindow child = MakeWindow(WS_CHILD, {}, parent.get());
  EXPECT_EQ(Centered(child, nullptr, 100, 40), Corner(150, 180));
  EXPECT_EQ(Centered(child, sibling.get(), 100, 40), Corner(200, 120));
}

TEST(TextFitting, DropsCharactersOrWholeParts) {
  const auto font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  const win::UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
  const win::ScopedSelection selection(dc.get(), font);
  SIZE room;
  GetTextExtentPoint32W(dc.get(), L"C:\\one\\tw", 9, &room);

  const std::wstring path = L"C:\\one\\two\\three";
  EXPECT_EQ(ShortenTextToWidthWithFont(font, path, room.cx), L"C:\\one\\tw");
  EXPECT_EQ(ShortenTextToWidthWithFont(font, path, room.cx, L'\\'), L"C:\\one");
  EXPECT_EQ(ShortenTextToWidthWithFont(font, path, 1, L'\\'), L"C:");
  EXPECT_EQ(ShortenTextToWidthWithFont(font, path, -1), L"");
  EXPECT_EQ(ShortenTextToWidthWithFont(nullptr, path, 1), path);

  // Pins a mend: a character outside the basic plane goes whole.
  SIZE half;
  GetTextExtentPoint32W(dc.get(), L"ab\xD842", 3, &half);
  EXPECT_EQ(ShortenTextToWidthWithFont(font,
                                       L"ab\xD842\xDFB7"
                                       L"c",
                                       half.cx),
            L"ab");
}

}  // namespace
}  // namespace tidex::test
