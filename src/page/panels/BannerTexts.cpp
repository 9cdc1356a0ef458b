#include "page/panels/BannerTexts.h"

#include <algorithm>

#include "core/text/SizeText.h"
#include "core/ui/ResourceTable.h"
#include "win/Format.h"

namespace tidex {
namespace {

constexpr wchar_t kListSeparator[] = L"，";

template <class Value>
std::wstring FormatText(const wchar_t* name, const Value& value) {
  return win::Format(LoadStringByName(name), value);
}

std::wstring FormatSize(const wchar_t* name, LONGLONG bytes) {
  return FormatText(name, FormatSizeTextPB(std::max<LONGLONG>(bytes, 0)));
}

}  // namespace

std::wstring FormatComponentSelection(int componentCount) {
  return componentCount < 1 ? LoadStringByName(L"IDS_TOP_NOT_SELECT_COMP")
                            : FormatText(L"IDS_TOP_SELECT_COMP", componentCount);
}

std::wstring FormatScanTitle(const ScanSummary& scan, LONGLONG selectedTrashSize) {
  if (scan.foundCount > 0 && scan.trashFound) {
    return FormatSize(L"IDS_TOP_SCAN_TOTAL_TRASH", scan.trashSize) +
           FormatSize(L"IDS_TOP_SELECT_TRASH", selectedTrashSize);
  }
  if (scan.foundCount > 0 || !scan.finished) return FormatText(L"IDS_TOP_SCAN_ITEM_COUNT", scan.foundCount);
  return LoadStringByName(scan.cancelled ? L"IDS_SCAN_CANCELED" : L"IDS_TOP_SCAN_NO_DATA_TITLE");
}

std::wstring FormatCleanSelection(const SelectionSummary& selection) {
  if (selection.selectedGroups == 0) return LoadStringByName(L"IDS_TOP_CLEAN_NOT_SELECT_ITEM");

  std::wstring list = selection.hasTrash ? FormatSize(L"IDS_TOP_TRASH_DESC", selection.trashSize) : L"";
  const std::pair<const wchar_t*, int> counts[] = {
      {L"IDS_TOP_TRACE_DESC", selection.traceCount},   {L"IDS_TOP_COOKIE_DESC", selection.cookieCount},
      {L"IDS_TOP_REG_DESC", selection.registryCount},  {L"IDS_TOP_PLUGIN_DESC", selection.pluginCount},
      {L"IDS_TOP_SOFT_DESC", selection.softwareCount},
  };
  for (const auto& [name, count] : counts) {
    if (count == 0) continue;
    if (!list.empty()) list += kListSeparator;
    list += FormatText(name, count);
  }
  return LoadStringByName(L"IDS_TOP_CLEAN_SELECT_ITEM_COUNT") + list;
}

}  // namespace tidex
