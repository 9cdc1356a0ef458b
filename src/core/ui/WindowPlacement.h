// Placing windows on the screen. UI thread.
#pragma once

#include <windows.h>

namespace tidex {

// Gives `window` the size of `rect` and centres it on `center` (null: its owner or parent), keeping it inside the
// monitor's work area or the parent. A hidden or minimised `center` counts as the work area.
bool CenterWindowOnOwner(HWND window, HWND center, const RECT& rect);

}  // namespace tidex
