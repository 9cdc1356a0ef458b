// Hands the user's doubts about a program's rating to the suite's feedback tool, with the scan's cache. UI thread.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "details/software/ProgramFacts.h"

namespace tidex {

// The text that the tool's form starts with: the prompt and, for a known program, a line for each of its facts.
std::wstring BuildFeedbackMessage(const std::optional<ProgramFacts>& facts, bool checked, int64_t now,
                                  const TextLookup& text);

// Quotes a value so that a program reads it back whole, whatever quotes and backslashes it holds.
std::wstring QuoteArgument(std::wstring_view value);

// Packs the cache and starts the tool. False when the machine has no id or the tool is not installed.
bool StartFeedbackTool(HWND parent, const std::wstring& message);

}  // namespace tidex
