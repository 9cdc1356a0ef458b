// Typed readers of an item's numbered properties. A null item answers false, 0 or empty unless stated. Any thread.
#pragma once

#include <tidex/Item.h>
#include <tidex/ItemIds.h>

#include <string>
#include <string_view>

struct ISoftProgram;

namespace tidex {

// From most to least worth removing.
enum class SoftClass : int {
  Rogue = 0,
  CoInstalled = 1,
  PluginInstall = 2,
  Suggested = 3,
  Optional = 4,
  Keep = 5,
  Essential = 6,
  None = 7,
};

inline constexpr int kTrustedPluginGroupIndex = 5;

// Exact comparison; false for a null item.
bool HasItemId(IItem* item, std::wstring_view id);

bool IsTrashItem(IItem* item);
bool IsTraceItem(IItem* item);
bool IsRegistryItem(IItem* item);
bool IsCookieItem(IItem* item);
bool IsSoftItem(IItem* item);
bool IsPluginItem(IItem* item);
// Junk whose files the user picks one by one.
bool IsCloudItem(IItem* item);

// Whether the item takes part in scans.
bool IsItemScannable(IItem* item);
void SetItemScannable(IItem* item, bool scannable);

// None for an item that is no program; Rogue (0) for null.
SoftClass GetSoftClass(IItem* item);
// The class of a group or item; for a category the lowest among its installed children. Keep when there is no answer.
SoftClass GetMinSoftClass(IItem* item);
std::wstring GetItemTextProperty(IItem* item);  // the program's kind
bool GetSoftFlag5(IItem* item);                 // it holds a role
bool GetSoftFlag22(IItem* item);                // its removal is reported
bool GetSoftDefaultCheck(IItem* item);
LONGLONG GetItemInt64Property(IItem* item);  // its size limit
int GetSoftRiskFlags(IItem* item);           // 1 for null

// Of the software engine's program object.
bool HasSoftAdviceText(ISoftProgram* program);
int GetSoftAdviceKind(ISoftProgram* program);  // 1 for null
std::wstring GetSoftRiskText(ISoftProgram* program);
std::wstring GetSoftAdviceText(ISoftProgram* program);
int GetSoftFlag42(ISoftProgram* program);  // its role protects it

bool IsPluginVotable(IItem* item);
float GetPluginScore(IItem* item);
std::wstring GetPluginCompany(IItem* item);
std::wstring GetPluginQueryId(IItem* item);
int GetPluginCleanRatio(IItem* item);
int GetPluginLegacyId(IItem* item);
bool IsPluginCleanType4(IItem* item);
// 1 to 5 for the plug-in groups, else 0.
int GetPluginGroupIndex(IItem* item);
// The most pressing plug-in group that has children, at most 4; 5 for null.
int GetMinPluginGroupIndex(IItem* item);

}  // namespace tidex
