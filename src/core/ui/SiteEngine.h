// The process-wide link to the UI engine and the skin bridge, and the set-up that gives the engine our theme.
// UI thread.
#pragma once

#include <suite/Skinbridge.h>
#include <suite/Vistrel.h>

#include <string>

#include "win/Com.h"

namespace tidex {

struct SiteEngineContext {
  bool initialised = false;
  ComPtr<Isite_engine> engine;
  ISkinbridge* uiProxy = nullptr;
  IZelkCustomizine* customization = nullptr;
  std::wstring softIconVersion;  // empty when the package is not installed
};

// Lives until the process ends.
SiteEngineContext& GetSiteEngineContext();

// Sets the context up unless it is already; without a host engine it makes one of its own. The skin directory becomes
// the process's current directory. After a failure the next call starts over.
bool InitSiteEngine(SiteEngineContext& context, Isite_engine* hostEngine);
// Lets go of the engine, so that the next InitSiteEngine starts over. Message boxes keep working.
void UninitSiteEngine(SiteEngineContext& context);

// Null before the set-up.
ComPtr<Isite_engine> GetSiteEngine(const SiteEngineContext& context = GetSiteEngineContext());
// Each is null without an engine or when it offers none.
ComPtr<Isite_stylefactory> GetStyleFactory(Isite_engine* engine);
ComPtr<Isite_thememanager> GetThemeManager(Isite_engine* engine);

// The name of the suite's skin; empty without the skin bridge.
std::wstring GetSkinProxyText(const SiteEngineContext& context);

// Hands the software-icon package to the engine again, after it has been replaced.
void ReloadSoftIconTheme(const SiteEngineContext& context);

inline constexpr wchar_t kSuiteCaption[] = L"Tessavar";

// A message box in the suite's skin, with the flags and answers of MessageBoxW. -1, with nothing shown, until a set-up
// has found the skin bridge.
int ShowProxyMessageBox(HWND owner, const std::wstring& text, const std::wstring& caption, UINT flags);

}  // namespace tidex
