// Weak references for calls that run later: posted calls, timers, animations, and code that goes on after a modal loop.
// A watch may be copied on any thread, but its answer can be relied on only on the thread that destroys the owner.
#pragma once

#include <memory>
#include <utility>

namespace win {

// True while the watched object lives and has not invalidated its watches.
class LifetimeWatch {
 public:
  LifetimeWatch() = default;
  explicit LifetimeWatch(std::weak_ptr<const void> token) : m_token(std::move(token)) {}

  explicit operator bool() const { return !m_token.expired(); }

 private:
  std::weak_ptr<const void> m_token;
};

// A pointer that reads as null once its target is gone.
template <class T>
class WeakPtr {
 public:
  WeakPtr() = default;
  WeakPtr(T* target, LifetimeWatch alive) : m_target(target), m_alive(std::move(alive)) {}

  T* get() const { return m_alive ? m_target : nullptr; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* m_target = nullptr;
  LifetimeWatch m_alive;
};

// A member of the object to be watched. Declare it last, so that the watches end before the other members do.
class CLifetime {
 public:
  CLifetime() = default;
  CLifetime(const CLifetime&) = delete;
  CLifetime& operator=(const CLifetime&) = delete;

  LifetimeWatch Watch() const { return LifetimeWatch(m_token); }

  template <class T>
  WeakPtr<T> Weak(T* owner) const {
    return WeakPtr<T>(owner, Watch());
  }

  // A callable that runs `call` while the owner lives, and does nothing afterwards.
  template <class Call>
  auto Bind(Call call) const {
    return [alive = Watch(), call = std::move(call)](auto&&... arguments) mutable {
      if (alive) call(std::forward<decltype(arguments)>(arguments)...);
    };
  }

  // Ends every watch handed out so far, which cancels the pending calls. Later watches work again.
  void Invalidate() { m_token = std::make_shared<char>(); }

 private:
  std::shared_ptr<const void> m_token = std::make_shared<char>();
};

}  // namespace win
