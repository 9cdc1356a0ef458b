#include "core/env/SiblingLoaders.h"

#include <shellapi.h>

#include <atomic>

#include "core/env/SuitePaths.h"
#include "win/Files.h"
#include "win/Handles.h"
#include "win/Module.h"

namespace tidex {
namespace {

constexpr wchar_t kSharekitFile[] = L"Sharekit.dll";

// One export of a sibling, looked for until it is found. Needs no lock: threads that race only add a reference to a
// module that is never freed.
template <typename Fn>
class CLazyExport {
 public:
  explicit constexpr CLazyExport(const char* name) : m_name(name) {}

  Fn Resolve(const std::wstring& modulePath) {
    if (!m_entry) {
      win::UniqueModule module(LoadSiblingLibrary(modulePath));
      if (const Fn entry = win::GetExport<Fn>(module.get(), m_name)) {
        module.release();
        m_entry = entry;
      }
    }
    return m_entry;
  }

 private:
  const char* const m_name;
  std::atomic<Fn> m_entry = nullptr;
};

}  // namespace

HMODULE LoadSiblingLibrary(const std::wstring& path) {
  return win::FileExists(path) ? LoadLibraryW(path.c_str()) : nullptr;
}

INT_PTR RunSiblingProgram(const std::wstring& file, HWND parent, const std::wstring& parameters, int show) {
  if (!win::FileExists(file)) return 0;
  return reinterpret_cast<INT_PTR>(ShellExecuteW(parent, L"open", file.c_str(), parameters.c_str(), nullptr, show));
}

SetbookCreateObjectFn LoadSetbook() {
  static CLazyExport<SetbookCreateObjectFn> createObject("CreateObject");
  return createObject.Resolve(GetInstallPath(L"Setbook.dll"));
}

HubcoreCreateObjectFn LoadHubcore(const std::wstring& folder) {
  static CLazyExport<HubcoreCreateObjectFn> createObject("CreateObject");
  return createObject.Resolve(win::JoinPath(folder, L"Hubcore.dll"));
}

ISharekit* LoadSharekitFromPath(const std::wstring& path) {
  static CLazyExport<GetSharekitInstanceFn> getInstance("GetSharekitInstance");
  const auto entry = getInstance.Resolve(path);
  return entry ? entry() : nullptr;
}

ISharekit* LoadSharekitFromHost() {
  return LoadSharekitFromPath(GetHostPath(kSharekitFile));
}

ISharekit* LoadSharekitFromInstallRoot() {
  return LoadSharekitFromPath(GetInstallPath(kSharekitFile));
}

ICommonServices* GetCommonServices(ISharekit* instance) {
  return instance ? instance->GetCommonServices() : nullptr;
}

ISmallpane* GetSmallpaneObject() {
  static CLazyExport<GetSmallpaneFn> getSmallpane("GetSmallpane");
  const auto entry = getSmallpane.Resolve(GetHostPath(L"Smallpane.dll"));
  return entry ? entry() : nullptr;
}

}  // namespace tidex
