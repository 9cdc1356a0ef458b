#include "sample/Junk.h"

#include "kit/JunkManifest.h"
#include "sample/Writing.h"
#include "win/Files.h"
#include "win/Format.h"

namespace sample {
namespace {

namespace junk = kit::junk;

// The member pointer picks the flag to look at, so one loop serves both sections. A section
// without marked files still gets its header.
std::wstring ListFiles(const wchar_t* section, const JunkItem& item, bool JunkFile::*marked) {
  std::wstring text = win::Format(L"[%s]\r\n", section);
  for (const JunkFile& file : item.files) {
    if (file.*marked) text += file.name + L"=1\r\n";
  }
  return text;
}

// In UTF-16 with a byte order mark, so that the names survive any code page.
void WriteManifest(const JunkItem& item) {
  std::wstring text = win::Format(L"\uFEFF[%s]\r\n", junk::kBehaviour);
  const auto add = [&](const wchar_t* key, const std::wstring& value) {
    text += win::Format(L"%s=%s\r\n", key, value);
  };
  add(junk::kHeld, std::to_wstring(item.held));
  add(junk::kFailing, std::to_wstring(item.failing));
  add(junk::kTextEntries, std::to_wstring(item.textEntries));
  add(junk::kDetailAnswer, item.detailAnswer);
  add(junk::kScanDelayMs, std::to_wstring(item.scanDelayMs));
  add(junk::kCleanDelayMs, std::to_wstring(item.cleanDelayMs));
  add(junk::kScanGate, item.scanGate);
  add(junk::kCleanGate, item.cleanGate);
  text += ListFiles(junk::kUnsafeFiles, item, &JunkFile::unsafe);
  text += ListFiles(junk::kExcludedFiles, item, &JunkFile::excluded);
  // The text comes from this item alone; marks from an earlier AddJunk with the same id are not
  // merged in.
  Require(win::WriteWholeFile(junk::ManifestOf(item.id),
                              {reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t)}));
}

}  // namespace

std::wstring JunkFolder(const std::wstring& id) {
  return junk::FolderOf(id);
}

void AddJunk(const JunkItem& item) {
  const std::wstring root = JunkFolder(item.id);
  Require(win::CreateFolders(root));
  std::wstring folder = root;
  for (const JunkFile& file : item.files) {
    const std::wstring path = win::JoinPath(root, file.name);
    // Creates a folder only when it differs from that of the file before: a\1, a\2, b\1 takes two
    // calls. Files directly in the root take none.
    if (folder != win::ParentPath(path)) Require(win::CreateFolders(folder = win::ParentPath(path)));
    CreateFileOfSize(path, file.size);
  }
  WriteManifest(item);
}

std::vector<JunkFile> NumberedFiles(const std::wstring& nameFormat, int count, int64_t size) {
  std::vector<JunkFile> files;
  for (int number = 1; number <= count; ++number) files.push_back({win::Format(nameFormat, number), size});
  return files;
}

std::vector<JunkFile> ManyFiles(int count, int64_t size) {
  constexpr int kPerFolder = 100;
  std::vector<JunkFile> files;
  // The numbers run on across the folders: index 250 becomes 2\250.tmp.
  for (int index = 0; index < count; ++index)
    files.push_back({win::Format(L"%d\\%d.tmp", index / kPerFolder, index), size});
  return files;
}

}  // namespace sample
