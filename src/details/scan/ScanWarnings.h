// The two running-program warnings of the scan detail dialog: one over its header, for a clean of the whole finding,
// and one inside a row, for that entry alone. The dialog hears their buttons. UI thread only.
#pragma once

#include <tidex/Item.h>

#include "details/shared/SlidingPanel.h"

namespace tidex {

class CScanWarnings {
 public:
  explicit CScanWarnings(CDetailDlgBase& dialog);

  void Attach(const CElement& frame, IItem* item);

  // False when the theme has no such warning.
  bool SlideItemWarning();
  bool SlideEntryWarning(IItem* entry, const CElement& row);
  // Slides whichever is in out again.
  void Dismiss();

  bool IsWaitingForAnswer() const { return m_itemWarning.IsIn() || m_entryWarning.IsIn(); }
  // The entry that the entry warning is about; null unless it is in.
  IItem* WarnedEntry() const;

 private:
  void FillItemWarning() const;
  void FillEntryWarning(IItem* entry) const;
  std::wstring LoadText(const wchar_t* name, const wchar_t* fallback) const;

  CDetailDlgBase& m_dialog;
  CSlidingPanel m_itemWarning;
  CSlidingPanel m_entryWarning;
  CElement m_frame;
  IItem* m_item = nullptr;
};

}  // namespace tidex
