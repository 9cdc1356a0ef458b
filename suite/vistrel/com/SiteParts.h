// The small objects that a site hands out or takes: its connection point, its layout and styles. UI thread.
#pragma once

#include <ocidl.h>

#include "vistrel/elements/Element.h"

namespace vistrel {

ComPtr<IConnectionPoint> CreateConnectionPoint(CElement& element);

ComPtr<Isite_layout> CreateLayoutObject(const Definition& definition);
// The definition that a layout object's text stands for; null for any other text.
const Definition* DefinitionOfText(std::wstring_view text);

ComPtr<Isite_style> CreateStyleObject(const Style& style);
// Null for anything but a style object.
const Style* StyleOf(IUnknown* object);

}  // namespace vistrel
