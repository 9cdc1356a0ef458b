// One picture file: decoded on first use, and kept in the sizes in which it is drawn. UI thread.
#pragma once

#include <suite/VistrelTypes.h>

#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "vistrel/draw/Pixels.h"

namespace vistrel {

enum class Fit { Stretch, Center, Left };

struct ImageSource {
  std::wstring path;
  int states = 1;
  RECT slice{};  // the borders that are not stretched, at 100%
  Fit fit = Fit::Stretch;
};

// One of `count` pictures that lie side by side.
struct Frame {
  int index = 0;
  int count = 1;
};

class CImage {
 public:
  CImage(ImageValue value, ImageSource source) : m_value(value), m_source(std::move(source)) {}

  ImageValue Value() const { return m_value; }
  const ImageSource& Source() const { return m_source; }

  // The size of one frame on this display; empty when the file cannot be read.
  SIZE NaturalSize(int frameCount) const;
  // Valid until the next call.
  const Bitmap& Render(Frame frame, SIZE size) const;

 private:
  const Bitmap& Decoded() const;

  ImageValue m_value;
  ImageSource m_source;
  mutable std::optional<Bitmap> m_decoded;
  mutable int m_density = 0;  // the scale, in percent, that the decoded file was made for
  mutable std::map<std::tuple<int, int, LONG, LONG>, Bitmap> m_rendered;
};

}  // namespace vistrel
