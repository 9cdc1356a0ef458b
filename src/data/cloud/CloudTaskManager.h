// Holds the HTTP module and one task of each kind for one data manager. Any thread.
#pragma once

#include <map>
#include <memory>

#include "data/cloud/CloudTasks.h"
#include "win/Sync.h"

namespace tidex {

class CCloudTaskManager {
 public:
  // Tries once; later calls answer as the first did.
  bool LoadHttpModule();

  // The task of that type, reporting to `callback`. Null while it is busy, without the HTTP module, and after Close.
  std::shared_ptr<IZorqTask> GetTask(ZorqTaskType type, std::weak_ptr<ICloudDataOwner> owner,
                                     std::weak_ptr<IZorqTaskCallback> callback);

  // Does not wait: requests in flight end in their own time, and their answers reach nobody.
  void Close();

 private:
  win::CCriticalSection m_lock;
  bool m_triedHttp = false;
  std::shared_ptr<CHttpModule> m_http;
  std::map<ZorqTaskType, std::shared_ptr<IZorqTask>> m_tasks;
};

}  // namespace tidex
