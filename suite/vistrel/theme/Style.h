// How an element looks: its text and its background. Lengths are already scaled.
#pragma once

#include <suite/VistrelTypes.h>

#include <optional>

#include "vistrel/draw/Canvas.h"
#include "vistrel/draw/Font.h"
#include "vistrel/draw/Image.h"

namespace vistrel {

// In the order of an image's state strip.
enum class Mood { Normal, Hover, Pressed, Disabled };

struct Look {
  Mood mood = Mood::Normal;
  SHORT check = kUnchecked;
};

struct StateColors {
  Color For(Look look) const;

  Color normal = kTransparent;
  std::optional<Color> hover;
  std::optional<Color> pressed;
  std::optional<Color> disabled;
  std::optional<Color> selected;
};

struct Style {
  Box BoxFor(Look look) const;

  DWORD value = 0;

  FontChoice font;
  StateColors color{.normal = kBlack};
  std::optional<DWORD> alignment;  // format bits
  std::optional<bool> wrap;
  bool alignTop = false;
  bool handCursor = false;
  RECT padding{};

  StateColors fill;
  std::optional<Color> fillRight;
  StateColors border;
  DWORD edges = kAnchorAll;
  int radius = 0;
  const CImage* image = nullptr;
};

// The part of a state strip that shows the look.
Frame FrameFor(const CImage& image, Look look);

}  // namespace vistrel
