// Keeps the stand-in engines inside the sample folder: nothing here follows a link or junction. Any thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kit {

// Whether the path is an existing folder below the sample folder, reached without a link, a junction or "..".
bool IsPlainSampleFolder(const std::wstring& path);

struct SampleFile {
  std::wstring path;
  int64_t size = 0;
};
// The files in and below a plain sample folder, links left out; none for any other folder.
std::vector<SampleFile> ListSampleFiles(const std::wstring& folder);

// Removes the sample folder, or a plain folder below it, with all it holds. Of a link only the link goes.
// True when the folder is not there afterwards.
bool RemoveSampleFolder(const std::wstring& folder);

}  // namespace kit
