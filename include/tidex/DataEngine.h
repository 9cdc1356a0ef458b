// The scan and clean engine that CreateInterface hands out, and the callback it reports to.
// Any thread may call an engine. Reports are made on the thread that runs the operation: the
// caller's for a synchronous request, the engine's worker for an asynchronous one.
#pragma once

#include <tidex/Item.h>

// What a begin or end report is about. The whole-operation kinds carry no item.
enum class DATA_CALLBACK_TYPE : int {
  Scan = 100,
  ScanItem = 101,
  Clean = 200,      // value 1 is 1 for CleanSelection, else 0
  CleanItem = 201,  // at the end, value 1 is the item's result: S_OK, kItemHeld, kItemNotChecked...
  TerminateAndClean = 300,
  TerminateAndCleanItem = 301,  // likewise
};

enum class DataNotice : DWORD {
  SoftIconPackageReplaced = 1,
};

// For IDataEngine::GetValue and SetValue, which use the VARIANT's data and ignore its type.
enum class EngineValue : int {
  LastCDiskCleanSize = 1,   // 64-bit bytes; setting it also adds to the accumulated size
  AccumCDiskCleanSize = 2,  // 64-bit bytes; read only
  PageScan = 3,             // VT_BOOL, read as 16 bits; write only: kept, and without effect
  SetScanTimes = 1000,      // 64-bit milliseconds that the last scan took; write only
  GetScanTimes = 1001,      // the same; read only
};

// For IDataEngine::Command, with the arguments a to d.
enum class EngineCommand : int {
  IgnoreItem = 1,             // a: IItem*, c: ignore flag
  IgnoreSoftItem = 2,         // a: IItem*, c: ignore flag
  SetMode = 3,                // a: text; L"examine" turns check-up mode on for good
  SetRecentCleanMinutes = 4,  // a: how long check-up mode leaves a cleaned item unscanned
  RecordClean = 5,            // a, b: low and high half of the bytes freed
  CheckSoftIconVersion = 6,   // a: version text of the installed icon package
};

// The engine ignores what these answer.
struct IDataCallback : IUnknown {
  virtual int STDMETHODCALLTYPE OnBegin(DATA_CALLBACK_TYPE kind, IItem* item, LONGLONG value1, LONGLONG value2) = 0;
  virtual int STDMETHODCALLTYPE OnEnd(DATA_CALLBACK_TYPE kind, IItem* item, LONGLONG value1, LONGLONG value2) = 0;
  virtual int STDMETHODCALLTYPE OnNotify(DataNotice code, LONGLONG value1, LONGLONG value2) = 0;
};
__CRT_UUID_DECL(IDataCallback, 0x7FEFBF55, 0x6869, 0x4F4C, 0xB9, 0x17, 0x35, 0xF7, 0x38, 0x39, 0x85, 0x17)

struct IDataEngine : IUnknown {
  // Loads the rules. FALSE when they cannot be made ready; it may be tried again.
  virtual BOOL STDMETHODCALLTYPE Init(IDataCallback* callback) = 0;
  // Gives a running operation 3 seconds to end and drops the tree. The engine is not used again.
  virtual void STDMETHODCALLTYPE Uninit() = 0;

  // A request answers FALSE and changes nothing before Init and while an earlier one is unfinished;
  // a request is finished when its last end report is made. The callback (null for none) replaces
  // the engine's. A null array repeats the previous request's list.
  virtual BOOL STDMETHODCALLTYPE Scan(BOOL async, IDataCallback* callback) = 0;
  virtual BOOL STDMETHODCALLTYPE Clean(IItem* const* items, int count, BOOL async, IDataCallback* callback) = 0;
  // Ends the programs that hold the items, then cleans them.
  virtual BOOL STDMETHODCALLTYPE TerminateAndClean(IItem* const* items, int count, BOOL async,
                                                   IDataCallback* callback) = 0;
  // Hands the items to their component as one set, as programs are removed.
  virtual BOOL STDMETHODCALLTYPE CleanSelection(IItem* const* items, int count, BOOL async,
                                                IDataCallback* callback) = 0;
  // Ends the running operation before its next item.
  virtual void STDMETHODCALLTYPE Stop() = 0;
  virtual BOOL STDMETHODCALLTYPE IsStopped() = 0;

  // Items are lent without a reference; null out of range.
  virtual int STDMETHODCALLTYPE GetComponentCount() = 0;
  virtual IItem* STDMETHODCALLTYPE GetComponent(int index) = 0;
  virtual int STDMETHODCALLTYPE GetCategoryCount() = 0;
  virtual IItem* STDMETHODCALLTYPE GetCategory(int index) = 0;

  virtual LONGLONG STDMETHODCALLTYPE GetLastCleanSize() = 0;
  // Seconds since 1970, as stored with the size of the last clean.
  virtual LONGLONG STDMETHODCALLTYPE GetLastCleanTime() = 0;
  virtual LONGLONG STDMETHODCALLTYPE GetAccumCleanSize() = 0;
  virtual void STDMETHODCALLTYPE SaveLastScanStats(LONGLONG count, LONGLONG size) = 0;

  // Unknown numbers are ignored.
  virtual HRESULT STDMETHODCALLTYPE GetValue(EngineValue number, VARIANT* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetValue(EngineValue number, const VARIANT* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE Command(EngineCommand command, UINT_PTR a, UINT_PTR b, UINT_PTR c, UINT_PTR d) = 0;
};
__CRT_UUID_DECL(IDataEngine, 0xE99668A1, 0xA97C, 0x436B, 0x94, 0x07, 0x58, 0xFF, 0xFB, 0xB1, 0x54, 0x7C)

struct IDataEngine2 : IDataEngine {
  // Scans the categories with these ids. An asynchronous request scans all categories.
  virtual BOOL STDMETHODCALLTYPE ScanComponents(const wchar_t* const* categoryIds, int count, BOOL async,
                                                IDataCallback* callback) = 0;
};
__CRT_UUID_DECL(IDataEngine2, 0x8CC22C75, 0x5FCE, 0x40F7, 0xA3, 0x60, 0x02, 0x74, 0xE3, 0x1B, 0x98, 0xA2)
