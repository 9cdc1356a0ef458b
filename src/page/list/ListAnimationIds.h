// The ids of the scan list's animations. Each kind cycles through a range of its own, so an id tells the kind.
// UI thread.
#pragma once

#include <optional>

namespace tidex {

enum class ListAnimation {
  Expand,    // also a drawer that opens
  Collapse,  // also a drawer that closes
  TileFadeIn,
  TileFadeOut,
  LineGrow,
  LineShrink,
  HeaderGrow,
  GroupShrink,
};

int TakeAnimationId(ListAnimation kind);
int GetLastAnimationId(ListAnimation kind);
std::optional<ListAnimation> GetAnimationKind(int id);

}  // namespace tidex
