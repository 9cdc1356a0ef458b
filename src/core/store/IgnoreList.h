// The ids of the items that the user chose to ignore, and their records in the clean INI file. Any thread.
// A group stands for its children. Writers answer whether every write succeeded.
#pragma once

#include <windows.h>

#include <suite/Setbook.h>

#include <set>
#include <string>

#include "win/Com.h"
#include "win/Sync.h"

struct IItem;

namespace tidex {

class CIgnoreList {
 public:
  // What LoadIgnoreState and GetSoftIgnore answer when the user never decided; else they answer 1 or 0.
  static constexpr int kNoRecord = -1;

  // `lock` is the one under which the owner reloads the reader and writes the file.
  explicit CIgnoreList(win::CCriticalSection& lock) : m_lock(lock) {}

  // Empties the set; records are read through `reader` from now on.
  void Reset(IIniReader* reader);

  bool SetIgnored(IItem* item, bool ignore, const std::wstring& iniPath);
  // Forgets the decision, so that the item's default counts again.
  bool RemoveIgnored(IItem* item, const std::wstring& iniPath);
  // For this scan only: nothing is written.
  void AddIgnored(IItem* item);
  bool IsIgnored(IItem* item) const;
  // The stored record; an ignored item also joins the set.
  int LoadIgnoreState(IItem* item);

  // Whether the user keeps a program.
  bool SetSoftIgnore(IItem* item, const std::wstring& iniPath, bool keep);
  int GetSoftIgnore(IItem* item) const;

 private:
  int ReadRecord(IItem* item, const wchar_t* key) const;

  win::CCriticalSection& m_lock;
  std::set<std::wstring> m_ignoredIds;
  ComPtr<IIniReader> m_reader;
};

}  // namespace tidex
