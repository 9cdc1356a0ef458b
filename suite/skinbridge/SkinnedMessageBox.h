// A message box drawn by the UI engine. UI thread.
#pragma once

#include <windows.h>

#include <string>

namespace skinbridge {

std::wstring SkinDirectory();

// As MessageBoxW, which it falls back to without the engine, its page, or buttons for the flags.
int ShowSkinnedMessageBox(HWND owner, const std::wstring& text, const std::wstring& caption, UINT flags);

}  // namespace skinbridge
