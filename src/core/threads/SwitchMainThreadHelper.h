// Carries the data engine's reports to the UI thread and hands them to the listeners of their kind. It is made on the
// UI thread and its listeners are added and removed there; the reports may come from any thread.
#pragma once

#include <tidex/DataEngine.h>

#include <initializer_list>
#include <map>
#include <vector>

#include "core/threads/CallTarget.h"
#include "core/threads/UIThreadWindow.h"
#include "win/Com.h"
#include "win/Sync.h"

namespace tidex {

// Hears engine reports on the UI thread. A listener that has been destroyed is never called.
class IUIDataCallback : public CCallTarget {
 public:
  virtual void OnBegin(DATA_CALLBACK_TYPE kind, IItem* item, LONGLONG value1, LONGLONG value2) = 0;
  virtual void OnEnd(DATA_CALLBACK_TYPE kind, IItem* item, LONGLONG value1, LONGLONG value2) = 0;

 protected:
  ~IUIDataCallback() = default;
};

class CSwitchMainThreadHelper final : public win::CComObject<IDataCallback> {
 public:
  enum class Mode {
    Sending,  // the reporting thread waits until the listeners have run, wherever the UI thread hears sent messages
    Posting,  // it goes on at once; the report keeps its item and this object alive
  };

  // The window is the UI thread's unless another thread stands in for it.
  explicit CSwitchMainThreadHelper(Mode mode, CUIThreadWindow& window = CUIThreadWindow::GetInstance());

  // A listener added twice is called twice. Neither call changes a fan-out that is under way.
  bool AddListener(DATA_CALLBACK_TYPE kind, IUIDataCallback* listener);
  bool RemoveListener(DATA_CALLBACK_TYPE kind, IUIDataCallback* listener);

  // Final: no listener hears again, and a reporting thread that waits for the UI thread, or would, goes on at once; a
  // waiting report runs no more.
  // For a page that ends while a clean of its dialog runs, since the page's Close waits for the engine's worker.
  void Disconnect();

  // IDataCallback. Notices are dealt with here and never reach a listener.
  int STDMETHODCALLTYPE OnBegin(DATA_CALLBACK_TYPE kind, IItem* item, LONGLONG value1, LONGLONG value2) override;
  int STDMETHODCALLTYPE OnEnd(DATA_CALLBACK_TYPE kind, IItem* item, LONGLONG value1, LONGLONG value2) override;
  int STDMETHODCALLTYPE OnNotify(DataNotice code, LONGLONG value1, LONGLONG value2) override;

 private:
  using Report = void (IUIDataCallback::*)(DATA_CALLBACK_TYPE, IItem*, LONGLONG, LONGLONG);

  template <class Function>
  bool RunOnUIThread(Function function);
  template <class Function>
  bool RunOnUIThreadAndWait(Function function);
  bool Carry(Report report, DATA_CALLBACK_TYPE kind, IItem* item, LONGLONG value1, LONGLONG value2);

  const Mode m_mode;
  std::map<DATA_CALLBACK_TYPE, std::vector<win::WeakPtr<IUIDataCallback>>> m_listeners;
  CUIThreadWindow& m_window;
  const win::CEvent m_disconnected{win::EventReset::Manual};
};

// Owns the registrations of one listener at one proxy.
class ScopedListener {
 public:
  ScopedListener() = default;
  ScopedListener(const ScopedListener&) = delete;
  ScopedListener& operator=(const ScopedListener&) = delete;
  ~ScopedListener() { Reset(); }

  // Replaces the earlier registrations. A null proxy only removes them.
  void Listen(CSwitchMainThreadHelper* proxy, IUIDataCallback& listener,
              std::initializer_list<DATA_CALLBACK_TYPE> kinds);
  void Reset();

 private:
  ComPtr<CSwitchMainThreadHelper> m_proxy;
  IUIDataCallback* m_listener = nullptr;
  std::vector<DATA_CALLBACK_TYPE> m_kinds;
};

}  // namespace tidex
