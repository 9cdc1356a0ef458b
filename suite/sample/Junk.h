// Lays out junk for the stand-in Junkwipe.dll. An item is a folder "Junk\<id>" of the sample folder, and a file
// "Junk\<id>.ini" that says how the engine behaves for it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sample {

struct JunkFile {
  std::wstring name;  // may lie in sub-folders
  int64_t size = 0;
  bool unsafe = false;    // found unchecked
  bool excluded = false;  // on the user's trusted list
};

struct JunkItem {
  std::wstring id;
  std::vector<JunkFile> files = {};
  bool held = false;               // by a running program, until it is told to end
  bool failing = false;            // a clean deletes all files but the last, and fails
  bool textEntries = false;        // entries come as "text|size", not as objects
  std::wstring detailAnswer = {};  // given in place of every "text|size"
  int scanDelayMs = 0;
  int cleanDelayMs = 0;
  std::wstring scanGate = {};  // names of a kit::CGate to wait at
  std::wstring cleanGate = {};
};

// Adds the item to the sample, or more files and other behaviour to it. Throws when it cannot.
void AddJunk(const JunkItem& item);

// `count` files of one size, named by a format such as L"Cache\\f_%04d".
std::vector<JunkFile> NumberedFiles(const std::wstring& nameFormat, int count, int64_t size);

// Thousands of files of one size, spread over sub-folders: Wine reads a whole folder for each file created in it.
std::vector<JunkFile> ManyFiles(int count, int64_t size);

std::wstring JunkFolder(const std::wstring& id);

// The junk of rules.xml.
void LayOutJunk();

}  // namespace sample
