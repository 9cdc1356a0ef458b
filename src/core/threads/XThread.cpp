#include "core/threads/XThread.h"

#include <atomic>
#include <utility>

#include "win/Com.h"
#include "win/Guard.h"
#include "win/Module.h"
#include "win/Sync.h"
#include "win/Thread.h"

namespace tidex {

// All that the thread touches. It shares this with the CXThread, and so may outlive it.
// Mends a thread that outlives its owner: the run's lock, events and callback live here, kept until it ends.
class CXThread::CWorker : public std::enable_shared_from_this<CWorker> {
 public:
  CWorker() { m_idle.Set(); }

  bool Init(IThreadCallback* callback) {
    const std::scoped_lock lock(m_lock);
    if (m_isStopped || !m_wake || !m_stop || !m_idle) return false;
    if (!m_thread) {
      m_callback = callback;
      m_thread = win::StartThread([self = shared_from_this()] { self->Serve(); });
    }
    // Mends a failed start that answered success: without a thread this is false.
    return static_cast<bool>(m_thread);
  }

  bool Start(void* parameter, IThreadCallback* callback, std::shared_ptr<void> keepAlive) {
    const std::scoped_lock lock(m_lock);
    // Mends a quick second request overwriting the first: the busy flag is claimed here, not by the worker.
    if (m_isBusy || !Init(callback)) return false;
    m_isBusy = true;
    m_request = {parameter, std::move(keepAlive)};
    m_idle.Reset();
    m_wake.Set();
    return true;
  }

  bool IsBusy() const { return m_isBusy; }

  bool WaitUntilIdle(DWORD timeoutMs) const { return !m_isBusy || m_idle.Wait(timeoutMs); }

  bool Shutdown(DWORD timeoutMs) {
    const win::UniqueHandle thread = RequestStop();
    if (!thread) return !m_isBusy;
    const bool isOwnThread = GetThreadId(thread.get()) == GetCurrentThreadId();
    if (!isOwnThread && WaitForSingleObject(thread.get(), timeoutMs) == WAIT_OBJECT_0) return true;
    win::PinCurrentModule();  // the thread goes on in our code, and nobody will wait for it again
    return false;
  }

 private:
  struct Request {
    void* parameter = nullptr;
    std::shared_ptr<void> keepAlive;
  };

  win::UniqueHandle RequestStop() {
    const std::scoped_lock lock(m_lock);
    m_isStopped = true;
    m_stop.Set();
    return std::move(m_thread);
  }

  void Serve() {
    // The lower index wins, so a request that was accepted before the stop still runs.
    const HANDLE events[] = {m_wake.get(), m_stop.get()};
    while (WaitForMultipleObjects(std::size(events), events, FALSE, INFINITE) == WAIT_OBJECT_0) {
      const bool completed = win::Guard([this] { Execute(); });
      const std::scoped_lock lock(m_lock);
      if (!completed) {
        m_isStopped = true;
        m_stop.Set();
      }
      m_isBusy = false;
      m_idle.Set();
    }
  }

  void Execute() {
    const win::CComApartment apartment;
    const Request request = TakeRequest();
    if (m_callback) m_callback->OnThreadRun(request.parameter);
  }

  Request TakeRequest() {
    const std::scoped_lock lock(m_lock);
    return std::exchange(m_request, {});
  }

  const win::CEvent m_wake;
  const win::CEvent m_stop;
  const win::CEvent m_idle{win::EventReset::Manual};
  IThreadCallback* m_callback = nullptr;  // set before the thread starts

  win::CCriticalSection m_lock;
  std::atomic<bool> m_isBusy = false;  // changes under the lock
  bool m_isStopped = false;
  Request m_request;
  win::UniqueHandle m_thread;
};

CXThread::CXThread() : m_worker(std::make_shared<CWorker>()) {}

CXThread::~CXThread() {
  Shutdown();
}

bool CXThread::Init(IThreadCallback* callback) {
  return m_worker->Init(callback);
}

bool CXThread::Start(void* parameter, IThreadCallback* callback, std::shared_ptr<void> keepAlive) {
  return m_worker->Start(parameter, callback, std::move(keepAlive));
}

bool CXThread::IsBusy() const {
  return m_worker->IsBusy();
}

bool CXThread::WaitUntilIdle(DWORD timeoutMs) const {
  return m_worker->WaitUntilIdle(timeoutMs);
}

bool CXThread::Shutdown(DWORD timeoutMs) {
  return m_worker->Shutdown(timeoutMs);
}

}  // namespace tidex
