// The steps that a user takes on the main clean page, and what they leave in the journal and the INI file.
#pragma once

#include <string>
#include <vector>

#include "support/WindowDriver.h"

namespace tidex::test {

// Elements of MainFrame.xml.
enum class PageId {
  List = 6017,
  GroupSummary = 6021,
  TileName = 6025,
  StartPanel = 6028,
  GroupTitle = 6183,
  CleanRemaining = 6207,
  RemainingList = 6208,
  RemainingRow = 6209,
  RemainingBox = 6210,
  RemainingName = 6211,
  RemainingAmount = 6212,
  Completed = 6221,
  MoreButton = 6239,
  TraceButton = 6294,
  CookieButton = 6296,
  TrashButton = 6293,
  TileBox = 6313,
  PromptPrograms = 6323,
  SkipRunning = 6324,
  CloseRunning = 6325,
  ScanButton = 6630,
  CleanButton = 6632,
  Description = 6664,
  Title = 6665,
  RescanLink = 6669,
  CancelButton = 6670,
  PutAway = 61203,
  DismissRemaining = 61386,
  TraceMark = 61426,
  ScanAgain = 61446,
  FoundCount = 61448,
  FreedSize = 61449,
  CleanedCount = 61450,
};

// Elements of the page's dialogs.
enum class RiskId { LeaveAllOut = 6209, CleanAll = 6210, Close = 6211, Name = 6231, LeaveOut = 6233, Risk = 61387 };
enum class RebootId { Now = 1373, Later = 1374 };
enum class PluginConfirmId { Message = 6480, Confirm = 6482, Cancel = 6485 };

class CCleanPageUser {
 public:
  explicit CCleanPageUser(CWindowDriver& driver) : m_driver(driver) {}

  // From the start panel to a complete scan result.
  [[nodiscard]] bool Scan();
  [[nodiscard]] bool WaitForScanResult();
  // Whether the scan result is complete, without handling any message.
  bool HasScanResult() const;
  // Until the clean result has slid in.
  [[nodiscard]] bool WaitForCleanResult();

  // The texts of all shown elements with that id.
  std::vector<std::wstring> Texts(vistrel::ElementId id) const;
  // The check box on the tile of that name.
  Isite::Ptr TileBox(const std::wstring& name) const;

 private:
  CWindowDriver& m_driver;
};

// The names of the click records so far, oldest first.
std::vector<std::wstring> ReadClicks();
// A value of "ZelkTidexNew.ini", or "none".
std::wstring ReadCleanIni(const std::wstring& section, const std::wstring& key);

}  // namespace tidex::test
