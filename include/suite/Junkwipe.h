// What we expect of Sweeper\Junkwipe.dll, the engine that finds and deletes junk files. Scan and Clean block their
// caller; Stop, the queries and the entries may be used from another thread meanwhile.
#pragma once

#include <windows.h>

#include <unknwn.h>

// One found file.
struct ITrashEngineEntry : IUnknown {
  // The full path. Both texts live as long as the entry.
  virtual const wchar_t* STDMETHODCALLTYPE GetText() = 0;
  // The folder that the entry is listed under.
  virtual const wchar_t* STDMETHODCALLTYPE GetPath() = 0;
  virtual LONGLONG STDMETHODCALLTYPE GetSize() = 0;
  // A clean removes the entries that are checked and not excluded.
  virtual void STDMETHODCALLTYPE SetCheck(BOOL checked) = 0;
  virtual BOOL STDMETHODCALLTYPE GetCheck() = 0;
  // Whether it can be cleaned without asking.
  virtual BOOL STDMETHODCALLTYPE IsSafe() = 0;
  virtual void STDMETHODCALLTYPE Reserved9() {}
  virtual BOOL STDMETHODCALLTYPE IsExcluded() = 0;
  virtual void STDMETHODCALLTYPE SetExcluded(BOOL excluded) = 0;
};
__CRT_UUID_DECL(ITrashEngineEntry, 0x3B1E7C52, 0x64AD, 0x4E09, 0x8F, 0x71, 0xC2, 0x5A, 0x90, 0x1D, 0xE6, 0x34)

// Both come as decimal text.
enum class TrashValue : int {
  EntryCount = 2,
  TotalSize = 3,
};

// Names for ITrashEngineItem::Query. The first three answer a decimal number.
inline constexpr wchar_t kTrashQueryHeld[] = L"ProcRuning";
inline constexpr wchar_t kTrashQueryInstalled[] = L"IsInstalled";
inline constexpr wchar_t kTrashQueryHasEntries[] = L"HasRub2";  // whether GetEntry works
inline constexpr wchar_t kTrashQueryDetail[] = L"GetDetail";    // in: an entry's index; out: "text|size"

// For ITrashEngineItem::Command: ends the programs that hold the item.
inline constexpr wchar_t kTrashCommandTerminate[] = L"TermProc";

inline constexpr int kAllTrashEntries = -1;

// One cleanable thing, such as a program's cache.
struct ITrashEngineItem {
  virtual HRESULT STDMETHODCALLTYPE GetValue(TrashValue code, wchar_t* text, int* length) = 0;
  virtual HRESULT STDMETHODCALLTYPE Scan() = 0;
  // Fails when an entry that should have gone is still there. The values then describe what is left.
  virtual HRESULT STDMETHODCALLTYPE Clean(int entry) = 0;
  virtual HRESULT STDMETHODCALLTYPE Stop() = 0;
  virtual void STDMETHODCALLTYPE Reserved4() {}
  virtual void STDMETHODCALLTYPE Reserved5() {}
  virtual void STDMETHODCALLTYPE Reserved6() {}
  // Lets go of what the last scan found.
  virtual HRESULT STDMETHODCALLTYPE Release() = 0;
  virtual HRESULT STDMETHODCALLTYPE Query(const wchar_t* name, wchar_t* text, int capacity) = 0;
  virtual HRESULT STDMETHODCALLTYPE Command(const wchar_t* name, int reserved1, int reserved2) = 0;
  // The entry comes with a reference.
  virtual HRESULT STDMETHODCALLTYPE GetEntry(int index, ITrashEngineEntry** entry) = 0;
};

struct ITrashEngineGroup {
  virtual void STDMETHODCALLTYPE Reserved0() {}
  virtual void STDMETHODCALLTYPE Reserved1() {}
  virtual void STDMETHODCALLTYPE Reserved2() {}
  virtual void STDMETHODCALLTYPE Reserved3() {}
  virtual void STDMETHODCALLTYPE Reserved4() {}
  virtual HRESULT STDMETHODCALLTYPE GetItem(int itemNumber, ITrashEngineItem** item) = 0;
};

inline constexpr int kNoTrashItem = -1;

// The engine, its groups and its items live until the process ends.
struct ITrashEngine {
  virtual void STDMETHODCALLTYPE Reserved0() {}
  virtual void STDMETHODCALLTYPE Reserved1() {}
  virtual void STDMETHODCALLTYPE Reserved2() {}
  virtual void STDMETHODCALLTYPE Reserved3() {}
  // A known id (in the thread's ANSI code page) gives a group number above 0 and an item number but kNoTrashItem.
  virtual HRESULT STDMETHODCALLTYPE FindItem(const char* id, int* groupNumber, int* itemNumber) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetGroup(int groupNumber, ITrashEngineGroup** group) = 0;
};

// The exports. The second is optional.
using CreateTrashCleanInterfaceFn = ITrashEngine*(WINAPI*)();
using SetSweeperNewNameFn = void(WINAPI*)(const wchar_t* name);
