// The data source of the plug-in restore page: on a worker thread of its own it lists the restorable plug-ins of the
// quarantine and of the plug-in history, ordered by time, and restores a given set of them. It reports through the
// page's callbacks and touches no window. Requests, deletes and reads come from the UI thread.
#pragma once

#include <windows.h>

#include <cstdint>
#include <map>
#include <memory>

#include "core/threads/XThread.h"
#include "recovery/quarantine/PluginRestoreCallBack.h"
#include "recovery/quarantine/QuarItemObj.h"

namespace tidex {

// The answer to a request while another job runs; nothing was changed.
inline constexpr HRESULT kRestoreLoaderBusy = HRESULT_FROM_WIN32(ERROR_BUSY);

class CSectionLoader {
 public:
  // By time, oldest first; items of the same time in the order they were listed. The loader owns the items.
  using ItemMap = std::multimap<int64_t, IQuarItemObj*>;

  CSectionLoader();
  // Waits for the worker, then destroys the items, then closes the stores.
  ~CSectionLoader();
  CSectionLoader(const CSectionLoader&) = delete;
  CSectionLoader& operator=(const CSectionLoader&) = delete;

  // Set once by the page when it creates its window.
  void SetRestoreCallback(IPluginRestoreCallBack* callback);
  // The page calls this before it goes; a job still running then reports to nobody.
  void ClearCallbacks();

  // Replaces the items by a new listing, reported to `callback`. False, with nothing changed and nothing reported,
  // while a job runs (IsRunning) or when the quarantine's folder cannot be named.
  bool StartScan(IPluginRestoreScanCallBack* callback);
  // Restores `items` in the given order. S_OK when started; E_ABORT for no items and kRestoreLoaderBusy while a job
  // runs, both with nothing changed.
  HRESULT SetItemsAndRestore(IQuarItemObj* const* items, int count);

  // Deletes the item from its store and destroys it. When the store refuses, the item stays listed and FALSE comes
  // back. Not while a job runs.
  BOOL DeleteItem(IQuarItemObj* item);
  // Takes the item off the list without destroying it.
  void RemoveItem(IQuarItemObj* item);
  // The bytes of the listed items.
  uint64_t GetTotalSize() const;
  // Only after the end of a listing has been handled, and not while a job runs.
  const ItemMap& GetItems() const;

  // True from an accepted request until its end call has been made. The page keeps its own mark until it has handled
  // the messages of that call.
  bool IsRunning() const;

 private:
  class CState;

  // All that the worker uses: a run that outlasts the shutdown keeps it alive.
  const std::shared_ptr<CState> m_state;
  CXThread m_worker;
};

}  // namespace tidex
