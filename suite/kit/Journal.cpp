#include "kit/Journal.h"

#include <algorithm>

#include "kit/SuitePaths.h"
#include "win/Files.h"
#include "win/Handles.h"
#include "win/Strings.h"

namespace kit::Journal {
namespace {

std::wstring JournalPath() {
  return SuitePath(L"Journal.log");
}

}  // namespace

void Write(std::wstring_view topic, std::wstring_view text) {
  std::string line = win::ToUtf8(topic) + '\t' + win::ToUtf8(text);
  std::ranges::replace_if(
      line, [](char byte) { return byte == '\r' || byte == '\n'; }, ' ');
  line += '\n';
  // One write to a file opened for appending is never interleaved with another.
  const win::UniqueHandle file(CreateFileW(JournalPath().c_str(), FILE_APPEND_DATA,
                                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                           FILE_ATTRIBUTE_NORMAL, nullptr));
  DWORD written = 0;
  if (file) WriteFile(file.get(), line.data(), line.size(), &written, nullptr);
}

std::vector<std::wstring> Read(std::wstring_view topic) {
  const std::wstring journal = win::FromUtf8(win::ReadWholeFile(JournalPath()).value_or(""));
  const std::wstring prefix = std::wstring(topic) + L'\t';
  std::vector<std::wstring> texts;
  for (size_t start = 0, end; (end = journal.find(L'\n', start)) != journal.npos; start = end + 1) {
    const std::wstring_view line(&journal[start], end - start);
    if (line.starts_with(prefix)) texts.emplace_back(line.substr(prefix.size()));
  }
  return texts;
}

void Clear() {
  DeleteFileW(JournalPath().c_str());
}

}  // namespace kit::Journal
