#include "module/MainWindowState.h"

#include <gmock/gmock.h>

#include "kit/Journal.h"
#include "support/SharedHost.h"

namespace tidex {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The records that reached the main window since the last call, as "kind value".
std::vector<std::wstring> TakeRecords() {
  constexpr std::wstring_view kName = L" qinglilaji_yijianqingli";
  std::vector<std::wstring> records = kit::Journal::Read(L"page-state");
  kit::Journal::Clear();
  for (std::wstring& record : records) {
    if (record.ends_with(kName)) record.resize(record.size() - kName.size());
  }
  return records;
}

TEST(MainWindowState, OnlyAHiddenPageReportsItsScan) {
  test::SharedHost();
  TakeRecords();
  CMainWindowState state;

  state.OnPageHidden();
  EXPECT_THAT(TakeRecords(), IsEmpty());

  state.OnPageShown();
  state.SetScanning(true);
  state.OnScanLevelChanged(1);
  EXPECT_THAT(TakeRecords(), IsEmpty());

  state.OnPageHidden();
  for (const int level : {1, 0, 2}) state.OnScanLevelChanged(level);
  EXPECT_THAT(TakeRecords(), ElementsAre(L"2 1", L"2 2"));

  state.SetScanning(false);
  state.OnScanLevelChanged(3);
  state.OnScanFinished(0);
  state.OnScanFinished(3);
  EXPECT_THAT(TakeRecords(), ElementsAre(L"1 3", L"1 0", L"1 3"));

  state.OnPageShown();
  state.OnScanFinished(2);
  state.Clear();
  EXPECT_THAT(TakeRecords(), ElementsAre(L"0 0", L"0 0"));
}

}  // namespace
}  // namespace tidex
