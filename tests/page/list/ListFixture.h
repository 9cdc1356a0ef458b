// The scan list in a page of its own, filled from a real scan of a small sample.
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "page/list/ScanList.h"
#include "support/TestEngine.h"
#include "support/ThemeEnvironment.h"
#include "support/WindowDriver.h"

namespace tidex::test {

// Stands for the panels. Unless a test says otherwise it agrees to every check, and refreshes rows as they do.
struct CMockListOwner : IScanListItemCallback, IMoreIgnoreSoftListItemCallback, IScanListGroupCallback {
  CMockListOwner();

  MOCK_METHOD(void, ShowItemDetail, (IListItem*), (override));
  MOCK_METHOD(void, OnSelectionChanged, (bool, bool), (override));
  MOCK_METHOD(ConfirmAnswer, ConfirmCheck, (IItem*), (override));
  MOCK_METHOD(void, OnRowCheckChanged, (IItem*), (override));
  MOCK_METHOD(void, OnShowIgnoredPrograms, (CScanListGroup*), (override));
  MOCK_METHOD(void, OnGroupAnimationDone, (), (override));
};

// Rules for one category of a component; `content` is what lies below it.
std::string JunkRules(const std::string& content);
std::string TraceRules(const std::string& content);
std::string SoftwareRules();
std::string PluginRules();

// Empties the sample and makes the category "101" of childless items "j0", "j1"...: `found` with 1024 bytes, and then
// `empty` without any.
void LayOutNumberedJunk(int found, int empty = 0);

class CListFixture : public CThemedTest {
 protected:
  static constexpr int kHeaderHeight = 187;
  static constexpr int kLineHeight = 124;

  void SetUp() override;
  void TearDown() override;

  void Scan();
  // Scans, and fills the list as the result panel does.
  void ShowResults();
  void AddFinishedGroup(IItem* category);

  IItem* Item(std::wstring_view id) const { return m_engine->Find(id); }
  CScanListGroup& Group(const std::wstring& id) const;
  CElement Part(std::wstring_view itemId, TileId id) const;
  std::wstring Status(std::wstring_view itemId) const;
  bool HasPill(std::wstring_view itemId, const std::wstring& pictureName) const;
  BoxState Box(std::wstring_view itemId) const { return Part(itemId, TileId::CheckBox).Check(); }
  void ClickBox(std::wstring_view itemId);

  CElement HeaderPart(const std::wstring& groupId, GroupId id) const { return Group(groupId).GetElement().Find(id); }
  std::wstring Summary(const std::wstring& groupId) const;
  int Height(const std::wstring& groupId) const;
  // The names on the group's tiles, as the page shows them: "a b|c" for two lines.
  std::wstring Tiles(const std::wstring& groupId) const;
  // Until a resize by the user has ended.
  [[nodiscard]] bool WaitUntilAtRest(const std::wstring& groupId);

  // The stored value, or "none".
  static std::wstring IniValue(const std::wstring& itemId, const wchar_t* key);
  static int CountClicks(const std::wstring& name);

  CScanList& m_list = CScanList::GetInstance();
  testing::NiceMock<CMockListOwner> m_owner;
  std::optional<ScopedPageEngine> m_engine;
  CWindowDriver m_driver;
};

}  // namespace tidex::test
