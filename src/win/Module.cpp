#include "win/Module.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace win {

HMODULE CurrentModule() {
  return reinterpret_cast<HMODULE>(&__ImageBase);
}

std::wstring GetModulePath(HMODULE module) {
  for (std::wstring path(MAX_PATH, L'\0');; path.resize(path.size() * 2)) {
    const DWORD length = GetModuleFileNameW(module, path.data(), path.size());
    if (length < path.size()) return path.substr(0, length);
  }
}

void PinCurrentModule() {
  HMODULE module = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                     reinterpret_cast<LPCWSTR>(&__ImageBase), &module);
}

}  // namespace win
