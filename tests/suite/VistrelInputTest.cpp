/*
 * Plays a user's mouse and keyboard on small pages and checks which element answers, what its
 * listeners hear and how the page changes. A test shows a page, connects the fixture's sink with
 * Listen, sets a handler where an event needs an answer, then acts through the driver or sends the
 * window raw mouse messages. Commands gather in the sink in the order they come, so a list of ids
 * shows both who was reached and who was not. The last two tests open message boxes of
 * Skinbridge.dll over the page's window.
 */
#include <gmock/gmock.h>
#include <richedit.h>
#include <suite/Skinbridge.h>

#include <imm.h>
#include <textserv.h>
#include <tom.h>

#include "VistrelFixture.h"
#include "skinbridge/MessageBoxIds.h"

namespace vistrel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using VistrelInput = CVistrelTest;

// The box belongs to the object that the bridge's export returns, so callers only borrow it.
ISkinMessageBox& SkinnedBox() {
  const HMODULE bridge = LoadLibraryW(kit::SuitePath(L"Utils\\Skinbridge.dll").c_str());
  return *win::GetExport<skinbridge::GetSkinbridgeProc>(bridge, skinbridge::kExportSkinbridge)()->GetMessageBox();
}

TEST_F(VistrelInput, AClickReachesOneElementUnlessItIsDisabledOrCovered) {
  Show(R"(<frame id="1" h="100">
            <text id="2" w="100" h="30" text="label"/> <check id="3" y="40" w="16" h="16"/>
          </frame>
          <frame id="4" y="100" h="50"><button id="5" w="80" h="30"/></frame>
          <frame id="6" h="100" mouse="true" visible="false"/>)");
  // The label, 2, gets no listener: a click on it is expected to reach the frame around it, which
  // reports 1.
  for (const int id : {1, 3, 5}) Listen(Get(id));
  SHORT checkDuringCommand = kUnchecked;
  m_sink->handler = [&](const Event& event) {
    if (event.first == WM_COMMAND && event.second == 3) checkDuringCommand = event.sender->Check();
    return S_OK;
  };
  // From partly checked, a click leads to checked. The handler reads the box during the command,
  // which proves that the new state is set before the owner is told.
  Get(3)->SetCheck(kPartlyChecked);
  for (const int id : {2, 3, 5}) m_driver.Click(id);
  EXPECT_THAT(m_sink->commands, ElementsAre(1, 3, 5));
  EXPECT_EQ(checkDuringCommand, kChecked);

  m_sink->commands.clear();
  // Disabling frame 4 must also silence button 5 inside it. Frame 6 has no y and is 100 high, so
  // once visible it covers check 3 at y 40.
  Get(4)->ModifyStyle(kStyleDisabled, 0);
  Get(6)->ModifyStyle(kStyleVisible, 0);
  for (const int id : {3, 5}) m_driver.ClickAt(Get(id).Get());
  EXPECT_THAT(m_sink->commands, IsEmpty());
}

// Four moments, each once with the children removed and once with the window destroyed, make eight
// rounds. A round passes when the engine gets through the rest of the click without touching what
// is gone.
TEST_F(VistrelInput, ASinkMayRemoveItsElementOrDestroyTheWindowInAnyEvent) {
  const std::pair<DISPID, DWORD> moments[] = {{kEventStateChange, kStateHover},
                                              {kEventStateChange, kStatePressed},
                                              {kEventMessage, WM_SETFOCUS},
                                              {kEventMessage, WM_COMMAND}};
  for (const auto& moment : moments) {
    for (const bool wholeWindow : {false, true}) {
      // Takes the pointer off the window, so that the click has to bring it in again and the hover
      // state is gained anew.
      SetCursorPos(0, 0);
      Show("<frame id='1'><check id='2' w='50' h='50'/></frame>");
      Isite* const box = Listen(Get(2)).Get();
      Isite* const parent = Get(1).Get();
      // With the root released and only bare pointers to the box and its parent, the test keeps
      // nothing alive: the box can go in the middle of its own event.
      m_root.Reset();
      int calls = 0;
      m_sink->handler = [&](const Event& event) {
        // Acts on the first matching event only, but counts later ones too, so a repeat after the
        // removal would fail the check below.
        if (std::pair(event.kind, event.first) != moment || calls++ > 0) return S_OK;
        wholeWindow ? m_window.Destroy() : static_cast<void>(parent->RemoveAllChildren());
        return S_OK;
      };
      m_driver.ClickAt(box);
      EXPECT_EQ(calls, 1) << moment.second;
      // The handler refers to locals of this round, so it is taken off before they end and before
      // the next Show destroys the window.
      m_sink->handler = nullptr;
    }
  }
  // AddRef returns the new count: one for m_sink and one for this call. A connection left behind
  // by any round would make it more than 2.
  EXPECT_EQ(m_sink->AddRef(), 2u) << "the connections ended with their elements";
  m_sink->Release();
}

TEST_F(VistrelInput, ATreeRowFoldsOnAClickUnlessRefusedAndReportsEveryChange) {
  Show(R"(<tree id="1"><frame id="2" h="30"/><frame id="3" h="30"/></tree> <frame id="4" h="20" visible="false"/>)");
  // The hidden frame serves as a template; its visible copy becomes the line that opens under row
  // 2.
  Get(2)->AppendLine(Clone(Get(4)).Get());
  Listen(Get(1));
  std::vector<std::pair<UINT, UINT>> notices;
  HRESULT answer = S_OK;
  m_sink->handler = [&](const Event& event) {
    // For other events `third` is not a notice, so the pointer is followed only after the kind and
    // the message have been checked.
    const auto* notice = reinterpret_cast<const Notice*>(event.third);
    if (event.kind != kEventMessage || event.first != WM_NOTIFY || notice->header.code == kNoticeTreeRowHover)
      return S_OK;
    EXPECT_EQ(reinterpret_cast<Isite*>(event.second), Get(2).Get());
    notices.emplace_back(notice->header.code, notice->kind);
    return answer;
  };
  m_driver.Click(2);
  // Row 3 starts at 30, below row 2, and moves down by the 20 of the opened line.
  EXPECT_EQ(Get(3)->Rect().top, 50);
  m_driver.Click(4);
  // From here on the handler refuses. The click still asks with a folding notice, but the row
  // stays open and no folded notice follows.
  answer = E_ABORT;
  m_driver.Click(2);
  EXPECT_EQ(Get(3)->Rect().top, 50);
  // Closing the row from code does not ask first: even with the refusal in place it closes, and
  // only the folded notice is sent. The last two notices therefore come from two different acts.
  Get(2)->ModifyState(0, kStateOpen, TRUE);
  EXPECT_EQ(Get(3)->Rect().top, 30);
  EXPECT_THAT(notices,
              ElementsAre(std::pair(kNoticeRowFolding, kFoldOpened), std::pair(kNoticeRowFolded, kFoldOpened),
                          std::pair(kNoticeRowFolding, kFoldClosed), std::pair(kNoticeRowFolded, kFoldClosed)));
}

TEST_F(VistrelInput, AListScrollsByWheelKeysAndItsBar) {
  Show(R"(<list id="1" h="100"><frame h="1000"/></list>)");
  const Isite::Ptr list = Listen(Get(1));
  m_driver.Wheel(list.Get(), -1);
  // One notch of the wheel moves 72, and Page Down then adds the list's height of 100, which makes
  // 172.
  EXPECT_EQ(list->ScrollPos(), 72);
  list->SetFocus();
  m_driver.PressKey(VK_NEXT);
  EXPECT_EQ(list->ScrollPos(), 172);
  // A listener that answers E_ABORT to the key press keeps the key from the list, so End does not
  // scroll.
  m_sink->handler = [](const Event& event) { return event.first == WM_KEYDOWN ? E_ABORT : S_OK; };
  m_driver.PressKey(VK_END);
  EXPECT_EQ(list->ScrollPos(), 172);

  // The press is near the right edge of the 400 wide page. The drag then leaves the bar sideways
  // and goes far below the list, and the position stops at the largest one, 1000 less 100.
  SendMessageW(Window(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(395, 25));
  SendMessageW(Window(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(300, 250));
  SendMessageW(Window(), WM_LBUTTONUP, 0, MAKELPARAM(300, 250));
  EXPECT_EQ(list->ScrollPos(), 900);
}

// A page hosted in somebody else's window hears the wheel through its sinks, wherever they are connected.
TEST_F(VistrelInput, EveryListenerOfTheWindowHearsTheWheelOnceBeforeTheListScrolls) {
  Show(R"(<list id="1" h="100"><frame h="1000"/></list> <button id="2" y="120" w="50" h="20" visible="false"/>
          <button id="3" y="150" w="50" h="20"/>)");
  // One sink is connected to two buttons, of which one is hidden, and neither lies under the
  // pointer. It must still hear the notch, and only once, from the first of them.
  Listen(Get(2));
  Listen(Get(3));
  const Isite::Ptr list = Get(1);
  std::vector<std::pair<DWORD, Isite*>> heard;
  LONG scrollWhenHeard = -1;
  m_sink->handler = [&](const Event& event) {
    if (event.kind == kEventMessage && event.first == WM_MOUSEWHEEL) {
      heard.emplace_back(event.second, event.sender);
      // Read while the event is being handled: 0 here and 72 afterwards show that the listeners
      // are asked before the list moves, which is what lets a refusal stop it.
      scrollWhenHeard = list->ScrollPos();
    }
    return S_OK;
  };
  m_driver.Wheel(list.Get(), -1);
  ASSERT_THAT(heard, ElementsAre(std::pair(DWORD{MAKEWPARAM(0, -WHEEL_DELTA)}, Get(2).Get())));
  EXPECT_EQ(scrollWhenHeard, 0);
  EXPECT_EQ(list->ScrollPos(), 72);

  m_sink->handler = [](const Event& event) { return event.first == WM_MOUSEWHEEL ? E_ABORT : S_OK; };
  m_driver.Wheel(list.Get(), -1);
  EXPECT_EQ(list->ScrollPos(), 72);
}

TEST_F(VistrelInput, TheTitleDragsTheWindowAndTheKeyboardReachesTheButtons) {
  Show(R"(<frame h="40" drag="true"/> <button id="1" y="50" w="50" h="20" enabled="false"/>
          <button id="2" y="80" w="50" h="20"/> <check id="3" y="110" w="50" h="20"/>)");
  for (const int id : {1, 2, 3}) Listen(Get(id));
  // The title is grabbed at 20, 20, and the pointer goes to 150, 180 on the screen. Less the grab
  // point, that puts the window at 130, 160, and on release the pointer is at 20, 20 in the window
  // again.
  SendMessageW(Window(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
  SetCursorPos(150, 180);
  SendMessageW(Window(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(50, 80));
  SendMessageW(Window(), WM_LBUTTONUP, 0, MAKELPARAM(20, 20));
  RECT rect;
  GetWindowRect(Window(), &rect);
  EXPECT_EQ(std::pair(rect.left, rect.top), std::pair(130L, 160L));

  // The first Tab passes over the disabled button 1 to button 2, and the second goes on to check
  // 3.
  for (const UINT key : {VK_TAB, VK_SPACE, VK_TAB, VK_SPACE}) m_driver.PressKey(key);
  EXPECT_THAT(m_sink->commands, ElementsAre(2, 3));
}

TEST_F(VistrelInput, ATipShowsWhatTheListsOwnerSetsWhenThePointerRests) {
  Show(R"(<list id="1"><frame id="2" h="30"><text text="cut off"/></frame></list>)");
  Listen(Get(1));
  // The tip's text is set on the row from within the hover notice, so it has to be read after the
  // listeners have answered.
  m_sink->handler = [](const Event& event) {
    if (event.first == WM_NOTIFY && reinterpret_cast<const Notice*>(event.third)->header.code == kNoticeListRowHover) {
      reinterpret_cast<Isite*>(event.second)->SetTipText(L"the whole text");
    }
    return S_OK;
  };
  m_driver.Hover(Get(2).Get());
  EXPECT_TRUE(m_driver.WaitForText(0, L"the whole text"));
}

TEST_F(VistrelInput, ATextBoxTakesDigitsAndLetsItsOwnerRewriteTheTextFromTheNotification) {
  Show(R"(<edit id="1" x="20" y="20" w="120" h="28" text="12"/>)");
  const auto box = Listen(Get(1))->As<Isite_textbox>();
  box->ModifyEditStyle(ES_NUMBER, ES_MULTILINE);
  ComPtr<ITextDocument> document;
  ComPtr<ITextServices> services;
  ASSERT_EQ(box->GetDocument(document.GetAddressOf()), S_OK);
  // The library exports this id as data, so the export's address is itself the pointer to it.
  // GetModuleHandleW does not load anything: the text box must have brought the library in
  // already.
  const auto* iid = win::GetExport<const IID*>(GetModuleHandleW(L"riched20.dll"), "IID_ITextServices");
  ASSERT_EQ(document->QueryInterface(*iid, reinterpret_cast<void**>(services.GetAddressOf())), S_OK);
  LRESULT ignored = 0;
  // A rich edit control sends EN_CHANGE only when this mask asks for it.
  services->TxSendMessage(EM_SETEVENTMASK, 0, ENM_CHANGE, &ignored);
  std::vector<std::wstring> seen;
  m_sink->handler = [&](const Event& event) {
    if (event.first != WM_NOTIFY || HIWORD(event.second) != EN_CHANGE) return S_OK;
    seen.push_back(event.sender->Text());
    return seen.back() == L"79" ? event.sender->SetText(L"23") : S_OK;
  };

  m_driver.Click(1);
  // Both characters of "12" are selected, so 7 replaces them. The x is refused without a notice,
  // and 9 makes "79", which the handler turns into "23". That change from inside the notice must
  // not be reported again, or `seen` would have a third entry.
  services->TxSendMessage(EM_SETSEL, 0, 2, &ignored);
  m_driver.Type(L"7x9");
  EXPECT_THAT(seen, ElementsAre(L"7", L"79"));
  EXPECT_EQ(Get(1)->Text(), L"23");
}

TEST_F(VistrelInput, ADropDownOpensOnAClickAndClosesOnOneElsewhere) {
  Show(R"(<combo id="1" x="20" y="20" w="120" h="28"/> <text id="2" w="100" h="20" visible="false" text="每天"/>)");
  Isite::Ptr container;
  Get(1)->As<Isite_dropdown>()->GetDropContainer(container.GetAddressOf());
  // The visible copy goes into the container of the drop-down while the template stays hidden, so
  // id 2 is shown only while the list is open.
  container->AppendChild(Listen(Clone(Get(2))).Get());
  EXPECT_FALSE(m_driver.IsShown(2));
  m_driver.Click(1);
  m_driver.Click(2);
  EXPECT_THAT(m_sink->commands, ElementsAre(2));
  m_driver.ClickAt(m_root.Get());
  EXPECT_FALSE(m_driver.IsShown(2));
}

TEST_F(VistrelInput, TheSkinnedBoxAnswersAsAMessageBoxDoes) {
  struct Case {
    UINT flags;
    std::function<void()> act;
    int answer;
  };
  // Enter presses the default button, here the second, No. The close button counts as Cancel. The
  // last case names no buttons, which means a lone OK, and there Escape answers IDOK.
  const Case cases[] = {
      {MB_OKCANCEL | MB_ICONWARNING, [&] { m_driver.AnswerMessageBox(IDOK); }, IDOK},
      {MB_OKCANCEL | MB_ICONQUESTION, [&] { m_driver.Click(skinbridge::MessageBoxId::Close); }, IDCANCEL},
      {MB_YESNO | MB_DEFBUTTON2, [&] { m_driver.PressKey(VK_RETURN); }, IDNO},
      {MB_YESNOCANCEL, [&] { m_driver.AnswerMessageBox(IDYES); }, IDYES},
      {MB_ICONERROR, [&] { m_driver.PressKey(VK_ESCAPE); }, IDOK}};
  Show("");
  for (const Case& box : cases) {
    int answer = 0;
    // Show returns only when the box is closed, so the driver runs it while the test goes on.
    // `answer` is valid once WaitUntilFinished has succeeded.
    m_driver.Start([&] { answer = SkinnedBox().Show(Window(), L"确定要删除吗？", L"Tessavar", box.flags, 0, 0, 0); });
    EXPECT_EQ(m_driver.WaitForMessageBox(), L"确定要删除吗？");
    // While the box is open its owner takes no input, as with any modal box.
    EXPECT_FALSE(IsWindowEnabled(Window()));
    m_driver.Screenshot(L"MessageBox");
    box.act();
    ASSERT_TRUE(m_driver.WaitUntilFinished());
    EXPECT_EQ(answer, box.answer) << box.flags;
  }
}

TEST_F(VistrelInput, TheDriverClosesDialogsThatATestLeavesOpen) {
  Show("");
  int closed = 0;
  {
    // A driver of its own, so that its destructor runs inside the test and the result can be
    // checked. `closed` is declared outside the block because the boxes still add to it then.
    CWindowDriver driver;
    for (int depth = 0; depth < 2; ++depth) {
      // The owner is looked up when the box is started, so the second box can stand on the first.
      // Each adds 1 only if it ended with IDOK.
      driver.Start([&] { closed += SkinnedBox().Show(driver.FrontWindow(), L"", L"", MB_OK, 0, 0, 0) == IDOK; });
    }
    EXPECT_EQ(closed, 0);
  }
  EXPECT_EQ(closed, 2);
}

}  // namespace
}  // namespace vistrel::test
