// Tells the windows that stand over the hosted page, or beside it, that the page is ending, before the page frees any
// of its panels. The host may end the page at any moment, also from a message that one of those windows' own modal
// loops dispatches: a window that holds something of the page subscribes, and on the end forgets what it holds and ends
// its loop. The suite shows one page at a time, so there is one of these for the process. UI thread only.
#pragma once

#include <functional>
#include <list>
#include <memory>

namespace tidex {

class CPageLife {
 public:
  // Undoes its subscription when it goes. Empty when default-made.
  class CSubscription {
   public:
    CSubscription() = default;
    CSubscription(CSubscription&& other) noexcept = default;
    CSubscription& operator=(CSubscription&& other) noexcept;
    ~CSubscription() { Reset(); }

    void Reset();
    // Subscribed, and not yet heard.
    explicit operator bool() const;

   private:
    friend class CPageLife;
    struct Entry;
    CSubscription(CPageLife* life, std::shared_ptr<Entry> entry) : m_life(life), m_entry(std::move(entry)) {}

    CPageLife* m_life = nullptr;
    std::shared_ptr<Entry> m_entry;
  };

  static CPageLife& GetInstance();

  // `onEnd` runs once, at the next end of a page, unless the subscription has gone first.
  [[nodiscard]] CSubscription OnPageEnd(std::function<void()> onEnd);

  // The page's first step when it ends. The latest subscriber hears first, so that the window in front ends before the
  // one under it. A subscriber may drop any subscription meanwhile, its own too; one made meanwhile waits for the next
  // end. Each call runs through the shared guard.
  void EndPage();

  size_t SubscriberCount() const { return m_entries.size(); }

 private:
  std::list<std::shared_ptr<CSubscription::Entry>> m_entries;
};

}  // namespace tidex
