// Owns the item tree of one engine, runs the loops over it and keeps its rules fresh from the cloud. The loops run on
// the thread of the engine's operation, one at a time; the rest may be called from any thread. It lives in a
// shared_ptr, so that a thread which outlasts the engine can keep it.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/cloud/CloudTaskManager.h"
#include "data/engine/EngineContext.h"
#include "data/items/ItemBase.h"
#include "data/rules/RulesLoader.h"
#include "win/Sync.h"

namespace tidex {

class CDataMgr final : public std::enable_shared_from_this<CDataMgr>, public IZorqTaskCallback, public ICloudDataOwner {
 public:
  explicit CDataMgr(std::shared_ptr<CEngineContext> engine);
  ~CDataMgr();

  // Loads the rules unless they are loaded already, and starts their refresh. Without a rules file that can be read it
  // waits for the cloud, 15 seconds at most. True when the tree is ready; a document that does not parse gives none.
  bool Init();
  // Replaces the tree and makes the manager ready.
  void SetRules(Rules rules);
  void ClearItems();

  // Both leave what they scanned in display order. Unknown ids are skipped.
  void Scan(IDataCallback* callback);
  void ScanCategories(const std::vector<std::wstring>& ids, IDataCallback* callback);
  void Clean(const ItemList& items, IDataCallback* callback);
  void TerminateAndClean(const ItemList& items, IDataCallback* callback);
  // Hands the items to the component of the first that has one, as the children of one temporary category.
  void CleanSelection(const ItemList& items, IDataCallback* callback);

  // Ends the running loop before its next item, and stops the components' scans.
  void Stop();
  bool IsStopped() const { return IsCancelled(&m_cancel); }
  // For the moment a request is accepted: a stop that comes before its loop has begun must still count.
  void ClearStop() { m_cancel = FALSE; }
  void SetPageScan(int value) { m_pageScan = value; }

  int GetComponentCount() const;
  int GetCategoryCount() const;
  // Null out of range.
  ComPtr<IItem> GetComponent(int index) const;
  ComPtr<IItem> GetCategory(int index) const;
  ItemList GetRoots() const;
  ItemList GetCategories() const;
  ComPtr<IItem> FindCategory(std::wstring_view id) const;

  // Where votes on plug-ins go; empty until the cloud has said.
  std::wstring GetVoteUrl() const;

  // Fetches the software icons when the cloud has newer ones. A version that was checked already is not checked again.
  void CheckSoftIconVersion(const std::wstring& installedVersion);
  // Ends a wait for the cloud and drops every later answer, for good.
  void CloseCloud();

  // IZorqTaskCallback
  void OnTaskDone(ZorqTaskType type) override;
  void OnTaskFailed(ZorqTaskType type, ZorqFailure failure, int code) override;

  // ICloudDataOwner
  void SetVoteUrl(std::wstring url) override;
  void OnSoftIconVersion(const std::wstring& version) override;
  bool InstallSoftIconPackage(std::span<const uint8_t> package) override;
  void SetCloudRulesVersion(std::wstring version) override;

 private:
  bool IsReady() const;
  bool LoadRules();
  void BeginScan();
  void ScanEach(const ItemList& categories, IDataCallback* callback);
  std::vector<ComPtr<IComponent>> GetComponents() const;

  void StartRefreshWorker();
  void RefreshWorker();
  // False when no request started, and for the second also when nothing came in time.
  bool RunTask(ZorqTaskType type);
  bool RunTaskAndWait(ZorqTaskType type, DWORD milliseconds);
  bool IsCloudRulesVersionNewer() const;
  bool KeepNewerSoftIconVersion(const std::wstring& version);

  const std::shared_ptr<CEngineContext> m_engine;
  CancelFlag m_cancel = FALSE;

  CCloudTaskManager m_cloudTasks;
  win::CEvent m_wakeUp;
  std::atomic<ZorqTaskType> m_awaitedTask = ZorqTaskType::None;
  std::atomic<bool> m_cloudFailed = false;  // any failed task ends the refresh of the rules in this engine
  std::atomic<bool> m_cloudClosed = false;
  std::atomic<bool> m_softIconChanged = false;
  std::atomic<bool> m_refreshDone = false;  // set when the refresh has finished; nothing waits on it
  std::atomic<int> m_pageScan = 0;          // value 3 of IDataEngine::SetValue, kept and not used

  mutable win::CCriticalSection m_lock;  // guards the members below; never held while an item or component works
  bool m_ready = false;
  std::wstring m_loadedRulesVersion;
  std::wstring m_cloudRulesVersion;
  std::wstring m_softIconVersion;
  std::wstring m_voteUrl;
  ItemList m_roots;
  ItemList m_categories;
  ComPtr<IItem> m_cleanSet;
};

}  // namespace tidex
