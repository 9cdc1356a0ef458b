// The panel that runs a scan. The engine's reports are counted as they arrive, and shown through the delayed-item
// queue, so that groups and tiles enter the list at a pace that the eye can follow. UI thread.
#pragma once

#include <optional>
#include <string>

#include "core/threads/DelayItemMgr.h"
#include "core/threads/SwitchMainThreadHelper.h"
#include "page/controls/ScanProgress.h"
#include "page/list/ScanListGroup.h"
#include "page/panels/BasePanel.h"
#include "page/panels/EngineRequest.h"
#include "page/panels/PanelSlide.h"
#include "page/panels/RaisedPriority.h"
#include "page/panels/ScanTally.h"

namespace tidex {

// The element that the scanning, scan result and cleaning panels share, and the list inside it.
enum class ListPanelId { Panel = 6001, List = 6017 };

class CScanPanel final : public CBasePanel,
                         public IUIDataCallback,
                         public IDelayItemMgrCallback,
                         public IScanProgressCallback,
                         public IScanListGroupCallback {
 public:
  CScanPanel(const CElement& parent, const RECT& rect, IMainDlgCallback& owner);

  bool Create() override;
  // Starts a scan.
  void Show() override;
  void Hide() override;
  PanelId GetPanelId() const override { return PanelId::Scan; }
  ElementId GetElementId() const override { return ListPanelId::Panel; }
  void OnCommand(PageNotice code, int value) override;
  void OnEngineClosing() override;

 private:
  void StartEngineScan();
  void StopScan();
  void SetScanning(bool scanning);

  // The engine's reports.
  void OnBegin(DATA_CALLBACK_TYPE kind, IItem* item, LONGLONG value1, LONGLONG value2) override;
  void OnEnd(DATA_CALLBACK_TYPE kind, IItem* item, LONGLONG value1, LONGLONG value2) override;
  void OnScanBegan();
  void OnItemScanned(IItem* item);
  void OnScanEnded();
  void Queue(bool begin, DATA_CALLBACK_TYPE kind, IItem* item = nullptr);

  // The same reports, as the queue gives them back.
  void OnDelayItem(bool begin, DATA_CALLBACK_TYPE kind, IItem* item, LONGLONG value1, LONGLONG value2) override;
  void ShowCategory(IItem* category);
  bool ShowCategoryIcon(IItem* category);
  void ShowFinding(IItem* item);
  void ShowWhatIsScanned(const std::wstring& name);

  void OnGroupAnimationDone() override { OnAwaitedAnimationEnded(); }
  void OnProgressStep(const std::wstring& categoryId, const std::wstring& picturePath) override;
  void OnAwaitedAnimationEnded();

  void EndScan();
  void StopDelivering();
  void BeginFinishing();
  void HandOverResults();

  CTopPanel& m_top;
  ComPtr<CScanProgress> m_iconAnimation;

  CScanTally m_tally;
  ScanSummary m_result;  // filled when the scan ends
  int m_progressStep = 1;
  DWORD m_startTick = 0;

  bool m_delivering = false;
  ComPtr<IItem> m_category;  // whose findings are being shown
  int m_awaitedAnimations = 0;

  std::optional<CRaisedPriority> m_priority;
  CEngineRequest m_request;
  ScopedDelayCall m_handOver;
  CPanelSlide m_slide;
  ScopedListener m_listener;
  win::CLifetime m_lifetime;
};

}  // namespace tidex
