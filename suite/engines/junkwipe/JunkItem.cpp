/*
 * Scans one folder for junk files and deletes the selected ones, with delays and failures set by a
 * manifest. Scan waits in Linger, builds a list with FindEntries and puts it in place with
 * SetEntries; Clean works on a copy of that list and puts back what is left. The shared lock is
 * held only for short looks at the list and the stop state, never while waiting or deleting, so
 * other threads can ask or call Stop meanwhile.
 */
#include "JunkItem.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <utility>

#include "kit/Gate.h"
#include "kit/Journal.h"
#include "win/Format.h"
#include "win/Guard.h"
#include "win/Profile.h"
#include "win/ScopeExit.h"
#include "win/Strings.h"

namespace junkwipe {
namespace {

namespace junk = kit::junk;

// `capacity` counts the terminating null. A longer answer is cut and still succeeds: "12345" into
// 4 characters gives "123".
HRESULT CopyOut(const std::wstring& answer, wchar_t* text, int capacity) {
  return lstrcpynW(text, answer.c_str(), capacity) ? S_OK : E_INVALIDARG;
}

// Compares without case, as Windows file names do, so a key matches however it was typed.
std::set<std::wstring, win::LessNoCase> ReadNames(const std::wstring& manifest, const wchar_t* section) {
  const auto names = win::ReadProfileKeyNames(manifest, section);
  return {names.begin(), names.end()};
}

// Deletes the files of one clean. A folder may have become a link since the scan, so each is looked at again.
class CDeleter {
 public:
  // True when the file is gone.
  bool Delete(CJunkEntry& entry) {
    // Looks again only when the folder changes, so a run of files from one folder costs a single
    // check.
    if (m_folder != entry.GetPath()) {
      m_folder = entry.GetPath();
      m_folderIsPlain = kit::IsPlainSampleFolder(m_folder);
    }
    // A file that something else has already removed counts as gone, even though DeleteFileW fails
    // on it.
    return (m_folderIsPlain && DeleteFileW(entry.GetText())) || !win::PathExists(entry.GetText());
  }

 private:
  std::wstring m_folder;
  bool m_folderIsPlain = false;
};

}  // namespace

// Read from the file each time, so a change to the manifest takes effect at the next question.
std::wstring CJunkItem::Behaviour(const wchar_t* key) const {
  return win::ReadProfileText(m_id.manifest, junk::kBehaviour, key);
}

// Takes the time that the manifest asks for. False when `abort`, an optional event, is signalled.
bool CJunkItem::Linger(const wchar_t* gateKey, const wchar_t* delayKey, HANDLE abort) const {
  if (const std::wstring gate = Behaviour(gateKey); !gate.empty()) kit::CGate(gate).Pass(abort);
  // A negative number must not reach the wait: -1 as a DWORD is INFINITE.
  const DWORD delay = std::max(win::ToInt(Behaviour(delayKey)), 0);
  // Even with a delay of 0 this looks at the event, so a Stop during the gate is noticed.
  if (abort) return WaitForSingleObject(abort, delay) == WAIT_TIMEOUT;
  Sleep(delay);
  return true;
}

CJunkItem::Entries CJunkItem::FindEntries() const {
  const auto unsafe = ReadNames(m_id.manifest, junk::kUnsafeFiles);
  const auto excluded = ReadNames(m_id.manifest, junk::kExcludedFiles);
  Entries entries;
  for (const kit::SampleFile& file : kit::ListSampleFiles(m_id.folder)) {
    // The name is relative to the folder, and the 1 skips the separator: C:\S\a\b\c.tmp in C:\S\a
    // becomes b\c.tmp.
    const std::wstring name = file.path.substr(m_id.folder.size() + 1);
    entries.push_back(
        win::MakeCom<CJunkEntry>(file, m_id.manifest, name, !unsafe.contains(name), excluded.contains(name)));
  }
  return entries;
}

CJunkItem::Entries CJunkItem::GetEntries() const {
  std::scoped_lock lock(m_lock);
  return m_entries;
}

void CJunkItem::SetEntries(Entries entries) {
  std::scoped_lock lock(m_lock);
  // The old entries leave in the parameter, which is destroyed after the lock is released.
  m_entries.swap(entries);
}

ComPtr<CJunkEntry> CJunkItem::EntryAt(int index) const {
  std::scoped_lock lock(m_lock);
  return index >= 0 && index < std::ssize(m_entries) ? m_entries[index] : ComPtr<CJunkEntry>();
}

// The manifest's own answer comes before any look at the index. Otherwise it is path and size, as
// in C:\S\a\c.tmp|512, or empty for an index out of range.
std::wstring CJunkItem::DescribeEntry(int index) const {
  if (std::wstring answer = Behaviour(junk::kDetailAnswer); !answer.empty()) return answer;
  const auto entry = EntryAt(index);
  return entry ? win::Format(L"%s|%I64d", entry->GetText(), entry->GetSize()) : std::wstring();
}

void CJunkItem::BeginScan(HANDLE stop) {
  std::scoped_lock lock(m_lock);
  m_scanStop = stop;
  // Stop takes the same lock, so it either came earlier and is seen here, or finds m_scanStop and
  // sets the event itself.
  if (m_stopAsked) SetEvent(stop);
}

void CJunkItem::EndScan() {
  std::scoped_lock lock(m_lock);
  m_scanStop = nullptr;
  m_stopAsked = false;
}

HRESULT CJunkItem::Scan() {
  return win::GuardHResult([this] {
    m_textEntries = Has(junk::kTextEntries);
    const win::CEvent stop(win::EventReset::Manual);
    BeginScan(stop.get());
    // Declared after `stop`, so it runs first and m_scanStop is cleared before the event's handle
    // closes.
    const win::ScopeExit ended([this] { EndScan(); });
    const bool completed = Linger(junk::kScanGate, junk::kScanDelayMs, stop.get());
    // A stopped scan leaves an empty list, not the previous one.
    SetEntries(completed ? FindEntries() : Entries());
    return completed ? S_OK : E_ABORT;
  });
}

HRESULT CJunkItem::Stop() {
  std::scoped_lock lock(m_lock);
  m_stopAsked = true;
  if (m_scanStop) SetEvent(m_scanStop);
  return S_OK;
}

// Does not end the item, which its engine owns: it withdraws a Stop and drops the entries.
HRESULT CJunkItem::Release() {
  {
    std::scoped_lock lock(m_lock);
    m_stopAsked = false;
    if (m_scanStop) ResetEvent(m_scanStop);
  }
  SetEntries({});
  return S_OK;
}

HRESULT CJunkItem::Clean(int entry) {
  if (entry != kAllTrashEntries) return E_NOTIMPL;
  return win::GuardHResult([this] {
    Linger(junk::kCleanGate, junk::kCleanDelayMs, nullptr);
    Entries entries = GetEntries();
    // A failing item refuses its last entry, which shows only if that entry is selected.
    const CJunkEntry* const stuck = Has(junk::kFailing) && !entries.empty() ? entries.back().Get() : nullptr;

    HRESULT result = S_OK;
    CDeleter deleter;
    // Entries that are not selected stay without affecting the result. If one of three selected
    // files cannot be deleted, the other two still go, that one stays listed, and the result is
    // E_ACCESSDENIED.
    std::erase_if(entries, [&](const ComPtr<CJunkEntry>& candidate) {
      if (!candidate->IsSelected()) return false;
      const bool gone = candidate.Get() != stuck && deleter.Delete(*candidate.Get());
      if (!gone) result = E_ACCESSDENIED;
      return gone;
    });
    SetEntries(std::move(entries));
    return result;
  });
}

HRESULT CJunkItem::GetValue(TrashValue code, wchar_t* text, int* length) {
  return win::GuardHResult([&] {
    LONGLONG value = 0;
    // Two entries of 100 and 250 bytes give 2 for EntryCount and 350 for any other code. `length`
    // brings the buffer's capacity in and takes the copied length out.
    for (const auto& entry : GetEntries()) value += code == TrashValue::EntryCount ? 1 : entry->GetSize();
    const HRESULT result = CopyOut(std::to_wstring(value), text, *length);
    *length = lstrlenW(text);
    return result;
  });
}

HRESULT CJunkItem::Query(const wchar_t* name, wchar_t* text, int capacity) {
  return win::GuardHResult([&] {
    const std::wstring_view query = name;
    const auto answer = [&](bool yes) { return CopyOut(yes ? L"1" : L"0", text, capacity); };
    if (query == kTrashQueryHeld) return answer(Has(junk::kHeld));
    if (query == kTrashQueryInstalled) return answer(kit::IsPlainSampleFolder(m_id.folder));
    if (query == kTrashQueryHasEntries) return answer(!m_textEntries);
    // `text` brings in the entry's index and is read before the answer overwrites it.
    if (query == kTrashQueryDetail) return CopyOut(DescribeEntry(win::ToInt(text)), text, capacity);
    return E_NOTIMPL;
  });
}

HRESULT CJunkItem::Command(const wchar_t* name, int, int) {
  if (win::ViewOrEmpty(name) != kTrashCommandTerminate) return E_NOTIMPL;
  return win::GuardHResult([this] {
    kit::Journal::Write(L"junk-terminate", m_id.id);
    // An item that is not held succeeds without a write. Otherwise the 0 goes into the manifest,
    // where the next held query reads it.
    return !Has(junk::kHeld) || win::WriteProfileText(m_id.manifest, junk::kBehaviour, junk::kHeld, L"0") ? S_OK
                                                                                                          : E_FAIL;
  });
}

// Detach passes the reference to the caller, whose entry then survives a new scan or a Release of
// the item.
HRESULT CJunkItem::GetEntry(int index, ITrashEngineEntry** entry) {
  *entry = EntryAt(index).Detach();
  return *entry ? S_OK : E_INVALIDARG;
}

}  // namespace junkwipe
