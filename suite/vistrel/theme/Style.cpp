#include "vistrel/theme/Style.h"

#include <algorithm>

namespace vistrel {

Color StateColors::For(Look look) const {
  if (look.mood == Mood::Disabled) return disabled.value_or(normal);
  if (look.check != kUnchecked && selected) return *selected;
  if (look.mood == Mood::Pressed && pressed) return *pressed;
  return look.mood == Mood::Normal ? normal : hover.value_or(normal);
}

Box Style::BoxFor(Look look) const {
  const Color left = fill.For(look);
  return {.fill = left,
          .fillRight = left == fill.normal ? fillRight.value_or(left) : left,
          .border = border.For(look),
          .edges = edges,
          .radius = radius};
}

Frame FrameFor(const CImage& image, Look look) {
  constexpr int kMoods = 4;
  const int count = image.Source().states;
  if (count < kMoods) return {std::min<int>(look.check != kUnchecked, count - 1), count};
  return {std::min<int>(look.check, count / kMoods - 1) * kMoods + static_cast<int>(look.mood), count};
}

}  // namespace vistrel
