#include "core/ui/SiteEngine.h"

#include "core/env/SiblingLoaders.h"
#include "core/env/SuitePaths.h"
#include "core/ui/Element.h"
#include "core/ui/EngineModule.h"
#include "core/ui/ResourceTable.h"
#include "core/ui/SoftIconVersion.h"
#include "core/ui/ThemePaths.h"
#include "win/Files.h"

namespace tidex {
namespace {

constexpr int kProxyTextCapacity = 1024;

// Taken by the first set-up that finds the skin bridge, and never cleared. Mends a proxy that was kept only when the
// caller gave an engine, so that a process set up without one showed no message box at all.
ISkinbridge* g_messageBoxProxy = nullptr;

template <class Function>
auto CallExport(HMODULE module, const char* name) {
  const auto function = win::GetExport<Function>(module, name);
  return function ? function() : nullptr;
}

std::wstring ReadProxyText(ISkinbridge& proxy, BOOL (STDMETHODCALLTYPE ISkinbridge::*getter)(wchar_t*, int)) {
  wchar_t text[kProxyTextCapacity + 1] = {};
  (proxy.*getter)(text, kProxyTextCapacity);
  return text;
}

// The first binding of the skin bridge in the process keeps its proxy for the message boxes.
void SetUpMessageBoxProxy() {
  using namespace skinbridge;
  if (g_messageBoxProxy) return;
  const HMODULE module = LoadSiblingLibrary(GetInstallPath(kModulePath));
  ISkinbridge* const proxy = CallExport<GetSkinbridgeProc>(module, kExportSkinbridge);
  const auto* const compatible = CallExport<GetSmallpaneCompatibleProc>(module, kExportSmallpaneCompatible);
  CallExport<GetChangeSkinManagerProc>(module, kExportChangeSkinManager);  // the bridge starts it on first request
  if (proxy && compatible) g_messageBoxProxy = proxy;
}

bool SetUpSkinBridge(SiteEngineContext& context) {
  using namespace skinbridge;
  SetUpMessageBoxProxy();
  const HMODULE module = LoadLibraryW(GetInstallPath(kModulePath).c_str());  // never freed
  ISkinbridge* const proxy = CallExport<GetSkinbridgeProc>(module, kExportSkinbridge);
  const auto* const compatible = CallExport<GetSmallpaneCompatibleProc>(module, kExportSmallpaneCompatible);
  CallExport<GetChangeSkinManagerProc>(module, kExportChangeSkinManager);
  if (!proxy || !compatible) return false;

  context.uiProxy = proxy;
  context.customization = CallExport<GetZelkCustomizineProc>(module, kExportCustomizine);
  if (context.customization) context.customization->IsCustomized(0);
  return true;
}

ComPtr<Isite_engine> CreateOwnEngine() {
  if (!LoadSiblingLibrary(GetInstallPath(vistrel::kModuleName))) return nullptr;
  return CreateSiteEngineObject<Isite_engine>(vistrel::kClassEngine);
}

void AddPackage(Isite_thememanager& themes, const std::wstring& path) {
  themes.AddThemePackage(_bstr_t(path.c_str()));
}

bool AddThemePackages(SiteEngineContext& context) {
  const auto themes = GetThemeManager(context.engine.Get());
  if (!themes) return true;
  if (!win::FileExists(GetTidexThemePackagePath())) return false;

  AddPackage(*themes.Get(), GetTidexThemePackagePath());
  if (IsSoftIconInstalled()) {
    AddPackage(*themes.Get(), GetSoftIconPackagePath());
    context.softIconVersion = LoadSoftIconTheme(GetSoftIconPackagePath());
  }
  return true;
}

bool AddModuleTheme(Isite_engine* engine) {
  const std::wstring themeFile = GetTidexThemeFilePath();
  if (!win::FileExists(themeFile)) return false;
  // Mends adding the theme file through a theme manager that the engine lacks: as with the packages, none is added.
  if (const auto themes = GetThemeManager(engine)) themes->AddThemeFile(_bstr_t(themeFile.c_str()));

  ComPtr<Isite_resourcemanager> resources;
  CheckSiteResult(engine->GetResourceManager(resources.GetAddressOf()));
  ResourceTable common;
  if (resources && LoadResourceTable(GetCommonResourcePath(), common)) resources->AddResource(nullptr, common.Get());
  return true;
}

}  // namespace

SiteEngineContext& GetSiteEngineContext() {
  static auto& context = *new SiteEngineContext;
  return context;
}

bool InitSiteEngine(SiteEngineContext& context, Isite_engine* hostEngine) {
  if (context.initialised) return true;
  if (hostEngine) context.engine = hostEngine;

  if (!SetUpSkinBridge(context)) return false;
  SetCurrentDirectoryW(ReadProxyText(*context.uiProxy, &ISkinbridge::GetSkinDirectory).c_str());

  if (!context.engine) context.engine = CreateOwnEngine();
  // Mends the boxes of a set-up without a host engine, which had none to draw with: the engine in use, maybe ours.
  if (context.engine && g_messageBoxProxy) g_messageBoxProxy->SetEngine(context.engine.Get());
  context.initialised = context.engine && AddThemePackages(context) && AddModuleTheme(context.engine.Get());
  return context.initialised;
}

void UninitSiteEngine(SiteEngineContext& context) {
  if (context.initialised) context = {.softIconVersion = context.softIconVersion};
}

ComPtr<Isite_engine> GetSiteEngine(const SiteEngineContext& context) {
  return context.engine;
}

ComPtr<Isite_stylefactory> GetStyleFactory(Isite_engine* engine) {
  ComPtr<Isite_stylefactory> factory;
  if (engine) CheckSiteResult(engine->GetStyleFactory(factory.GetAddressOf()));
  return factory;
}

ComPtr<Isite_thememanager> GetThemeManager(Isite_engine* engine) {
  return win::QueryAs<Isite_thememanager>(GetStyleFactory(engine).Get());
}

std::wstring GetSkinProxyText(const SiteEngineContext& context) {
  return context.uiProxy ? ReadProxyText(*context.uiProxy, &ISkinbridge::GetSkinName) : std::wstring();
}

void ReloadSoftIconTheme(const SiteEngineContext& context) {
  const auto themes = GetThemeManager(context.engine.Get());
  if (themes && IsSoftIconInstalled()) AddPackage(*themes.Get(), GetSoftIconPackagePath());
}

int ShowProxyMessageBox(HWND owner, const std::wstring& text, const std::wstring& caption, UINT flags) {
  ISkinMessageBox* const box = g_messageBoxProxy ? g_messageBoxProxy->GetMessageBox() : nullptr;
  return box ? box->Show(owner, text.c_str(), caption.c_str(), flags, 0, 0, 0) : -1;
}

}  // namespace tidex
