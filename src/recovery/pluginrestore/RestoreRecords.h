// The texts that the plug-in restore sends and shows, as plain functions. Any thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tidex {

// The module name of the plug-in restore's user-experience records.
inline constexpr wchar_t kPluginUEModuleName[] = L"adshield";

// Base64 with the alphabet of RFC 4648, the last group completed with "=". A CR LF follows every complete line of 76
// characters, the last one too; the rest follows without a line break.
std::string EncodeBase64Lines(std::string_view bytes);

// How the feedback window was closed.
enum class FeedbackSubmit { Submitted = 1, Declined = 2, Cancelled = 3 };

// The record of the feedback window. An empty free text gives an empty description; any other is sent in the
// thread's ANSI code page, so characters that it lacks are lost.
std::wstring FormatFeedbackRecord(const std::wstring& version, const std::wstring& pluginName, int reasonBits,
                                  const std::wstring& freeText, FeedbackSubmit submit);

// The level of a plug-in's level text: 1 "建议保留", 2 "可以修复", 4 "建议修复", else 0.
int GetLevelValue(std::wstring_view levelText);
inline constexpr wchar_t kRepairableLevel[] = L"可以修复";

// The record of one restored plug-in. `single` when it was restored from its own row; `allCheck` is the state of the
// select-all box (0, 1 or 2).
std::wstring FormatRestoreRecord(const std::wstring& version, const std::wstring& pluginName, int level, bool single,
                                 int allCheck);

// The message after a restore run in which some plug-ins failed: a heading with their number, then their titles in
// the order given, three to a line.
std::wstring FormatRestoreFailures(const std::vector<std::wstring>& titles);

}  // namespace tidex
