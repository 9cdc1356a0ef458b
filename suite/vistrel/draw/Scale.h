// The display's scale, fixed for the life of the process. Any thread.
#pragma once

namespace vistrel {

inline constexpr int kUnscaledPercent = 100;

// VISTREL_SCALE from the environment, or else the system's setting.
int ScalePercent();
int Scale(int pixels);

}  // namespace vistrel
