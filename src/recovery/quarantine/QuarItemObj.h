// One cleaned plug-in that can be put back or deleted for good: an entry of the quarantine, or a record of the plug-in
// history. The restore loader makes, restores and deletes items on its worker; the page reads their texts and sizes on
// the UI thread only after the loader has reported them.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

namespace tidex {

// What GetState answers for an entry that can be restored.
inline constexpr int kQuarItemRestorable = 3;

class IQuarItemObj {
 public:
  virtual ~IQuarItemObj() = default;

  virtual std::wstring GetTitle() const = 0;
  virtual std::wstring GetDescription() const = 0;
  virtual std::wstring GetText3() const = 0;
  virtual std::wstring GetText4() const = 0;
  virtual int GetState() const = 0;
  virtual std::wstring GetTypeName() const = 0;
  // The plug-in's level text, such as "可以修复".
  virtual std::wstring GetSortText() const = 0;
  virtual std::wstring GetText8() const = 0;
  // A FILETIME value of local time.
  virtual int64_t GetTime() const = 0;
  virtual BOOL IsListed() const = 0;
  virtual std::wstring GetPathText() const = 0;
  virtual std::wstring GetTimeText() const = 0;
  // The bytes of the item's files.
  virtual uint64_t GetSize() const = 0;
  // 1 for an item of today, 2 for one of yesterday.
  virtual int GetAgeDays() const { return m_ageDays; }
  virtual BOOL AreAllFiles() const = 0;
  virtual std::wstring GetPath() const = 0;
  // Puts every file back into `folder` instead of where it came from.
  virtual BOOL SetRestoreFolder(const std::wstring& folder) = 0;
  virtual BOOL Delete(uint64_t* size) = 0;
  // `rebootNeeded` is set when the restore completes only after a restart.
  virtual BOOL Restore(uint64_t* size, BOOL* rebootNeeded) = 0;
  virtual BOOL GetFileInfo(int index, std::wstring* path, std::wstring* text) const = 0;
  // A question to ask before the restore: its message-box style and its text.
  virtual BOOL GetAttributes(int* /*value*/, std::wstring* /*text*/) const { return FALSE; }
  virtual BOOL IsPathAbsolute() const { return TRUE; }
  virtual int64_t GetId() const { return 0; }

 protected:
  explicit IQuarItemObj(int ageDays) : m_ageDays(ageDays) {}

 private:
  const int m_ageDays;
};

}  // namespace tidex
