#include "data/cloud/ZorqTask.h"

#include "win/Guard.h"

namespace tidex {

HRESULT CZorqTaskImpl::Run() {
  if (m_state.exchange(State::Sent) == State::Sent) return S_FALSE;
  const HRESULT result = win::GuardHResult([this] { return Send(); });
  if (FAILED(result)) m_state = State::Failed;
  return result;
}

void CZorqTaskImpl::SetCallback(std::weak_ptr<IZorqTaskCallback> callback) {
  std::scoped_lock lock(m_lock);
  m_callback = std::move(callback);
}

std::shared_ptr<IZorqTaskCallback> CZorqTaskImpl::GetCallback() const {
  std::scoped_lock lock(m_lock);
  return m_callback.lock();
}

}  // namespace tidex
