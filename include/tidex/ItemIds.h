// The ids of the rules file that code gives a meaning of their own (IItem::GetId).
#pragma once

// Component roots.
inline constexpr wchar_t kTrashComponentId[] = L"1";
inline constexpr wchar_t kTraceComponentId[] = L"2";
inline constexpr wchar_t kRegistryComponentId[] = L"3";
inline constexpr wchar_t kCookieComponentId[] = L"4";
inline constexpr wchar_t kSearchCookieComponentId[] = L"5";  // lives inside the cookie component
inline constexpr wchar_t kSoftComponentId[] = L"6";
inline constexpr wchar_t kPluginComponentId[] = L"7";

// Categories.
inline constexpr wchar_t kRegistryCategoryId[] = L"301";
inline constexpr wchar_t kSoftCategoryId[] = L"601";
inline constexpr wchar_t kPluginCategoryId[] = L"701";

// The plug-in groups; the last one holds the plug-ins that the user trusts.
inline constexpr const wchar_t* kPluginGroupIds[] = {L"701_1", L"701_2", L"701_3", L"701_4", L"701_5"};
inline constexpr wchar_t kTrustedPluginGroupId[] = L"701_5";

// Items.
inline constexpr wchar_t kRecycleBinItemId[] = L"sys_recycle_bin";
