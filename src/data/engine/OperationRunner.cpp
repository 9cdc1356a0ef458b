#include "data/engine/OperationRunner.h"

#include <mutex>
#include <utility>

#include "core/env/ModuleEnv.h"
#include "win/Guard.h"
#include "win/ScopeExit.h"

namespace tidex {
namespace {

DATA_CALLBACK_TYPE ReportKindOf(Operation operation) {
  switch (operation) {
    case Operation::Scan:
    case Operation::ScanCategories:
      return DATA_CALLBACK_TYPE::Scan;
    case Operation::TerminateAndClean:
      return DATA_CALLBACK_TYPE::TerminateAndClean;
    default:
      return DATA_CALLBACK_TYPE::Clean;
  }
}

}  // namespace

COperationRunner::COperationRunner(std::shared_ptr<CEngineContext> context, std::shared_ptr<CDataMgr> dataMgr)
    : m_context(std::move(context)), m_dataMgr(std::move(dataMgr)) {}

bool COperationRunner::Open(IDataCallback* callback) {
  std::scoped_lock lock(m_lock);
  if (m_state != State::New) return m_state == State::Open;
  if (!GetModuleEnv().Init() || !m_dataMgr->Init()) return false;
  m_context->SetCallback(callback);
  m_state = State::Open;
  return true;
}

void COperationRunner::Close(DWORD waitMilliseconds) {
  m_dataMgr->CloseCloud();  // first, since an Open that waits for the cloud holds the lock
  {
    std::scoped_lock lock(m_lock);
    if (m_state != State::Open) return;
    m_state = State::Closing;
  }
  m_worker.Shutdown(waitMilliseconds);
  m_context->SetCallback(nullptr);
  m_state = State::Closed;
  DropTreeIfUnused();
}

// Mends freeing the tree under a worker that outlasted the wait: the last operation to end drops it.
void COperationRunner::DropTreeIfUnused() {
  {
    std::scoped_lock lock(m_lock);
    if (m_state != State::Closed || m_operationsUnderWay > 0) return;
    m_items.clear();
  }
  m_dataMgr->ClearItems();
}

bool COperationRunner::Submit(OperationRequest request, bool async) {
  const auto self = shared_from_this();  // a report may release the engine
  return Admit(request, async) && (async || Run(request));
}

bool COperationRunner::Admit(OperationRequest& request, bool async) {
  std::scoped_lock lock(m_lock);
  // Mends a request that replaced the items under a running worker: refused while one is unfinished.
  if (m_state != State::Open || m_busy || (async && !EnsureWorker())) return false;

  if (request.items) m_items = *request.items;
  if (request.categoryIds) m_categoryIds = *request.categoryIds;
  request.items = m_items;
  request.categoryIds = m_categoryIds;
  m_context->SetCallback(request.callback);
  // Mends a stop lost when it came before the loop began: the flag is cleared here, not at the loop's start.
  m_dataMgr->ClearStop();
  if (async) m_pending = std::move(request);
  m_busy = true;
  ++m_operationsUnderWay;
  return true;
}

// A worker that is still making the previous request's end report takes the next one up by itself.
bool COperationRunner::EnsureWorker() {
  if (m_workerTakesRequests) return true;
  // It may have found nothing more to do and not quite have returned yet, which takes no lock and no time.
  m_worker.WaitUntilIdle(CXThread::kDefaultShutdownMs);
  m_workerTakesRequests = m_worker.Start(this, this, shared_from_this());
  return m_workerTakesRequests;
}

void COperationRunner::OnThreadRun(void*) {
  // A drive without a disk must not raise the system's message box.
  const UINT previousMode = SetErrorMode(SEM_FAILCRITICALERRORS);
  const win::ScopeExit restoreMode([previousMode] { SetErrorMode(previousMode); });
  while (const auto request = TakePending()) Run(*request);
}

std::optional<OperationRequest> COperationRunner::TakePending() {
  std::scoped_lock lock(m_lock);
  m_workerTakesRequests = m_pending.has_value();
  return std::exchange(m_pending, std::nullopt);
}

bool COperationRunner::Run(const OperationRequest& request) {
  const auto report = [&](decltype(&IDataCallback::OnBegin) operation) {
    if (!request.callback || m_state == State::Closed) return;
    const bool asOneSet = request.operation == Operation::CleanSelection;
    (request.callback.Get()->*operation)(ReportKindOf(request.operation), nullptr, asOneSet, 0);
  };

  const bool performed = win::Guard([&] {
    report(&IDataCallback::OnBegin);
    Perform(request);
  });
  // Mends a request refused as busy by whoever hears of the end: the busy mark goes before the end report.
  m_busy = false;
  win::Guard([&] { report(&IDataCallback::OnEnd); });

  {
    std::scoped_lock lock(m_lock);
    --m_operationsUnderWay;
  }
  DropTreeIfUnused();
  return performed;
}

void COperationRunner::Perform(const OperationRequest& request) {
  IDataCallback* const callback = request.callback.Get();
  switch (request.operation) {
    case Operation::Scan:
      return m_dataMgr->Scan(callback);
    case Operation::ScanCategories:
      return m_dataMgr->ScanCategories(*request.categoryIds, callback);
    case Operation::Clean:
      return m_dataMgr->Clean(*request.items, callback);
    case Operation::TerminateAndClean:
      return m_dataMgr->TerminateAndClean(*request.items, callback);
    case Operation::CleanSelection:
      return m_dataMgr->CleanSelection(*request.items, callback);
  }
}

}  // namespace tidex
