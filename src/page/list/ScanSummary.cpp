#include "page/list/ScanSummary.h"

#include <algorithm>

#include "data/items/ItemAmounts.h"
#include "data/items/ItemBase.h"
#include "data/items/ItemProperties.h"
#include "data/items/TrashRows.h"

namespace tidex {
namespace {

struct Content {
  LONGLONG size = 0;
  LONGLONG count = 0;
};

enum class Children { All, Checked };

// Mends childless findings that could not be unchecked or summed: one without children is its own content.
Content SumContent(IItem* finding, Children which) {
  if (!finding->HasChildren()) return {finding->GetSize(), finding->GetCount()};
  Content sum;
  for (const auto& child : GetItemChildren(finding)) {
    if (which == Children::Checked && !child->GetCheck()) continue;
    sum.size += child->GetSize();
    sum.count += child->GetCount();
  }
  return sum;
}

// The children of the scanned categories. Trusted plug-ins are shown, but they are no finding.
ItemList GetFindings(CategorySpan categories) {
  ItemList findings;
  for (const auto& category : categories) {
    if (!IsItemScannable(category.Get())) continue;
    for (auto& child : GetItemChildren(category.Get())) {
      if (!HasItemId(child.Get(), kTrustedPluginGroupId)) findings.push_back(std::move(child));
    }
  }
  return findings;
}

Content SumSelectedTrash(IItem* finding) {
  if (!IsCloudItem(finding)) return SumContent(finding, Children::Checked);
  int files = 0;
  const LONGLONG size = SumCheckedDetailSize(finding, &files);
  return {size, files};
}

int CountSelectedEntries(IItem* finding) {
  return static_cast<int>(SumContent(finding, Children::Checked).count);
}

// Answers whether the finding added anything.
bool AddSelected(IItem* finding, SelectionSummary& summary) {
  const auto add = [](int& total, int count) {
    total += count;
    return count > 0;
  };
  if (IsTrashItem(finding)) {
    const Content trash = SumSelectedTrash(finding);
    summary.trashSize += trash.size;
    // Mends a checked childless junk finding that never set the flag: any count above 0 does.
    summary.hasTrash |= trash.count > 0;
    return trash.count > 0;
  }
  if (IsPluginItem(finding)) {
    const auto isChecked = [](const ComPtr<IItem>& plugin) { return plugin->GetCheck() != FALSE; };
    return add(summary.pluginCount, std::ranges::count_if(GetItemChildren(finding), isChecked));
  }
  if (IsTraceItem(finding)) return add(summary.traceCount, CountSelectedEntries(finding));
  if (IsRegistryItem(finding)) return add(summary.registryCount, CountSelectedEntries(finding));
  if (IsCookieItem(finding)) return add(summary.cookieCount, CountSelectedEntries(finding));
  return IsSoftItem(finding) && add(summary.softwareCount, 1);
}

}  // namespace

void SumScanFindings(CategorySpan categories, ScanSummary& summary) {
  summary.trashFound = false;
  summary.trashSize = 0;
  for (const auto& held : GetFindings(categories)) {
    IItem* finding = held.Get();
    if (!IsItemCleanable(finding, /*needAmount=*/true)) continue;
    ++summary.foundCount;
    if (!IsTrashItem(finding)) continue;
    const Content trash = SumContent(finding, Children::All);
    summary.trashSize += trash.size;
    summary.trashCount += trash.count;
    summary.trashFound |= trash.count > 0;
  }
}

void SumFoundFindings(CategorySpan categories, ScanSummary& summary) {
  summary.trashFound = false;
  summary.trashSize = 0;
  for (const auto& held : GetFindings(categories)) {
    IItem* finding = held.Get();
    if (!finding->IsInstalled()) continue;
    if (!IsTrashItem(finding)) {
      if (finding->GetCount() > 0 || finding->GetSize() > 0) ++summary.foundCount;
    } else if (finding->GetCount() > 0) {
      ++summary.foundCount;
      summary.trashFound = true;
      summary.trashSize +=
          IsCloudItem(finding) ? SumCheckedDetailSize(finding) : SumContent(finding, Children::All).size;
    }
  }
}

void SumSelection(CategorySpan categories, SelectionSummary& summary) {
  summary.hasTrash = false;
  for (const auto& held : GetFindings(categories)) {
    IItem* finding = held.Get();
    if (!finding->GetCheck() && !IsCloudItem(finding)) continue;
    if (IsItemCleanable(finding, /*needAmount=*/true) && AddSelected(finding, summary)) ++summary.selectedGroups;
  }
}

bool HasSelectedFinding(CategorySpan categories) {
  return std::ranges::any_of(categories, [](const ComPtr<IItem>& category) {
    return std::ranges::any_of(GetItemChildren(category.Get()), [](const ComPtr<IItem>& finding) {
      bool hasContent = false;
      return IsItemSelectedToClean(finding.Get(), &hasContent) && hasContent;
    });
  });
}

}  // namespace tidex
