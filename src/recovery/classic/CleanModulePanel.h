// One tab page of the classic clean window: it shows a sibling module's page inside a frame. Without the module, or
// when the module makes no page, the frame stays empty. Modules are never unloaded. UI thread.
#pragma once

#include <suite/VistrelUIPage.h>

#include <memory>

#include "core/threads/DelayCall.h"
#include "core/ui/Element.h"
#include "recovery/tabs/TabSelChangeCallback.h"

namespace tidex {

struct CleanModule {
  enum class Kind {
    WindowPage,  // a plain child window, made shortly after the first selection and only once in a process
    HostedPage,  // an IVistrelUIPage, made on the first selection
  };

  Kind kind;
  const wchar_t* modulePath;  // under the install root
  const char* createExportName;
  const char* initExportName = nullptr;  // of a window page
};

class CCleanModulePanel final : public ITabSelChangeCallback {
 public:
  // The host's sink, which may be null, is passed on to a hosted page.
  CCleanModulePanel(const CleanModule& module, IHostEventSink* hostSink) : m_module(module), m_hostSink(hostSink) {}

  // Shows the frame and loads the module. Comes before the first selection.
  void AttachFrame(const CElement& frame);

  // ITabSelChangeCallback
  void OnTabSelected() override;

 private:
  struct PageCloser {
    void operator()(IVistrelUIPage* page) const;
  };

  void LoadModule();
  void ShowHostedPage();
  void ShowWindowPage();
  void CreateDeferredPage();
  void HostPageWindow(HWND page, const RECT& hostRect);

  const CleanModule m_module;
  IHostEventSink* const m_hostSink;
  HMODULE m_library = nullptr;
  CElement m_frame;
  RECT m_frameRect{};

  bool m_hostedPageRequested = false;
  std::unique_ptr<IVistrelUIPage, PageCloser> m_hostedPage;

  CElement m_windowPageHost;
  ScopedDelayCall m_deferredCreate;
};

}  // namespace tidex
