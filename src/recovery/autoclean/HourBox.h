// A text box that only ever holds an hour of the day. UI thread.
#pragma once

#include "core/ui/AtlAdviser.h"

namespace tidex {

class CHourBox final : private CSiteEventSink {
 public:
  // Throws when the element is no text box.
  explicit CHourBox(const CElement& box);

  int Hour() const;
  void SetHour(int hour);
  void Enable(bool enabled) const;

  // For the buttons beside the box. They stop at the ends of the day.
  void OnHourUp() { StepTo(Hour() + 1); }
  void OnHourDown() { StepTo(Hour() - 1); }

 private:
  HRESULT OnSiteNotify(WPARAM wParam, LPARAM lParam, const CElement& sender) override;
  void OnHourEdited();
  void StepTo(int hour);
  void SendToControl(UINT message, WPARAM wParam, LPARAM lParam) const;

  const CElement m_box;
  const ComPtr<Isite_textbox> m_textBox;
  bool m_writing = false;  // some text boxes report our own text as an edit
  CAtlAdviser m_adviser;
};

}  // namespace tidex
