// Where things lie on the hosted page. UI thread.
#pragma once

#include <windows.h>

#include "core/ui/Element.h"
#include "page/panels/MainDlgCallback.h"

namespace tidex {

// The room of the panels: below the banner, and above the page's link bar while that is shown.
RECT GetAreaBelowBanner(IMainDlgCallback& page);

// The middle of the element on the screen.
POINT GetScreenCenter(const CElement& element);

// The pointer's place in the coordinates of the element's window.
POINT GetCursorInWindowOf(const CElement& element);

}  // namespace tidex
