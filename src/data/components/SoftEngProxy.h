// Stands between the software component and the engine Wareprobe.dll: loads a private copy of it, keeps and classes
// what it finds, writes the software records, and turns its callbacks into notices. The callbacks and notices run on
// the engine's threads; the rest may be called from any thread.
#pragma once

#include <suite/Wareprobe.h>

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "data/components/SoftClassification.h"
#include "data/components/SoftRecords.h"
#include "win/Com.h"
#include "win/Handles.h"
#include "win/Sync.h"

namespace tidex {

// With their first and second values.
enum SoftEngNotice : UINT {
  WM_SOFTENG_SCAN_BEGIN = 7024,
  WM_SOFTENG_SCAN_STEP = 7025,
  WM_SOFTENG_SCAN_DONE = 7026,
  WM_SOFTENG_SCAN_FAILED = 7027,   // also a removal run that broke off
  WM_SOFTENG_PROGRESS = 7028,      // ends a removal run
  WM_SOFTENG_ITEM_FOUND = 7029,    // ISoftProgram* or null; the class in the high word, the flags below in the low
  WM_SOFTENG_CLEAN_RESULT = 7030,  // ISoftProgram*, whose removal state tells the outcome
  WM_SOFTENG_ICON_READY = 7031,    // the id of the program whose removal begins
};

inline constexpr WORD kSoftFoundIgnored = 1;
inline constexpr WORD kSoftFoundListed = 2;

struct ISoftEngProxyCallback {
  virtual void OnEngineMessage(SoftEngNotice notice, WPARAM first, LPARAM second) = 0;

 protected:
  ~ISoftEngProxyCallback() = default;
};

// Whoever keeps a program object keeps this too: the object's code lies in the module.
using SoftEngineModule = std::shared_ptr<const win::UniqueModule>;

class CSoftEngProxy final : public win::CComObject<ICleanSoftEngCallback> {
 public:
  // The owner calls Unload before it goes.
  explicit CSoftEngProxy(ISoftEngProxyCallback& owner) : m_owner(owner) {}

  // The health check has a copy of its own, so that it can run beside the page.
  bool Load(bool checkUpMode);
  void Unload();
  bool HasEngine() const { return GetEngine() != nullptr; }
  SoftEngineModule GetModule() const;

  // Both return at once; a run that was accepted ends with a notice. The ids stay valid until then.
  HRESULT StartScan();
  HRESULT StartRemoval(std::span<const wchar_t* const> programIds);
  void Stop();
  bool HandOverRole(const wchar_t* programId, const std::wstring& role);
  void SendUsageReport(const std::wstring& report);

  // What the last scan found.
  std::vector<FoundProgram> GetProgramsInClassOrder() const;
  std::vector<ComPtr<ISoftProgram>> GetIgnoredPrograms() const;
  std::vector<FoundProgram> GetProgramsOfKind(const std::wstring& kind) const;

  // ICleanSoftEngCallback
  STDMETHODIMP OnEvent(SoftEngEvent code, const wchar_t* text, int, int value, int) override;
  STDMETHODIMP OnProgram(SoftEngProgramEvent code, ISoftProgram* program) override;
  STDMETHODIMP OnDone(SoftEngOutcome code, int, int, int, int) override;
  STDMETHODIMP OnProgress(int done, int total, int, int) override;

 private:
  struct Findings {
    std::vector<FoundProgram> listed;  // by name once the scan has ended
    std::vector<std::wstring> unlistedNames;
    std::map<std::wstring, ComPtr<ISoftProgram>> ignored;     // by id; null until the scan reports it
    std::map<std::wstring, std::vector<FoundProgram>> kinds;  // in the order found
  };

  ComPtr<ICleanSoftEngine> GetEngine() const;
  SoftCircumstances ReadCircumstances() const;
  void BeginScan();
  // The second value of WM_SOFTENG_ITEM_FOUND.
  LPARAM FileProgram(ISoftProgram* program);
  void EndScan();
  void BeginRemoval(std::wstring_view programId);
  void EndRemoval(ISoftProgram& program);
  void Notify(SoftEngNotice notice, WPARAM first = 0, LPARAM second = 0);

  ISoftEngProxyCallback& m_owner;
  CSoftFailureRecords m_failures;

  mutable win::CCriticalSection m_lock;  // guards the members below; never held during a notice
  SoftEngineModule m_module;
  ComPtr<ICleanSoftEngine> m_engine;
  Findings m_findings;
};

}  // namespace tidex
