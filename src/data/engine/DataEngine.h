// The engine behind IDataEngine: admits requests, runs them on the caller's thread or on its worker, and fronts the
// clean statistics. Any thread.
#pragma once

#include <tidex/DataEngine.h>

#include <memory>

#include "win/Com.h"

namespace tidex {

class CDataMgr;
class CEngineContext;
class COperationRunner;

class CDataEngine final : public win::CComObject<IDataEngine2> {
 public:
  CDataEngine();
  ~CDataEngine() override;

  // From the moment a request is accepted until its last end report.
  bool IsBusy() const;
  CDataMgr& GetDataMgr() const { return *m_dataMgr; }

  // Stores the size, and the present time, as those of the last clean.
  static void RecordClean(LONGLONG bytesFreed);

  // IDataEngine
  BOOL STDMETHODCALLTYPE Init(IDataCallback* callback) override;
  void STDMETHODCALLTYPE Uninit() override;
  BOOL STDMETHODCALLTYPE Scan(BOOL async, IDataCallback* callback) override;
  BOOL STDMETHODCALLTYPE Clean(IItem* const* items, int count, BOOL async, IDataCallback* callback) override;
  BOOL STDMETHODCALLTYPE TerminateAndClean(IItem* const* items, int count, BOOL async,
                                           IDataCallback* callback) override;
  BOOL STDMETHODCALLTYPE CleanSelection(IItem* const* items, int count, BOOL async, IDataCallback* callback) override;
  void STDMETHODCALLTYPE Stop() override;
  BOOL STDMETHODCALLTYPE IsStopped() override;
  int STDMETHODCALLTYPE GetComponentCount() override;
  IItem* STDMETHODCALLTYPE GetComponent(int index) override;
  int STDMETHODCALLTYPE GetCategoryCount() override;
  IItem* STDMETHODCALLTYPE GetCategory(int index) override;
  LONGLONG STDMETHODCALLTYPE GetLastCleanSize() override;
  LONGLONG STDMETHODCALLTYPE GetLastCleanTime() override;
  LONGLONG STDMETHODCALLTYPE GetAccumCleanSize() override;
  void STDMETHODCALLTYPE SaveLastScanStats(LONGLONG count, LONGLONG size) override;
  HRESULT STDMETHODCALLTYPE GetValue(EngineValue number, VARIANT* value) override;
  HRESULT STDMETHODCALLTYPE SetValue(EngineValue number, const VARIANT* value) override;
  HRESULT STDMETHODCALLTYPE Command(EngineCommand command, UINT_PTR a, UINT_PTR b, UINT_PTR c, UINT_PTR d) override;

  // IDataEngine2
  BOOL STDMETHODCALLTYPE ScanComponents(const wchar_t* const* categoryIds, int count, BOOL async,
                                        IDataCallback* callback) override;

 private:
  void* FindInterface(REFIID iid) override;

  const std::shared_ptr<CEngineContext> m_context;
  const std::shared_ptr<CDataMgr> m_dataMgr;
  const std::shared_ptr<COperationRunner> m_runner;
};

// Hides a program from the list, or brings it back, and remembers that. Other items are left as they are.
void SetSoftItemIgnored(bool ignore, IItem* item);

}  // namespace tidex
