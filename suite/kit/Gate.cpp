#include "kit/Gate.h"

namespace kit {
namespace {

win::UniqueHandle OpenGateEvent(const std::wstring& gate, const wchar_t* role) {
  return win::UniqueHandle(CreateEventW(nullptr, TRUE, FALSE, (L"TidexSampleGate." + gate + role).c_str()));
}

}  // namespace

CGate::CGate(const std::wstring& name)
    : m_reached(OpenGateEvent(name, L".reached")), m_open(OpenGateEvent(name, L".open")) {}

void CGate::Pass(HANDLE abort) const {
  SetEvent(m_reached.get());
  const HANDLE events[] = {m_open.get(), abort};
  WaitForMultipleObjects(abort ? 2 : 1, events, FALSE, INFINITE);
}

bool CGate::WaitUntilReached(DWORD milliseconds) const {
  return WaitForSingleObject(m_reached.get(), milliseconds) == WAIT_OBJECT_0;
}

void CGate::Open() const {
  SetEvent(m_open.get());
}

}  // namespace kit
