// The stand-in Adshield.dll: each plug-in folder of the sample is one scan entry with one plug-in. Any thread.
// Journal topics: "plugin" ("close FLAGS", "remove ID", "restart FLAGS") and "plugin-caller".
#include <map>
#include <span>

#include "PluginEntry.h"
#include "PluginHistory.h"
#include "kit/Gate.h"
#include "kit/Journal.h"
#include "kit/PluginStore.h"
#include "kit/QuarantFactory.h"
#include "win/Files.h"
#include "win/Format.h"
#include "win/Sync.h"

namespace adshield {
namespace {

// When Load gives nothing, an empty manifest takes its place, so the first SetClosed starts from
// that and its Save writes the file.
kit::CManifest LoadControlState() {
  return kit::CManifest::Load(kit::PluginControlManifestPath()).value_or(kit::CManifest());
}

// The entries that have been handed out and not released.
class CEntryPool {
 public:
  IPluginEntry* Make(const std::wstring& id, const kit::CManifest& manifest) {
    std::scoped_lock lock(m_lock);
    auto entry = std::make_unique<CPluginEntry>(id, manifest, [this](CPluginEntry* released) {
      // Runs when an entry is released, on whichever thread does so, hence its own lock. The erase
      // destroys the entry whose Release is still running, so that method calls a copy of this
      // function.
      std::scoped_lock lock(m_lock);
      m_entries.erase(released);
    });
    // Taken before the move empties `entry`: the pointer is both the key and the answer.
    CPluginEntry* const made = entry.get();
    m_entries[made] = std::move(entry);
    return made;
  }

 private:
  win::CCriticalSection m_lock;
  std::map<CPluginEntry*, std::unique_ptr<CPluginEntry>> m_entries;
};

class CScanEntry final : public IPluginScanEntry {
 public:
  CScanEntry(std::wstring id, kit::CManifest manifest, CEntryPool& pool)
      : m_id(std::move(id)), m_manifest(std::move(manifest)), m_pool(pool) {}

  void __thiscall Stop() override { m_stop.Set(); }

  // Each call with number 1 makes another entry, from the manifest as Reset read it, and the
  // caller gives it back with Release. Other numbers get null and FALSE.
  BOOL __thiscall GetPlugin(int number, IPluginEntry** entry) override {
    *entry = number == kPluginNumber ? m_pool.Make(m_id, m_manifest) : nullptr;
    return *entry != nullptr;
  }

  // Passes the gate if the manifest names one, then reports the id and the one number that
  // GetPlugin accepts. A Stop, or a FALSE from the callback, ends it there with FALSE.
  BOOL __thiscall Enumerate(PluginRecordCallback callback, void* context) override {
    if (const std::wstring gate = m_manifest.Text(L"ScanGate"); !gate.empty()) kit::CGate(gate).Pass(m_stop.get());
    return !m_stop.Wait(0) && callback(context, L"Location", m_id.c_str()) &&
           callback(context, L"AddEntryItem", std::to_wstring(kPluginNumber).c_str());
  }

 private:
  static constexpr int kPluginNumber = 1;

  const std::wstring m_id;
  const kit::CManifest m_manifest;
  CEntryPool& m_pool;
  // Manual, so that a Stop stays in force: nothing resets the event, and a stopped entry
  // enumerates nothing until Reset builds a new one.
  win::CEvent m_stop{win::EventReset::Manual};
};

class CCallerInfo final : public ICallerInfo {
 public:
  void __thiscall SetCaller(const wchar_t* caller) override { kit::Journal::Write(L"plugin-caller", caller); }
};

// Reset fills the list that GetEntryCount and GetEntry answer from, so before the first Reset the
// count is 0. The closed programs are kept in the control manifest on disk, not here, so they
// outlast this object and every plug-in entry sees them.
class CPluginControl final : public IPluginControl {
 public:
  // Plug-in entries still in the pool are destroyed too, so the caller must be done with them.
  void __thiscall Release() override { delete this; }

  BOOL __thiscall GetInterface(const wchar_t* name, void** object) override {
    const std::wstring_view wanted = name;
    *object = nullptr;
    if (wanted == L"ICallerInfo") *object = static_cast<ICallerInfo*>(&m_callerInfo);
    // A history is a new object on each call and is given back by its own Release, while the
    // ICallerInfo above is a member and ends with the control.
    if (wanted == L"IAntiPluginHistory3" || wanted == L"IAntiPluginHistory4") {
      *object = static_cast<IAntiPluginHistory4*>(new CPluginHistory);
    }
    return *object != nullptr;
  }

  BOOL __thiscall Init() override { return !LoadControlState().Number(L"Refuse"); }
  void __thiscall SetValue(int) override {}
  int __thiscall GetEntryCount() override { return static_cast<int>(m_scanEntries.size()); }

  BOOL __thiscall GetEntry(int index, IPluginScanEntry** entry) override {
    *entry = index >= 0 && index < GetEntryCount() ? m_scanEntries[index].get() : nullptr;
    return *entry != nullptr;
  }

  // Scan entries from an earlier GetEntry end here; plug-in entries made from them live on in the
  // pool. A folder gets an entry only if its manifest loads and it is a plain sample folder.
  void __thiscall Reset() override {
    m_scanEntries.clear();
    for (const WIN32_FIND_DATAW& found : win::FindFiles(win::JoinPath(kit::PluginsFolder(), L"*"))) {
      const std::wstring folder = kit::PluginFolder(found.cFileName);
      const auto manifest = kit::CManifest::Load(win::JoinPath(folder, kit::kPluginManifest));
      if (manifest && kit::IsPlainSampleFolder(folder)) {
        m_scanEntries.push_back(std::make_unique<CScanEntry>(found.cFileName, *manifest, m_pool));
      }
    }
  }

  DWORD __thiscall GetProcessFlags(IPluginEntry* const* entries, int count) override {
    DWORD flags = 0;
    // The cast holds only for entries that GetPlugin made. With no entries the answer is 0.
    for (IPluginEntry* entry : std::span(entries, count)) flags |= static_cast<CPluginEntry*>(entry)->GetProcessFlags();
    return flags;
  }

  BOOL __thiscall CloseProcesses(DWORD flags) override {
    kit::Journal::Write(L"plugin", win::Format(L"close %u", flags));
    return SetClosed(flags, true);
  }

  BOOL __thiscall RestartProcesses(DWORD flags) override {
    kit::Journal::Write(L"plugin", win::Format(L"restart %u", flags));
    return SetClosed(flags, false);
  }

 private:
  static bool SetClosed(DWORD flags, bool closed) {
    kit::CManifest state = LoadControlState();
    const int64_t before = state.Number(L"ClosedProcesses");
    // Other programs keep their bits: with 5 stored, closing 2 stores 7, and restarting 4 then
    // leaves 3.
    state.SetNumber(L"ClosedProcesses", closed ? before | flags : before & ~flags);
    return state.Save(kit::PluginControlManifestPath());
  }

  // Declared before the scan entries, which hold a reference to it, so it is destroyed after them.
  CEntryPool m_pool;
  CCallerInfo m_callerInfo;
  std::vector<std::unique_ptr<CScanEntry>> m_scanEntries;  // thread of the scan
};

}  // namespace
}  // namespace adshield

extern "C" IPluginControl* __stdcall Plugward_CreatePluginControl() {
  return new adshield::CPluginControl;
}

extern "C" IPluginControl* __stdcall Plugward_CreatePluginControl2() {
  return new adshield::CPluginControl;
}

extern "C" HRESULT __stdcall CreateQuarantObjectFactory(REFIID iid, void** object) {
  return kit::CreateQuarantFactory(iid, object);
}
