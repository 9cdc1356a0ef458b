#include "data/cloud/CloudTaskManager.h"

#include <utility>

#include "core/env/Settings.h"

namespace tidex {

bool CCloudTaskManager::LoadHttpModule() {
  std::scoped_lock lock(m_lock);
  // Mends later calls answering success after a failed load: the first result stands.
  if (!std::exchange(m_triedHttp, true)) m_http = CHttpModule::Load();
  return m_http != nullptr;
}

std::shared_ptr<IZorqTask> CCloudTaskManager::GetTask(ZorqTaskType type, std::weak_ptr<ICloudDataOwner> owner,
                                                      std::weak_ptr<IZorqTaskCallback> callback) {
  std::scoped_lock lock(m_lock);
  if (!LoadHttpModule()) return nullptr;
  std::shared_ptr<IZorqTask>& task = m_tasks[type];
  if (!task) {
    task = CreateCloudTask(type, {m_http, GetSettings().CloudQueryUrl(), GetSettings().SigningKey()}, std::move(owner));
  }
  if (!task || task->IsBusy()) return nullptr;
  task->SetCallback(std::move(callback));
  return task;
}

void CCloudTaskManager::Close() {
  std::unique_lock lock(m_lock);
  m_triedHttp = true;
  const auto http = std::exchange(m_http, nullptr);
  const auto tasks = std::exchange(m_tasks, {});
  lock.unlock();
  for (const auto& [type, task] : tasks) {
    if (task) task->SetCallback({});
  }
}

}  // namespace tidex
