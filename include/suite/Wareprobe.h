// What we expect of Wareprobe.dll, the engine that finds and uninstalls programs. Commands return at once; the run
// goes on and reports on the engine's own threads. Program objects may be read from any thread.
#pragma once

#include <windows.h>

#include <oaidl.h>
#include <unknwn.h>

#include <cstdint>

// The numbered properties of a program. The caller sets the VARIANT's type (named here) and its default value; the
// engine leaves the value alone when it has none. A text comes back as a new BSTR.
enum class SoftProperty : int {
  Url = 1,              // VT_BSTR
  Kind = 2,             // VT_BSTR: programs of one kind share a role
  KindName = 3,         // VT_BSTR: the kind as the user reads it
  Rank = 4,             // VT_BSTR: a number; the lowest of a kind is the one worth keeping
  HoldsRole = 5,        // VT_BOOL: its role has to be handed on when it is removed
  MayTakeRole = 6,      // VT_BOOL
  Bundled = 7,          // VT_BOOL: came with another program's installer
  Rogue = 8,            // VT_BOOL
  Version = 11,         // VT_BSTR
  DayLimits = 14,       // VT_BSTR: "low|high" days without use; a third part "1" checks a suggested program
  NeedsReboot = 15,     // VT_BOOL
  MayBeEssential = 16,  // VT_BOOL
  Unrequested = 17,     // VT_BOOL: together with Bundled, a co-installed program
  Description = 18,     // VT_BSTR
  BundleSource = 20,    // VT_BSTR: the program it came with
  ReportRemoval = 22,   // VT_BOOL: the software manager wants to know of its removal
  AutoStarts = 23,      // VT_BOOL, as are the six behaviour flags after it
  HardToUninstall = 24,
  ForcesUpgrades = 25,
  SlowsComputer = 26,
  SlowsNetwork = 27,
  ShowsAdverts = 28,
  PopsUpAtStart = 29,
  BundleTime = 30,     // VT_INT or VT_I8: seconds since 1970
  Listable = 31,       // VT_BOOL
  DefaultCheck = 32,   // VT_BOOL
  SizeLimit = 37,      // VT_I8: a program larger than this is never checked for the user
  HasAdvice = 38,      // VT_BOOL: the three properties after it are given
  AdviceKind = 39,     // VT_INT
  RiskText = 40,       // VT_BSTR: behaviour flags separated by "," or "|"
  AdviceText = 41,     // VT_BSTR
  RoleProtected = 42,  // VT_INT: not checked for the user while it holds a role
  RiskFlags = 43,      // VT_INT
};

inline constexpr int kSoftAdviceRemove = 2;          // SoftProperty::AdviceKind
inline constexpr wchar_t kSoftKindBrowser[] = L"1";  // SoftProperty::Kind
inline constexpr wchar_t kSoftKindPluginInstall[] = L"22";

enum class SoftRecordKind : int {
  Installed = 1,
  ReportOnly = 2,
};

// Reads ISoftProgram::GetRemovalState.
constexpr bool IsSoftRemovalFailure(int removalState) {
  return removalState >= 3 && removalState <= 19;
}

// One program. Its texts live as long as the object.
struct ISoftProgram : IUnknown {
  virtual const wchar_t* STDMETHODCALLTYPE GetId() = 0;
  virtual const wchar_t* STDMETHODCALLTYPE GetName() = 0;
  virtual int64_t STDMETHODCALLTYPE GetSize() = 0;
  // Seconds since 1970, 0 when unknown: the installation, which counts as the first use, and the latest use.
  virtual int64_t STDMETHODCALLTYPE GetFirstTime() = 0;
  virtual int64_t STDMETHODCALLTYPE GetSecondTime() = 0;
  virtual void STDMETHODCALLTYPE Reserved8() {}
  virtual const wchar_t* STDMETHODCALLTYPE GetIconPath() = 0;
  // A path or a command line that leads to the program's folder.
  virtual const wchar_t* STDMETHODCALLTYPE GetLocation() = 0;
  virtual void STDMETHODCALLTYPE Reserved11() {}
  virtual void STDMETHODCALLTYPE Reserved12() {}
  virtual void STDMETHODCALLTYPE Reserved13() {}
  virtual SoftRecordKind STDMETHODCALLTYPE GetRecordKind() = 0;
  virtual void STDMETHODCALLTYPE Reserved15() {}
  virtual int STDMETHODCALLTYPE GetRemovalState() = 0;
  // What a broken-off removal still holds; the client hands each back and then finishes.
  virtual int STDMETHODCALLTYPE GetSubEntryCount() = 0;
  virtual HRESULT STDMETHODCALLTYPE GetSubEntry(int index, DWORD* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE ReleaseSubEntry(int64_t value) = 0;
  virtual HRESULT STDMETHODCALLTYPE FinishSubEntries(int reserved1, int reserved2) = 0;
  virtual void STDMETHODCALLTYPE Reserved21() {}
  virtual void STDMETHODCALLTYPE Reserved22() {}
  virtual HRESULT STDMETHODCALLTYPE GetProperty(SoftProperty id, VARIANT* value) = 0;
};
__CRT_UUID_DECL(ISoftProgram, 0x5d0c6a3e, 0x81f4, 0x4b57, 0x9a, 0x2c, 0x6e, 0x13, 0xd7, 0x40, 0xb8, 0x95)

enum class SoftEngEvent : int {
  ScanBegin = 100,
  ScanStep = 101,
  RemovalBegin = 102,  // the text is the program's id
};

enum class SoftEngProgramEvent : int {
  Found = 100,
  RemovalEnd = 103,
};

enum class SoftEngOutcome : int {
  ScanEnded = 100,
  Failed = 101,  // also ends a removal run that broke off
};

// The client's side. A scan ends with OnDone; a removal run that did not break off ends with one OnProgress, after its
// last OnProgram.
struct ICleanSoftEngCallback : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE OnEvent(SoftEngEvent code, const wchar_t* text, int reserved1, int value,
                                            int reserved2) = 0;
  virtual HRESULT STDMETHODCALLTYPE OnProgram(SoftEngProgramEvent code, ISoftProgram* program) = 0;
  virtual HRESULT STDMETHODCALLTYPE OnDone(SoftEngOutcome code, int reserved1, int reserved2, int reserved3,
                                           int reserved4) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved6() { return S_OK; }
  virtual HRESULT STDMETHODCALLTYPE OnProgress(int done, int total, int reserved1, int reserved2) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved8() { return S_OK; }
};
__CRT_UUID_DECL(ICleanSoftEngCallback, 0x768af21a, 0x69ac, 0x4684, 0xad, 0xb2, 0xac, 0x7b, 0xb7, 0x52, 0x2c, 0x77)

enum SoftEngCommand : int {
  SOFTENG_CMD_SCAN = 1,
  SOFTENG_CMD_CLEAN = 2,  // the value is the address of `count` program ids (const wchar_t*), valid until the run ends
};

enum class SoftEngValue : int {
  SuggestNothing = 3,  // VT_BOOL: programs that would be suggested for removal only count as removable
};

enum class SoftEngText : int {
  HandOverRole = 1,  // the program's id, the role
  UsageReport = 2,   // the report, null
};

struct ICleanSoftEngine : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Init(ICleanSoftEngCallback* callback) = 0;
  // Waits for a run in progress; the callback is not called afterwards.
  virtual HRESULT STDMETHODCALLTYPE Shutdown() = 0;
  virtual HRESULT STDMETHODCALLTYPE Command(SoftEngCommand code, int64_t value, int count, int reserved,
                                            BOOL async) = 0;
  virtual void STDMETHODCALLTYPE Reserved6() {}
  // Ends a running scan soon.
  virtual HRESULT STDMETHODCALLTYPE Stop() = 0;
  virtual void STDMETHODCALLTYPE Reserved8() {}
  virtual void STDMETHODCALLTYPE Reserved9() {}
  virtual void STDMETHODCALLTYPE Reserved10() {}
  virtual void STDMETHODCALLTYPE Reserved11() {}
  virtual void STDMETHODCALLTYPE Reserved12() {}
  virtual void STDMETHODCALLTYPE Reserved13() {}
  virtual void STDMETHODCALLTYPE Reserved14() {}
  virtual void STDMETHODCALLTYPE Reserved15() {}
  virtual void STDMETHODCALLTYPE Reserved16() {}
  virtual HRESULT STDMETHODCALLTYPE GetValue(SoftEngValue id, VARIANT* value) = 0;
  virtual void STDMETHODCALLTYPE Reserved18() {}
  virtual HRESULT STDMETHODCALLTYPE SetText(SoftEngText code, const wchar_t* text, const wchar_t* secondText) = 0;
};
__CRT_UUID_DECL(ICleanSoftEngine, 0x70706fb8, 0xc744, 0x446a, 0x96, 0x4d, 0x03, 0x9d, 0x9a, 0xad, 0xdc, 0xe8)

// The export "CreateInterface".
using WareprobeCreateInterfaceFn = HRESULT(__stdcall*)(REFIID iid, void** object);
