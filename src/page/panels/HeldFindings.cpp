#include "page/panels/HeldFindings.h"

#include <algorithm>

#include "core/text/SizeText.h"
#include "core/text/TextEditing.h"
#include "core/ui/Dpi.h"
#include "core/ui/ResourceTable.h"
#include "core/ui/TextFitting.h"
#include "data/items/ItemAmounts.h"
#include "data/items/ItemProperties.h"
#include "win/Format.h"
#include "win/Strings.h"

namespace tidex {
namespace {

constexpr LONGLONG kMostEntriesShown = 9999;
constexpr wchar_t kNameSeparator = L'、';
constexpr int kEtcTextWidth = 16;

// The checked children, or the finding itself when it has none.
ItemList GetCheckedEntries(IItem* finding) {
  ItemList entries = finding->HasChildren() ? GetItemChildren(finding) : ItemList{finding};
  std::erase_if(entries, [](const auto& entry) { return !entry->GetCheck(); });
  return entries;
}

ItemList GetHeldEntries(IItem* finding) {
  ItemList entries = GetCheckedEntries(finding);
  std::erase_if(entries, [](const auto& entry) { return !entry->IsProcessRunning(); });
  return entries;
}

IItem* GetRoot(IItem* item) {
  while (item && item->GetParent()) item = item->GetParent();
  return item;
}

std::wstring FormatCount(LONGLONG amount, const wchar_t* unitName) {
  return win::Format(L"%I64d%s", amount, LoadStringByName(unitName));
}

std::wstring FormatEntries(LONGLONG amount, IItem* item) {
  const bool trace = HasItemId(GetRoot(item), kTraceComponentId);
  if (!trace && !HasItemId(GetRoot(item), kCookieComponentId)) return FormatCount(amount, L"IDS_UNIT_TIAO");
  if (amount > kMostEntriesShown) return LoadStringByName(trace ? L"IDS_UNIT_MORE_TRACE" : L"IDS_UNIT_MORE_COOKIE");
  return FormatCount(amount, trace ? L"IDS_UNIT_TIAO_TRACE" : L"IDS_UNIT_TIAO_COOKIE");
}

}  // namespace

LONGLONG GetRemainingAmount(IItem* finding) {
  const ItemList entries = GetCheckedEntries(finding);
  if (finding->GetUnit() == ItemUnit::Pieces) {
    const bool pluginGroup = finding->GetType() == ItemType::Group && IsPluginItem(finding);
    return pluginGroup && finding->HasChildren() && !entries.empty() ? std::ssize(entries) : finding->GetCount();
  }
  LONGLONG amount = 0;
  for (const auto& entry : entries) amount += IsCountedUnit(finding->GetUnit()) ? entry->GetCount() : entry->GetSize();
  return amount;
}

std::wstring FormatResultAmount(LONGLONG amount, ItemUnit unit, IItem* item) {
  switch (unit) {
    case ItemUnit::Bytes:
    case ItemUnit::SoftwareBytes:
      return FormatSizeText(amount);
    case ItemUnit::Entries:
      return FormatEntries(amount, item);
    case ItemUnit::Items:
      return FormatCount(amount, L"IDS_UNIT_XIANG");
    case ItemUnit::Pieces:
      return FormatCount(amount, L"IDS_UNIT_GE");
    default:
      return {};
  }
}

bool IsHeldByProgram(IItem* finding) {
  return !GetHeldEntries(finding).empty();
}

std::vector<std::wstring> GetHoldingPrograms(const ItemList& findings) {
  std::vector<std::wstring> names;
  const auto add = [&names](const std::wstring& name) {
    if (!name.empty() && std::ranges::find(names, name) == names.end()) names.push_back(name);
  };
  for (const auto& finding : findings) {
    for (const auto& entry : GetHeldEntries(finding.Get())) {
      const auto programs = SplitText(win::ViewOrEmpty(entry->GetRunningProcText()), L"|");
      // A plug-in names texts of the theme. Junk names nothing, but is itself named after its program.
      for (const auto& program : programs) add(IsPluginItem(entry.Get()) ? LoadStringByName(program) : program);
      if (programs.empty()) add(finding->GetName());
    }
  }
  return names;
}

std::wstring FormatProgramNames(const std::vector<std::wstring>& names, HFONT font, int width) {
  std::wstring line;
  for (const std::wstring& name : names) {
    if (!line.empty()) line += kNameSeparator;
    line += name;
  }
  if (ShortenTextToWidthWithFont(font, line, width, kNameSeparator) == line) return line;
  return ShortenTextToWidthWithFont(font, line, width - ScaleForDpi(kEtcTextWidth), kNameSeparator) +
         LoadStringByName(L"IDS_ETC_TEXT");
}

}  // namespace tidex
