#include <gmock/gmock.h>

#include <bit>
#include <string>

#include "VistrelFixture.h"
#include "win/Strings.h"

namespace vistrel::test {
namespace {

using testing::ElementsAre;
using VistrelTree = CVistrelTest;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// A pointer to a virtual member holds the offset of its slot, plus one.
template <class Member>
size_t SlotOf(Member member) {
  return std::bit_cast<std::array<size_t, 2>>(member)[0] / sizeof(void*);
}

TEST(VistrelTables, OperationsKeepTheirSlots) {
  const std::pair<size_t, size_t> slots[] = {{SlotOf(&Isite::GetId), 11},
                                             {SlotOf(&Isite::GetRect), 16},
                                             {SlotOf(&Isite::ModifyStyle), 23},
                                             {SlotOf(&Isite::ModifyState), 28},
                                             {SlotOf(&Isite::GetLayout), 35},
                                             {SlotOf(&Isite::SetParent), 44},
                                             {SlotOf(&Isite::SetText), 58},
                                             {SlotOf(&Isite::FindChild), 66},
                                             {SlotOf(&Isite::GetScrollBar), 77},
                                             {SlotOf(&Isite::SetFocus), 89},
                                             {SlotOf(&Isite::SetTextBoxStyle), 101},
                                             {SlotOf(&Isite_text::SetAutoWidth), 60},
                                             {SlotOf(&Isite_tabitem::SetSelected), 63},
                                             {SlotOf(&Isite_button::SetCursor), 68},
                                             {SlotOf(&Isite_picture::SetImage), 74},
                                             {SlotOf(&Isite_list::TakeWheel), 89},
                                             {SlotOf(&Isite_header::SetDividerWidth), 87},
                                             {SlotOf(&Isite_resource::GetImage), 18},
                                             {SlotOf(&Isite_loader::LoadIntoSite), 11},
                                             {SlotOf(&IMainThreadClub::StopTimer), 6}};
  for (const auto& [actual, expected] : slots) EXPECT_EQ(actual, expected);
}

TEST_F(VistrelTree, ElementsFollowTheEdgesTheyAreAnchoredTo) {
  Show(R"(<frame id="1" x="10" y="20" w="200" h="100">
            <frame id="2" x="5" right="5" h="10"/> <frame id="3" right="8" bottom="4" w="20" h="10"/>
            <frame id="4" x="center" y="center" w="20" h="10"/> <text id="5" right="0" w="auto" h="20"/>
          </frame>)");
  Get(1)->Move({30, 30, 330, 230});
  EXPECT_THAT(PlaceOf(Get(2)), ElementsAre(35, 30, 290, 10));
  EXPECT_THAT(PlaceOf(Get(3)), ElementsAre(302, 216, 20, 10));
  EXPECT_THAT(PlaceOf(Get(4)), ElementsAre(170, 125, 20, 10));

  Get(5)->SetText(L"[.]color=$danger[/.]清理");
  EXPECT_THAT(PlaceOf(Get(5)), ElementsAre(304, 30, 26, 20)) << "two squares of 13 pixels; the markup takes no room";
}

TEST_F(VistrelTree, ACloneStartsAsDefinedAndKeepsItsPlaceWhenItMovesHouse) {
  Show(R"(<frame id="1" x="10" y="10" w="100" h="100">
            <frame id="2" x="5" y="5" right="5" h="20" visible="false"><text id="3" text="a"/></frame>
          </frame>
          <frame id="4" x="3" y="4"/>)");
  Get(3)->SetText(L"changed");
  Get(1)->Move({10, 10, 210, 110});
  const Isite::Ptr copy = Clone(Get(2));
  EXPECT_EQ(copy->Find(3)->Text(), L"a");
  EXPECT_THAT(PlaceOf(copy), ElementsAre(15, 15, 190, 20));

  Get(4)->AppendChild(copy.Get());
  EXPECT_EQ(Get(1)->ChildCount(), 1);
  EXPECT_THAT(PlaceOf(copy), ElementsAre(15, 15, 190, 20));
  EXPECT_EQ(copy->AppendChild(Get(4).Get()), E_INVALIDARG);
}

TEST_F(VistrelTree, ALongListStaysArrangedThroughEveryKindOfChange) {
  Show(R"(<list id="1" y="50" h="200"/> <frame id="2" h="20" visible="false"><text id="3" w="50"/></frame>)");
  const Isite::Ptr list = Get(1);
  constexpr LONG kRows = 5000;
  for (LONG index = 0; index < kRows; ++index) {
    const Isite::Ptr row = Clone(Get(2));
    list->AppendChild(row.Get());
    ASSERT_EQ(row->Rect().top, 50 + index * 20);
  }
  EXPECT_FALSE(Get(3)->IsShown()) << "a search finds the template before the rows";

  const Isite::Ptr last = list->ChildAt(kRows - 1);
  list->RemoveChild(list->ChildAt(7).Get());
  list->ChildAt(0)->ModifyStyle(0, kStyleVisible);
  list->ChildAt(1)->Move({0, 0, 400, 25});
  list->InsertChild(0, last.Get());
  EXPECT_EQ(list->ChildAt(kRows - 2)->Rect().bottom, 50 + (kRows - 2) * 20 + 5);
  EXPECT_EQ(list->ChildAt(100)->Index(), 100);

  list->EnsureVisible(list->ChildAt(kRows - 2).Get());
  EXPECT_EQ(list->ChildAt(kRows - 2)->Rect().bottom, 250);
  list->RemoveChild(last.Get());
  EXPECT_EQ(list->ChildAt(kRows - 3)->Rect().bottom, 250) << "the position follows the shrinking content";
  list->RemoveAllChildren();
  EXPECT_EQ(list->ScrollPos(), 0);
}

TEST_F(VistrelTree, SortingIsStableAndBearsPlusOneForTies) {
  struct ByTens : win::CComObject<Isite_sort> {
    int STDMETHODCALLTYPE Compare(Isite* a, Isite* b) override { return a->Id() / 10 < b->Id() / 10 ? -1 : +1; }
  };
  Show(R"(<list id="1"><frame id="31" h="9"/><frame id="12" h="9"/><frame id="30" h="9"/><frame id="11" h="9"/>
          <frame id="20" h="9"/></list>)");
  const auto order = win::MakeCom<ByTens>();
  Get(1)->As<Isite_list>()->SetSortCallback(order.Get());
  Get(1)->As<Isite_list>()->Sort();
  LONG top = 0;
  for (const int id : {12, 11, 20, 31, 30}) EXPECT_EQ(Get(id)->Rect().top, std::exchange(top, top + 9)) << id;
}

TEST_F(VistrelTree, EveryChangeReachesTheScreen) {
  Show(R"(<list id="1" x="10" y="10" w="100" h="40">
            <frame id="2" h="30" fill="#ff0000"><frame id="3" x="90" w="50" fill="#0000ff"/></frame>
            <frame id="4" h="30" fill="#0000ff"/>
          </list>)");
  EXPECT_EQ(PixelAt(20, 20), kRed);
  EXPECT_EQ(PixelAt(120, 20), kWhite) << "children are clipped";
  Get(3)->Move({10, 10, 30, 40});
  EXPECT_EQ(PixelAt(20, 20), kBlue);
  Get(3)->SetAlpha(0);
  EXPECT_EQ(PixelAt(20, 20), kRed);
  Get(2)->SetAlpha(128);
  EXPECT_NEAR(GetGValue(PixelAt(20, 20)), 127, 2);
  Get(1)->SetScrollPos(20);
  EXPECT_EQ(PixelAt(20, 30), kBlue);
  Get(1)->RemoveChild(Get(4).Get());
  EXPECT_EQ(PixelAt(20, 45), kWhite);
}

class CSquare : public win::CComObject<Isite_outer> {
 public:
  explicit CSquare(bool& destroyed) : m_destroyed(destroyed) {}
  ~CSquare() override { m_destroyed = true; }

  STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
    return FindInterface(iid) ? CComObject::QueryInterface(iid, object) : inner->QueryInterface(iid, object);
  }
  STDMETHODIMP Draw(HDC dc, LPARAM) override {
    ++draws;
    return PatBlt(dc, 0, 0, 400, 300, BLACKNESS) ? S_OK : E_FAIL;
  }
  STDMETHODIMP OnAttach(LPARAM) override { return S_OK; }
  STDMETHODIMP OnStateChange(DWORD added, DWORD) override {
    gained |= added;
    return S_OK;
  }
  STDMETHODIMP OnStyleChange(DWORD, DWORD) override { return S_OK; }
  IUnknown* STDMETHODCALLTYPE GetControllingUnknown() override { return this; }
  STDMETHODIMP Reserved3() override { return S_OK; }
  STDMETHODIMP Reserved4() override { return S_OK; }
  STDMETHODIMP Reserved6() override { return S_OK; }
  STDMETHODIMP Reserved9() override { return S_OK; }
  STDMETHODIMP Reserved10() override { return S_OK; }
  STDMETHODIMP Reserved12() override { return S_OK; }

  ComPtr<IUnknown> inner;
  DWORD gained = 0;
  int draws = 0;

 private:
  bool& m_destroyed;
};

TEST_F(VistrelTree, ACustomControlDrawsWithinItsRectangleAndLivesAsLongAsItsParentHoldsIt) {
  Show("<frame id='1' x='10' y='10'/>");
  bool destroyed = false;
  {
    const auto square = win::MakeCom<CSquare>(destroyed);
    square->inner = CreateEngineObject<IUnknown>(kClassCustomSite, square.Get());
    const auto site = win::QueryAs<Isite>(square.Get());
    site->Move({20, 20, 40, 40});
    Get(1)->AppendChild(site.Get());
    m_driver.Click(site.Get());
    EXPECT_EQ(square->gained, kStateHover | kStatePressed);
  }
  m_root->Redraw(TRUE);
  EXPECT_EQ(PixelAt(20, 20), RGB(0, 0, 0));
  EXPECT_EQ(PixelAt(40, 40), kWhite);
  EXPECT_FALSE(destroyed);
  Get(1)->RemoveAllChildren();
  EXPECT_TRUE(destroyed);
}

// A paint covers each rectangle of what was invalidated, not the box around them: two small changes in opposite
// corners leave the control between them undrawn, and the screen is what a paint of the whole window gives.
TEST_F(VistrelTree, APaintDrawsOnlyTheRectanglesThatChanged) {
  Show(R"(<frame id="1" x="0" y="0" w="20" h="20" fill="#ff0000"/><frame id="2" x="380" y="280" w="20" h="20"
          fill="#0000ff"/><frame id="3" x="100" y="100" w="200" h="100"/>)");
  bool destroyed = false;
  const auto square = win::MakeCom<CSquare>(destroyed);
  square->inner = CreateEngineObject<IUnknown>(kClassCustomSite, square.Get());
  const auto site = win::QueryAs<Isite>(square.Get());
  Get(3)->AppendChild(site.Get());
  site->Move({100, 100, 300, 200});
  m_root->Redraw(TRUE);
  const std::vector<DWORD> start = Screen();
  ASSERT_GT(square->draws, 0);
  EXPECT_EQ(start[150 * 400 + 200], 0u);

  const int drawn = square->draws;
  Get(1)->SetAlpha(128);
  Get(2)->SetAlpha(128);
  const std::vector<DWORD> changed = Screen();
  EXPECT_EQ(square->draws, drawn);
  ASSERT_EQ(changed.size(), 400u * 300u);
  EXPECT_NEAR(GetGValue(changed[10 * 400 + 10]), 127, 2);
  EXPECT_TRUE(changed == FreshScreen());
  EXPECT_GT(square->draws, drawn);
  Get(3)->RemoveAllChildren();
}

// A text keeps its layout while the text, its look and its size stay the same: changed, narrowed or made taller (which
// centres it lower), it shows what a new page with it shows.
TEST_F(VistrelTree, AKeptTextLayoutFollowsItsTextAndSize) {
  const auto page = [&](const char* text, int width, int height) {
    Show("<text id='1' x='10' y='10' w='" + std::to_string(width) + "' h='" + std::to_string(height) + "' text='" +
         text + "'/>");
    return Screen();
  };
  const struct {
    const char* what;
    const char* text;
    RECT place;
  } cases[] = {
      {"a new text", "shorter", {10, 10, 210, 30}},
      {"a narrower place", "a text that is cut off when narrow", {10, 10, 60, 30}},
      {"a taller place", "a text that is cut off when narrow", {10, 10, 210, 80}},
  };
  for (const auto& change : cases) {
    SCOPED_TRACE(change.what);
    const int width = change.place.right - change.place.left;
    const int height = change.place.bottom - change.place.top;
    const std::vector<DWORD> fresh = page(change.text, width, height);
    const std::vector<DWORD> first = page("a text that is cut off when narrow", 200, 20);
    Get(1)->SetText(win::FromUtf8(change.text).c_str());
    Get(1)->Move(change.place);
    const std::vector<DWORD> changed = Screen();
    EXPECT_NE(changed, first);
    EXPECT_TRUE(changed == fresh);
  }
}

TEST_F(VistrelTree, AHostedWindowFollowsItsElement) {
  Show("<frame id='1' x='10' y='10' w='100' h='100'/>");
  CBlankWindow child;
  child.Create({.style = WS_CHILD | WS_VISIBLE, .parent = Window(), .rect = RECT{0, 0, 5, 5}});
  const Isite::Ptr host = Create(kClassWindowHost, L"default");
  host->Move(Get(1)->Rect());
  Get(1)->AppendChild(host.Get());
  host->As<Isite_windowhost>()->AttachWindow(child.Handle());
  EXPECT_EQ(ChildWindowFromPoint(Window(), {100, 100}), child.Handle());
  Get(1)->ModifyStyle(0, kStyleVisible);
  EXPECT_TRUE(m_driver.WaitUntil([&] { return !IsWindowVisible(child.Handle()); }));
}

}  // namespace
}  // namespace vistrel::test
