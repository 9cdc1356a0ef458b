#include "recovery/autoclean/AutoCleanSettingHelper.h"

#include <utility>

#include "core/ui/SiteEngine.h"
#include "recovery/autoclean/AutoCleanSettingUIPage.h"
#include "win/Guard.h"

namespace tidex {

HRESULT CAutoCleanSettingHelper::QueryInterface(REFIID iid, void** object) {
  return FindInterface(iid) ? CComObject::QueryInterface(iid, object) : E_NOINTERFACE;
}

HRESULT CAutoCleanSettingHelper::Initialize(DWORD, DWORD) {
  if (!std::exchange(m_initialised, true)) win::Guard([] { InitSiteEngine(GetSiteEngineContext(), nullptr); });
  return S_OK;
}

HRESULT CAutoCleanSettingHelper::Uninitialize() {
  win::Guard([] { UninitSiteEngine(GetSiteEngineContext()); });
  return S_OK;
}

HRESULT CAutoCleanSettingHelper::ShowSettingWnd(HWND parent, DWORD, DWORD, DWORD, DWORD, DWORD) {
  if (const HWND open = FindOpenAutoCleanSettingWindow()) {
    BringWindowToTop(open);
  } else {
    win::Guard([&] { RunSettingWindow(parent); });
  }
  return S_OK;
}

void CAutoCleanSettingHelper::RunSettingWindow(HWND parent) {
  CAutoCleanSettingUIPage window(m_settings);
  window.RunModal(parent);
}

ComPtr<IAutoCleanSettingWnd> GetAutoCleanSettingHelper() {
  static IAutoCleanSettingWnd* const instance = win::MakeCom<CAutoCleanSettingHelper>().Detach();
  return instance;
}

}  // namespace tidex
