// What the cloud tasks share: the signed request, its completion, and the way to an answer's own node. A task lives in
// a shared_ptr, and a request in flight holds it. Threads: as IZorqTask says.
#pragma once

#include <json/value.h>

#include <memory>
#include <string>

#include "data/cloud/HttpModule.h"
#include "data/cloud/ZorqTask.h"

namespace tidex {

class CCSTaskBase : public CZorqTaskImpl, public std::enable_shared_from_this<CCSTaskBase> {
 public:
  ZorqTaskType GetType() const final { return m_type; }

 protected:
  // `name` ends the path of the query and names its node in the answer.
  CCSTaskBase(ZorqTaskType type, const char* name, CloudService service)
      : m_type(type), m_name(name), m_service(std::move(service)) {}

  // Stores what the task's node carries. The node is null when the answer has none, and any member may be missing or of
  // another type.
  virtual void OnData(const Json::Value& node) = 0;

 private:
  class CCSTaskCallback;

  HRESULT Send() final;
  static void AppendQueryArgs(std::wstring& address, int nonce);
  std::string BuildBody(int nonce) const;

  void OnAnswer(std::string_view body);
  void OnTransferFailed(int code);
  void OnError(ZorqFailure failure, int code);

  const ZorqTaskType m_type;
  const char* const m_name;
  const CloudService m_service;
};

}  // namespace tidex
