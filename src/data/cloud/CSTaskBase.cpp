#include "data/cloud/CSTaskBase.h"

#include <json/writer.h>

#include <ctime>

#include "core/env/SharekitQueries.h"
#include "data/cloud/CloudAnswer.h"
#include "data/cloud/RequestSigning.h"
#include "win/Format.h"
#include "win/Guard.h"
#include "win/Module.h"
#include "win/ScopeExit.h"
#include "win/Strings.h"

namespace tidex {
namespace {

constexpr int kTimeoutSeconds = 15;
constexpr int kQueryVersion = 1;
constexpr wchar_t kDefaultModuleText[] = L"cleansoft";
constexpr wchar_t kSourceText[] = L"znyukd_oalxefcvh";

std::string CopyBody(IHttpRequest& request) {
  const HttpAnswer* const answer = request.GetAnswer();
  return answer && answer->body && answer->length > 0 ? std::string(answer->body, answer->length) : std::string();
}

}  // namespace

// The completion sink of one request. It owns itself while the request is in flight, and keeps the task and with it the
// HTTP module alive, however early their engine goes.
class CCSTaskBase::CCSTaskCallback final : public IHttpTaskCallback {
 public:
  explicit CCSTaskCallback(std::shared_ptr<CCSTaskBase> task) : m_task(std::move(task)) {}

  void STDMETHODCALLTYPE OnComplete(IHttpRequest* request, const HttpStatus* status) override {
    if (status->state != HttpState::Completed && status->state != HttpState::Failed) return;
    win::Guard([&] { Deliver(*request, *status); });
    // This may be the last hold on the HTTP module, which cannot be shut down from its own thread.
    QueueUserWorkItem(&Destroy, this, WT_EXECUTELONGFUNCTION);
  }

 private:
  // The status is a copy: the original goes with the request.
  void Deliver(IHttpRequest& request, HttpStatus status) {
    const bool completed = status.state == HttpState::Completed;
    const std::string body = completed ? CopyBody(request) : std::string();
    request.Close();
    if (completed) {
      m_task->OnAnswer(body);
    } else {
      m_task->OnTransferFailed(status.detailError != 0 ? status.detailError : status.error);
    }
  }

  static DWORD WINAPI Destroy(void* self) {
    delete static_cast<CCSTaskCallback*>(self);
    return 0;
  }

  const std::shared_ptr<CCSTaskBase> m_task;
};

HRESULT CCSTaskBase::Send() {
  if (!m_service.http || m_service.address.empty()) return E_FAIL;
  IHttpRequest* const request = m_service.http->Client().CreateRequest();
  if (!request) return E_FAIL;
  // Mends a send that never started staying busy for good: the request is closed and the task fails.
  win::ScopeExit closeUnsent([request] { request->Close(); });
  auto sink = std::make_unique<CCSTaskCallback>(shared_from_this());
  request->SetOption("ungzip", FALSE);
  request->SetOption("gzip", FALSE);
  request->SetOption("timeout", kTimeoutSeconds);
  request->SetCallback(sink.get());

  const int nonce = static_cast<int>(GetTickCount());
  std::wstring address = m_service.address;
  AppendQueryArgs(address, nonce);
  const std::string body = BuildBody(nonce);  // plain ASCII, and so the same in every code page
  request->AddField(L"format", L"json");
  request->AddField(L"token", Md5ToHex(SignCloudQuery(win::FromUtf8(body), m_service.signingKey)).c_str());
  request->AddBytesField(L"params", body.data(), static_cast<int>(body.size()), 0, 0);

  win::PinCurrentModule();  // the answer may come after the host has let the library go
  if (!request->Send(HttpMethod::Post, address.c_str())) return E_FAIL;
  closeUnsent.Dismiss();
  static_cast<void>(sink.release());
  return S_OK;
}

void CCSTaskBase::AppendQueryArgs(std::wstring& address, int nonce) {
  const std::wstring moduleText = GetSharekitText();
  address += win::Format(L"&m=%s&t=%d&s=%s", moduleText.empty() ? kDefaultModuleText : moduleText, nonce, kSourceText);
}

std::string CCSTaskBase::BuildBody(int nonce) const {
  Json::Value query;
  query["path"] = std::string("/QL/cleansoft/") + m_name;
  query["version"] = kQueryVersion;
  Json::Value body;
  body["nonce"] = nonce;
  body["timestamp"] = static_cast<Json::UInt>(_time64(nullptr));
  body["queries"].append(std::move(query));

  Json::StreamWriterBuilder writer;
  writer["indentation"] = "";
  return Json::writeString(writer, body);
}

void CCSTaskBase::OnAnswer(std::string_view body) {
  SetState(State::Answered);
  const auto callback = GetCallback();
  if (!callback) return;
  const CloudAnswer answer = DecodeCloudAnswer(body);
  if (answer.error != 0) return OnError(ZorqFailure::Answer, answer.error);
  // Someone may be waiting for the report, so it is made even when storing throws.
  win::Guard([&] { OnData(FindJsonMember(answer.root, {"data", "QL", "cleansoft", m_name, "@self"})); });
  callback->OnTaskDone(m_type);
}

void CCSTaskBase::OnTransferFailed(int code) {
  SetState(State::Failed);
  OnError(ZorqFailure::Transfer, code);
}

void CCSTaskBase::OnError(ZorqFailure failure, int code) {
  if (const auto callback = GetCallback()) callback->OnTaskFailed(m_type, failure, code);
}

}  // namespace tidex
