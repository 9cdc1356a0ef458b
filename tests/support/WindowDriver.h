// Drives the UI engine's windows as a user would, from the thread that owns them.
//
// The thread's messages are pumped on a fiber of their own, and only while the test waits or sends input. A test
// therefore reads from top to bottom even when a click opens a modal dialog, and may touch any object in between:
//
//   CWindowDriver driver;
//   driver.Start([&] { answer = dialog.DoModal(owner); });
//   ASSERT_TRUE(driver.WaitUntilShown(Id::Later));
//   driver.Click(Id::Later);
//   ASSERT_TRUE(driver.WaitUntilFinished());
//
// Declare the driver after the objects that it drives: its destructor closes the dialogs that are still open.
#pragma once

#include <windows.h>

#include <suite/Vistrel.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CWindowDriver {
 public:
  // Only a failing test waits this long.
  static constexpr std::chrono::milliseconds kPatience{30'000};

  CWindowDriver();
  ~CWindowDriver();
  CWindowDriver(const CWindowDriver&) = delete;
  CWindowDriver& operator=(const CWindowDriver&) = delete;

  // Runs `work` from the message loop and comes back when it has returned or is waiting in a modal loop.
  void Start(std::function<void()> work);
  // Handles every message that is already queued.
  void Settle();

  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = kPatience);
  // Until everything given to Start has returned.
  [[nodiscard]] bool WaitUntilFinished();
  [[nodiscard]] bool WaitUntilShown(vistrel::ElementId id);
  [[nodiscard]] bool WaitUntilHidden(vistrel::ElementId id);
  // Until the text of the element contains `part`.
  [[nodiscard]] bool WaitForText(vistrel::ElementId id, const std::wstring& part);

  // Whether the message loop is inside a handler that runs a loop of its own, such as a modal dialog's.
  bool IsInModalLoop() const;

  // The window that takes the user's input: the frontmost visible, enabled one that shows a page.
  HWND FrontWindow() const;
  static Isite::Ptr RootOf(HWND window);

  // Look-ups see shown elements only, so never a hidden template. They search below `parent`, or else the front
  // window first and then the windows behind it.
  Isite::Ptr Find(vistrel::ElementId id, Isite* parent = nullptr) const;
  std::vector<Isite::Ptr> FindAll(vistrel::ElementId id, Isite* parent = nullptr) const;
  // The first element with the id whose text contains `part`.
  Isite::Ptr FindByText(vistrel::ElementId id, const std::wstring& part, Isite* parent = nullptr) const;
  bool IsShown(vistrel::ElementId id, Isite* parent = nullptr) const;
  bool IsEnabled(vistrel::ElementId id, Isite* parent = nullptr) const;
  // Without markup; empty when the element is not shown.
  std::wstring Text(vistrel::ElementId id, Isite* parent = nullptr) const;
  static std::wstring TextOf(Isite* element);

  // Waits until a click can reach the element (shown, enabled, at rest, not covered) and it has stood so for the
  // double-click time, scrolling it into view, then clicks it with the real cursor on it. Fails the test, and answers
  // false, when that time never comes.
  bool Click(vistrel::ElementId id, Isite* parent = nullptr);
  bool Click(Isite* element);
  // Clicks the element's middle at once, whatever lies there: for showing that a click does nothing.
  void ClickAt(Isite* element);
  void Hover(Isite* element);
  // Positive notches scroll up.
  void Wheel(Isite* element, int notches);
  // Keys go to the focused control of the front window, or to the window itself.
  void PressKey(UINT virtualKey);
  void Type(const std::wstring& text);

  // Waits for a message box of the skin bridge and answers its text; empty, and the test failed, when none comes.
  std::wstring WaitForMessageBox();
  // `button` is IDOK, IDCANCEL, IDYES or IDNO.
  bool AnswerMessageBox(int button);

  // Saves the front window as `<name>.png` in the folder that TIDEX_SCREENSHOTS names; nothing when it is not set.
  void Screenshot(const std::wstring& name);

  // Hears every message that the loop dispatches for the page, with the time its handling took; a modal loop is part
  // of the message that opened it. For measuring the UI thread; nothing hears them by default.
  using DispatchObserver = std::function<void(const MSG&, std::chrono::steady_clock::duration)>;
  void ObserveDispatches(DispatchObserver observer);

 private:
  class CPump;

  std::unique_ptr<CPump> m_pump;
};
