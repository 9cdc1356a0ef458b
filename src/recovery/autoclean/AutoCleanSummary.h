// The two lines of the settings window that say what the automatic clean has done so far. UI thread.
#pragma once

#include <string>

#include "core/ui/Element.h"
#include "core/ui/VistrelUIBase.h"

namespace tidex {

class CAutoCleanSummary {
 public:
  // The page has the texts. The theme may leave either line out.
  CAutoCleanSummary(const CVistrelUIBase& page, const CElement& firstLine, const CElement& secondLine)
      : m_page(page), m_firstLine(firstLine), m_secondLine(secondLine) {}

  // What the window opens with, for the switch as it is stored.
  void UpdateSummary(bool enabled) const;
  // What the lines say as the user moves the switch.
  void OnSwitchedOn() const;
  void OnSwitchedOff() const;

 private:
  void ShowLastClean(const std::wstring& storedTime) const;
  void ShowFirstCleanHint() const;
  std::wstring DefaultText() const;

  const CVistrelUIBase& m_page;
  const CElement m_firstLine;
  const CElement m_secondLine;
};

}  // namespace tidex
