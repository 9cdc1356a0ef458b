// The stand-in Trawlkit\Vaultkeep.dll: each plug-in in the sample's quarantine (kit/PluginStore.h) is one entry, with
// the plug-in's files. Faults are attributes of the plug-in: "RestoreAnswer" (an HRESULT, as a decimal number) is the
// outcome of its restore step, and "Undeletable" makes its delete fail. The properties of the restore question (its
// style and its text) are the attributes of those names. It does not open while kit::QuarantineControlManifestPath says
// "Refuse". Any thread. Journal topics: "quarantine" ("init FOLDER PRODUCT CATEGORY", "restore ID", "delete ID", "value
// KEY NUMBER FOLDER") and "quarantine-factory" ("register FILE", "unregister FILE").
#include <suite/Vaultkeep.h>

#include <bit>
#include <cstring>
#include <map>
#include <string_view>
#include <vector>

#include "kit/Journal.h"
#include "kit/PluginStore.h"
#include "win/Com.h"
#include "win/Files.h"
#include "win/Format.h"
#include "win/Handles.h"
#include "win/Module.h"
#include "win/Sync.h"

namespace vaultkeep {
namespace {

std::wstring FromAscii(const char* text) {
  return text ? std::wstring(text, text + strlen(text)) : std::wstring();
}

BSTR MakeBstr(const std::wstring& text) {
  return SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
}

HRESULT PutText(const std::wstring& text, BSTR* out) {
  if (!out) return E_POINTER;
  *out = MakeBstr(text);
  return S_OK;
}

// One file of an entry. It comes from where the plug-in kept it, and goes back there unless given a target.
class CFile final : public win::CComObject<IQuarantFile> {
 public:
  CFile(kit::SampleFile archived, std::wstring original, std::wstring* target)
      : m_archived(std::move(archived)), m_original(std::move(original)), m_target(*target) {}

  HRESULT STDMETHODCALLTYPE GetInfo(BSTR* path, uint64_t* size, BSTR* text) override {
    if (path) *path = MakeBstr(m_original);
    if (size) *size = static_cast<uint64_t>(m_archived.size);
    if (text) *text = MakeBstr(win::FileNameOf(m_original));
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE SetTargetPath(BSTR path) override {
    m_target = win::FromBstr(path);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetText(BSTR* text) override { return PutText(m_archived.path, text); }

 private:
  const kit::SampleFile m_archived;
  const std::wstring m_original;
  std::wstring& m_target;  // the entry's, which this file keeps alive
  ComPtr<IUnknown> m_entry;

  friend class CEntry;
};

class CEntryInfo final : public win::CComObject<IQuarantEntryInfo> {
 public:
  explicit CEntryInfo(kit::CPluginArchive::Record record) : m_record(std::move(record)) {}

  HRESULT STDMETHODCALLTYPE GetText14(BSTR* text) override { return Put(L"UniqueIdentifier", text); }
  HRESULT STDMETHODCALLTYPE GetText15(BSTR* text) override { return Put(L"Company", text); }
  HRESULT STDMETHODCALLTYPE GetState(LONG* state) override {
    *state = m_record.manifest.Has(L"QuarantState") ? static_cast<LONG>(m_record.manifest.Number(L"QuarantState"))
                                                    : kQuarantEntryRestorable;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTitle(BSTR* text) override { return Put(L"Title", text); }
  HRESULT STDMETHODCALLTYPE GetDescription(BSTR* text) override { return Put(L"Description", text); }
  HRESULT STDMETHODCALLTYPE GetSortText(BSTR* text) override { return Put(L"sort", text); }
  HRESULT STDMETHODCALLTYPE GetText20(BSTR* text) override { return PutText(std::to_wstring(m_record.id), text); }
  HRESULT STDMETHODCALLTYPE GetTime(int64_t* time) override {
    *time = std::bit_cast<int64_t>(m_record.removedAt);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE IsListed(LONG* listed) override {
    *listed = !m_record.manifest.Number(L"Unlisted");
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetPathText(BSTR* text) override { return PutText(m_record.folder, text); }
  HRESULT STDMETHODCALLTYPE GetProperty(const char* name, VARIANT* value) override {
    const std::wstring key = FromAscii(name);
    if (!value || !m_record.manifest.Has(key)) return E_INVALIDARG;
    VariantInit(value);
    if (std::string_view(name) == kQuarantPropertyQuestionStyle) {
      value->vt = VT_I4;
      value->lVal = static_cast<LONG>(m_record.manifest.Number(key));
    } else {
      value->vt = VT_BSTR;
      value->bstrVal = MakeBstr(m_record.manifest.Text(key));
    }
    return S_OK;
  }

 private:
  HRESULT Put(const wchar_t* key, BSTR* text) const { return PutText(m_record.manifest.Text(key), text); }

  const kit::CPluginArchive::Record m_record;
};

class CEntry final : public win::CComObject<IQuarantEntry> {
 public:
  explicit CEntry(kit::CPluginArchive::Record record) : m_record(std::move(record)) {
    for (kit::SampleFile& file : kit::ListPluginFiles(m_record.folder)) m_files.push_back({std::move(file), {}});
  }

  const kit::CPluginArchive::Record& Record() const { return m_record; }

  HRESULT STDMETHODCALLTYPE GetInfo(IQuarantEntryInfo** info) override {
    *info = win::MakeCom<CEntryInfo>(m_record).Detach();
    return S_OK;
  }
  LONG STDMETHODCALLTYPE GetFileCount() override { return static_cast<LONG>(m_files.size()); }
  HRESULT STDMETHODCALLTYPE GetFile(LONG index, IUnknown** file) override {
    *file = nullptr;
    if (index < 0 || index >= std::ssize(m_files)) return E_INVALIDARG;
    ComPtr<CFile> made =
        win::MakeCom<CFile>(m_files[index].archived, OriginalPath(m_files[index].archived), &m_files[index].target);
    made->m_entry = this;
    *file = static_cast<IQuarantFile*>(made.Detach());
    return S_OK;
  }

  // Moves the files that were given a target from where the restore put them.
  bool MoveToTargets() const {
    bool moved = true;
    for (const Archived& file : m_files) {
      if (file.target.empty()) continue;
      const std::wstring restored = OriginalPath(file.archived);
      moved = win::CreateFolders(win::ParentPath(file.target)) &&
              MoveFileExW(restored.c_str(), file.target.c_str(), MOVEFILE_REPLACE_EXISTING) && moved;
    }
    return moved;
  }

 private:
  struct Archived {
    kit::SampleFile archived;
    std::wstring target;
  };

  std::wstring OriginalPath(const kit::SampleFile& file) const {
    const std::wstring relative = file.path.substr(std::min(file.path.size(), m_record.folder.size() + 1));
    return win::JoinPath(kit::PluginFolder(m_record.manifest.Text(L"UniqueIdentifier")), relative);
  }

  const kit::CPluginArchive::Record m_record;
  std::vector<Archived> m_files;
};

class CManager final : public win::CComObject<IQuarantManager> {
 public:
  HRESULT STDMETHODCALLTYPE Init(BSTR folder, BSTR product, BSTR category, BSTR) override {
    kit::Journal::Write(L"quarantine", win::Format(L"init %s %s %s", win::FromBstr(folder), win::FromBstr(product),
                                                   win::FromBstr(category)));
    if (!win::FolderExists(win::FromBstr(folder)) || win::FromBstr(category).empty()) return E_INVALIDARG;
    const auto control = kit::CManifest::Load(kit::QuarantineControlManifestPath());
    if (control && control->Number(L"Refuse")) return E_ACCESSDENIED;
    m_isOpen = true;
    return S_OK;
  }

  LONG STDMETHODCALLTYPE GetEntryCount() override {
    m_records = m_isOpen ? kit::CPluginArchive::Quarantine().List() : std::vector<kit::CPluginArchive::Record>();
    return static_cast<LONG>(m_records.size());
  }

  HRESULT STDMETHODCALLTYPE GetEntry(LONG index, IQuarantEntry** entry) override {
    *entry = nullptr;
    if (index < 0 || index >= std::ssize(m_records)) return E_INVALIDARG;
    *entry = win::MakeCom<CEntry>(m_records[index]).Detach();
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE Restore(IQuarantEntry* entry, IQuarantCallBack* callback) override {
    const kit::CPluginArchive::Record& record = static_cast<CEntry*>(entry)->Record();
    kit::Journal::Write(L"quarantine", win::Format(L"restore %I64d", record.id));
    const auto outcome = static_cast<HRESULT>(record.manifest.Number(L"RestoreAnswer"));
    if (FAILED(outcome) && outcome != kQuarantRestoreNeedsReboot) return outcome;
    if (callback && FAILED(callback->OnStep(1, outcome))) return E_ABORT;
    if (!kit::CPluginArchive::Quarantine().Restore(record.id)) return E_FAIL;
    return static_cast<CEntry*>(entry)->MoveToTargets() ? outcome : E_FAIL;
  }

  HRESULT STDMETHODCALLTYPE Delete(IQuarantEntry* entry) override {
    const kit::CPluginArchive::Record& record = static_cast<CEntry*>(entry)->Record();
    kit::Journal::Write(L"quarantine", win::Format(L"delete %I64d", record.id));
    if (record.manifest.Number(L"Undeletable")) return E_ACCESSDENIED;
    // An entry that is gone already counts as deleted.
    if (!win::FolderExists(record.folder)) return S_OK;
    return kit::CPluginArchive::Quarantine().Delete(record.id) ? S_OK : E_FAIL;
  }

 private:
  bool m_isOpen = false;
  std::vector<kit::CPluginArchive::Record> m_records;  // as of the last GetEntryCount
};

class CValueStore final : public win::CComObject<IQuarantValueStore> {
 public:
  HRESULT STDMETHODCALLTYPE SetValue(const char* key, VARIANT value, BSTR* folder) override {
    // The listed size comes as an unsigned 64-bit number.
    if (!key || !folder || value.vt != VT_UI8) return E_INVALIDARG;
    kit::Journal::Write(L"quarantine",
                        win::Format(L"value %s %I64u %s", FromAscii(key), value.ullVal, win::FromBstr(*folder)));
    return S_OK;
  }
};

class CFactoryRegistry final : public win::CComObject<IQuarantFactoryRegistry> {
 public:
  HRESULT STDMETHODCALLTYPE Register(BSTR modulePath, const char* exportName, DWORD* cookie) override {
    const std::wstring path = win::FromBstr(modulePath);
    win::UniqueModule module(LoadLibraryW(path.c_str()));
    const auto create = win::GetExport<CreateQuarantObjectFactoryFn>(module.get(), exportName);
    ComPtr<IUnknown> factory;
    if (!create || FAILED(create(__uuidof(IUnknown), reinterpret_cast<void**>(factory.GetAddressOf()))) || !factory) {
      return E_FAIL;
    }
    const std::scoped_lock lock(m_lock);
    *cookie = ++m_lastCookie;
    kit::Journal::Write(L"quarantine-factory", L"register " + win::FileNameOf(path));
    m_factories.emplace(*cookie, Factory{path, std::move(module), std::move(factory)});
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE Unregister(DWORD cookie) override {
    const std::scoped_lock lock(m_lock);
    const auto found = m_factories.find(cookie);
    if (found == m_factories.end()) return E_INVALIDARG;
    kit::Journal::Write(L"quarantine-factory", L"unregister " + win::FileNameOf(found->second.path));
    m_factories.erase(found);
    return S_OK;
  }

 private:
  struct Factory {
    std::wstring path;
    win::UniqueModule module;
    ComPtr<IUnknown> object;  // released before its module
  };

  win::CCriticalSection m_lock;
  DWORD m_lastCookie = 0;
  std::map<DWORD, Factory> m_factories;
};

}  // namespace
}  // namespace vaultkeep

extern "C" HRESULT __stdcall CreateQuarantObject(REFIID iid, void** object) {
  using namespace vaultkeep;
  if (!object) return E_POINTER;
  *object = nullptr;
  if (iid == __uuidof(IQuarantManager)) *object = win::MakeCom<CManager>().Detach();
  if (iid == __uuidof(IQuarantValueStore)) *object = win::MakeCom<CValueStore>().Detach();
  if (iid == __uuidof(IQuarantFactoryRegistry)) *object = win::MakeCom<CFactoryRegistry>().Detach();
  return *object ? S_OK : E_NOINTERFACE;
}
