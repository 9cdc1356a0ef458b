/*
 * Puts the shared CScanList instance into a test page and feeds it from a scan of a sample that
 * the test lays out first. SetUp loads the page and attaches the mock owner; a test then resets
 * the sample with the rule texts, adds findings and calls Scan or ShowResults. The first Scan
 * creates the engine, so helpers that look an item up by its id need a scan before them.
 */
#include "page/list/ListFixture.h"

#include <algorithm>

#include "core/ui/ResourceTable.h"
#include "kit/Journal.h"
#include "sample/Junk.h"
#include "support/SampleState.h"
#include "win/Geometry.h"

namespace tidex::test {
namespace {

constexpr int kListId = 6017;
constexpr int kMoreTextId = 6240;

constexpr char kPage[] = R"(<page><frame w="920" h="580" style="panel_rect">
  <list id="6017"/><include file="Parts/ScanList.xml"/>
</frame></page>)";

}  // namespace

// An expectation with an action of its own replaces this refresh; one without an action still runs
// it. ConfirmCheck gets no default here, so gMock returns the zero value of ConfirmAnswer.
CMockListOwner::CMockListOwner() {
  ON_CALL(*this, OnRowCheckChanged).WillByDefault([](IItem* item) {
    CScanList::GetInstance().OnItemCheckChanged(item, /*recompute=*/false);
  });
}

// The text is a complete component, so tests can join several rule texts with + into one sample.
std::string JunkRules(const std::string& content) {
  return R"(<component id="1" unit="1" defcheck="1"><category id="101" name="Junk" icon="IDR_ICON_TRASH">)" + content +
         "</category></component>";
}

std::string TraceRules(const std::string& content) {
  return R"(<component id="2" unit="2" defcheck="1"><category id="201" name="Traces" icon="IDR_ICON_TRACE">)" +
         content + "</category></component>";
}

std::string SoftwareRules() {
  return R"(<component id="6" unit="5" installed="1"><category id="601" name="Programs" scannocfg="1"/></component>)";
}

std::string PluginRules() {
  // Only the first two groups are checked by default. A plug-in added without `trusted` turns up
  // in 701_2, a trusted one in 701_5.
  return R"(<component id="7" unit="4" installed="1"><category id="701" name="Plug-ins" scannocfg="1">
    <group id="701_1" name="p1" defcheck="1"/><group id="701_2" name="p2" defcheck="1"/><group id="701_3" name="p3"/>
    <group id="701_4" name="p4"/><group id="701_5" name="p5"/></category></component>)";
}

void LayOutNumberedJunk(int found, int empty) {
  std::string items;
  for (int index = 0; index < found + empty; ++index) {
    const std::string id = "j" + std::to_string(index);
    items += "<item id=\"" + id + "\" name=\"" + id + "\" icon=\"IDR_ITEM_TEMP\"/>";
  }
  ResetToEmptySample(JunkRules(items));
  // All items are in the rules, but only the first `found` get a file: (8, 1) leaves j8 known and
  // without findings.
  for (int index = 0; index < found; ++index) {
    sample::AddJunk({.id = L"j" + std::to_wstring(index), .files = {{L"file", 1024}}});
  }
}

void CListFixture::SetUp() {
  CThemedTest::SetUp();
  const CElement page = LoadPageText(kPage);
  ASSERT_TRUE(m_list.Init(page.Find(kListId), ListTemplates::Find(page), page.Rect()));
  // The mock serves as both row callbacks; as a group callback it is passed to AddGroup by the
  // tests that need it.
  m_list.SetRowCallbacks(&m_owner, &m_owner);
}

void CListFixture::TearDown() {
  // The list outlives the fixture, and its rows refer to items of the engine, so the rows have to
  // go before the engine does.
  m_list.Uninit();
  m_engine.reset();
  CThemedTest::TearDown();
}

void CListFixture::Scan() {
  if (!m_engine) m_engine.emplace();
  ASSERT_TRUE((*m_engine)->Scan(FALSE, nullptr));
}

void CListFixture::ShowResults() {
  Scan();
  for (const auto& category : m_list.CollectCategories()) AddFinishedGroup(category.Get());
}

// The group has to be there before AddItem can name it by the category's id, and FinishGroup
// follows the last child. Tests call this directly when they change an item between the scan and
// the fill.
void CListFixture::AddFinishedGroup(IItem* category) {
  ASSERT_TRUE(m_list.AddGroup(category, 0, /*live=*/false, nullptr));
  for (const auto& child : GetItemChildren(category)) m_list.AddItem(category->GetId(), child.Get(), /*live=*/false);
  m_list.FinishGroup(category);
}

CScanListGroup& CListFixture::Group(const std::wstring& id) const {
  // ASSERT macros cannot be used in a function that returns a value; an exception also ends the
  // test, and gtest reports it as a failure.
  CScanListGroup* group = m_list.FindGroup(id);
  if (!group) throw std::runtime_error("the list has no such group");
  return *group;
}

CElement CListFixture::Part(std::wstring_view itemId, TileId id) const {
  IListItem* row = GetItemRow(Item(itemId));
  if (!row) throw std::runtime_error("the item has no tile");
  return row->GetSiteRef().Require(id);
}

std::wstring CListFixture::Status(std::wstring_view itemId) const {
  return Part(itemId, TileId::StatusText).Text();
}

bool CListFixture::HasPill(std::wstring_view itemId, const std::wstring& pictureName) const {
  // Without the first condition, a picture name that yields kNoImage would match a tile that shows
  // no picture.
  const vistrel::ImageValue image = GetCommonImage(pictureName);
  return image != vistrel::kNoImage && Part(itemId, TileId::StatusPicture)->Image() == image;
}

void CListFixture::ClickBox(std::wstring_view itemId) {
  m_driver.Click(Part(itemId, TileId::CheckBox).Get());
  // The box toggles on a later turn of the message loop, so a test may look at the result only
  // after this.
  m_driver.Settle();
}

std::wstring CListFixture::Summary(const std::wstring& groupId) const {
  // TextOf leaves out the colour and size marks that Text() returns for the same element.
  return CWindowDriver::TextOf(HeaderPart(groupId, GroupId::Summary).Get());
}

int CListFixture::Height(const std::wstring& groupId) const {
  return win::Height(Group(groupId).GetElement().Rect());
}

std::wstring CListFixture::Tiles(const std::wstring& groupId) const {
  std::wstring text;
  for (const CElement& line : HeaderPart(groupId, GroupId::TileArea).Children()) {
    if (line.Index() > 0) text += L'|';
    for (const CElement& tile : line.Children()) {
      // The tile for more or for kept programs has its text under another id; a tile with neither
      // id is written as "-".
      const CElement name = tile.Find(TileId::Name) ? tile.Find(TileId::Name) : tile.Find(kMoreTextId);
      text += (tile.Index() > 0 ? L" " : L"") + (name ? name.Text() : L"-");
    }
  }
  return text;
}

bool CListFixture::WaitUntilAtRest(const std::wstring& groupId) {
  return m_driver.WaitUntil([&] { return !HeaderPart(groupId, GroupId::ExpandButton).IsDisabled(); });
}

std::wstring CListFixture::IniValue(const std::wstring& itemId, const wchar_t* key) {
  wchar_t value[16] = {};
  // The default "none" keeps a missing key apart from a stored "0".
  GetPrivateProfileStringW(itemId.c_str(), key, L"none", value, std::size(value), CleanIniPath().c_str());
  return value;
}

int CListFixture::CountClicks(const std::wstring& name) {
  return std::ranges::count_if(kit::Journal::Read(L"click"), [&name](const std::wstring& query) {
    // The delimiters on both sides keep a longer name that contains this one from being counted.
    return query.find(L"&b=" + name + L"&") != std::wstring::npos;
  });
}

}  // namespace tidex::test
