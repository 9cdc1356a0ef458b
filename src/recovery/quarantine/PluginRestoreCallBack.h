// What the restore loader tells its page. The calls come on the loader's worker thread; the page turns them into
// messages of its own window, so that the UI changes only on the UI thread.
#pragma once

#include <windows.h>

#include "recovery/quarantine/QuarItemObj.h"

namespace tidex {

class IPluginRestoreScanCallBack {
 public:
  virtual HRESULT OnScanBegin() = 0;
  // The last call of a listing: the loader's items may be read once the page has handled it, and a new request made.
  virtual HRESULT OnScanEnd() = 0;

 protected:
  ~IPluginRestoreScanCallBack() = default;
};

class IPluginRestoreCallBack {
 public:
  virtual HRESULT OnRestoreBegin() = 0;
  // Once for every item of the run, after OnItemFailed or OnItemDeclined when it was not restored. An item that was
  // restored has left the loader's items, but stays readable until the next listing or the loader's end.
  virtual HRESULT OnItemDone(IQuarItemObj* item, BOOL rebootNeeded) = 0;
  virtual HRESULT OnItemFailed(IQuarItemObj* item) = 0;
  virtual HRESULT OnItemDeclined(IQuarItemObj* item) = 0;
  // Answers with a message-box result (IDOK and IDYES go on). The worker waits for the answer.
  virtual int AskUser(const wchar_t* question, UINT style) = 0;
  // The last call of a restore: a new request may be made from here on.
  virtual HRESULT OnRestoreEnd() = 0;

 protected:
  ~IPluginRestoreCallBack() = default;
};

}  // namespace tidex
