// Random use of the page and every window it opens: clicks anywhere, the wheel, closing, and the page closed and opened
// again, over engines that are slow, held or failing. The host acts at any moment too, also while a window stands modal
// over the page: it ends the page and creates it again, as a real suite does when it exits from its tray, when Windows
// ends the session or when it switches modules, and it sends its notifications and navigation commands. Nothing may
// crash, hang or stay locked, and nothing of the sample may go that the user had not chosen: a finding goes only after
// its tile was seen ticked, or after the user acted inside its tile (a tick, or a clean from its detail dialog). A
// press counts for the element that takes it, the one under it when its button-down is taken from the queue, whatever
// it was aimed at: so a clean that a press starts on a button that took another's place is a fault unless it was
// chosen.
#include <windows.h>
#include <gtest/gtest.h>
#include <suite/MainWindow.h>
#include <windowsx.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "details/scan/ScanDetailIds.h"
#include "sample/Junk.h"
#include "sample/Plugins.h"
#include "sample/Programs.h"
#include "sample/Traces.h"
#include "soak/Trial.h"
#include "support/CleanPageUser.h"
#include "support/HostedPageTest.h"
#include "support/RoadSample.h"
#include "win/Files.h"
#include "win/Format.h"
#include "win/Strings.h"

namespace tidex::test {
namespace {

using enum PageId;

enum class Kind { Junk, Trace, Program, Plugin };

struct Finding {
  Kind kind;
  std::wstring id;
};

// What each tile of the road sample stands for.
const std::map<std::wstring, std::vector<Finding>>& TileFindings() {
  static const std::map<std::wstring, std::vector<Finding>> findings = {
      {L"Temp", {{Kind::Junk, L"temp"}}},
      {L"Chat", {{Kind::Junk, L"chat_log"}, {Kind::Junk, L"chat_cache"}}},
      {L"Extras", {{Kind::Junk, L"extra1"}, {Kind::Junk, L"extra2"}}},
      {L"Bin", {{Kind::Junk, L"bin"}}},
      {L"Web", {{Kind::Junk, L"web"}}},
      {L"Recent", {{Kind::Trace, L"recent"}}},
      {L"Libraries", {{Kind::Trace, L"dlls"}}},
      {L"Tracking", {{Kind::Trace, L"tracking"}}},
      {L"Rogue", {{Kind::Program, L"rogue"}}},
      {L"Game", {{Kind::Program, L"game"}}},
      // The tile of the kept programs has no name of its own.
      {L"", {{Kind::Program, L"rogue"}, {Kind::Program, L"game"}}},
      {L"Unwanted", {{Kind::Plugin, L"bar"}}},
      {L"Optional", {{Kind::Plugin, L"helper"}}},
  };
  return findings;
}

int Amount(const Finding& finding) {
  switch (finding.kind) {
    case Kind::Junk:
      return CountJunkFiles(finding.id);
    case Kind::Trace:
      return sample::CountTraceEntries(finding.id);
    case Kind::Program:
      return win::FolderExists(sample::ProgramFolder(finding.id));
    case Kind::Plugin:
      return sample::IsPluginInstalled(finding.id);
  }
  return 0;
}

std::wstring Name(const Finding& finding) {
  static const wchar_t* const kinds[] = {L"junk", L"trace", L"program", L"plug-in"};
  return std::wstring(kinds[static_cast<int>(finding.kind)]) + L" " + finding.id;
}

// The host's own elements that it hands to the page: its two title bars and the place of the page. The page shows and
// hides its function panel, so that one is never the place of the page.
enum class HostElementId : WORD { ColouredTitleBar = 900, PlainTitleBar = 901, PageSite = 902 };
constexpr HostElementId kModulePanels[] = {HostElementId::ColouredTitleBar, HostElementId::PlainTitleBar,
                                           HostElementId::PageSite};
constexpr HostElementId kFunctionPanels[] = {HostElementId::ColouredTitleBar, HostElementId::PlainTitleBar};

constexpr const wchar_t* kNavigation[] = {
    L"qinglilaji",    L"qinglilaji_Morvex", L"qingliruanjian",
    L"qinglichajian", L"yijianqingliall",   L"commandline:qinglilaji_yijianqingli",
};

BOOL CALLBACK DescribeWindow(HWND window, LPARAM text) {
  wchar_t className[64] = L"";
  wchar_t title[64] = L"";
  GetClassNameW(window, className, std::size(className));
  GetWindowTextW(window, title, std::size(title));
  RECT rect{};
  GetWindowRect(window, &rect);
  const Isite::Ptr root = CWindowDriver::RootOf(window);
  *reinterpret_cast<std::string*>(text) += win::ToUtf8(win::Format(
      L"  %x %s \"%s\"%s%s, owner %x, %dx%d, %s\n", static_cast<unsigned>(reinterpret_cast<uintptr_t>(window)),
      className, title, IsWindowVisible(window) ? L" visible" : L"", IsWindowEnabled(window) ? L" enabled" : L"",
      static_cast<unsigned>(reinterpret_cast<uintptr_t>(GetWindow(window, GW_OWNER))), rect.right - rect.left,
      rect.bottom - rect.top, root ? L"with a page" : L"without a page"));
  return TRUE;
}

// The thread's top-level windows, for a failure that a window may explain.
std::string DescribeWindows() {
  std::string text = "windows:\n";
  EnumThreadWindows(GetCurrentThreadId(), DescribeWindow, reinterpret_cast<LPARAM>(&text));
  return text;
}

class CActions : public CHostedPageTest {
 public:
  CActions() : m_pressWatch(SetWindowsHookExW(WH_GETMESSAGE, OnMessageTaken, nullptr, GetCurrentThreadId())) {
    s_watched = this;
    // A user's own double-click time, so that the page's guard on buttons that appear under a press works as it does
    // for people, not with the test programs' short time.
    SetDoubleClickTime(0);
  }
  ~CActions() override {
    UnhookWindowsHookEx(m_pressWatch);
    s_watched = nullptr;
  }

 protected:
  // The sample anew, with engines that take their time, one that fails and one that is held.
  void LayOut() {
    LayOutRoadSample();
    sample::AddJunk({.id = L"temp", .scanDelayMs = 150, .cleanDelayMs = 400});
    sample::AddJunk({.id = L"extra1", .failing = true});
    sample::AddJunk({.id = L"bin", .scanDelayMs = 300, .cleanDelayMs = 200});
    m_chosen.clear();
    m_amounts.clear();
    for (const auto& [tile, findings] : TileFindings()) {
      for (const Finding& finding : findings) m_amounts[Name(finding)] = Amount(finding);
    }
  }

  void Reopen(CTrial& trial) {
    ASSERT_TRUE(LeaveDialogs(trial.Random())) << "a window over the page cannot be left, after\n" << trial.History();
    ClosePage();
    LayOut();
    OpenPage();
  }

  // Does what the host does, either from a message that whatever loop runs now dispatches, a modal window's too, or
  // straight from the host's own code while that loop waits. Fails when the host does not get control back.
  void AsHost(CTrial& trial, std::function<void()> act) {
    if (trial.Random().OneIn(2)) {
      act();
      m_driver.Settle();
      return;
    }
    const auto done = std::make_shared<bool>(false);
    m_driver.Start([act = std::move(act), done] {
      act();
      *done = true;
    });
    ASSERT_TRUE(m_driver.WaitUntil([&done] { return *done; })) << "the host's call does not return, after\n"
                                                               << trial.History() << DescribeWindows();
  }

  // The host ends the page and, a moment later, creates a new one, whatever stands over the page. The sample stays as
  // it is, and so does what the user chose: a clean that was running goes on to its end on the engine's side, and a
  // detail dialog that outlives the page may still clean the rows that were seen ticked in it.
  void EndAndCreateAgain(CTrial& trial) {
    ASSERT_NO_FATAL_FAILURE(AsHost(trial, [] { Host().ClosePage(); }));
    (void)m_driver.WaitUntil([] { return false; }, std::chrono::milliseconds(trial.Random().Below(300)));
    const auto opened = std::make_shared<bool>(false);
    ASSERT_NO_FATAL_FAILURE(AsHost(trial, [opened] { *opened = Host().OpenPage(); }));
    ASSERT_TRUE(*opened) << "no new page, after\n" << trial.History();
  }

  // One of the host's notifications, with the host's own elements or with none.
  void SendHostNotification(CTrial& trial) {
    CRandom& random = trial.Random();
    const Isite::Ptr root = CWindowDriver::RootOf(Host().Handle());
    const auto element = [&](const auto& choices) -> Isite::Ptr {
      if (!root || random.OneIn(4)) return nullptr;
      return root->Find(random.Pick(choices));
    };
    // The elements stay alive until the page has taken them, as the host's own do.
    const auto send = [&](const wchar_t* name, Isite::Ptr first, Isite::Ptr second, LPARAM value = 0) {
      trial.Note("the host notifies " + win::ToUtf8(name) + (first ? " with an element" : "") + " " +
                 std::to_string(value));
      AsHost(trial, [name, first, second, value] {
        const LPARAM firstParam = first ? reinterpret_cast<LPARAM>(first.Get()) : value;
        if (IVistrelUIPage* const page = Host().Page())
          (void)page->OnHostNotify(name, firstParam, reinterpret_cast<LPARAM>(second.Get()));
      });
    };
    switch (random.Below(3)) {
      case 0: {
        Isite::Ptr first = element(kModulePanels);  // before the second, whatever the compiler's order
        send(kNotifyModulePanels, std::move(first), element(kModulePanels));
        break;
      }
      case 1:
        send(kNotifyTabSwitch, nullptr, nullptr, random.Below(3));
        break;
      default:
        send(kNotifyFunctionPanel, element(kFunctionPanels), nullptr);
        break;
    }
  }

  // Every shown element of the front window that has an id.
  std::vector<Isite::Ptr> Targets() const {
    std::vector<Isite::Ptr> all;
    const HWND front = m_driver.FrontWindow();
    if (front) Collect(CWindowDriver::RootOf(front), all);
    return all;
  }

  static void Collect(const Isite::Ptr& element, std::vector<Isite::Ptr>& all) {
    if (!element || !element->IsVisible()) return;
    const RECT rect = element->Rect();
    if (element->Id() != 0 && rect.right > rect.left && rect.bottom > rect.top) all.push_back(element);
    for (LONG index = 0, count = element->ChildCount(); index < count; ++index) Collect(element->ChildAt(index), all);
    const LONG lines = element->State() & vistrel::kStateOpen ? element->LineCount() : 0;
    for (LONG index = 0; index < lines; ++index) Collect(element->LineAt(index), all);
  }

  // The name of the tile that holds the element, if any.
  static std::optional<std::wstring> TileOf(Isite::Ptr element) {
    for (; element; element = element->Parent()) {
      if (const Isite::Ptr name = element->Find(TileName); name && element->Find(TileBox)) return name->Text();
    }
    return std::nullopt;
  }

  // What the front window shows ticked now counts as the user's choice: a ticked or partly ticked tile of the page,
  // and in a detail dialog a ticked row that stands for a tile, as a category's dialog lists its tiles.
  void NoteTicked() {
    const HWND front = m_driver.FrontWindow();
    if (front == Host().Handle()) {
      for (const Isite::Ptr& name : m_driver.FindAll(TileName)) {
        const std::wstring tile = name->Text();
        if (const Isite::Ptr box = m_user.TileBox(tile); box && box->Check() != vistrel::kUnchecked) Choose(tile);
      }
      return;
    }
    const Isite::Ptr root = front ? CWindowDriver::RootOf(front) : nullptr;
    if (!root) return;
    for (const Isite::Ptr& name : m_driver.FindAll(ScanDetailId::RowName, root.Get())) {
      // The row's own box lies a level or two above its name; higher up lie the boxes of other rows.
      Isite::Ptr box;
      Isite::Ptr row = name->Parent();
      for (int level = 0; row && !box && level < 2; ++level, row = row->Parent())
        box = row->Find(ScanDetailId::RowCheck);
      if (box && box->Check() != vistrel::kUnchecked) Choose(CWindowDriver::TextOf(name.Get()));
    }
  }

  // Sees every message as any loop takes it from the queue, before it is handled.
  static LRESULT CALLBACK OnMessageTaken(int code, WPARAM removal, LPARAM parameter) {
    const MSG& message = *reinterpret_cast<const MSG*>(parameter);
    const bool press = message.message == WM_LBUTTONDOWN || message.message == WM_LBUTTONDBLCLK;
    if (code == HC_ACTION && removal == PM_REMOVE && press && s_watched) s_watched->CreditPress(message);
    return CallNextHookEx(nullptr, code, removal, parameter);
  }

  // Credits the press to the element that takes it.
  void CreditPress(const MSG& message) {
    try {
      const Isite::Ptr root = CWindowDriver::RootOf(message.hwnd);
      if (!root) return;
      Isite::Ptr target;
      root->GetClickTarget({GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)}, target.GetAddressOf());
      const std::optional<std::wstring> tile = TileOf(target);
      if (m_trial) {
        m_trial->Note("  taken by " + (target ? std::to_string(target->Id()) : std::string("nothing")) + " " +
                      win::ToUtf8(tile.value_or(L"")));
      }
      if (tile) Choose(*tile);
    } catch (...) {
      ADD_FAILURE() << "a press could not be credited";
    }
  }

  void Choose(const std::wstring& tile) {
    const auto found = TileFindings().find(tile);
    if (found == TileFindings().end()) return;
    for (const Finding& finding : found->second) m_chosen.insert(Name(finding));
  }

  // Whatever went since the last look must have been chosen.
  void ExpectOnlyChosenGone(CTrial& trial) {
    for (const auto& [tile, findings] : TileFindings()) {
      for (const Finding& finding : findings) {
        const std::wstring name = Name(finding);
        const int amount = Amount(finding);
        if (amount < m_amounts[name]) {
          EXPECT_TRUE(m_chosen.contains(name))
              << win::ToUtf8(name) << " went unchosen, at step " << trial.Step() << " after\n"
              << trial.History();
        }
        m_amounts[name] = amount;
      }
    }
  }

  // Leaves every window over the page as a user would: closing it, pressing Escape, or clicking in it until it goes.
  // Some windows refuse WM_CLOSE while they work, as they should.
  bool LeaveDialogs(CRandom& random) {
    for (int attempt = 0; attempt < 400 && m_driver.FrontWindow() != Host().Handle(); ++attempt) {
      const HWND front = m_driver.FrontWindow();
      if (front && attempt % 4 == 0) {
        PostMessageW(front, WM_CLOSE, 0, 0);
      } else if (attempt % 4 == 1) {
        m_driver.PressKey(VK_ESCAPE);
      } else if (const std::vector<Isite::Ptr> targets = Targets(); !targets.empty()) {
        m_driver.ClickAt(random.Pick(targets).Get());
      }
      (void)m_driver.WaitUntil([this] { return m_driver.FrontWindow() == Host().Handle(); },
                               std::chrono::milliseconds(300));
    }
    return m_driver.FrontWindow() == Host().Handle();
  }

  // Acts once; a fatal failure inside ends the trial.
  void Act(CTrial& trial) {
    CRandom& random = trial.Random();
    // The host's end of the page matters most while a window stands over it.
    const bool overPage = m_driver.FrontWindow() != Host().Handle();
    const uint32_t choice = overPage && random.OneIn(25) ? 4 : random.Below(1000);
    if (choice < 4) {
      trial.Note("close and reopen the page");
      Reopen(trial);
    } else if (choice < 14) {
      trial.Note(std::string("the host ends the page and creates it again") + (overPage ? ", under a window" : ""));
      ++m_hostEnds;
      m_hostEndsUnderWindow += overPage;
      EndAndCreateAgain(trial);
    } else if (choice < 24) {
      SendHostNotification(trial);
    } else if (choice < 50) {
      const wchar_t* command = random.Pick(kNavigation);
      trial.Note("navigation " + win::ToUtf8(command));
      AsHost(trial, [command] { (void)Navigate(command); });
    } else if (choice < 80) {
      trial.Note("close the front window");
      if (const HWND front = m_driver.FrontWindow(); front && front != Host().Handle())
        PostMessageW(front, WM_CLOSE, 0, 0);
    } else if (choice < 90) {
      trial.Note("escape");
      m_driver.PressKey(VK_ESCAPE);
    } else {
      const std::vector<Isite::Ptr> targets = Targets();
      if (targets.empty()) return;
      const Isite::Ptr& target = random.Pick(targets);
      const std::optional<std::wstring> tile = TileOf(target);
      if (choice < 170) {
        trial.Note("wheel on " + std::to_string(target->Id()));
        m_driver.Wheel(target.Get(), random.OneIn(2) ? 1 : -2);
      } else {
        trial.Note("click " + std::to_string(target->Id()) + " " + win::ToUtf8(tile.value_or(L"")));
        m_driver.ClickAt(target.Get());
      }
    }
    // Lets some of what the action started happen before the next one.
    (void)m_driver.WaitUntil([] { return false; }, std::chrono::milliseconds(random.Below(250)));
  }

  CCleanPageUser m_user{m_driver};
  CTrial* m_trial = nullptr;
  std::set<std::wstring> m_chosen;
  std::map<std::wstring, int> m_amounts;
  int m_hostEnds = 0;
  int m_hostEndsUnderWindow = 0;
  HHOOK m_pressWatch;
  static inline CActions* s_watched = nullptr;
};

TEST_F(CActions, RandomUseRemovesOnlyWhatWasChosen) {
  LayOut();
  OpenPage();
  CTrial trial("actions", {.shortPass = 300, .fullPass = 20'000});
  m_trial = &trial;
  int lockedSteps = 0;
  int reopened = 0;
  while (trial.NextStep()) {
    NoteTicked();
    ASSERT_NO_FATAL_FAILURE(Act(trial));
    ExpectOnlyChosenGone(trial);

    // A loop that goes on behind the page, whose window is gone or hidden, locks the page's caller for good.
    if (m_driver.FrontWindow() == Host().Handle() && m_driver.IsInModalLoop()) {
      ASSERT_TRUE(m_driver.WaitUntil([this] { return !m_driver.IsInModalLoop(); }, std::chrono::seconds(10)))
          << "a modal loop goes on behind the page, after\n"
          << trial.History() << DescribeWindows();
    }
    lockedSteps = m_driver.FrontWindow() ? 0 : lockedSteps + 1;
    ASSERT_LT(lockedSteps, 200) << "no window takes input";
    // A sample that has been cleaned away is laid out again now and then.
    if (trial.Step() % 500 == 0) {
      trial.Note("lay the sample out again");
      ASSERT_NO_FATAL_FAILURE(Reopen(trial));
      ++reopened;
    }
  }

  // In the end the page must still be usable: closed dialogs, a scan, a result.
  trial.Note("the last scan");
  ASSERT_NO_FATAL_FAILURE(Reopen(trial));
  ASSERT_TRUE(m_user.Scan());
  trial.Report(std::to_string(reopened) + " times laid out anew, " + std::to_string(m_hostEnds) +
               " ends of the page by the host, " + std::to_string(m_hostEndsUnderWindow) + " of them under a window");
}

}  // namespace
}  // namespace tidex::test
