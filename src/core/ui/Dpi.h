// Lengths at the display's scale. UI thread.
#pragma once

namespace tidex {

// The length as the UI engine scales it; unchanged while the engine is not loaded.
int ScaleForDpi(int pixels);

}  // namespace tidex
