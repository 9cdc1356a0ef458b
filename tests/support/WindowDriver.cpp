/*
 * Drives the UI from a test on the UI thread itself, by posting input and then running a message
 * loop on a second fiber. Settle switches to the loop, and a timer message switches back, even out
 * of a modal dialog, so the test can go on while a handler is still blocked there. Waiting repeats
 * Settle until a condition holds. Lookups walk the element trees of the visible page windows, and
 * Click checks that the element can be reached before it posts anything.
 */
#include "support/WindowDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <regex>

#include "skinbridge/MessageBoxIds.h"
#include "win/Files.h"
#include "win/GdiPlus.h"
#include "win/Geometry.h"
#include "win/Guard.h"
#include "win/Handles.h"
#include "win/Module.h"
#include "win/ScopeExit.h"
#include "win/Window.h"

using vistrel::ElementId;

// The message loop's fiber. A timer hands control back to the test: its message comes only when no other waits, and
// every modal loop dispatches it.
class CWindowDriver::CPump : public win::CWindowImpl {
 public:
  // Creating the fiber does not start it. RunLoop first runs at the first switch in Run, when the
  // window and the test's fiber are already known.
  CPump() : m_loopFiber(CreateFiberEx(0, kStackSize, 0, RunLoop, this)) {
    // A thread can be converted only once, so the static keeps the result for later drivers. They
    // all have to be made on the same thread.
    static void* const testFiber = ConvertThreadToFiber(nullptr);
    m_testFiber = testFiber;
    Create({.className = L"WindowDriver", .parent = HWND_MESSAGE});
  }

  void Run() {
    // The timer must be set before the switch. Without it GetMessageW could wait for ever and the
    // test would never get control back.
    SetTimer(Handle(), kYieldTimer, USER_TIMER_MINIMUM, nullptr);
    SwitchToFiber(m_loopFiber.get());
  }

  void Post(std::function<void()> work) {
    m_work.push_back(std::move(work));
    ++m_unfinished;
    PostMessageW(Handle(), kWorkMessage, 0, 0);
  }

  // Work counts until it has returned, so work that is blocked in a modal dialog keeps this false.
  bool IsFinished() const { return m_unfinished == 0; }
  bool IsInModalLoop() const { return m_inHandler; }
  void Observe(DispatchObserver observer) { m_observer = std::move(observer); }

 private:
  static constexpr SIZE_T kStackSize = 4 << 20;
  static constexpr UINT_PTR kYieldTimer = 1;
  static constexpr UINT kWorkMessage = WM_APP;

  static void CALLBACK RunLoop(void* context) {
    auto& pump = *static_cast<CPump*>(context);
    for (MSG message;;) {
      // WM_QUIT and errors are skipped, because a fiber function that returns ends its thread.
      if (GetMessageW(&message, nullptr, 0, 0) <= 0) continue;
      // False only for the pump's own timer in this outer loop. If a modal loop dispatches that
      // timer, the handler that opened the dialog is still on the stack here and the flag stays
      // true.
      const win::ScopedValue inHandler(pump.m_inHandler, message.hwnd != pump.Handle() || message.message != WM_TIMER);
      const auto start = std::chrono::steady_clock::now();
      TranslateMessage(&message);
      DispatchMessageW(&message);
      // Messages that a modal loop dispatches itself are not observed one by one. Their time
      // counts towards the outer message, along with the time the test ran meanwhile.
      if (pump.m_observer && message.hwnd != pump.Handle()) {
        pump.m_observer(message, std::chrono::steady_clock::now() - start);
      }
    }
  }

  void RunNextWork() {
    // The work leaves the queue before it runs, because it may open a dialog whose loop delivers
    // the next work message to this same function.
    const std::function<void()> work = std::move(m_work.front());
    m_work.pop_front();
    EXPECT_TRUE(win::Guard(work)) << "the started work threw";
    --m_unfinished;
  }

  win::MessageResult OnMessage(UINT message, WPARAM, LPARAM) override {
    if (message == kWorkMessage) RunNextWork();
    if (message == WM_TIMER) {
      // This must come before the switch, which returns only when the next Run has already set the
      // timer again. Killing it afterwards would stop the new timer, and the loop would never
      // yield.
      KillTimer(Handle(), kYieldTimer);
      SwitchToFiber(m_testFiber);
    }
    return std::nullopt;
  }

  static void CALLBACK DeleteLoopFiber(void* fiber) { DeleteFiber(fiber); }

  win::UniqueResource<void*, DeleteLoopFiber> m_loopFiber;
  void* m_testFiber;
  std::deque<std::function<void()>> m_work;
  int m_unfinished = 0;
  bool m_inHandler = false;
  DispatchObserver m_observer;
};

namespace {

constexpr int kDeepestDialogs = 8;
constexpr CLSID kPngEncoder{0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

// The thread's visible windows that show a page: front to back, the enabled ones first.
std::vector<HWND> PageWindows() {
  std::vector<HWND> windows;
  const WNDENUMPROC collect = [](HWND window, LPARAM all) CALLBACK -> BOOL {
    if (IsWindowVisible(window) && CWindowDriver::RootOf(window))
      reinterpret_cast<std::vector<HWND>*>(all)->push_back(window);
    return TRUE;
  };
  EnumThreadWindows(GetCurrentThreadId(), collect, reinterpret_cast<LPARAM>(&windows));
  // A modal dialog disables its owner, so this puts the dialog first. The stable form keeps the
  // front-to-back order within both groups.
  std::ranges::stable_partition(windows, [](HWND window) { return IsWindowEnabled(window); });
  return windows;
}

// Stops when `visit` answers true, and answers the same.
bool VisitShown(Isite* element, WORD id, const std::function<bool(Isite*)>& visit) {
  // An invisible element hides what is below it, so the whole branch is skipped.
  if (!element->IsVisible()) return false;
  if (element->Id() == id && visit(element)) return true;
  for (LONG index = 0, count = element->ChildCount(); index < count; ++index) {
    if (VisitShown(element->ChildAt(index).Get(), id, visit)) return true;
  }
  // Lines are kept apart from children and are visited only while the element is open.
  const LONG lines = element->State() & vistrel::kStateOpen ? element->LineCount() : 0;
  for (LONG index = 0; index < lines; ++index) {
    if (VisitShown(element->LineAt(index).Get(), id, visit)) return true;
  }
  return false;
}

void Search(ElementId id, Isite* parent, const std::function<bool(Isite*)>& visit) {
  if (parent) {
    // VisitShown looks only from the parent downwards, so the parent's own ancestors have to be
    // checked here. A search from a window's root passes them on its way.
    if (parent->IsShown()) VisitShown(parent, id.value, visit);
    return;
  }
  for (const HWND window : PageWindows()) {
    if (VisitShown(CWindowDriver::RootOf(window).Get(), id.value, visit)) return;
  }
}

bool IsWithin(Isite::Ptr element, Isite* ancestor) {
  while (element && element.Get() != ancestor) element = element->Parent();
  return element != nullptr;
}

bool IsElementEnabled(Isite* element) {
  for (Isite::Ptr step = element; step; step = step->Parent()) {
    // A disabled header does not disable what is inside it, but it does count as disabled when it
    // is the element asked about.
    if (step->IsDisabled() && (step.Get() == element || step->Kind() != vistrel::ElementKind::Header)) return false;
  }
  return true;
}

void ScrollIntoView(Isite* element) {
  // Goes from the innermost list outwards, so an element in nested lists is brought into view in
  // each of them.
  for (Isite::Ptr ancestor = element->Parent(); ancestor; ancestor = ancestor->Parent()) {
    if (ancestor->Kind() == vistrel::ElementKind::List) ancestor->EnsureVisible(element);
  }
}

// A point at which a click reaches the element itself or, failing that, what it is part of or consists of.
std::optional<POINT> ReachablePoint(Isite* element) {
  const HWND window = GetAncestor(element->Window(), GA_ROOT);
  if (!IsWindowVisible(window) || !IsWindowEnabled(window) || !element->IsShown() || !IsElementEnabled(element)) {
    return std::nullopt;
  }
  // Scrolling moves the element, so its rectangle is read only afterwards.
  ScrollIntoView(element);
  const RECT rect = element->Rect();
  if (IsRectEmpty(&rect)) return std::nullopt;

  std::optional<POINT> related;
  // Up to 25 points are tried, the centre first and the edges last. In a rectangle 200 wide that
  // starts at 10, 50 percent is 10 + 100 = 110.
  constexpr int kPercents[] = {50, 25, 75, 5, 95};
  for (const int down : kPercents) {
    for (const int across : kPercents) {
      const POINT point{rect.left + win::Width(rect) * across / 100, rect.top + win::Height(rect) * down / 100};
      Isite::Ptr target;
      element->GetClickTarget(point, target.GetAddressOf());
      if (target.Get() == element) return point;
      // Only the first related point is remembered, and it is used only if no point hits the
      // element itself.
      if (!related && target && (IsWithin(element, target.Get()) || IsWithin(target, element))) related = point;
    }
  }
  return related;
}

void PostMouse(HWND window, UINT message, WPARAM keys, POINT point) {
  PostMessageW(window, message, keys, MAKELPARAM(point.x, point.y));
}

void MoveCursor(HWND window, POINT point) {
  POINT screen = point;
  ClientToScreen(window, &screen);
  // The real cursor moves as well, so code that asks the system for its position agrees with the
  // posted message.
  SetCursorPos(screen.x, screen.y);
  PostMouse(window, WM_MOUSEMOVE, 0, point);
}

void PostClick(HWND window, POINT point) {
  PostMouse(window, WM_LBUTTONDOWN, MK_LBUTTON, point);
  PostMouse(window, WM_LBUTTONUP, 0, point);
}

HWND KeyTarget(HWND front) {
  return IsChild(front, GetFocus()) ? GetFocus() : front;
}

}  // namespace

CWindowDriver::CWindowDriver() : m_pump(std::make_unique<CPump>()) {}

CWindowDriver::~CWindowDriver() {
  // Each round closes one dialog, the front one first, and dialogs below it wait for the next
  // round. The limit keeps a loop that will not end from hanging the test program.
  for (int attempt = 0; attempt < kDeepestDialogs && m_pump->IsInModalLoop(); ++attempt) {
    // A native message box shows no page, so FrontWindow does not find it and the active window is
    // taken.
    const HWND window = FrontWindow() ? FrontWindow() : GetActiveWindow();
    PostMessageW(window, WM_CLOSE, 0, 0);
    Settle();
    if (!m_pump->IsInModalLoop() || !IsWindowVisible(window)) continue;
    // Reached only when the window is still visible after WM_CLOSE, as with a message box that has
    // no cancel button.
    EndDialog(window, IDCANCEL);
    Settle();
  }
  EXPECT_FALSE(m_pump->IsInModalLoop()) << "a modal loop does not end";
}

bool CWindowDriver::IsInModalLoop() const {
  return m_pump->IsInModalLoop();
}

void CWindowDriver::Start(std::function<void()> work) {
  m_pump->Post(std::move(work));
  // Returns after one turn of the loop, whether or not the work has finished. Work that opens a
  // dialog is still running then.
  Settle();
}

void CWindowDriver::ObserveDispatches(DispatchObserver observer) {
  m_pump->Observe(std::move(observer));
}

void CWindowDriver::Settle() {
  m_pump->Run();
}

bool CWindowDriver::WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // The condition is tested before the time, so one that already holds succeeds even with a limit
  // of 0 and dispatches nothing.
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    Settle();
  }
  return true;
}

bool CWindowDriver::WaitUntilFinished() {
  return WaitUntil([&] { return m_pump->IsFinished(); });
}

bool CWindowDriver::WaitUntilShown(ElementId id) {
  return WaitUntil([&] { return IsShown(id); });
}

bool CWindowDriver::WaitUntilHidden(ElementId id) {
  return WaitUntil([&] { return !IsShown(id); });
}

bool CWindowDriver::WaitForText(ElementId id, const std::wstring& part) {
  return WaitUntil([&] { return FindByText(id, part) != nullptr; });
}

HWND CWindowDriver::FrontWindow() const {
  for (const HWND window : PageWindows()) {
    // Windows that refuse activation, as tooltips and similar popups do, are not what the user
    // works in.
    if (IsWindowEnabled(window) && !(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_NOACTIVATE)) return window;
  }
  return nullptr;
}

Isite::Ptr CWindowDriver::RootOf(HWND window) {
  const HMODULE engine = GetModuleHandleW(vistrel::kModuleName);
  Isite::Ptr root;
  if (const auto getRoot = win::GetExport<vistrel::WindowRootProc>(engine, vistrel::kExportWindowRoot)) {
    // A window without a page leaves the root empty, which is how PageWindows tells page windows
    // from others.
    getRoot(window, root.GetAddressOf());
  }
  return root;
}

Isite::Ptr CWindowDriver::Find(ElementId id, Isite* parent) const {
  // An empty text matches any element, so this is the first one shown with that id.
  return FindByText(id, L"", parent);
}

std::vector<Isite::Ptr> CWindowDriver::FindAll(ElementId id, Isite* parent) const {
  std::vector<Isite::Ptr> all;
  Search(id, parent, [&](Isite* element) {
    // Another window uses the id for something else.
    if (!all.empty() && all.front()->Window() != element->Window()) return true;
    all.emplace_back(element);
    return false;
  });
  return all;
}

Isite::Ptr CWindowDriver::FindByText(ElementId id, const std::wstring& part, Isite* parent) const {
  Isite::Ptr found;
  Search(id, parent, [&](Isite* element) {
    if (part.empty() || TextOf(element).find(part) != std::wstring::npos) found = element;
    return found != nullptr;
  });
  return found;
}

bool CWindowDriver::IsShown(ElementId id, Isite* parent) const {
  return Find(id, parent) != nullptr;
}

bool CWindowDriver::IsEnabled(ElementId id, Isite* parent) const {
  const Isite::Ptr element = Find(id, parent);
  return element && IsElementEnabled(element.Get());
}

std::wstring CWindowDriver::Text(ElementId id, Isite* parent) const {
  return TextOf(Find(id, parent).Get());
}

std::wstring CWindowDriver::TextOf(Isite* element) {
  // Removes each marked part together with its content: "Scan[.]x[/.] now" becomes "Scan now". The
  // match is the shortest one, so text between two marked parts stays.
  static const std::wregex markup(LR"(\[\.\].*?\[/\.\])");
  return element ? std::regex_replace(element->Text(), markup, L"") : std::wstring();
}

bool CWindowDriver::Click(ElementId id, Isite* parent) {
  Isite::Ptr element;
  if (WaitUntil([&] { return (element = Find(id, parent)) != nullptr; })) return Click(element.Get());
  ADD_FAILURE() << "element " << id.value << " is not shown";
  return false;
}

bool CWindowDriver::Click(Isite* element) {
  // Keeps the element alive, because the page code that runs in Settle may drop it.
  const Isite::Ptr alive = element;
  // As a user, who sees a button before pressing it, and as the page's guard on buttons that appear under a press
  // wants: the element must have stood where it is for the double-click time.
  std::optional<RECT> place;
  DWORD since = 0;
  const auto pointAndClick = [&] {
    const auto point = ReachablePoint(element);
    if (!point) return false;
    MoveCursor(element->Window(), *point);
    Settle();
    // Hovering may have changed the layout or covered the element, so the point has to come out
    // the same again.
    const auto again = ReachablePoint(element);
    if (!again || again->x != point->x || again->y != point->y) return false;
    // The wait starts over whenever the element has moved or changed its size.
    if (const RECT rect = element->Rect(); !place || !EqualRect(&*place, &rect)) {
      place = rect;
      since = GetTickCount();
    }
    // The time must be exceeded: with a double-click time of 40 ms, 40 is refused and 41 clicks.
    // The unsigned difference stays right when the tick count wraps.
    if (GetTickCount() - since <= GetDoubleClickTime()) return false;
    PostClick(element->Window(), *point);
    return true;
  };
  if (!element || !WaitUntil(pointAndClick)) {
    ADD_FAILURE() << "no click can reach element " << (element ? element->Id() : 0);
    return false;
  }
  Settle();
  return true;
}

void CWindowDriver::ClickAt(Isite* element) {
  ASSERT_NE(element, nullptr);
  MoveCursor(element->Window(), win::Center(element->Rect()));
  // A posted message would reach a disabled window too, which a real click does not. Unlike Click,
  // this checks neither reachability nor how long the element has stood there.
  if (IsWindowEnabled(element->Window())) PostClick(element->Window(), win::Center(element->Rect()));
  Settle();
}

void CWindowDriver::Hover(Isite* element) {
  ASSERT_NE(element, nullptr);
  ScrollIntoView(element);
  // A disabled element has no reachable point but can still be hovered, so its centre is used.
  MoveCursor(element->Window(), ReachablePoint(element).value_or(win::Center(element->Rect())));
  Settle();
}

void CWindowDriver::Wheel(Isite* element, int notches) {
  ASSERT_NE(element, nullptr);
  POINT point = win::Center(element->Rect());
  MoveCursor(element->Window(), point);
  // WM_MOUSEWHEEL carries screen coordinates, unlike the other mouse messages here. Two notches
  // make a delta of 240, and negative ones scroll down.
  ClientToScreen(element->Window(), &point);
  PostMouse(element->Window(), WM_MOUSEWHEEL, MAKEWPARAM(0, notches * WHEEL_DELTA), point);
  Settle();
}

void CWindowDriver::PressKey(UINT virtualKey) {
  constexpr LPARAM kOnce = 1;
  const HWND target = KeyTarget(FrontWindow());
  PostMessageW(target, WM_KEYDOWN, virtualKey, kOnce);
  Settle();
  // The key press may have closed the window, so it is checked first. The flags mark a key that
  // was down and is now released, which makes the value 0xC0000001.
  if (IsWindow(target)) PostMessageW(target, WM_KEYUP, virtualKey, MAKELPARAM(kOnce, KF_UP | KF_REPEAT));
  Settle();
}

void CWindowDriver::Type(const std::wstring& text) {
  const HWND target = KeyTarget(FrontWindow());
  // The characters are posted directly, so the target sees no key presses for them.
  for (const wchar_t character : text) PostMessageW(target, WM_CHAR, character, 1);
  Settle();
}

std::wstring CWindowDriver::WaitForMessageBox() {
  EXPECT_TRUE(WaitUntilShown(skinbridge::MessageBoxId::Text)) << "no message box";
  return Text(skinbridge::MessageBoxId::Text);
}

bool CWindowDriver::AnswerMessageBox(int button) {
  return Click(skinbridge::kButtonIdBase + button);
}

void CWindowDriver::Screenshot(const std::wstring& name) {
  const wchar_t* folder = _wgetenv(L"TIDEX_SCREENSHOTS");
  // Without the environment variable no picture is taken, so calls can stay in the tests.
  if (!folder || !win::EnsureGdiPlus()) return;
  Settle();
  const HWND window = FrontWindow();
  RECT rect;
  ASSERT_TRUE(GetClientRect(window, &rect));
  // Without clipping, the native controls in the window are in the picture too.
  const HDC source = GetDCEx(window, nullptr, DCX_CACHE);
  const win::ScopeExit release([&] { ReleaseDC(window, source); });
  const win::UniqueBitmap copy(CreateCompatibleBitmap(source, rect.right, rect.bottom));
  {
    const win::UniqueMemoryDc dc(CreateCompatibleDC(source));
    // The inner scope ends the selection before GDI+ reads the bitmap, which must not be selected
    // into a device context at that time.
    const win::ScopedSelection selection(dc.get(), copy.get());
    BitBlt(dc.get(), 0, 0, rect.right, rect.bottom, source, 0, 0, SRCCOPY);
  }
  win::CreateFolders(folder);
  const std::wstring path = win::JoinPath(folder, name + L".png");
  EXPECT_EQ(Gdiplus::Bitmap(copy.get(), nullptr).Save(path.c_str(), &kPngEncoder, nullptr), Gdiplus::Ok);
}
