// One junk item of the sample: finds and deletes the files of its folder, and behaves as its manifest says. One thread
// scans or cleans at a time; any other may ask meanwhile.
#pragma once

#include <suite/Junkwipe.h>

#include <atomic>
#include <string>
#include <vector>

#include "JunkEntry.h"
#include "win/Sync.h"

namespace junkwipe {

// What an item is in every engine of the process: these stay until the process ends.
struct JunkId {
  std::wstring id;
  std::wstring folder;
  std::wstring manifest;
};

// An engine's item keeps only what its scans and cleans change.
class CJunkItem final : public ITrashEngineItem {
 public:
  // `lock` is the engine's, which its items share.
  CJunkItem(const JunkId& id, win::CCriticalSection& lock) : m_id(id), m_lock(lock) {}

  HRESULT STDMETHODCALLTYPE GetValue(TrashValue code, wchar_t* text, int* length) override;
  HRESULT STDMETHODCALLTYPE Scan() override;
  HRESULT STDMETHODCALLTYPE Clean(int entry) override;
  HRESULT STDMETHODCALLTYPE Stop() override;
  HRESULT STDMETHODCALLTYPE Release() override;
  HRESULT STDMETHODCALLTYPE Query(const wchar_t* name, wchar_t* text, int capacity) override;
  HRESULT STDMETHODCALLTYPE Command(const wchar_t* name, int, int) override;
  HRESULT STDMETHODCALLTYPE GetEntry(int index, ITrashEngineEntry** entry) override;

 private:
  using Entries = std::vector<ComPtr<CJunkEntry>>;

  std::wstring Behaviour(const wchar_t* key) const;
  bool Has(const wchar_t* flag) const { return Behaviour(flag) == L"1"; }
  bool Linger(const wchar_t* gateKey, const wchar_t* delayKey, HANDLE abort) const;
  Entries FindEntries() const;
  Entries GetEntries() const;
  void SetEntries(Entries entries);
  ComPtr<CJunkEntry> EntryAt(int index) const;
  std::wstring DescribeEntry(int index) const;
  // The stop event of a scan, which lives only while it runs: an engine keeps its items until the process ends.
  void BeginScan(HANDLE stop);
  void EndScan();

  const JunkId& m_id;
  std::atomic<bool> m_textEntries = false;  // as of the last scan: it is asked for every entry

  win::CCriticalSection& m_lock;
  Entries m_entries;
  bool m_stopAsked = false;     // a Stop before a scan stops the next one, until a Release
  HANDLE m_scanStop = nullptr;  // while a scan runs
};

}  // namespace junkwipe
