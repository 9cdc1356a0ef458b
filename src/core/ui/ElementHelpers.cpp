#include "core/ui/ElementHelpers.h"

#include "core/env/FileVersion.h"

namespace tidex {
namespace {

constexpr LONG kPackedFontCell = 25;

}  // namespace

void ShowElement(const CElement& element, bool show) {
  if (element) element.Show(show);
}

void ShowChildElementById(bool show, ElementId id, const CElement& parent) {
  ShowElement(parent.Find(id), show);
}

void SetElementDisabled(const CElement& element, bool disabled) {
  if (element) element.SetDisabled(disabled);
}

void SetElementText(const CElement& element, const std::wstring& text) {
  if (element) element.SetText(text);
}

void SetElementNewEngineFlag(const CElement& element, bool sliding) {
  if (element && IsNewSiteEngine()) CheckSiteResult(element->SetAnimating(sliding));
}

void SetFontTextAttributes(const CElement& element, const std::wstring& fontFolder) {
  if (!element) return;
  element.SetAttribute(vistrel::kAttributeUsePackedFont, TRUE);
  element.SetAttribute(vistrel::kAttributePackedFontWidth, kPackedFontCell);
  element.SetAttribute(vistrel::kAttributePackedFontHeight, kPackedFontCell);
  element.SetTextAttribute(vistrel::kAttributePackedFontFolder, fontFolder);
}

void SetFontTextAttribute100004(const CElement& element) {
  if (element) element.SetAttribute(vistrel::kAttributePackedFontSpacing, -1);
}

}  // namespace tidex
