/*
 * Turns the engine's end reports into running totals and a level that says how pressing a clean
 * is. Add filters each group or item, sends junk with a count to CountTrash and the remainder to
 * CountOther, and keeps the highest level seen. The order of reports matters, since junk already
 * counted raises the level of junk that follows.
 */
#include "page/panels/ScanTally.h"

#include <algorithm>

#include "data/items/ItemAmounts.h"
#include "data/items/ItemBase.h"
#include "data/items/ItemProperties.h"

namespace tidex {
namespace {

LONGLONG SumSize(IItem* item) {
  if (!item->HasChildren()) return item->GetSize();
  LONGLONG size = 0;
  for (const auto& child : GetItemChildren(item)) size += child->GetSize();
  return size;
}

int GetPluginGroupLevel(IItem* group) {
  // By the group's index; 0 is "no plug-in group".
  constexpr int kLevels[] = {kLevelNothing, kLevelUrgent, kLevelUrgent, kLevelAdvised, kLevelNothing, kLevelNothing};
  return kLevels[GetPluginGroupIndex(group)];
}

// A program whose parent is a group is left out, so it is not counted a second time beside its
// group.
bool IsListedProgram(IItem* item) {
  IItem* const parent = item->GetParent();
  return item->GetType() == ItemType::Item && parent && parent->GetType() != ItemType::Group && IsSoftItem(item) &&
         item->IsInstalled();
}

}  // namespace

bool CScanTally::Add(IItem* item) {
  const bool group = item->GetType() == ItemType::Group;
  if (group && IsTrashItem(item)) {
    // Done before the filter below, so these three also cover groups that Add then turns away.
    m_scannedTrash = true;
    m_trashCount += item->GetCount();
    m_trashSize += item->GetSize();
  }
  if ((!group && !IsListedProgram(item)) || !IsItemCleanable(item, false)) return false;

  const int level = IsTrashItem(item) && item->GetCount() > 0 ? CountTrash(item) : CountOther(item);
  if (level <= m_summary.level) return false;
  m_summary.level = level;
  return true;
}

int CScanTally::CountTrash(IItem* finding) {
  // Taken before this finding is added: checked, installed groups of 150 MB and then 1 MB call for
  // advised and then urgent.
  const bool muchBefore = m_summary.trashSize > kMuchTrashBytes;
  m_summary.trashFound = true;
  m_summary.trashSize += SumSize(finding);
  ++m_summary.foundCount;
  if (!finding->GetCheck() || !finding->IsInstalled()) return kLevelNothing;
  return muchBefore ? kLevelUrgent : kLevelAdvised;
}

int CScanTally::CountOther(IItem* finding) {
  if (HasItemId(finding, kTrustedPluginGroupId)) return kLevelNothing;
  const bool program = IsSoftItem(finding);
  if (!program && finding->GetCount() <= 0 && finding->GetSize() <= 0) return kLevelNothing;
  ++m_summary.foundCount;
  if (IsPluginItem(finding)) return finding->GetCount() > 0 ? GetPluginGroupLevel(finding) : kLevelNothing;
  return !program && finding->GetCheck() && finding->IsInstalled() ? kLevelAdvised : kLevelNothing;
}

int CountScanSteps(int componentCount, bool trashSelected) {
  // Junk has several categories, the other components one each.
  constexpr int kExtraTrashSteps = 2;
  // Three components with junk give 5 steps; none at all still gives 1, the least that
  // SetProgressPos can clamp to.
  return std::max(componentCount, 1) + (trashSelected ? kExtraTrashSteps : 0);
}

int GetProgramLevel(IItem* program) {
  const SoftClass softClass = GetSoftClass(program);
  // Leans on the order of SoftClass: the place of a new value in the enum decides its level.
  if (softClass <= SoftClass::PluginInstall) return kLevelUrgent;
  return softClass <= SoftClass::Optional ? kLevelAdvised : kLevelNothing;
}

bool IsEmptyPluginGroup(IItem* item) {
  return HasItemId(item->GetParent(), kPluginCategoryId) && item->GetCount() == 0 &&
         !HasItemId(item, kTrustedPluginGroupId);
}

}  // namespace tidex
