#include "data/components/SoftSelection.h"

#include "core/text/TextEditing.h"
#include "data/components/SoftClassification.h"
#include "data/items/SoftProperties.h"
#include "win/Strings.h"

namespace tidex {
namespace {

SoftSelection DecideWithoutUser(SoftClass softClass, const SoftHints& hints) {
  if (hints.adviceKind == kSoftAdviceRemove) return {.checked = true, .pinned = true};
  if (IsUnwantedSoftClass(softClass)) return {.checked = true};
  if (softClass != SoftClass::Suggested) return {.joinsIgnoreSet = true};
  if (hints.adviceKind && hints.checkWhenAdvised) return {.checked = true, .defCheck = true};
  return {.checked = hints.checkWhenSuggested};
}

}  // namespace

SoftHints SoftHints::Read(ISoftProgram& program) {
  const std::vector<std::wstring> dayLimits = SplitText(ReadSoftText(&program, SoftProperty::DayLimits), L"|");
  const uint64_t sizeLimit = ReadSoftInt64(&program, SoftProperty::SizeLimit);
  return {.adviceKind = HasSoftAdviceText(&program) ? std::optional(GetSoftAdviceKind(&program)) : std::nullopt,
          .checkWhenAdvised = dayLimits.size() > 2 && win::Trim(dayLimits[2]) == L"1",
          .checkWhenSuggested = ReadSoftBool(&program, SoftProperty::DefaultCheck),
          .protectedByRole = ReadSoftBool(&program, SoftProperty::HoldsRole) && GetSoftFlag42(&program) != 0,
          .oversized = sizeLimit != 0 && static_cast<uint64_t>(program.GetSize()) > sizeLimit};
}

SoftSelection DecideSoftSelection(const SoftStanding& standing, const SoftHints& hints) {
  SoftSelection selection;
  if (!standing.kept) {
    selection = standing.userCheck
                    ? SoftSelection{.checked = *standing.userCheck, .joinsIgnoreSet = !*standing.userCheck}
                    : DecideWithoutUser(standing.softClass, hints);
  }
  if (standing.promote && IsUnwantedSoftClass(standing.softClass)) {
    selection.pinned = !standing.kept;
    selection.defCheck = true;
  }
  if (hints.protectedByRole || hints.oversized) selection.defCheck = false;
  // Only the size limit overrides the user's own tick.
  if (hints.oversized || (hints.protectedByRole && !standing.userCheck)) selection.checked = false;
  return selection;
}

}  // namespace tidex
