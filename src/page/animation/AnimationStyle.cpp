#include "page/animation/AnimationStyle.h"

namespace tidex {

void CAnimationStyleBase::Start() {
  if (!m_site || !Begin()) return;
  m_site.Show(true);
  SetRunning();
}

void CAnimationStyleBase::Stop() {
  m_running = false;
  if (m_callback) m_callback->OnAnimateEnd(*this, m_id, m_endCode);
}

void CAnimationStyleBase::Finish() {
  if (m_site) End();
  SetCallback(nullptr);
  Stop();
}

void CAnimationStyleBase::OnTick() {
  if (Step()) {
    NotifyStep();
  } else {
    Stop();
  }
}

void CAnimationStyleBase::NotifyStep() {
  if (m_callback) m_callback->OnAnimateStep(*this, m_id);
}

}  // namespace tidex
