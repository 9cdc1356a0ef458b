// The paced queue between the engine's reports and the panel that shows them. A worker hands the records back to their
// owner on the UI thread, one at a time and with a pause between them, so that rows appear at a steady pace. Only the
// current owner is served. Every operation is called on the UI thread.
#pragma once

#include <tidex/DataEngine.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "core/threads/CallTarget.h"
#include "win/Com.h"
#include "win/Sync.h"

namespace tidex {

class CUIThreadWindow;

// An owner that has been destroyed stops being the current owner.
class IDelayItemMgrCallback : public CCallTarget {
 public:
  virtual void OnDelayItem(bool begin, DATA_CALLBACK_TYPE kind, IItem* item, LONGLONG value1, LONGLONG value2) = 0;

 protected:
  ~IDelayItemMgrCallback() = default;
};

struct DelayItemData {
  bool begin = false;
  DATA_CALLBACK_TYPE kind{};
  // Mends items freed by a close while their reports were still queued: each record holds a reference.
  ComPtr<IItem> item;
  IDelayItemMgrCallback* owner = nullptr;
  LONGLONG value1 = 0;
  LONGLONG value2 = 0;
};

class CDelayItemMgr {
 public:
  static CDelayItemMgr& GetInstance();

  // Records of an earlier owner are dropped as they reach the front.
  void SetOwner(IDelayItemMgrCallback* owner);
  bool IsOwner(const IDelayItemMgrCallback* owner) const;
  // The pause after each record.
  void SetInterval(DWORD milliseconds);

  // Queues a record and sees that it is delivered. False for another than the current owner, and for a scanned item
  // outside a scan. The records before a category's end record are hurried through.
  bool Push(bool begin, DATA_CALLBACK_TYPE kind, LONGLONG value1, LONGLONG value2, IDelayItemMgrCallback* owner,
            IItem* item);
  // Queues a record without Push's checks; EnsureWorker then starts the delivery.
  void Append(DelayItemData record);
  void EnsureWorker();
  // Drops the waiting records and stops accepting. One that the worker has already taken up is still delivered.
  void Clear();

  // Sets up the start event: the next delivery waits, without a time limit, for SignalEvent.
  void EnsureEvent();
  // Does nothing when no start event is set up.
  void SignalEvent();

 private:
  struct Queued {
    DelayItemData record;
    win::WeakPtr<IDelayItemMgrCallback> owner;
    uint64_t serial;
  };

  CDelayItemMgr();

  void DelayItemThreadProc();
  std::optional<Queued> PeekOrRetire();
  void WaitForStartEvent();
  void Deliver(const Queued& queued);
  void Remove(uint64_t serial);
  std::optional<DWORD> ChoosePause(const DelayItemData& delivered);

  CUIThreadWindow& m_window;
  win::WeakPtr<IDelayItemMgrCallback> m_owner;
  bool m_accepting = false;  // between the begin and the end record of a whole scan

  win::CCriticalSection m_lock;  // guards the members below
  std::deque<Queued> m_queue;
  uint64_t m_lastSerial = 0;
  bool m_workerRunning = false;
  DWORD m_interval = 50;
  std::shared_ptr<win::CEvent> m_startEvent;
  bool m_pacing = true;
  std::wstring m_pendingCategoryId;
};

}  // namespace tidex
