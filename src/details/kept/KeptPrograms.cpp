#include "details/kept/KeptPrograms.h"

#include "page/list/ScanListGroup.h"

namespace tidex {

CGroupKeptPrograms::CGroupKeptPrograms(CScanListGroup& group) : m_group(group.Weak()) {}

ItemList CGroupKeptPrograms::Programs() const {
  ItemList programs;
  if (!m_group) return programs;
  for (IListItem* row : m_group->GetHiddenRows()) {
    if (row->GetItem()) programs.emplace_back(row->GetItem());
  }
  return programs;
}

void CGroupKeptPrograms::Restore(IItem* program) {
  if (IListItem* row = FindRow(program)) m_group->RestoreIgnoredRow(row);
}

void CGroupKeptPrograms::Remove(IItem* program) {
  if (IListItem* row = FindRow(program)) m_group->RemoveHiddenRow(row);
}

IListItem* CGroupKeptPrograms::FindRow(IItem* program) const {
  if (!m_group) return nullptr;
  for (IListItem* row : m_group->GetHiddenRows()) {
    if (row->GetItem() == program) return row;
  }
  return nullptr;
}

}  // namespace tidex
