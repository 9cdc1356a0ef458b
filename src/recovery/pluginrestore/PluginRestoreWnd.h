// The plug-in tab of the recovery centre: the plug-ins that earlier cleans removed and that can be put back, one row
// each, restored one at a time or all checked together, or deleted for good. UI thread.
//
// Listing and restoring run on the worker of the page's loader, which reports through messages to the page's own
// message-only window, so every change of the list happens on the UI thread. The list is loaded anew each time the tab
// is selected, unless a listing or a restore is still running. Rows carry the loader's items, which only the loader
// destroys.
#pragma once

#include <windows.h>

#include <atomic>
#include <vector>

#include "core/ui/AtlAdviser.h"
#include "core/ui/Element.h"
#include "core/ui/SiteEventSink.h"
#include "core/ui/VistrelUIBase.h"
#include "recovery/quarantine/PluginRestoreCallBack.h"
#include "recovery/quarantine/SectionLoader.h"
#include "recovery/tabs/TabSelChangeCallback.h"
#include "win/Lifetime.h"
#include "win/Sync.h"
#include "win/Window.h"

namespace tidex {

class CPluginRestoreWnd final : public ITabSelChangeCallback,
                                private CSiteEventSink,
                                private win::CWindowImpl,
                                private IPluginRestoreScanCallBack,
                                private IPluginRestoreCallBack,
                                private CVistrelUIBase {
 public:
  enum class Id : WORD {
    List = 61231,
    Summary = 61233,
    RowTemplate = 61234,
    RowTipArea = 61235,
    RowCheck = 61236,
    RowTitle = 61237,
    RowDescription = 61238,
    RowTime = 61239,
    RowRestore = 61241,
    RowDelete = 61242,
    SelectAll = 61244,
    RestoreSelected = 61245,
    DeleteSelected = 61246,
    Loading = 61284,
    RowSeparator = 61294,
  };

  // The loader's reports, as messages of the page's window.
  enum Message : UINT {
    WM_RESTORE_SCAN_BEGIN = 3025,
    WM_RESTORE_SCAN_DONE = 3026,
    WM_RESTORE_BEGIN = 4025,
    WM_RESTORE_END = 4026,
    WM_RESTORE_ITEM_DONE = 4037,
    WM_RESTORE_ITEM_FAILED = 4039,
    WM_RESTORE_ITEM_DECLINED = 4040,
    WM_RESTORE_ASK = 4045,
  };

  CPluginRestoreWnd();
  // Waits for the loader's worker, and takes the page out of its parent.
  ~CPluginRestoreWnd() override;
  CPluginRestoreWnd(const CPluginRestoreWnd&) = delete;
  CPluginRestoreWnd& operator=(const CPluginRestoreWnd&) = delete;

  // Builds the page inside `parent` over `rect` (an empty one keeps the theme's place). Called once. False when the
  // page file, its root or one of its bound elements is missing; the page is then of no use.
  bool Create(const CElement& parent, const RECT& rect);
  // Empty before a Create that built the page.
  CElement GetRoot() const { return Root(); }

  // ITabSelChangeCallback: starts a listing unless one or a restore runs.
  void OnTabSelected() override;

 private:
  bool BindElements();
  void CreateColumnHeader();

  // CSiteEventSink
  HRESULT OnSiteEvent(UINT message, WPARAM wParam, LPARAM lParam, const CElement& sender) override;
  HRESULT OnSiteCommand(ElementId id, const CElement& sender) override;
  HRESULT OnSiteNotify(WPARAM wParam, LPARAM lParam, const CElement& sender) override;

  // CWindowImpl
  win::MessageResult OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  // IPluginRestoreScanCallBack and IPluginRestoreCallBack, on the loader's worker.
  HRESULT OnScanBegin() override;
  HRESULT OnScanEnd() override;
  HRESULT OnRestoreBegin() override;
  HRESULT OnItemDone(IQuarItemObj* item, BOOL rebootNeeded) override;
  HRESULT OnItemFailed(IQuarItemObj* item) override;
  HRESULT OnItemDeclined(IQuarItemObj* item) override;
  int AskUser(const wchar_t* question, UINT style) override;
  HRESULT OnRestoreEnd() override;

  void RebuildList();
  void AddRow(IQuarItemObj* item);
  void ClearList();
  void RemoveRow(const CElement& row);
  void RemoveItemRow(IQuarItemObj* item);
  std::vector<CElement> Rows() const;
  static IQuarItemObj* ItemOf(const CElement& row);
  static bool IsRowChecked(const CElement& row);

  void UpdateSummary();
  void UpdateSelectionControls();
  void EnableSelectionButtons(bool anyChecked);
  void DisableControls();
  void ReturnToIdle();

  void OnSelectAll();
  void OnRestoreSelected();
  void OnRestoreOne(const CElement& sender);
  // False when the loader refused: the page is idle again.
  bool StartRestore(const std::vector<IQuarItemObj*>& items);
  void OnItemRestored(IQuarItemObj* item);
  void ReportFailures();
  // A question of the worker's, which waits until it is answered.
  struct Question {
    const wchar_t* text;
    UINT style;
    int answer;
    win::CEvent answered{win::EventReset::Manual};
  };
  LRESULT TakeQuestion(Question* question);
  int AskOnUIThread(const wchar_t* question, UINT style);
  // True for OK. After false the page may be gone.
  bool ConfirmDelete(const wchar_t* question, UINT icon);
  void OnDeleteSelected();
  void OnDeleteOne(const CElement& sender);
  void ShowRowTooltip(const CElement& row);
  HWND GetOwnerWindow() const;

  CElement m_list;
  CElement m_selectAll;
  CElement m_restoreSelected;
  CElement m_deleteSelected;
  CElement m_rowTemplate;
  CElement m_loadingMark;
  bool m_headerMade = false;
  bool m_created = false;  // by a Create that bound every element

  // Where the loader's worker sends its reports; null once the page is going.
  std::atomic<HWND> m_target = nullptr;
  CSectionLoader m_loader;
  win::CCriticalSection m_lock;  // held while a listing is started
  bool m_loading = false;
  // From an accepted restore request until its end message is handled: the loader's messages still in the queue
  // carry its items.
  bool m_restoring = false;
  bool m_singleRestore = false;
  std::vector<IQuarItemObj*> m_failedItems;
  std::vector<IQuarItemObj*> m_declinedItems;
  // While the worker's question is open. The end of the main page may free this page under it, and then answers it.
  Question* m_question = nullptr;
  CAtlAdviser m_adviser;
  win::CLifetime m_lifetime;
};

}  // namespace tidex
