// A worker thread that runs its owner's callback once for each request, one run at a time.
// Requests may come from any thread.
#pragma once

#include <windows.h>

#include <memory>

namespace tidex {

struct IThreadCallback {
  // On the worker thread, with COM initialised. An exception that escapes ends the worker for good.
  virtual void OnThreadRun(void* parameter) = 0;

 protected:
  ~IThreadCallback() = default;
};

class CXThread {
 public:
  static constexpr DWORD kDefaultShutdownMs = 10000;

  CXThread();
  ~CXThread();  // shuts down
  CXThread(const CXThread&) = delete;
  CXThread& operator=(const CXThread&) = delete;

  // Starts the thread ahead of the first request. Only the first callback counts.
  bool Init(IThreadCallback* callback);

  // Requests one run, starting the thread when needed. False while busy, after Shutdown, or without a thread.
  // A run may outlast Shutdown, so `keepAlive` should own all that the run uses, the callback above all. It is
  // released on the worker thread after the run, and may then destroy this object.
  bool Start(void* parameter, IThreadCallback* callback, std::shared_ptr<void> keepAlive = nullptr);

  // True from an accepted request to the end of its run.
  bool IsBusy() const;
  // False when still busy after the time-out.
  bool WaitUntilIdle(DWORD timeoutMs) const;

  // Final. An accepted request still runs. False when the thread has not ended within the time-out; it then ends by
  // itself after its run.
  bool Shutdown(DWORD timeoutMs = kDefaultShutdownMs);

 private:
  class CWorker;

  const std::shared_ptr<CWorker> m_worker;  // shared with the thread
};

}  // namespace tidex
