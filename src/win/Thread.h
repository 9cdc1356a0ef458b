// Starting threads.
#pragma once

#include <functional>

#include "win/Handles.h"

namespace win {

// Runs the work on a new thread, behind the exception guard; no handle when the thread cannot be made. Closing the
// handle detaches the thread, so the work must own whatever it uses.
UniqueHandle StartThread(std::function<void()> work);

}  // namespace win
