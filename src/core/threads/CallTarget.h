// Base of the callback interfaces whose calls arrive later than they are asked for. The carrier of such a call watches
// the target and drops the call once the target is gone. UI thread.
#pragma once

#include "win/Lifetime.h"

namespace tidex {

class CCallTarget {
 public:
  win::LifetimeWatch WatchTarget() const { return m_targetLifetime.Watch(); }

 protected:
  CCallTarget() = default;
  ~CCallTarget() = default;

 private:
  win::CLifetime m_targetLifetime;
};

// A pointer to the target, which may be null, that reads as null once the target is gone.
template <class Target>
win::WeakPtr<Target> WeakTarget(Target* target) {
  return target ? win::WeakPtr<Target>(target, target->WatchTarget()) : win::WeakPtr<Target>();
}

}  // namespace tidex
