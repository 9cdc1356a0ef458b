// The five cloud tasks, and what they need of the one they fetch for. The readers run on the HTTP module's thread.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "data/cloud/HttpModule.h"
#include "data/cloud/ZorqTask.h"

namespace tidex {

struct ICloudDataOwner {
  virtual void SetVoteUrl(std::wstring url) = 0;
  virtual void OnSoftIconVersion(const std::wstring& version) = 0;
  virtual bool InstallSoftIconPackage(std::span<const uint8_t> package) = 0;
  virtual void SetCloudRulesVersion(std::wstring version) = 0;

 protected:
  ~ICloudDataOwner() = default;
};

// Null for a type that names no task.
std::shared_ptr<IZorqTask> CreateCloudTask(ZorqTaskType type, const CloudService& service,
                                           std::weak_ptr<ICloudDataOwner> owner);

}  // namespace tidex
