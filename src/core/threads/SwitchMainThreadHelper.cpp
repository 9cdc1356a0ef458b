#include "core/threads/SwitchMainThreadHelper.h"

#include <algorithm>

#include "core/ui/SiteEngine.h"
#include "win/Guard.h"

namespace tidex {

CSwitchMainThreadHelper::CSwitchMainThreadHelper(Mode mode, CUIThreadWindow& window) : m_mode(mode), m_window(window) {}

bool CSwitchMainThreadHelper::AddListener(DATA_CALLBACK_TYPE kind, IUIDataCallback* listener) {
  if (!listener) return false;
  auto& listeners = m_listeners[kind];
  std::erase_if(listeners, [](const auto& entry) { return !entry; });
  listeners.push_back(WeakTarget(listener));
  return true;
}

bool CSwitchMainThreadHelper::RemoveListener(DATA_CALLBACK_TYPE kind, IUIDataCallback* listener) {
  if (!listener) return false;
  auto& listeners = m_listeners[kind];
  const auto found = std::ranges::find(listeners, listener, &win::WeakPtr<IUIDataCallback>::get);
  if (found == listeners.end()) return false;
  listeners.erase(found);
  return true;
}

void CSwitchMainThreadHelper::Disconnect() {
  m_listeners.clear();
  m_disconnected.Set();
}

template <class Function>
bool CSwitchMainThreadHelper::RunOnUIThread(Function function) {
  return win::Guard(false, [&] {
    return m_mode == Mode::Posting ? m_window.Post(std::move(function)) : RunOnUIThreadAndWait(std::move(function));
  });
}

// Mends a sent report that a modal loop dropped or an ended UI thread never ran, its worker then waiting for ever,
// and a page's Close waiting its full time for a worker that a dialog held: Disconnect lets the worker go.
template <class Function>
bool CSwitchMainThreadHelper::RunOnUIThreadAndWait(Function function) {
  if (m_disconnected.Wait(0)) return false;
  return m_window.SendAndWait(
      [function = std::move(function), self = ComPtr<CSwitchMainThreadHelper>(this)] {
        if (!self->m_disconnected.Wait(0)) function();
      },
      m_disconnected.get());
}

// Mends a report that outlived its item, its proxy or a listener: the call holds the first two and watches the rest.
bool CSwitchMainThreadHelper::Carry(Report report, DATA_CALLBACK_TYPE kind, IItem* item, LONGLONG value1,
                                    LONGLONG value2) {
  return RunOnUIThread([=, self = ComPtr<CSwitchMainThreadHelper>(this), item = ComPtr<IItem>(item)] {
    const auto listeners = self->m_listeners[kind];  // a copy: listeners add and remove listeners
    for (const auto& listener : listeners) {
      // Mends a page that heard the rest of a report after a listener had ended it and disconnected the proxy.
      if (self->m_disconnected.Wait(0)) return;
      if (listener) win::Guard([&] { (listener.get()->*report)(kind, item.Get(), value1, value2); });
    }
  });
}

int CSwitchMainThreadHelper::OnBegin(DATA_CALLBACK_TYPE kind, IItem* item, LONGLONG value1, LONGLONG value2) {
  return Carry(&IUIDataCallback::OnBegin, kind, item, value1, value2);
}

int CSwitchMainThreadHelper::OnEnd(DATA_CALLBACK_TYPE kind, IItem* item, LONGLONG value1, LONGLONG value2) {
  return Carry(&IUIDataCallback::OnEnd, kind, item, value1, value2);
}

int CSwitchMainThreadHelper::OnNotify(DataNotice code, LONGLONG, LONGLONG) {
  return RunOnUIThread([code] {
    if (code == DataNotice::SoftIconPackageReplaced) ReloadSoftIconTheme(GetSiteEngineContext());
  });
}

void ScopedListener::Listen(CSwitchMainThreadHelper* proxy, IUIDataCallback& listener,
                            std::initializer_list<DATA_CALLBACK_TYPE> kinds) {
  ComPtr<CSwitchMainThreadHelper> kept(proxy);  // ours may be the only reference to it
  Reset();
  if (!kept) return;
  m_proxy.Swap(kept);
  m_listener = &listener;
  m_kinds = kinds;
  for (const auto kind : m_kinds) m_proxy->AddListener(kind, m_listener);
}

void ScopedListener::Reset() {
  for (const auto kind : m_kinds) m_proxy->RemoveListener(kind, m_listener);
  m_kinds.clear();
  m_listener = nullptr;
  m_proxy.Reset();
}

}  // namespace tidex
