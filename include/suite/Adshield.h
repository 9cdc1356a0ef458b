// What we expect of Adshield.dll, which finds, removes and trusts browser plug-ins and keeps the history of the system
// repairs made for them. Its objects are not COM objects: their operations are thiscall, and Release ends the caller's
// use. Calls block.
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
  virtual void __thiscall Release() = 0;
  virtual void __thiscall Reserved1() {}
  // FALSE when the plug-in has no such attribute.
  virtual BOOL __thiscall Query(const wchar_t* name, wchar_t* text, int capacity) = 0;
  virtual void __thiscall Reserved3() {}
  virtual BOOL __thiscall Remove(const wchar_t* options) = 0;
  virtual BOOL __thiscall Trust() = 0;
  virtual BOOL __thiscall IsTrusted() = 0;
  virtual BOOL __thiscall Untrust() = 0;
  virtual void __thiscall Reserved8() {}
  virtual void __thiscall Reserved9() {}
  // The list "Registries" or "Files" as texts that each end in a zero. A null buffer asks for length and count only.
  virtual BOOL __thiscall GetList(const char* name, wchar_t* texts, int* length, int* count) = 0;

 protected:
  ~IPluginEntry() = default;
};

// Answers whether the enumeration is to go on. The record "AddEntryItem" carries a plug-in's number as its value.
using PluginRecordCallback = BOOL(__stdcall*)(void* context, const wchar_t* name, const wchar_t* value);

// One place that the control searches; it belongs to the control.
struct IPluginScanEntry {
  virtual void __thiscall Reserved0() {}
  virtual void __thiscall Reserved1() {}
  virtual void __thiscall Reserved2() {}
  virtual void __thiscall Reserved3() {}
  virtual void __thiscall Reserved4() {}
  // Makes Enumerate return soon; may come from another thread.
  virtual void __thiscall Stop() = 0;
  virtual void __thiscall Reserved6() {}
  virtual BOOL __thiscall GetPlugin(int number, IPluginEntry** entry) = 0;
  virtual void __thiscall Reserved8() {}
  virtual BOOL __thiscall Enumerate(PluginRecordCallback callback, void* context) = 0;

 protected:
  ~IPluginScanEntry() = default;
};

// A removal that has no quarantined file.
struct IPluginHistoryRecord {
  virtual void __thiscall Release() = 0;
  virtual void __thiscall Reserved1() {}
  // Names: "Id", "Title", "Description" and "sort" (the level text).
  virtual BOOL __thiscall GetValue(const wchar_t* name, wchar_t* text, int capacity) = 0;
  // Local time.
  virtual BOOL __thiscall GetTime(SYSTEMTIME* time) = 0;
  virtual BOOL __thiscall IsListed() = 0;

 protected:
  ~IPluginHistoryRecord() = default;
};

struct IAntiPluginHistory3 {
  virtual void __thiscall Release() = 0;
  virtual void __thiscall Reserved1() {}
  virtual int __thiscall GetRecordCount() = 0;
  // S_OK with a record that the caller releases.
  virtual HRESULT __thiscall GetRecord(int index, IPluginHistoryRecord** record) = 0;
  virtual void __thiscall Reserved4() {}
  virtual void __thiscall Reserved5() {}
  virtual BOOL __thiscall Delete(int64_t id) = 0;
  virtual BOOL __thiscall Restore(int64_t id, int option) = 0;

 protected:
  ~IAntiPluginHistory3() = default;
};

struct IAntiPluginHistory4 : IAntiPluginHistory3 {
  virtual void __thiscall Reserved8() {}
  virtual void __thiscall SetCaller(const wchar_t* caller) = 0;

 protected:
  ~IAntiPluginHistory4() = default;
};

// Belongs to the control.
struct ICallerInfo {
  virtual void __thiscall Reserved0() {}
  virtual void __thiscall Reserved1() {}
  virtual void __thiscall SetCaller(const wchar_t* caller) = 0;

 protected:
  ~ICallerInfo() = default;
};

struct IPluginControl {
  virtual void __thiscall Release() = 0;
  // The name is that of one of the three interfaces above; the object is null when the control does not offer it.
  virtual BOOL __thiscall GetInterface(const wchar_t* name, void** object) = 0;
  virtual BOOL __thiscall Init() = 0;
  virtual void __thiscall SetValue(int value) = 0;
  virtual int __thiscall GetEntryCount() = 0;
  virtual BOOL __thiscall GetEntry(int index, IPluginScanEntry** entry) = 0;
  virtual void __thiscall Reserved6() {}
  // Forgets earlier results.
  virtual void __thiscall Reset() = 0;
  virtual void __thiscall Reserved8() {}
  virtual void __thiscall Reserved9() {}
  virtual void __thiscall Reserved10() {}
  virtual void __thiscall Reserved11() {}
  virtual DWORD __thiscall GetProcessFlags(IPluginEntry* const* entries, int count) = 0;
  virtual BOOL __thiscall CloseProcesses(DWORD flags) = 0;
  virtual BOOL __thiscall RestartProcesses(DWORD flags) = 0;

 protected:
  ~IPluginControl() = default;
};

// The exports "Plugward_CreatePluginControl2" (for scans) and "Plugward_CreatePluginControl" (for the history).
using CreatePluginControlFn = IPluginControl*(__stdcall*)();
