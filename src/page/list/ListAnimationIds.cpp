/*
 * Hands out animation ids from a fixed table of ranges, one per kind, and maps an id back to its
 * kind. The table is shared, changing state: TakeAnimationId advances it and GetLastAnimationId
 * only reads it.
 */
#include "page/list/ListAnimationIds.h"

#include <algorithm>

namespace tidex {
namespace {

struct IdRange {
  ListAnimation kind;
  int first;
  int count;
  int lastTaken = 0;  // counted from `first`
};

// The ranges must not overlap, or GetAnimationKind would answer with the first match. Each kind
// needs an entry, since RangeOf dereferences the search result unchecked.
IdRange g_ranges[] = {
    {ListAnimation::Expand, 600, 20},       {ListAnimation::Collapse, 700, 20},
    {ListAnimation::TileFadeIn, 1000, 100}, {ListAnimation::TileFadeOut, 3000, 100},
    {ListAnimation::LineGrow, 5000, 30},    {ListAnimation::LineShrink, 6000, 50},
    {ListAnimation::HeaderGrow, 7000, 20},  {ListAnimation::GroupShrink, 8000, 20},
};

IdRange& RangeOf(ListAnimation kind) {
  return *std::ranges::find(g_ranges, kind, &IdRange::kind);
}

}  // namespace

int TakeAnimationId(ListAnimation kind) {
  IdRange& range = RangeOf(kind);
  // Expand gives 601 first, goes up to 619, then wraps to 600, so an id comes back after 20 takes.
  range.lastTaken = (range.lastTaken + 1) % range.count;
  return GetLastAnimationId(kind);
}

int GetLastAnimationId(ListAnimation kind) {
  const IdRange& range = RangeOf(kind);
  return range.first + range.lastTaken;
}

std::optional<ListAnimation> GetAnimationKind(int id) {
  for (const IdRange& range : g_ranges) {
    if (id >= range.first && id < range.first + range.count) return range.kind;
  }
  return std::nullopt;
}

}  // namespace tidex
