// The two kinds of IQuarItemObj: an entry of the quarantine and a record of the plug-in history. Each calls into the
// client it came from, which therefore outlives it.
#pragma once

#include <windows.h>

#include <suite/Adshield.h>
#include <suite/Vaultkeep.h>

#include "recovery/quarantine/QuarItemObj.h"
#include "recovery/quarantine/QuarantClient.h"
#include "win/Com.h"

namespace tidex {

// The age in days of an item of `itemTime` (a FILETIME value of local time), counted from the end of the local day
// `today`: 1 for any time of that day, 2 for the day before.
int ComputeAgeDays(int64_t itemTime, const SYSTEMTIME& today);

class CUnionQuarantItem final : public IQuarItemObj {
 public:
  CUnionQuarantItem(QuarantClient& client, IQuarantEntry* entry);

  std::wstring GetTitle() const override { return ReadText(&IQuarantEntryInfo::GetTitle); }
  std::wstring GetDescription() const override { return ReadText(&IQuarantEntryInfo::GetDescription); }
  std::wstring GetText3() const override { return ReadText(&IQuarantEntryInfo::GetText14); }
  std::wstring GetText4() const override { return ReadText(&IQuarantEntryInfo::GetText15); }
  int GetState() const override;
  std::wstring GetTypeName() const override;
  std::wstring GetSortText() const override { return ReadText(&IQuarantEntryInfo::GetSortText); }
  std::wstring GetText8() const override { return ReadText(&IQuarantEntryInfo::GetText20); }
  int64_t GetTime() const override;
  BOOL IsListed() const override;
  std::wstring GetPathText() const override { return ReadText(&IQuarantEntryInfo::GetPathText); }
  std::wstring GetTimeText() const override;
  uint64_t GetSize() const override;
  BOOL AreAllFiles() const override;
  std::wstring GetPath() const override;
  BOOL SetRestoreFolder(const std::wstring& folder) override;
  BOOL Delete(uint64_t* size) override;
  BOOL Restore(uint64_t* size, BOOL* rebootNeeded) override;
  BOOL GetFileInfo(int index, std::wstring* path, std::wstring* text) const override;
  BOOL GetAttributes(int* value, std::wstring* text) const override;
  BOOL IsPathAbsolute() const override;

 private:
  // The quarantine's view of a restore: it goes on after each step that succeeded or needs a restart.
  class CRestoreCallBack final : public IQuarantCallBack {
   public:
    STDMETHODIMP QueryInterface(REFIID, void**) override { return E_NOTIMPL; }
    STDMETHODIMP_(ULONG) AddRef() override { return 1; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE Reserved3() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Reserved4() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnStep(LONG step, HRESULT outcome) override;
  };

  CUnionQuarantItem(QuarantClient& client, IQuarantEntry* entry, int64_t time);

  ComPtr<IQuarantEntryInfo> GetInfo() const;
  // Empty or 0 when the information cannot be read.
  std::wstring ReadText(HRESULT (STDMETHODCALLTYPE IQuarantEntryInfo::*read)(BSTR*)) const;
  LONG ReadNumber(HRESULT (STDMETHODCALLTYPE IQuarantEntryInfo::*read)(LONG*)) const;
  // The files that offer IQuarantFile, in order; null where one does not.
  std::vector<ComPtr<IQuarantFile>> GetFiles() const;

  CRestoreCallBack m_restoreCallBack;
  QuarantClient& m_client;
  const ComPtr<IQuarantEntry> m_entry;
};

class CPluginSysRepairItem final : public IQuarItemObj {
 public:
  // Takes over the record.
  CPluginSysRepairItem(PluginHistoryClient& client, IPluginHistoryRecord* record);
  ~CPluginSysRepairItem() override;

  void SetState(int state) { m_state = state; }

  std::wstring GetTitle() const override { return ReadValue(L"Title"); }
  std::wstring GetDescription() const override { return ReadValue(L"Description"); }
  std::wstring GetText3() const override { return {}; }
  std::wstring GetText4() const override { return {}; }
  int GetState() const override { return m_state; }
  std::wstring GetTypeName() const override;
  std::wstring GetSortText() const override { return ReadValue(L"sort"); }
  std::wstring GetText8() const override { return {}; }
  int64_t GetTime() const override;
  BOOL IsListed() const override { return m_record->IsListed(); }
  std::wstring GetPathText() const override { return {}; }
  std::wstring GetTimeText() const override;
  uint64_t GetSize() const override { return 0; }
  BOOL AreAllFiles() const override { return FALSE; }
  std::wstring GetPath() const override { return {}; }
  BOOL SetRestoreFolder(const std::wstring&) override { return FALSE; }
  // Both answer the history's result.
  BOOL Delete(uint64_t* size) override;
  BOOL Restore(uint64_t* size, BOOL* rebootNeeded) override;
  BOOL GetFileInfo(int, std::wstring*, std::wstring*) const override { return FALSE; }
  int64_t GetId() const override;

 private:
  CPluginSysRepairItem(PluginHistoryClient& client, IPluginHistoryRecord* record, int64_t time);

  std::wstring ReadValue(const wchar_t* name) const;
  static int64_t ReadTime(IPluginHistoryRecord* record);

  PluginHistoryClient& m_client;
  IPluginHistoryRecord* const m_record;
  const int64_t m_time;
  int m_state = 0;
};

}  // namespace tidex
