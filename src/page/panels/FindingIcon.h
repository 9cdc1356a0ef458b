// Shows a finding's icon in a row of a dialog or of the clean result. UI thread.
#pragma once

#include <string>

#include "core/ui/Element.h"

namespace tidex {

// `path` names a picture file, or a program whose icon of that many pixels then covers the element. Without either
// the element shows the default program icon.
void ShowIconFile(const CElement& picture, const std::wstring& path, int pixels);
// As above, but a picture file too is asked of the icon cache.
void ShowCachedIcon(const CElement& picture, const std::wstring& path, int pixels);

}  // namespace tidex
