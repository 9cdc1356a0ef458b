// Operations on elements that a theme may leave out: each does nothing for an empty element. UI thread.
#pragma once

#include <string>

#include "core/ui/Element.h"

namespace tidex {

void ShowElement(const CElement& element, bool show);
// Searches at any depth.
void ShowChildElementById(bool show, ElementId id, const CElement& parent);
void SetElementDisabled(const CElement& element, bool disabled);
void SetElementText(const CElement& element, const std::wstring& text);

inline CElement FindChildElement(ElementId id, const CElement& parent) {
  return parent.FindDirect(id);
}
inline CElement FindChildElementEx(ElementId id, const CElement& parent, bool nested) {
  return nested ? parent.Find(id) : parent.FindDirect(id);
}

// Tells an engine that is recent enough to understand it that the element is sliding, and so takes no mouse input.
void SetElementNewEngineFlag(const CElement& element, bool sliding);

// Draws the element's text with the packed font of the folder.
void SetFontTextAttributes(const CElement& element, const std::wstring& fontFolder);
// Sets the packed font's characters one pixel closer.
void SetFontTextAttribute100004(const CElement& element);

}  // namespace tidex
