// The process-wide object through which the page and other modules show the automatic clean's settings. UI thread.
#pragma once

#include <tidex/AutoCleanSettingWnd.h>

#include "recovery/autoclean/AutoCleanSettings.h"
#include "win/Com.h"

namespace tidex {

class CAutoCleanSettingHelper final : public win::CComObject<IAutoCleanSettingWnd> {
 public:
  // Callers rely on finding `object` untouched after a failure.
  STDMETHODIMP QueryInterface(REFIID iid, void** object) override;

  // IAutoCleanSettingWnd
  STDMETHODIMP Initialize(DWORD, DWORD) override;
  STDMETHODIMP Uninitialize() override;
  STDMETHODIMP ShowSettingWnd(HWND parent, DWORD, DWORD, DWORD, DWORD, DWORD) override;
  STDMETHODIMP Reserved6(DWORD, DWORD, DWORD, DWORD, DWORD) override { return S_OK; }

 private:
  void RunSettingWindow(HWND parent);

  bool m_initialised = false;
  AutoCleanSettings m_settings;
};

// Made on first use; the process keeps a reference of its own for good.
ComPtr<IAutoCleanSettingWnd> GetAutoCleanSettingHelper();

}  // namespace tidex
