// Admits the requests of one engine, one at a time, and runs them between their begin and end reports: on the caller's
// thread or on the worker. Any thread. It lives in a shared_ptr, which a running operation holds, so one that outlasts
// the engine keeps the tree until it ends.
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/threads/XThread.h"
#include "data/engine/DataMgr.h"
#include "data/engine/EngineContext.h"
#include "win/Sync.h"

namespace tidex {

enum class Operation {
  Scan,
  ScanCategories,
  Clean,
  TerminateAndClean,
  CleanSelection,
};

struct OperationRequest {
  Operation operation;
  ComPtr<IDataCallback> callback;
  // Without a list, that of the last request which gave one.
  std::optional<ItemList> items;
  std::optional<std::vector<std::wstring>> categoryIds;
};

class COperationRunner final : public std::enable_shared_from_this<COperationRunner>, private IThreadCallback {
 public:
  COperationRunner(std::shared_ptr<CEngineContext> context, std::shared_ptr<CDataMgr> dataMgr);

  // Makes the rules ready. Requests are admitted from then until Close.
  bool Open(IDataCallback* callback);
  // Final. The tree goes at once, or with the end of an operation that outlasts the wait. Does nothing unless open.
  void Close(DWORD waitMilliseconds);

  // False, with nothing changed, when the request is not admitted; else a synchronous operation's outcome.
  bool Submit(OperationRequest request, bool async);
  bool IsBusy() const { return m_busy; }

 private:
  enum class State { New, Open, Closing, Closed };

  bool Admit(OperationRequest& request, bool async);
  bool EnsureWorker();
  void OnThreadRun(void* parameter) override;
  std::optional<OperationRequest> TakePending();
  bool Run(const OperationRequest& request);
  void Perform(const OperationRequest& request);
  void DropTreeIfUnused();

  const std::shared_ptr<CEngineContext> m_context;
  const std::shared_ptr<CDataMgr> m_dataMgr;
  std::atomic<State> m_state = State::New;  // these two change under the lock, but for the end of a request
  std::atomic<bool> m_busy = false;

  win::CCriticalSection m_lock;  // guards the members below; never held while an operation runs
  int m_operationsUnderWay = 0;  // unlike the busy mark, this covers their end reports
  bool m_workerTakesRequests = false;
  std::optional<OperationRequest> m_pending;
  ItemList m_items;
  std::vector<std::wstring> m_categoryIds;

  CXThread m_worker;
};

}  // namespace tidex
