// Keeps the suite's main window informed of a scan that goes on behind another page. UI thread.
#pragma once

#include <suite/MainWindow.h>

namespace tidex {

class CMainWindowState {
 public:
  bool IsPageShown() const { return m_pageShown; }
  // The page tells the main window itself, once the banner has told it its look.
  void OnPageShown();
  void OnPageHidden();

  void SetScanning(bool scanning) { m_scanning = scanning; }
  // A level of 0 says nothing.
  void OnScanLevelChanged(int level);
  // Always heard; a level of 0 is not kept.
  void OnScanFinished(int level);
  void Clear() const;

 private:
  bool m_pageShown = false;
  bool m_scanning = false;
  int m_level = 0;
};

}  // namespace tidex
