#include "data/items/SweeperDetail.h"

namespace tidex {

CSweeperDetail::CSweeperDetail(DetailFields fields, ITrashEngineEntry* entry)
    : CDetailBase(std::move(fields)), m_entry(entry) {
  if (!entry) return;
  SetPath(entry->GetPath());
  m_checked = entry->GetCheck();
  m_safe = entry->IsSafe();
  m_excluded = entry->IsExcluded();
}

bool CSweeperDetail::IsChecked() const {
  return m_entry ? m_entry->GetCheck() != FALSE : m_checked;
}

void CSweeperDetail::SetChecked(bool checked) {
  m_checked = checked;
  ApplyCheckState();
}

void CSweeperDetail::ApplyCheckState() {
  if (m_entry) m_entry->SetCheck(m_checked);
}

void CSweeperDetail::SetExcluded(bool excluded) {
  m_excluded = excluded;
  if (m_entry) m_entry->SetExcluded(excluded);
}

}  // namespace tidex
