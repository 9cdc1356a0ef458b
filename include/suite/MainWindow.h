// What the library and the suite's main window say to each other in window messages and named notifications.
#pragma once

#include <windows.h>

inline constexpr wchar_t kMainWindowClass[] = L"TessavarMainClass";

// The name of the clean page within the suite.
inline constexpr wchar_t kCleanPageName[] = L"qinglilaji_yijianqingli";

// What the main window shows on the page's tab while another page is in front.
enum class PageStateKind : int {
  None = 0,
  Result = 1,    // a scan has ended; the value is the level of its findings
  Progress = 2,  // a scan is running; the value is the level so far
};

// WM_COPYDATA with this id carries a COPYDATA_PAGE_STATE.
inline constexpr ULONG_PTR kCopyDataPageState = 0x6417;

struct COPYDATA_PAGE_STATE {
  int value;
  PageStateKind kind;
  wchar_t name[256];
};
static_assert(sizeof(COPYDATA_PAGE_STATE) == 520);

// WM_COPYDATA with this id carries a COPYDATA_BANNER_STYLE: the background that the main window is to continue.
inline constexpr ULONG_PTR kCopyDataBannerStyle = 0x6411;

struct COPYDATA_BANNER_STYLE {
  DWORD styleValue;  // Isite_style::GetValue of a skin style
  BYTE reserved[516];
};
static_assert(sizeof(COPYDATA_BANNER_STYLE) == 520);

// Notifications to a page. Any other name is a navigation command.
inline constexpr wchar_t kNotifyModulePanels[] = L"Brevane.Main.GetModPanel.Get";
inline constexpr wchar_t kNotifyTabSwitch[] = L"Brevane.Main.TabPage.Switch";
inline constexpr wchar_t kNotifyFunctionPanel[] = L"Brevane.Main.GetFunctionPanel.Get";

// The event from a page; its arguments are 0, a ReturnButtonStyle, and the picture's path or null.
inline constexpr wchar_t kEventReturnButtonStyle[] = L"Brevane.Main.ReturnButton.ChangeStyle";

enum class ReturnButtonStyle : int {
  Host = 1,
  Page = 2,  // the page supplies the picture
};
