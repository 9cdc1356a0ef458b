#include "DetailDialogTest.h"

#include "details/DetailDispatcher.h"
#include "kit/Journal.h"
#include "support/SampleState.h"
#include "win/Format.h"
#include "win/Profile.h"

namespace tidex::test {

void CRecordingOwner::OnPopUICommand(IItem* item, PopUICommand command, IItem* other) {
  calls.push_back(win::Format(L"%s %d", item ? item->GetId() : L"", command));
  if (other) calls.back() += win::Format(L" %s", other->GetId());
}

void CDetailDialogTest::TearDown() {
  if (!GetDetailDialogGuard()) CloseWindow();
  EXPECT_TRUE(WaitUntilEngineIdle());
  m_engine.reset();
  CThemedTest::TearDown();
}

void CDetailDialogTest::Scan() {
  m_engine.emplace();
  ASSERT_TRUE((*m_engine)->Scan(FALSE, GetDataEngineHolder().GetProxy().Get()));
  m_driver.Settle();
}

void CDetailDialogTest::OccupyEngine(std::wstring_view gatedItemId) const {
  IItem* item = Find(gatedItemId);
  ASSERT_TRUE((*m_engine)->Clean(&item, 1, TRUE, nullptr));
}

bool CDetailDialogTest::WaitUntilEngineIdle() {
  const bool idle = m_driver.WaitUntil([] { return !GetDataEngineHolder().IsEngineBusy(); });
  m_driver.Settle();
  return idle;
}

void CDetailDialogTest::Open(IItem* item, bool trusted) {
  m_driver.Start([=, this] { ShowItemDetailDialog(Owner(), GetDetailDialogGuard(), item, &m_owner, trusted); });
  ASSERT_TRUE(m_driver.WaitUntil([this] { return m_driver.FrontWindow() && m_driver.FrontWindow() != Owner(); }));
}

void CDetailDialogTest::CloseWindow() {
  PostMessageW(m_driver.FrontWindow(), WM_CLOSE, 0, 0);
  ASSERT_TRUE(m_driver.WaitUntilFinished());
}

Isite::Ptr CDetailDialogTest::RowWith(vistrel::ElementId rowId, vistrel::ElementId textId,
                                      const std::wstring& text) const {
  Isite::Ptr element = m_driver.FindByText(textId, text);
  while (element && element->Id() != rowId.value) element = element->Parent();
  if (!element) throw std::runtime_error("no such row is shown");
  return element;
}

std::vector<std::wstring> CDetailDialogTest::Texts(vistrel::ElementId id, Isite* parent) const {
  std::vector<std::wstring> texts;
  for (const auto& element : m_driver.FindAll(id, parent)) texts.push_back(CWindowDriver::TextOf(element.Get()));
  return texts;
}

bool CDetailDialogTest::WaitUntilEnabled(vistrel::ElementId id) {
  return m_driver.WaitUntil([&] { return m_driver.IsEnabled(id); });
}

std::vector<std::wstring> CDetailDialogTest::UsageRecords() {
  return kit::Journal::Read(L"ue");
}

std::wstring CDetailDialogTest::CleanIniValue(const std::wstring& section, const std::wstring& key) {
  return win::ReadProfileText(CleanIniPath(), section, key, L"absent");
}

}  // namespace tidex::test
