#include "core/ui/AtlAdviser.h"

#include <ocidl.h>

#include <utility>

namespace tidex {
namespace {

ComPtr<IConnectionPoint> EventsOf(const CElement& element) {
  ComPtr<IConnectionPoint> point;
  if (const auto container = element.As<IConnectionPointContainer>()) {
    container->FindConnectionPoint(__uuidof(Isite_events), point.GetAddressOf());
  }
  return point;
}

HRESULT Connect(const CElement& element, const CSiteEventSink& sink, DWORD& cookie) {
  if (!element) return E_INVALIDARG;
  const auto point = EventsOf(element);
  return point ? point->Advise(sink.EventInterface(), &cookie) : E_NOINTERFACE;
}

void Disconnect(const CElement& element, DWORD cookie) {
  if (const auto point = EventsOf(element)) point->Unadvise(cookie);
}

}  // namespace

HRESULT CAtlAdviser::Advise(const CElement& source, const CSiteEventSink& sink) {
  DWORD cookie = 0;
  const HRESULT result = Connect(source, sink, cookie);
  if (SUCCEEDED(result)) m_connections.push_back({source, cookie});
  return result;
}

void CAtlAdviser::UnadviseAll() {
  for (const auto& [source, cookie] : std::exchange(m_connections, {})) Disconnect(source, cookie);
}

DWORD AdviseElement(const CElement& element, const CSiteEventSink& sink) {
  DWORD cookie = 0;
  return SUCCEEDED(Connect(element, sink, cookie)) ? cookie : 0;
}

void UnadviseElement(const CElement& element) {
  if (!element) return;
  DisconnectElement(element);
  element.SetData(0);
}

void DisconnectElement(const CElement& element) {
  if (element) Disconnect(element, element.Data());
}

}  // namespace tidex
