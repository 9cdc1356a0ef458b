// The theme's named colours and the ways to write a colour. UI thread.
#pragma once

#include <optional>
#include <string>

#include "vistrel/draw/Pixels.h"

namespace vistrel {

void DefineColor(const std::wstring& name, Color color);
// "#rrggbb", "#rrggbbaa", "rgb(r,g,b)", "none" or "$name".
std::optional<Color> ParseColor(std::wstring_view text);

}  // namespace vistrel
