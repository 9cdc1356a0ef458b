#include <windows.h>
#include <commctrl.h>

#include <gmock/gmock.h>

#include <algorithm>

#include "core/env/FileVersion.h"
#include "core/text/CodePages.h"
#include "kit/Journal.h"
#include "recovery/pluginrestore/PluginRestoreConfirmWindow.h"
#include "resource.h"
#include "support/ThemeEnvironment.h"
#include "support/WindowDriver.h"
#include "win/SkinnedScrollBar.h"

namespace tidex::test {
namespace {

using namespace testing;
using Id = CPluginRestoreConfirmWindow::Id;

constexpr wchar_t kHint[] = L"还有别的原因？请写在这里（最多 150 字）";

class CFeedbackWindowTest : public CThemedTest {
 protected:
  void SetUp() override {
    CThemedTest::SetUp();
    kit::Journal::Clear();
    ShowPluginRestoreConfirm(L"网页助手", Owner());
    ASSERT_TRUE(m_driver.WaitUntilShown(Id::Submit));
    m_window = m_driver.FrontWindow();
    ASSERT_TRUE(m_driver.WaitUntil([this] { return GetFocus() == GetDlgItem(m_window, IDC_FEEDBACK_HIDDEN_BUTTON); }));
  }
  void TearDown() override {
    if (IsWindow(m_window)) DestroyWindow(m_window);
    EnableWindow(Owner(), TRUE);
    CThemedTest::TearDown();
  }

  HWND Edit() const { return GetDlgItem(m_window, IDC_FEEDBACK_TEXT); }
  std::wstring EditText() const {
    wchar_t text[400] = {};
    GetWindowTextW(Edit(), text, 400);
    return text;
  }
  void TypeInBox(const std::wstring& text) {
    SetFocus(Edit());
    m_driver.Type(text);
  }
  // The record, once the window has closed.
  std::wstring Record() {
    EXPECT_TRUE(m_driver.WaitUntil([this] { return !IsWindow(m_window); }));
    const auto records = kit::Journal::Read(L"ue");
    EXPECT_THAT(records, SizeIs(1));
    return records.empty() ? std::wstring() : records.back();
  }
  static std::wstring Expected(int data, const std::wstring& description, int submit) {
    return L"<combo=plugin><ver=" + GetFileVersionText() + L"><type=RecoveryData><name=网页助手><level=2><data=" +
           std::to_wstring(data) + L"><datades=" + description + L"><submit=" + std::to_wstring(submit) + L">";
  }

  HWND m_window = nullptr;
  CWindowDriver m_driver;
};

TEST_F(CFeedbackWindowTest, ClosingAtOnceSendsNoReasonAndEnablesTheOwner) {
  EXPECT_FALSE(IsWindowEnabled(Owner()));
  EXPECT_EQ(EditText(), kHint) << "the box shows its hint once the focus has left it";
  EXPECT_EQ(m_driver.Text(Id::Title), L"已恢复插件“网页助手”");
  EXPECT_FALSE(m_driver.IsEnabled(Id::Submit));
  m_driver.Screenshot(L"restore-feedback");

  m_driver.Click(Id::Decline);
  EXPECT_EQ(Record(), Expected(0, L"", 2));
  EXPECT_TRUE(IsWindowEnabled(Owner()));
  EXPECT_THAT(kit::Journal::Read(L"ue-log"), Contains(HasSubstr(L"adshield")));
}

TEST_F(CFeedbackWindowTest, TheReasonsAndTheFreeTextEnableSubmittingAndAreSent) {
  m_driver.Click(Id::Reason1);
  EXPECT_TRUE(m_driver.IsEnabled(Id::Submit));
  m_driver.Click(Id::Reason1);
  EXPECT_FALSE(m_driver.IsEnabled(Id::Submit)) << "the last reason taken back, with no text";

  TypeInBox(L"a");
  EXPECT_TRUE(m_driver.IsEnabled(Id::Submit));
  SendMessageW(Edit(), WM_KEYDOWN, VK_BACK, 1);
  SendMessageW(Edit(), WM_CHAR, VK_BACK, 1);
  m_driver.Settle();
  EXPECT_EQ(EditText(), L"");
  EXPECT_FALSE(m_driver.IsEnabled(Id::Submit));

  m_driver.Click(Id::Reason1);
  m_driver.Click(Id::Reason4);
  TypeInBox(L"abc");
  m_driver.Click(Id::Submit);
  EXPECT_EQ(Record(), Expected(5, L"YWJj", 1));
}

TEST_F(CFeedbackWindowTest, TheHintAsTextCountsAsNone) {
  TypeInBox(kHint);  // focusing the box cleared the hint first
  EXPECT_EQ(EditText(), kHint);
  EXPECT_FALSE(m_driver.IsEnabled(Id::Submit));
  SetFocus(GetDlgItem(m_window, IDC_FEEDBACK_HIDDEN_BUTTON));
  SetFocus(Edit());
  EXPECT_EQ(EditText(), L"") << "a text equal to the hint is cleared on focus";
  SendMessageW(m_window, WM_COMMAND, IDCANCEL, 0);
  EXPECT_EQ(Record(), Expected(0, L"", 3));
  EXPECT_TRUE(IsWindowEnabled(Owner()));
}

TEST_F(CFeedbackWindowTest, TheBoxHoldsAtMost150CharactersAndScrollsOnlyWhenTheTextIsTaller) {
  TypeInBox(L"short");
  EXPECT_FALSE(win::IsSkinnedScrollBarShown(Edit()));

  TypeInBox(std::wstring(200, L'x'));
  EXPECT_EQ(EditText().size(), 150u);
  EXPECT_FALSE(win::IsSkinnedScrollBarShown(Edit())) << "three lines fit";

  SetWindowTextW(Edit(), L"");
  std::wstring eightLines;
  for (int line = 1; line <= 8; ++line) eightLines += L"第 " + std::to_wstring(line) + L" 行\r";
  TypeInBox(eightLines);
  ASSERT_TRUE(win::IsSkinnedScrollBarShown(Edit()));
  SCROLLINFO info{.cbSize = sizeof(info), .fMask = SIF_ALL};
  ASSERT_TRUE(win::GetSkinnedScrollInfo(Edit(), info));
  const int lines = static_cast<int>(SendMessageW(Edit(), EM_GETLINECOUNT, 0, 0));
  EXPECT_EQ(info.nMin, 0);
  EXPECT_EQ(info.nMax, lines + 1);
  RECT client{};
  GetClientRect(Edit(), &client);
  EXPECT_EQ(info.nPage, static_cast<UINT>(std::min<int>(client.bottom / CEditEx::kLineHeight, lines + 1)));

  SendMessageW(Edit(), WM_VSCROLL, SB_BOTTOM, 0);
  EXPECT_EQ(win::GetSkinnedScrollPos(Edit()), std::min<int>(info.nMax - 1, info.nMax - info.nPage + 1));
  SendMessageW(Edit(), WM_VSCROLL, SB_TOP, 0);
  EXPECT_EQ(win::GetSkinnedScrollPos(Edit()), 0);
  // Pins a mend: a dragged thumb scrolls the text by the lines that the bar counts.
  SendMessageW(Edit(), WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 2), 0);
  EXPECT_EQ(SendMessageW(Edit(), EM_GETFIRSTVISIBLELINE, 0, 0), 2);
  SendMessageW(Edit(), WM_VSCROLL, SB_TOP, 0);
  m_driver.Screenshot(L"restore-feedback-scrolled");

  std::string description = EncodeBase64Lines(WideToNarrowString(EditText()));
  std::ranges::replace(description, '\r', ' ');  // as the journal keeps them
  std::ranges::replace(description, '\n', ' ');
  m_driver.Click(Id::Submit);
  const std::wstring record = Record();
  EXPECT_THAT(record, EndsWith(L"<submit=1>"));
  EXPECT_THAT(record, HasSubstr(L"<datades=" + std::wstring(description.begin(), description.end()) + L">"));
}

TEST_F(CFeedbackWindowTest, EveryChangeTellsTheParentOnce) {
  struct CCounter {
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
      if (message == WM_EDIT_TEXT_CHANGED) ++*reinterpret_cast<int*>(data);
      return DefSubclassProc(window, message, wParam, lParam);
    }
  };
  int changes = 0;
  ASSERT_TRUE(SetWindowSubclass(m_window, CCounter::Proc, 1, reinterpret_cast<DWORD_PTR>(&changes)));
  TypeInBox(L"abc");
  RemoveWindowSubclass(m_window, CCounter::Proc, 1);
  EXPECT_EQ(changes, 3) << "each character; a multi-line edit tells nothing of the hint it clears";
}

}  // namespace
}  // namespace tidex::test
