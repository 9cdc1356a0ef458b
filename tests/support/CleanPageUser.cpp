#include "support/CleanPageUser.h"

#include "kit/Journal.h"
#include "support/SampleState.h"
#include "win/Profile.h"

namespace tidex::test {
namespace {

constexpr int kCleanResultPanel = 6143;
constexpr wchar_t kLastGroupTitle[] = L"未扫描或无需清理";

}  // namespace

bool CCleanPageUser::Scan() {
  return m_driver.Click(PageId::ScanButton) && WaitForScanResult();
}

// The last group comes with the end of the replay, so a sample needs a category without findings.
bool CCleanPageUser::WaitForScanResult() {
  return m_driver.WaitUntil([this] { return HasScanResult(); });
}

bool CCleanPageUser::HasScanResult() const {
  return m_driver.IsShown(PageId::CleanButton) && m_driver.IsEnabled(PageId::List) &&
         m_driver.FindByText(PageId::GroupTitle, kLastGroupTitle);
}

bool CCleanPageUser::WaitForCleanResult() {
  return m_driver.WaitUntil([this] {
    const Isite::Ptr panel = m_driver.Find(kCleanResultPanel);
    return panel && panel->Rect().left == panel->Parent()->Rect().left &&
           !panel->Find(PageId::RemainingList)->IsDisabled();
  });
}

std::vector<std::wstring> CCleanPageUser::Texts(vistrel::ElementId id) const {
  std::vector<std::wstring> texts;
  for (const Isite::Ptr& element : m_driver.FindAll(id)) texts.push_back(CWindowDriver::TextOf(element.Get()));
  return texts;
}

Isite::Ptr CCleanPageUser::TileBox(const std::wstring& name) const {
  const Isite::Ptr label = m_driver.FindByText(PageId::TileName, name);
  return label ? label->Parent()->Find(PageId::TileBox) : nullptr;
}

std::vector<std::wstring> ReadClicks() {
  std::vector<std::wstring> names;
  for (const std::wstring& record : kit::Journal::Read(L"click")) {
    const size_t start = record.find(L"&b=") + 3;
    names.push_back(record.substr(start, record.find(L"&c=") - start));
  }
  return names;
}

std::wstring ReadCleanIni(const std::wstring& section, const std::wstring& key) {
  return win::ReadProfileText(CleanIniPath(), section, key, L"none");
}

}  // namespace tidex::test
