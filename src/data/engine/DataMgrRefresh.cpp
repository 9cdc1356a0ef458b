// The side of CDataMgr that keeps the rules and the software icons fresh from the cloud.
#include "core/env/FileVersion.h"
#include "core/env/SharekitQueries.h"
#include "data/cloud/SoftIconPackage.h"
#include "data/engine/DataMgr.h"
#include "win/Module.h"
#include "win/ScopeExit.h"
#include "win/Thread.h"

namespace tidex {
namespace {

constexpr DWORD kVersionWaitMs = 5000;
constexpr DWORD kDataWaitMs = 10000;

}  // namespace

void CDataMgr::StartRefreshWorker() {
  win::PinCurrentModule();
  win::StartThread([self = shared_from_this()] { self->RefreshWorker(); });
}

void CDataMgr::RefreshWorker() {
  m_refreshDone = false;
  const win::ScopeExit done([this] { m_refreshDone = true; });
  if (!IsCloudQueryAllowed() || m_cloudFailed) return;
  RunTaskAndWait(ZorqTaskType::RulesVersion, kVersionWaitMs);
  if (m_cloudFailed || !IsCloudRulesVersionNewer()) return;

  if (IsReady()) {
    RunTask(ZorqTaskType::RulesData);  // the tree is in use, so the new file counts from the next start
  } else if (RunTaskAndWait(ZorqTaskType::RulesData, kDataWaitMs)) {
    // Mends a manager made ready with no rules: only a load of the downloaded file makes it ready.
    LoadRules();
  }
}

// Mends a refresh or a request outliving the engine: closing wakes the worker, and late answers reach nobody.
void CDataMgr::CloseCloud() {
  m_cloudClosed = true;
  m_cloudTasks.Close();
  m_wakeUp.Set();
}

void CDataMgr::CheckSoftIconVersion(const std::wstring& installedVersion) {
  if (KeepNewerSoftIconVersion(installedVersion)) RunTask(ZorqTaskType::SoftIconVersion);
}

void CDataMgr::OnTaskDone(ZorqTaskType type) {
  if (type == ZorqTaskType::SoftIconVersion && m_softIconChanged.exchange(false)) RunTask(ZorqTaskType::SoftIconData);
  const bool aboutRules = type == ZorqTaskType::RulesVersion || type == ZorqTaskType::RulesData;
  if (aboutRules && m_awaitedTask != ZorqTaskType::None) m_wakeUp.Set();
}

void CDataMgr::OnTaskFailed(ZorqTaskType type, ZorqFailure, int) {
  m_cloudFailed = true;
  const bool aboutIcons = type == ZorqTaskType::SoftIconVersion || type == ZorqTaskType::SoftIconData;
  if (!aboutIcons && m_awaitedTask != ZorqTaskType::None) m_wakeUp.Set();
}

void CDataMgr::OnSoftIconVersion(const std::wstring& version) {
  if (KeepNewerSoftIconVersion(version)) m_softIconChanged = true;
}

bool CDataMgr::InstallSoftIconPackage(std::span<const uint8_t> package) {
  if (!ReplaceSoftIconPackage(package)) return false;
  if (const auto callback = m_engine->GetCallback()) callback->OnNotify(DataNotice::SoftIconPackageReplaced, 0, 0);
  return true;
}

// Mends a text stored unlocked while other threads read it: the manager's lock is taken.
void CDataMgr::SetCloudRulesVersion(std::wstring version) {
  std::scoped_lock lock(m_lock);
  m_cloudRulesVersion = std::move(version);
}

bool CDataMgr::RunTask(ZorqTaskType type) {
  const std::shared_ptr<CDataMgr> self = shared_from_this();
  const auto task = m_cloudTasks.GetTask(type, self, self);
  return task && task->Run() == S_OK;
}

bool CDataMgr::RunTaskAndWait(ZorqTaskType type, DWORD milliseconds) {
  // Mends a fast answer that was lost: the event is reset and the flag set before the task runs.
  m_wakeUp.Reset();
  m_awaitedTask = type;
  const bool woken = !m_cloudClosed && RunTask(type) && m_wakeUp.Wait(milliseconds);
  m_awaitedTask = ZorqTaskType::None;
  return woken && !m_cloudClosed;
}

bool CDataMgr::IsCloudRulesVersionNewer() const {
  std::scoped_lock lock(m_lock);
  return !m_cloudRulesVersion.empty() && CompareVersionText(m_cloudRulesVersion, L">", m_loadedRulesVersion);
}

bool CDataMgr::KeepNewerSoftIconVersion(const std::wstring& version) {
  std::scoped_lock lock(m_lock);
  if (!m_softIconVersion.empty() && (version.empty() || !CompareVersionText(version, L">", m_softIconVersion))) {
    return false;
  }
  m_softIconVersion = version;
  return true;
}

}  // namespace tidex
