// An animation of one element, and the callback through which its owner follows it. UI thread only.
//
// The timer-driven kinds (TimedAnimations.h) are handed to a CAnimationScope; the thread-driven ones
// (MotionAnimations.h) stay with their owner. Either way an animation ends silently when its holder goes.
#pragma once

#include "core/ui/Element.h"
#include "win/Lifetime.h"

namespace tidex {

enum class AnimationType { Resize = 2, Fade = 3, Cycle = 4, Move = 7, Grow = 8 };
enum class AnimationEnd { Faded = 0, Cycled = 1, Resized = 4, Arrived = 5 };

class IAnimationStyle;

// Both operations may destroy the animation, and the owner with it.
class IAnimateCallback {
 public:
  virtual void OnAnimateStep(IAnimationStyle& /*style*/, int /*id*/) {}
  virtual void OnAnimateEnd(IAnimationStyle& style, int id, AnimationEnd end) = 0;

 protected:
  ~IAnimateCallback() = default;
};

class IAnimationStyle {
 public:
  virtual ~IAnimationStyle() = default;

  virtual void Start() = 0;
  // Stops where it is and tells the callback.
  virtual void Stop() = 0;
  // Applies the end values and stops; the callback hears nothing more.
  virtual void Finish() = 0;
  virtual bool IsRunning() const = 0;
  // One beat of the timer.
  virtual void OnTick() = 0;

  // Null detaches the owner.
  virtual void SetCallback(IAnimateCallback* callback) = 0;
  virtual void SetId(int id) = 0;
  virtual void SetUserData(void* data) = 0;
  virtual void* GetUserData() const = 0;
  virtual CElement GetSite() const = 0;
  virtual AnimationType GetType() const = 0;
};

class CAnimationStyleBase : public IAnimationStyle {
 public:
  // Shows the element, unless the animation cannot begin.
  void Start() override;
  void Stop() override;
  void Finish() override;
  bool IsRunning() const override { return m_running; }
  void OnTick() override;

  void SetCallback(IAnimateCallback* callback) override { m_callback = callback; }
  void SetId(int id) override { m_id = id; }
  void SetUserData(void* data) override { m_userData = data; }
  void* GetUserData() const override { return m_userData; }
  CElement GetSite() const override { return m_site; }
  AnimationType GetType() const override { return m_type; }

 protected:
  CAnimationStyleBase(CElement site, AnimationType type, AnimationEnd endCode)
      : m_site(std::move(site)), m_type(type), m_endCode(endCode) {}

  // False when the animation cannot run.
  virtual bool Begin() { return true; }
  // False when the end is reached.
  virtual bool Step() { return true; }
  virtual void End() {}

  void SetRunning() { m_running = true; }
  void NotifyStep();

  const CElement m_site;

 private:
  const AnimationType m_type;
  const AnimationEnd m_endCode;
  IAnimateCallback* m_callback = nullptr;
  int m_id = 0;
  void* m_userData = nullptr;
  bool m_running = false;
};

}  // namespace tidex
