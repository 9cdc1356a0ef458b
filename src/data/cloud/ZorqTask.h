// A cloud task asks the configuration service for one kind of data. Any thread may run it; it reports on the HTTP
// module's thread, possibly before Run has returned.
#pragma once

#include <windows.h>

#include <atomic>
#include <memory>
#include <mutex>

namespace tidex {

enum class ZorqTaskType {
  None = 0,
  SoftIconVersion = 2,
  SoftIconData = 3,
  Advertisement = 4,
  RulesVersion = 5,
  RulesData = 6,
};

enum class ZorqFailure {
  Transfer = 1,  // the code is the HTTP module's
  Answer = 2,    // the code is the server's, or one of CloudAnswer.h
};

struct IZorqTaskCallback {
  // Also for an answer that held nothing of use.
  virtual void OnTaskDone(ZorqTaskType type) = 0;
  virtual void OnTaskFailed(ZorqTaskType type, ZorqFailure failure, int code) = 0;

 protected:
  ~IZorqTaskCallback() = default;
};

struct IZorqTask {
  virtual ~IZorqTask() = default;

  // A failure means that no request started, and that nothing will be reported. A busy task answers S_FALSE.
  virtual HRESULT Run() = 0;
  virtual ZorqTaskType GetType() const = 0;
  // While its request is in flight. A task that has answered or failed may run again.
  virtual bool IsBusy() const = 0;
  // An answer that comes when the callback is gone is dropped unread.
  virtual void SetCallback(std::weak_ptr<IZorqTaskCallback> callback) = 0;
};

// The state and the callback of a task.
class CZorqTaskImpl : public IZorqTask {
 public:
  // IZorqTask
  HRESULT Run() final;
  bool IsBusy() const final { return m_state == State::Sent; }
  void SetCallback(std::weak_ptr<IZorqTaskCallback> callback) final;

 protected:
  enum class State { New, Sent, Answered, Failed };

  virtual HRESULT Send() = 0;

  void SetState(State state) { m_state = state; }
  std::shared_ptr<IZorqTaskCallback> GetCallback() const;

 private:
  std::atomic<State> m_state = State::New;
  mutable std::mutex m_lock;
  std::weak_ptr<IZorqTaskCallback> m_callback;
};

}  // namespace tidex
