// The contract between the suite's main window and a page that it hosts. Every page module, this library included,
// exports CreateVistrelUIPage. Neither interface is reference counted. UI thread only.
#pragma once

#include <windows.h>
#include <wtypes.h>

#include <suite/ReservedSlots.h>

struct Isite;
struct Isite_engine;

// The host's ear for its pages; it outlives them. The events are named in MainWindow.h.
struct IHostEventSink : suite::ReservedSlots<suite::NoSlots, 0, 2> {
  virtual HRESULT STDMETHODCALLTYPE OnPageEvent(BSTR name, LPARAM first, LPARAM second, const wchar_t* text) = 0;  // 3
};

struct IVistrelUIPage {
  // Ends the page's work. The page itself stays until Destroy.
  virtual void STDMETHODCALLTYPE Close() = 0;
  virtual HRESULT STDMETHODCALLTYPE CheckParam(void* parameter) = 0;
  virtual BOOL STDMETHODCALLTYPE Show(LPARAM, LPARAM) = 0;
  virtual BOOL STDMETHODCALLTYPE Hide(LPARAM, LPARAM) = 0;
  virtual BOOL STDMETHODCALLTYPE Reserved4() = 0;
  virtual BOOL STDMETHODCALLTYPE IsBusy() = 0;
  virtual BOOL STDMETHODCALLTYPE Reserved6() = 0;
  // What the two values are depends on the name. FALSE when the page is too busy to listen.
  virtual BOOL STDMETHODCALLTYPE OnHostNotify(const wchar_t* name, LPARAM first, LPARAM second) = 0;
  virtual void STDMETHODCALLTYPE OnSize(LPARAM) = 0;
  virtual BOOL STDMETHODCALLTYPE Reserved9() = 0;
  virtual void STDMETHODCALLTYPE Reserved10() = 0;
  // The deleting destructor: destroys the page, and frees it too with kFreePage. Answers the page's address.
  virtual void* STDMETHODCALLTYPE Destroy(UINT flags) = 0;

  static constexpr UINT kFreePage = 1;

 protected:
  ~IVistrelUIPage() = default;
};

// The engine and the sink may be null. The page is built inside `site`; without one the answer is null.
inline constexpr char kExportCreateVistrelUIPage[] = "CreateVistrelUIPage";
using CreateVistrelUIPageFn = IVistrelUIPage*(WINAPI*)(Isite_engine* engine, Isite* site, IHostEventSink* sink);
