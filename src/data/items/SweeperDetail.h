// The detail row of a junk file. Rows come and go, so the user's choice is kept by the trash engine's entry when the
// row has one. A row is used by one thread at a time.
#pragma once

#include <suite/Junkwipe.h>

#include <string>

#include "data/items/DetailBase.h"

namespace tidex {

class CSweeperDetail final : public CDetailBase {
 public:
  // Takes path, check state, safe flag and excluded flag from the entry, when there is one, and keeps the entry.
  explicit CSweeperDetail(DetailFields fields = {}, ITrashEngineEntry* entry = nullptr);

  // Null for a null row and for the rows of other components.
  static CSweeperDetail* From(IDetail* row) { return dynamic_cast<CSweeperDetail*>(row); }

  // The folder that the file is listed under.
  std::wstring GetPath() const { return m_path; }
  void SetPath(const wchar_t* path) { m_path = path ? path : L""; }

  bool IsChecked() const;
  // Stores the choice and applies it.
  void SetChecked(bool checked);
  // Hands the stored check state to the engine's entry.
  void ApplyCheckState();

  bool IsSafe() const { return m_safe; }

  // An excluded file is on the user's trusted list and is never cleaned.
  bool IsExcluded() const { return m_excluded; }
  // Tells the engine's entry too.
  void SetExcluded(bool excluded);

  // Whether a clean would remove the file.
  bool IsSelected() const { return !m_excluded && IsChecked(); }

 private:
  ComPtr<ITrashEngineEntry> m_entry;
  std::wstring m_path;
  bool m_checked = true;
  bool m_safe = true;
  bool m_excluded = false;
};

}  // namespace tidex
