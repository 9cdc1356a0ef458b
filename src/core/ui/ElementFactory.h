// Making new elements through the process-wide engine. UI thread. Each answers an empty element on failure.
#pragma once

#include <string>

#include "core/ui/Element.h"

namespace tidex {

// A copy of the template as its page file defines it, ids included. It starts under the template's parent, so
// appending it elsewhere moves it, and it is as hidden as the template.
CElement CloneElement(const CElement& source, REFCLSID elementClass = vistrel::kClassFrame);

inline CElement CreateSiteFrameControl(const CElement& source) {
  return CloneElement(source, vistrel::kClassFrame);
}

// An element without a parent, from a definition or the name of a style.
CElement CreateElement(REFCLSID elementClass, const std::wstring& definition);

}  // namespace tidex
