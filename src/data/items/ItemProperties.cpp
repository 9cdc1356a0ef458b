#include "data/items/ItemProperties.h"

#include <algorithm>
#include <iterator>

#include "data/items/ItemBase.h"
#include "data/items/SoftProperties.h"
#include "win/Strings.h"

namespace tidex {
namespace {

constexpr int kLeastPressingPluginGroup = 4;

VARIANT ReadProperty(IItem* item, ItemProperty id, VARTYPE type, LONGLONG preset = 0) {
  VARIANT value{};
  value.vt = type;
  value.llVal = preset;
  if (item) item->GetProperty(id, &value);
  return value;
}

bool ReadBool(IItem* item, ItemProperty id) {
  return ReadProperty(item, id, VT_BOOL).boolVal != 0;
}

int ReadInt(IItem* item, ItemProperty id, int preset = 0) {
  return ReadProperty(item, id, VT_INT, preset).intVal;
}

std::wstring ReadText(IItem* item, ItemProperty id) {
  const VARIANT value = ReadProperty(item, id, VT_BSTR);
  return value.vt == VT_BSTR ? win::TakeBstr(value.bstrVal) : std::wstring();
}

}  // namespace

bool HasItemId(IItem* item, std::wstring_view id) {
  return item && win::ViewOrEmpty(item->GetId()) == id;
}

bool IsTrashItem(IItem* item) {
  return ReadBool(item, ItemProperty::IsTrash);
}
bool IsTraceItem(IItem* item) {
  return ReadBool(item, ItemProperty::IsTrace);
}
bool IsRegistryItem(IItem* item) {
  return ReadBool(item, ItemProperty::IsRegistry);
}
bool IsCookieItem(IItem* item) {
  return ReadBool(item, ItemProperty::IsCookie);
}
bool IsSoftItem(IItem* item) {
  return ReadBool(item, ItemProperty::IsSoft);
}
bool IsPluginItem(IItem* item) {
  return ReadBool(item, ItemProperty::IsPlugin);
}
bool IsCloudItem(IItem* item) {
  return ReadBool(item, ItemProperty::IsCloud);
}
bool IsItemScannable(IItem* item) {
  return ReadBool(item, ItemProperty::Scannable);
}

void SetItemScannable(IItem* item, bool scannable) {
  const _variant_t value(scannable);
  if (item) item->SetProperty(ItemProperty::Scannable, &value);
}

SoftClass GetSoftClass(IItem* item) {
  if (!item) return SoftClass::Rogue;
  return static_cast<SoftClass>(ReadInt(item, ItemProperty::SoftClass, static_cast<int>(SoftClass::None)));
}

SoftClass GetMinSoftClass(IItem* item) {
  const ItemType type = item ? item->GetType() : ItemType::None;
  if (type == ItemType::Group || type == ItemType::Item) return GetSoftClass(item);
  if (type != ItemType::Category || !item->HasChildren()) return SoftClass::Keep;

  SoftClass lowest = SoftClass::None;
  for (const auto& child : GetItemChildren(item)) {
    if (child->IsInstalled()) lowest = std::min(lowest, GetSoftClass(child.Get()));
  }
  return lowest;
}

std::wstring GetItemTextProperty(IItem* item) {
  return ReadText(item, ItemProperty::SoftKind);
}
bool GetSoftFlag5(IItem* item) {
  return ReadBool(item, ItemProperty::SoftHoldsRole);
}
bool GetSoftFlag22(IItem* item) {
  return ReadBool(item, ItemProperty::SoftRecordsRemoval);
}
bool GetSoftDefaultCheck(IItem* item) {
  return ReadBool(item, ItemProperty::SoftDefaultCheck);
}
LONGLONG GetItemInt64Property(IItem* item) {
  return ReadProperty(item, ItemProperty::SoftSizeLimit, VT_I8).llVal;
}
int GetSoftRiskFlags(IItem* item) {
  return item ? ReadInt(item, ItemProperty::SoftRiskFlags) : 1;
}

bool HasSoftAdviceText(ISoftProgram* program) {
  return ReadSoftBool(program, SoftProperty::HasAdvice);
}
int GetSoftAdviceKind(ISoftProgram* program) {
  return program ? ReadSoftInt(program, SoftProperty::AdviceKind) : 1;
}
std::wstring GetSoftRiskText(ISoftProgram* program) {
  return ReadSoftText(program, SoftProperty::RiskText);
}
std::wstring GetSoftAdviceText(ISoftProgram* program) {
  return ReadSoftText(program, SoftProperty::AdviceText);
}
int GetSoftFlag42(ISoftProgram* program) {
  return ReadSoftInt(program, SoftProperty::RoleProtected);
}

bool IsPluginVotable(IItem* item) {
  return ReadBool(item, ItemProperty::PluginVotable);
}
float GetPluginScore(IItem* item) {
  return ReadProperty(item, ItemProperty::PluginScore, VT_R4).fltVal;
}
std::wstring GetPluginCompany(IItem* item) {
  return ReadText(item, ItemProperty::PluginCompany);
}
std::wstring GetPluginQueryId(IItem* item) {
  return ReadText(item, ItemProperty::PluginQueryId);
}
int GetPluginCleanRatio(IItem* item) {
  return ReadInt(item, ItemProperty::PluginCleanRatio);
}
int GetPluginLegacyId(IItem* item) {
  return ReadInt(item, ItemProperty::PluginLegacyId);
}
bool IsPluginCleanType4(IItem* item) {
  return ReadBool(item, ItemProperty::PluginIsCleanType4);
}

int GetPluginGroupIndex(IItem* item) {
  for (int index = 0; index < std::ssize(kPluginGroupIds); ++index) {
    if (HasItemId(item, kPluginGroupIds[index])) return index + 1;
  }
  return 0;
}

int GetMinPluginGroupIndex(IItem* item) {
  if (!item) return kTrustedPluginGroupIndex;
  if (item->GetType() == ItemType::Item) return GetPluginGroupIndex(item);

  int lowest = kLeastPressingPluginGroup;
  if (item->GetType() == ItemType::Group && item->HasChildren()) lowest = std::min(lowest, GetPluginGroupIndex(item));
  if (item->GetType() == ItemType::Category) {
    for (const auto& child : GetItemChildren(item)) lowest = std::min(lowest, GetMinPluginGroupIndex(child.Get()));
  }
  return lowest;
}

}  // namespace tidex
