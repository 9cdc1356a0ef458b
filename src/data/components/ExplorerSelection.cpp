#include "data/components/ExplorerSelection.h"

#include <shellapi.h>
#include <shlobj.h>

#include "core/env/OSVersion.h"
#include "core/env/WowOsInfo.h"
#include "win/Files.h"
#include "win/Handles.h"
#include "win/Strings.h"

namespace tidex {
namespace {

constexpr DWORD kExplorerStartLimitMs = 5000;
constexpr DWORD kWindowAppearsMs = 500;
constexpr DWORD kFocusSettlesMs = 200;
constexpr int kViewPlaceAmongPanes = 3;  // since Vista, after the address bar and the frame

bool HasName(HWND window, int(WINAPI* getName)(HWND, LPWSTR, int), std::wstring_view name) {
  wchar_t text[MAX_PATH] = {};
  getName(window, text, MAX_PATH);
  return win::EqualsNoCase(text, name);
}

struct ViewSearch {
  bool vistaOrLater = IsVistaOrLater();
  int panes = 0;
  HWND view = nullptr;
};

BOOL CALLBACK VisitExplorerChild(HWND child, LPARAM parameter) {
  auto& search = *reinterpret_cast<ViewSearch*>(parameter);
  const bool matches = search.vistaOrLater ? HasName(child, GetClassNameW, L"DirectUIHWND")
                                           : HasName(child, GetClassNameW, L"SysListView32") &&
                                                 HasName(child, GetWindowTextW, L"FolderView");
  if (!matches) return TRUE;
  search.view = child;
  return search.vistaOrLater && ++search.panes < kViewPlaceAmongPanes;
}

// False when there is no window of ours to type into.
bool OpenRecycleBin() {
  win::UniqueCoTaskMem<ITEMIDLIST> folder;
  if (FAILED(SHGetSpecialFolderLocation(nullptr, CSIDL_BITBUCKET, folder.put()))) return false;

  SHELLEXECUTEINFOW launch{.cbSize = sizeof(launch),
                           .fMask = SEE_MASK_IDLIST | SEE_MASK_NOCLOSEPROCESS,
                           .lpVerb = L"open",
                           .nShow = SW_SHOWNORMAL,
                           .lpIDList = folder.get()};
  // Mends typing into whatever window is in front: a failed launch stops here, and the wait is bounded.
  if (!ShellExecuteExW(&launch)) return false;

  // There is no process when an Explorer that was already running took the request.
  const win::UniqueHandle process(launch.hProcess);
  if (process && WaitForInputIdle(process.get(), kExplorerStartLimitMs) == WAIT_TIMEOUT) return false;
  Sleep(kWindowAppearsMs);
  return true;
}

void GiveFocus(HWND window) {
  SetForegroundWindow(window);
  SetFocus(window);
}

}  // namespace

std::optional<std::wstring> MakeSelectParameters(const std::wstring& path) {
  // Mends a path with a quote, which would end it and pass the rest to Explorer as further parameters.
  if (win::EqualsNoCase(win::FileNameOf(path), L"target.lnk") || path.find(L'"') != path.npos) return std::nullopt;
  return L" /select, \"" + path + L'"';
}

void SelectInExplorer(const std::wstring& path) {
  const auto parameters = MakeSelectParameters(path);
  if (!parameters) return;
  const CScopedFsRedirectionOff nativeView;
  ShellExecuteW(nullptr, L"open", L"explorer.exe", parameters->c_str(), nullptr, SW_SHOW);
}

HWND FindFolderView(HWND explorer) {
  ViewSearch search;
  if (explorer) EnumChildWindows(explorer, VisitExplorerChild, reinterpret_cast<LPARAM>(&search));
  return search.view;
}

void SelectInRecycleBin(const std::wstring& path) {
  if (!OpenRecycleBin()) return;
  const HWND explorer = GetForegroundWindow();
  ShowWindow(explorer, SW_SHOW);
  const HWND view = FindFolderView(explorer);
  if (!view) return;

  SetActiveWindow(view);
  GiveFocus(view);
  Sleep(kFocusSettlesMs);
  for (const wchar_t unit : win::ToUpper(win::FileNameOf(path))) SendMessageW(view, WM_CHAR, unit, 0);
  GiveFocus(explorer);
}

}  // namespace tidex
