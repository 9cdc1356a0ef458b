// What we expect of Trawlkit\Vaultkeep.dll, the suite's quarantine: it keeps the files of removed things, each entry
// with its information, and puts them back or deletes them. Calls block. Factories of other modules, registered by
// their path and export, teach it further kinds of entries.
#pragma once

#include <windows.h>

#include <oaidl.h>
#include <unknwn.h>

#include <cstdint>

// What an entry of a cleaned plug-in answers as its state.
inline constexpr LONG kQuarantEntryRestorable = 3;

// A restore that completes only after a restart; it counts as done.
inline constexpr HRESULT kQuarantRestoreNeedsReboot = static_cast<HRESULT>(0x80070BC2);

// The entry properties of a question to ask before a restore: its message-box style (an integer) and its text.
inline constexpr char kQuarantPropertyQuestionStyle[] = "6661";
inline constexpr char kQuarantPropertyQuestionText[] = "6662";

// The value store's key for the bytes that the listed entries hold.
inline constexpr char kQuarantValueListedSize[] = "0001";

// The export of Vaultkeep.dll and of each module that registers a factory.
inline constexpr char kCreateQuarantObjectExport[] = "CreateQuarantObject";
inline constexpr char kCreateQuarantObjectFactoryExport[] = "CreateQuarantObjectFactory";
using CreateQuarantObjectFn = HRESULT(__stdcall*)(REFIID iid, void** object);
// Of a factory module: the object that handles entries of the quarantine's category.
using CreateQuarantObjectFactoryFn = HRESULT(__stdcall*)(REFIID iid, void** object);

// A file of an entry, queried from what IQuarantEntry::GetFile gives.
struct IQuarantFile : IUnknown {
  virtual void STDMETHODCALLTYPE Reserved3() {}
  virtual void STDMETHODCALLTYPE Reserved4() {}
  virtual void STDMETHODCALLTYPE Reserved5() {}
  virtual void STDMETHODCALLTYPE Reserved6() {}
  virtual void STDMETHODCALLTYPE Reserved7() {}
  virtual void STDMETHODCALLTYPE Reserved8() {}
  virtual void STDMETHODCALLTYPE Reserved9() {}
  virtual void STDMETHODCALLTYPE Reserved10() {}
  // The place the file came from, its size and a description. Each may be null.
  virtual HRESULT STDMETHODCALLTYPE GetInfo(BSTR* path, uint64_t* size, BSTR* text) = 0;
  // Where a restore puts the file instead.
  virtual HRESULT STDMETHODCALLTYPE SetTargetPath(BSTR path) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetText(BSTR* text) = 0;
};
__CRT_UUID_DECL(IQuarantFile, 0x48B3AC8D, 0x925F, 0x4EC4, 0x8D, 0x81, 0x4F, 0x0D, 0x96, 0x4D, 0xD7, 0x4D)

struct IQuarantEntryInfo : IUnknown {
  virtual void STDMETHODCALLTYPE Reserved3() {}
  virtual void STDMETHODCALLTYPE Reserved4() {}
  virtual void STDMETHODCALLTYPE Reserved5() {}
  virtual void STDMETHODCALLTYPE Reserved6() {}
  virtual void STDMETHODCALLTYPE Reserved7() {}
  virtual void STDMETHODCALLTYPE Reserved8() {}
  virtual void STDMETHODCALLTYPE Reserved9() {}
  virtual void STDMETHODCALLTYPE Reserved10() {}
  virtual void STDMETHODCALLTYPE Reserved11() {}
  virtual void STDMETHODCALLTYPE Reserved12() {}
  virtual void STDMETHODCALLTYPE Reserved13() {}
  virtual HRESULT STDMETHODCALLTYPE GetText14(BSTR* text) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetText15(BSTR* text) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetState(LONG* state) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetTitle(BSTR* text) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetDescription(BSTR* text) = 0;
  // The level text of a plug-in.
  virtual HRESULT STDMETHODCALLTYPE GetSortText(BSTR* text) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetText20(BSTR* text) = 0;
  // When it was quarantined: a FILETIME value of local time.
  virtual HRESULT STDMETHODCALLTYPE GetTime(int64_t* time) = 0;
  virtual HRESULT STDMETHODCALLTYPE IsListed(LONG* listed) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetPathText(BSTR* text) = 0;
  // S_OK with the value; a failure for a property the entry lacks.
  virtual HRESULT STDMETHODCALLTYPE GetProperty(const char* name, VARIANT* value) = 0;
};
__CRT_UUID_DECL(IQuarantEntryInfo, 0x5D2E6A10, 0x3C41, 0x4B7E, 0x9A, 0x05, 0x71, 0xE4, 0x2B, 0x8C, 0x63, 0xD9)

struct IQuarantEntry : IUnknown {
  virtual void STDMETHODCALLTYPE Reserved3() {}
  virtual void STDMETHODCALLTYPE Reserved4() {}
  virtual HRESULT STDMETHODCALLTYPE GetInfo(IQuarantEntryInfo** info) = 0;
  virtual LONG STDMETHODCALLTYPE GetFileCount() = 0;
  // The file object; its IQuarantFile describes it.
  virtual HRESULT STDMETHODCALLTYPE GetFile(LONG index, IUnknown** file) = 0;
};
__CRT_UUID_DECL(IQuarantEntry, 0x9E4B17C2, 0x6F08, 0x4D53, 0xB2, 0x6A, 0x0C, 0x38, 0xE1, 0x95, 0x4F, 0x27)

// The caller's part in a restore. The quarantine does not count references on it.
struct IQuarantCallBack : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Reserved3() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved4() = 0;
  // After each step of a restore with that step's outcome; a failure stops the restore.
  virtual HRESULT STDMETHODCALLTYPE OnStep(LONG step, HRESULT outcome) = 0;
};
__CRT_UUID_DECL(IQuarantCallBack, 0x2F71C0D4, 0x8B3E, 0x4A16, 0xA4, 0x9D, 0x56, 0x10, 0xCB, 0x7E, 0x32, 0x88)

struct IQuarantManager : IUnknown {
  // S_OK once the quarantine in `folder` is open for the product's category. `extra` may be null.
  virtual HRESULT STDMETHODCALLTYPE Init(BSTR folder, BSTR product, BSTR category, BSTR extra) = 0;
  virtual void STDMETHODCALLTYPE Reserved4() {}
  virtual void STDMETHODCALLTYPE Reserved5() {}
  virtual void STDMETHODCALLTYPE Reserved6() {}
  virtual LONG STDMETHODCALLTYPE GetEntryCount() = 0;
  virtual HRESULT STDMETHODCALLTYPE GetEntry(LONG index, IQuarantEntry** entry) = 0;
  // kQuarantRestoreNeedsReboot also counts as done.
  virtual HRESULT STDMETHODCALLTYPE Restore(IQuarantEntry* entry, IQuarantCallBack* callback) = 0;
  virtual HRESULT STDMETHODCALLTYPE Delete(IQuarantEntry* entry) = 0;
};
__CRT_UUID_DECL(IQuarantManager, 0x8A7FF317, 0x4093, 0x4CF2, 0xAF, 0x44, 0x31, 0x13, 0x3D, 0x3F, 0x15, 0xB1)

struct IQuarantValueStore : IUnknown {
  virtual void STDMETHODCALLTYPE Reserved3() {}
  virtual void STDMETHODCALLTYPE Reserved4() {}
  virtual void STDMETHODCALLTYPE Reserved5() {}
  // Stores `value` under `key` for the quarantine in `*folder`.
  virtual HRESULT STDMETHODCALLTYPE SetValue(const char* key, VARIANT value, BSTR* folder) = 0;
};
__CRT_UUID_DECL(IQuarantValueStore, 0x06DAC8F3, 0x9BB5, 0x4DC9, 0x93, 0x16, 0xCA, 0xFA, 0x68, 0x6D, 0x71, 0x96)

struct IQuarantFactoryRegistry : IUnknown {
  virtual void STDMETHODCALLTYPE Reserved3() {}
  virtual void STDMETHODCALLTYPE Reserved4() {}
  virtual void STDMETHODCALLTYPE Reserved5() {}
  // S_OK with a cookie when the module loads and has the export.
  virtual HRESULT STDMETHODCALLTYPE Register(BSTR modulePath, const char* exportName, DWORD* cookie) = 0;
  virtual HRESULT STDMETHODCALLTYPE Unregister(DWORD cookie) = 0;
};
__CRT_UUID_DECL(IQuarantFactoryRegistry, 0xC216013B, 0x1A3A, 0x4180, 0xB9, 0x38, 0x99, 0xDA, 0xD0, 0xBF, 0x31, 0x76)
