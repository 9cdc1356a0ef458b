#include "core/env/SharekitQueries.h"

#include <algorithm>
#include <mutex>

#include "core/env/SiblingLoaders.h"
#include "win/Registry.h"

namespace tidex {
namespace {

constexpr DWORD kModuleTextCapacity = 519;
constexpr size_t kLongestSystemList = 2048;

ISystemQuery* GetSystemQuery() {
  ISharekit* const sharekit = LoadSharekitFromInstallRoot();
  return sharekit ? sharekit->GetSystemQuery() : nullptr;
}

}  // namespace

std::wstring GetSharekitText() {
  static std::mutex lock;
  static wchar_t text[kModuleTextCapacity + 1];

  const std::scoped_lock guard(lock);
  if (text[0] == L'\0') {
    if (ICommonServices* const services = GetCommonServices(LoadSharekitFromInstallRoot()))
      services->GetModuleText(text, kModuleTextCapacity);
  }
  return text;
}

bool IsCloudQueryAllowed() {
  ICommonServices* const services = GetCommonServices(LoadSharekitFromInstallRoot());
  return services && services->IsCloudQueryAllowed();
}

std::vector<std::wstring> SplitSystemNames(std::wstring_view list) {
  std::vector<std::wstring> names;
  if (list.size() > kLongestSystemList) return names;

  size_t start = list.find_first_not_of(L';');
  while (start < list.size() && list[start] != L';') {
    const size_t end = std::min(list.find(L';', start), list.size());
    names.emplace_back(list.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

bool IsSystemExcluded(std::wstring_view list) {
  ISystemQuery* const query = GetSystemQuery();
  return query && std::ranges::any_of(SplitSystemNames(list), [query](const std::wstring& name) {
           return query->IsRunningSystem(name.c_str(), name.size());
         });
}

std::optional<std::wstring> GetMachineIdFromRegistry() {
  return win::ReadRegistryText(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Tessavar\\Updrift", L"mid");
}

}  // namespace tidex
