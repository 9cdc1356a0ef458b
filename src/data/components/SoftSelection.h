// Whether a found program is checked for the user: a plain function on plain values. Any thread.
#pragma once

#include <suite/Wareprobe.h>

#include <optional>

#include "data/items/ItemProperties.h"

namespace tidex {

// What the engine says about checking a program.
struct SoftHints {
  static SoftHints Read(ISoftProgram& program);

  std::optional<int> adviceKind;  // when the engine gives advice of its own
  bool checkWhenAdvised = false;  // a suggested program with such advice is checked in any case
  bool checkWhenSuggested = false;
  bool protectedByRole = false;
  bool oversized = false;
};

struct SoftStanding {
  SoftClass softClass = SoftClass::None;
  bool kept = false;              // on the user's list of programs to keep
  std::optional<bool> userCheck;  // how the user last left its box
  bool promote = false;           // the scan has ended, so unwanted programs move to the front
};

struct SoftSelection {
  bool checked = false;
  bool defCheck = false;
  bool pinned = false;
  bool joinsIgnoreSet = false;

  bool operator==(const SoftSelection&) const = default;
};

SoftSelection DecideSoftSelection(const SoftStanding& standing, const SoftHints& hints);

}  // namespace tidex
