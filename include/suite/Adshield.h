// What we expect of Adshield.dll, which finds, removes and trusts browser plug-ins and keeps the history of the system
// repairs made for them. Its objects are not COM objects: Release ends the caller's use. Calls block.
#pragma once

#include <windows.h>

#include <cstdint>

// The bits of IPluginControl::GetProcessFlags: which programs hold a plug-in.
inline constexpr DWORD kPluginHeldByExplorer = 0x02;
inline constexpr DWORD kPluginHeldByInternetExplorer = 0x08;
inline constexpr DWORD kPluginHeldByChrome = 0x10;

// The attribute "CleanType".
enum class PluginCleanType : int {
  Keep = 1,
  Optional = 2,
  Needed = 3,
  Remove = 4,
};

// One plug-in. It stays valid until it is released, also across IPluginControl::Reset.
struct IPluginEntry {
  virtual void STDMETHODCALLTYPE Release() = 0;
  virtual void STDMETHODCALLTYPE Reserved1() {}
  // FALSE when the plug-in has no such attribute.
  virtual BOOL STDMETHODCALLTYPE Query(const wchar_t* name, wchar_t* text, int capacity) = 0;
  virtual void STDMETHODCALLTYPE Reserved3() {}
  virtual BOOL STDMETHODCALLTYPE Remove(const wchar_t* options) = 0;
  virtual BOOL STDMETHODCALLTYPE Trust() = 0;
  virtual BOOL STDMETHODCALLTYPE IsTrusted() = 0;
  virtual BOOL STDMETHODCALLTYPE Untrust() = 0;
  virtual void STDMETHODCALLTYPE Reserved8() {}
  virtual void STDMETHODCALLTYPE Reserved9() {}
  // The list "Registries" or "Files" as texts that each end in a zero. A null buffer asks for length and count only.
  virtual BOOL STDMETHODCALLTYPE GetList(const char* name, wchar_t* texts, int* length, int* count) = 0;

 protected:
  ~IPluginEntry() = default;
};

// Answers whether the enumeration is to go on. The record "AddEntryItem" carries a plug-in's number as its value.
using PluginRecordCallback = BOOL(__stdcall*)(void* context, const wchar_t* name, const wchar_t* value);

// One place that the control searches; it belongs to the control.
struct IPluginScanEntry {
  virtual void STDMETHODCALLTYPE Reserved0() {}
  virtual void STDMETHODCALLTYPE Reserved1() {}
  virtual void STDMETHODCALLTYPE Reserved2() {}
  virtual void STDMETHODCALLTYPE Reserved3() {}
  virtual void STDMETHODCALLTYPE Reserved4() {}
  // Makes Enumerate return soon; may come from another thread.
  virtual void STDMETHODCALLTYPE Stop() = 0;
  virtual void STDMETHODCALLTYPE Reserved6() {}
  virtual BOOL STDMETHODCALLTYPE GetPlugin(int number, IPluginEntry** entry) = 0;
  virtual void STDMETHODCALLTYPE Reserved8() {}
  virtual BOOL STDMETHODCALLTYPE Enumerate(PluginRecordCallback callback, void* context) = 0;

 protected:
  ~IPluginScanEntry() = default;
};

// A removal that has no quarantined file.
struct IPluginHistoryRecord {
  virtual void STDMETHODCALLTYPE Release() = 0;
  virtual void STDMETHODCALLTYPE Reserved1() {}
  // Names: "Id", "Title", "Description" and "sort" (the level text).
  virtual BOOL STDMETHODCALLTYPE GetValue(const wchar_t* name, wchar_t* text, int capacity) = 0;
  // Local time.
  virtual BOOL STDMETHODCALLTYPE GetTime(SYSTEMTIME* time) = 0;
  virtual BOOL STDMETHODCALLTYPE IsListed() = 0;

 protected:
  ~IPluginHistoryRecord() = default;
};

struct IAntiPluginHistory3 {
  virtual void STDMETHODCALLTYPE Release() = 0;
  virtual void STDMETHODCALLTYPE Reserved1() {}
  virtual int STDMETHODCALLTYPE GetRecordCount() = 0;
  // S_OK with a record that the caller releases.
  virtual HRESULT STDMETHODCALLTYPE GetRecord(int index, IPluginHistoryRecord** record) = 0;
  virtual void STDMETHODCALLTYPE Reserved4() {}
  virtual void STDMETHODCALLTYPE Reserved5() {}
  virtual BOOL STDMETHODCALLTYPE Delete(int64_t id) = 0;
  virtual BOOL STDMETHODCALLTYPE Restore(int64_t id, int option) = 0;

 protected:
  ~IAntiPluginHistory3() = default;
};

struct IAntiPluginHistory4 : IAntiPluginHistory3 {
  virtual void STDMETHODCALLTYPE Reserved8() {}
  virtual void STDMETHODCALLTYPE SetCaller(const wchar_t* caller) = 0;

 protected:
  ~IAntiPluginHistory4() = default;
};

// Belongs to the control.
struct ICallerInfo {
  virtual void STDMETHODCALLTYPE Reserved0() {}
  virtual void STDMETHODCALLTYPE Reserved1() {}
  virtual void STDMETHODCALLTYPE SetCaller(const wchar_t* caller) = 0;

 protected:
  ~ICallerInfo() = default;
};

struct IPluginControl {
  virtual void STDMETHODCALLTYPE Release() = 0;
  // The name is that of one of the three interfaces above; the object is null when the control does not offer it.
  virtual BOOL STDMETHODCALLTYPE GetInterface(const wchar_t* name, void** object) = 0;
  virtual BOOL STDMETHODCALLTYPE Init() = 0;
  virtual void STDMETHODCALLTYPE SetValue(int value) = 0;
  virtual int STDMETHODCALLTYPE GetEntryCount() = 0;
  virtual BOOL STDMETHODCALLTYPE GetEntry(int index, IPluginScanEntry** entry) = 0;
  virtual void STDMETHODCALLTYPE Reserved6() {}
  // Forgets earlier results.
  virtual void STDMETHODCALLTYPE Reset() = 0;
  virtual void STDMETHODCALLTYPE Reserved8() {}
  virtual void STDMETHODCALLTYPE Reserved9() {}
  virtual void STDMETHODCALLTYPE Reserved10() {}
  virtual void STDMETHODCALLTYPE Reserved11() {}
  virtual DWORD STDMETHODCALLTYPE GetProcessFlags(IPluginEntry* const* entries, int count) = 0;
  virtual BOOL STDMETHODCALLTYPE CloseProcesses(DWORD flags) = 0;
  virtual BOOL STDMETHODCALLTYPE RestartProcesses(DWORD flags) = 0;

 protected:
  ~IPluginControl() = default;
};

// The exports "Plugward_CreatePluginControl2" (for scans) and "Plugward_CreatePluginControl" (for the history).
using CreatePluginControlFn = IPluginControl*(__stdcall*)();
