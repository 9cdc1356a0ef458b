#include "recovery/quarantine/SectionLoader.h"

#include <shlobj.h>
#include <shlwapi.h>

#include <algorithm>
#include <atomic>
#include <span>
#include <vector>

#include "recovery/quarantine/QuarItems.h"
#include "recovery/quarantine/QuarantClient.h"
#include "win/Guard.h"
#include "win/Sync.h"

namespace tidex {
namespace {

enum Job : int { kNoJob = 0, kListing = 1, kRestore = 2 };

constexpr UINT kQuestionStyleBits = 0x300;
// A worker that has made its last call needs no longer than this to become idle.
constexpr DWORD kWorkerTailMs = 5000;

std::wstring ComputeQuarantineFolder() {
  wchar_t folder[MAX_PATH] = {};
  if (!SHGetSpecialFolderPathW(nullptr, folder, CSIDL_APPDATA, FALSE)) return {};
  if (!PathAppendW(folder, L"Vaultkeep")) return {};
  return folder;
}

}  // namespace

class CSectionLoader::CState final : public IThreadCallback {
 public:
  // Mends freeing what the items call into: the worker ends first, then the items, then the stores.
  ~CState() {
    ClearAll();
    m_history.Unload();
    m_quarantine.Unload();
  }

  bool StartScan(IPluginRestoreScanCallBack* callback, CXThread& worker) {
    const std::scoped_lock lock(m_lock);
    if (m_isRunning) return false;
    if (m_folder.empty()) m_folder = ComputeQuarantineFolder();
    if (m_folder.empty()) return false;
    IPluginRestoreScanCallBack* const earlier = m_scanCallback.exchange(callback);
    if (!Request(kListing, worker)) {
      m_scanCallback = earlier;
      return false;
    }
    // The worker takes the job only once the lock is left.
    ClearAll();
    return true;
  }

  HRESULT SetItemsAndRestore(IQuarItemObj* const* items, int count, CXThread& worker) {
    const std::scoped_lock lock(m_lock);
    if (count <= 0 || !items) return E_ABORT;
    if (m_isRunning) return kRestoreLoaderBusy;
    // Mends restoring items of another list: only listed ones count, since whatever else the caller holds may be gone.
    std::vector<IQuarItemObj*> list;
    for (IQuarItemObj* const item : std::span(items, count)) {
      if (FindListed(item) != m_items.end()) list.push_back(item);
    }
    if (list.empty()) return E_ABORT;
    std::swap(m_restoreList, list);
    if (Request(kRestore, worker)) return S_OK;
    std::swap(m_restoreList, list);
    return kRestoreLoaderBusy;
  }

  BOOL DeleteItem(IQuarItemObj* item) {
    if (!item) return FALSE;
    const std::scoped_lock lock(m_lock);
    const auto found = FindListed(item);
    if (m_isRunning || found == m_items.end()) return FALSE;
    uint64_t size = 0;
    const BOOL deleted = item->Delete(&size);
    // Mends a failed delete taking its item off the list: it stays listed, as its row does.
    if (deleted) {
      m_items.erase(found);
      delete item;
    }
    return deleted;
  }

  void RemoveItem(IQuarItemObj* item) {
    const std::scoped_lock lock(m_lock);
    const auto found = FindListed(item);
    if (found == m_items.end()) return;
    m_items.erase(found);
    m_putBack.emplace_back(item);
  }

  uint64_t GetTotalSize() {
    const std::scoped_lock lock(m_lock);
    uint64_t total = 0;
    for (const auto& [time, item] : m_items) total += item->GetSize();
    return total;
  }

  const ItemMap& GetItems() const { return m_items; }
  bool IsRunning() const { return m_isRunning; }

  void SetRestoreCallback(IPluginRestoreCallBack* callback) { m_restoreCallback = callback; }
  void ClearCallbacks() {
    m_scanCallback = nullptr;
    m_restoreCallback = nullptr;
  }

  void SetSelf(std::weak_ptr<CState> self) { m_self = std::move(self); }

 private:
  // Under the lock.
  bool Request(Job job, CXThread& worker) {
    m_job = job;
    m_isRunning = true;
    if (m_isWorkerOn) return true;  // it takes the job before it stops
    const std::shared_ptr<CState> keepAlive = m_self.lock();
    bool started = worker.Init(this) && worker.Start(this, this, keepAlive);
    // The worker may still be on its way out from the last job, after its last call.
    if (!started && worker.IsBusy() && worker.WaitUntilIdle(kWorkerTailMs)) {
      started = worker.Start(this, this, keepAlive);
    }
    m_isWorkerOn = started;
    // Mends a dropped request that looked accepted: a refused one leaves no job and says so.
    if (!started) {
      m_job = kNoJob;
      m_isRunning = false;
    }
    return started;
  }

  void OnThreadRun(void*) override {
    for (;;) {
      Job job;
      {
        const std::scoped_lock lock(m_lock);
        job = TakeRequestedJob();
        if (job == kNoJob) {
          m_isWorkerOn = false;
          return;
        }
      }
      // Mends a loader that stayed running for good: a job that throws, as one does when memory runs out, still ends
      // and says so.
      if (!win::Guard([&] { RunJob(job); })) EndThrownJob(job);
    }
  }

  void RunJob(Job job) {
    if (job == kListing) RunListing();
    if (job == kRestore) RunRestore();
  }

  void EndThrownJob(Job job) {
    {
      const std::scoped_lock lock(m_lock);
      if (!m_hasTakenJob) return;  // it had ended already, and what threw came after
    }
    FinishJob(job);
    win::Guard([&] {
      if (job == kListing) {
        if (IPluginRestoreScanCallBack* const callback = m_scanCallback) callback->OnScanEnd();
      } else if (IPluginRestoreCallBack* const callback = m_restoreCallback) {
        callback->OnRestoreEnd();
      }
    });
  }

  // Under the lock: the job that a request set and the worker has not run yet.
  Job TakeRequestedJob() {
    if (!m_isRunning || m_hasTakenJob) return kNoJob;
    m_hasTakenJob = true;
    return static_cast<Job>(m_job);
  }

  // Ends the job before its last call, so that a request made from there is neither refused nor lost.
  void FinishJob(Job job) {
    const std::scoped_lock lock(m_lock);
    if (job == kListing) m_job = kNoJob;
    m_hasTakenJob = false;
    m_isRunning = false;
  }

  void RunListing() {
    IPluginRestoreScanCallBack* const callback = m_scanCallback;
    if (callback) callback->OnScanBegin();
    ListQuarantine();
    ListHistory();
    FinishJob(kListing);
    if (callback && m_scanCallback) callback->OnScanEnd();
  }

  void RunRestore() {
    if (IPluginRestoreCallBack* const callback = m_restoreCallback) callback->OnRestoreBegin();
    std::vector<IQuarItemObj*> list;
    {
      const std::scoped_lock lock(m_lock);
      list = m_restoreList;
    }
    for (IQuarItemObj* const item : list) {
      BOOL rebootNeeded = FALSE;
      bool declined = false;
      if (RestoreOne(item, &rebootNeeded, &declined)) {
        RemoveItem(item);
      } else {
        if (IPluginRestoreCallBack* const callback = m_restoreCallback) {
          declined ? callback->OnItemDeclined(item) : callback->OnItemFailed(item);
        }
        rebootNeeded = FALSE;
      }
      if (IPluginRestoreCallBack* const callback = m_restoreCallback) callback->OnItemDone(item, rebootNeeded);
    }
    FinishJob(kRestore);
    if (IPluginRestoreCallBack* const callback = m_restoreCallback) callback->OnRestoreEnd();
  }

  BOOL RestoreOne(IQuarItemObj* item, BOOL* rebootNeeded, bool* declined) {
    if (!item) return FALSE;
    int style = 0;
    std::wstring question;
    IPluginRestoreCallBack* const callback = m_restoreCallback;
    if (item->GetState() == kQuarItemRestorable && item->GetAttributes(&style, &question) && style != 0 &&
        !question.empty() && callback) {
      const int answer = callback->AskUser(question.c_str(), static_cast<UINT>(style) | kQuestionStyleBits);
      if (answer != IDOK && answer != IDYES) {
        *declined = true;
        return FALSE;
      }
    }
    uint64_t size = 0;
    return item->Restore(&size, rebootNeeded);
  }

  int ListQuarantine() {
    if (!PathIsDirectoryW(m_folder.c_str())) return 0;
    if (!m_quarantine.Load(m_folder)) return -1;
    IQuarantManager* const manager = m_quarantine.GetManager();
    uint64_t total = 0;
    for (LONG index = manager->GetEntryCount() - 1; index >= 0; --index) {
      ComPtr<IQuarantEntry> entry;
      ComPtr<IQuarantEntryInfo> info;
      int64_t time = 0;
      if (manager->GetEntry(index, entry.GetAddressOf()) != S_OK || !entry) continue;
      if (entry->GetInfo(info.GetAddressOf()) != S_OK || !info) continue;
      info->GetTime(&time);
      auto item = std::make_unique<CUnionQuarantItem>(m_quarantine, entry.Get());
      if (item->IsListed() && item->GetState() == kQuarItemRestorable) {
        total += item->GetSize();
        Insert(time, std::move(item));
      }
    }
    if (IQuarantValueStore* const values = m_quarantine.GetValueStore()) {
      VARIANT size;
      VariantInit(&size);
      size.vt = VT_UI8;  // 21, as the quarantine reads the listed size
      size.ullVal = total;
      values->SetValue(kQuarantValueListedSize, size, m_quarantine.GetFolderBstr());
    }
    return CountItems();
  }

  int ListHistory() {
    if (!m_history.Load()) return 0;
    IAntiPluginHistory3* const history = m_history.GetHistory();
    const int count = history->GetRecordCount();
    for (int index = 0; index < count; ++index) {
      IPluginHistoryRecord* record = nullptr;
      if (history->GetRecord(index, &record) != S_OK || !record) continue;
      auto item = std::make_unique<CPluginSysRepairItem>(m_history, record);
      if (item->IsListed()) {
        item->SetState(kQuarItemRestorable);
        const int64_t time = item->GetTime();
        Insert(time, std::move(item));
      }
    }
    return CountItems();
  }

  void Insert(int64_t time, std::unique_ptr<IQuarItemObj> item) {
    const std::scoped_lock lock(m_lock);
    m_items.emplace(time, item.release());  // after the items of the same time
  }

  int CountItems() {
    const std::scoped_lock lock(m_lock);
    return static_cast<int>(m_items.size());
  }

  // Under the lock.
  ItemMap::iterator FindListed(IQuarItemObj* item) {
    return std::ranges::find(m_items, item, &ItemMap::value_type::second);
  }

  // Under the lock, or once the worker is gone.
  void ClearAll() {
    for (const auto& [time, item] : m_items) delete item;
    m_items.clear();
    m_putBack.clear();
    m_restoreList.clear();
  }

  win::CCriticalSection m_lock;
  std::weak_ptr<CState> m_self;
  std::wstring m_folder;
  // Declared before the items, which use them.
  QuarantClient m_quarantine;
  PluginHistoryClient m_history;
  ItemMap m_items;
  std::vector<std::unique_ptr<IQuarItemObj>> m_putBack;  // restored or removed; the page may still read them
  std::vector<IQuarItemObj*> m_restoreList;
  std::atomic<IPluginRestoreScanCallBack*> m_scanCallback = nullptr;
  std::atomic<IPluginRestoreCallBack*> m_restoreCallback = nullptr;
  int m_job = kNoJob;
  bool m_hasTakenJob = false;     // the worker runs the requested job
  bool m_isWorkerOn = false;      // from an accepted start until the worker has found no job
  std::atomic<bool> m_isRunning;  // changes under the lock
};

CSectionLoader::CSectionLoader() : m_state(std::make_shared<CState>()) {
  m_state->SetSelf(m_state);
}

CSectionLoader::~CSectionLoader() {
  m_state->ClearCallbacks();
  // A worker that does not end in time keeps the state, and frees it when it is done.
  m_worker.Shutdown();
}

void CSectionLoader::SetRestoreCallback(IPluginRestoreCallBack* callback) {
  m_state->SetRestoreCallback(callback);
}

void CSectionLoader::ClearCallbacks() {
  m_state->ClearCallbacks();
}

bool CSectionLoader::StartScan(IPluginRestoreScanCallBack* callback) {
  return m_state->StartScan(callback, m_worker);
}

HRESULT CSectionLoader::SetItemsAndRestore(IQuarItemObj* const* items, int count) {
  return m_state->SetItemsAndRestore(items, count, m_worker);
}

BOOL CSectionLoader::DeleteItem(IQuarItemObj* item) {
  return m_state->DeleteItem(item);
}

void CSectionLoader::RemoveItem(IQuarItemObj* item) {
  m_state->RemoveItem(item);
}

uint64_t CSectionLoader::GetTotalSize() const {
  return m_state->GetTotalSize();
}

const CSectionLoader::ItemMap& CSectionLoader::GetItems() const {
  return m_state->GetItems();
}

bool CSectionLoader::IsRunning() const {
  return m_state->IsRunning();
}

}  // namespace tidex
