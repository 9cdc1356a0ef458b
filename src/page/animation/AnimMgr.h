// Runs the timer-driven animations by id on one shared timer. UI thread only.
#pragma once

#include <map>
#include <memory>

#include "page/animation/AnimTimer.h"
#include "page/animation/AnimationStyle.h"

namespace tidex {

class CAnimMgr final : public IAnimThreadCallback, private IAnimateCallback {
 public:
  static CAnimMgr& Instance();

  // False without a style, and for an id that is taken. The owner may be null.
  bool Add(int id, std::unique_ptr<IAnimationStyle> style, IAnimateCallback* owner);
  bool Start(int id);
  bool Contains(int id) const { return m_entries.contains(id); }
  // Applies the animation's end values and deletes it; its owner hears nothing.
  bool Remove(int id);
  void RemoveAllOf(const IAnimateCallback* owner);

  bool IsTicking() const { return m_timer.IsRunning(); }
  void OnAnimTimer() override;

 private:
  friend class CAnimationScope;

  struct Entry {
    std::shared_ptr<IAnimationStyle> style;  // shared with the tick, during which a callback may remove it
    IAnimateCallback* owner;
    bool ended = false;
  };

  CAnimMgr() : m_timer(*this) {}

  void OnAnimateStep(IAnimationStyle& style, int id) override;
  void OnAnimateEnd(IAnimationStyle& style, int id, AnimationEnd end) override;
  void RemoveEnded();
  template <class Predicate>
  void RemoveIf(Predicate matches);

  std::map<int, Entry> m_entries;
  CAnimTimer m_timer;
};

// The timer-driven animations of one owner. Those still registered are removed when it goes.
class CAnimationScope {
 public:
  explicit CAnimationScope(IAnimateCallback& owner) : m_owner(owner) {}
  ~CAnimationScope() { RemoveAll(); }
  CAnimationScope(const CAnimationScope&) = delete;
  CAnimationScope& operator=(const CAnimationScope&) = delete;

  // Adds and starts. False when no end will be reported: the id is taken, or the animation cannot start.
  bool Run(int id, std::unique_ptr<IAnimationStyle> style);
  // Leaves another owner's animation of that id alone.
  void Remove(int id);
  void RemoveAll() { CAnimMgr::Instance().RemoveAllOf(&m_owner); }

 private:
  IAnimateCallback& m_owner;
};

}  // namespace tidex
