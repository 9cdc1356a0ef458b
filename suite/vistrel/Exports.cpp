// The exports of the UI engine.
#include <suite/Vistrel.h>

#include <cstring>
#include <map>

#include "vistrel/com/Engine.h"
#include "vistrel/com/OutValues.h"
#include "vistrel/com/Site.h"
#include "vistrel/draw/Scale.h"
#include "vistrel/theme/Theme.h"
#include "vistrel/window/Timer.h"
#include "vistrel/window/Window.h"
#include "win/Files.h"
#include "win/Guard.h"
#include "win/Module.h"

namespace vistrel {
namespace {

class CClassFactory : public win::CComObject<IClassFactory> {
 public:
  using Creator = ComPtr<IUnknown> (*)();

  // Without a creator it makes custom sites.
  explicit CClassFactory(Creator create) : m_create(create) {}

  STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
    if (FAILED(Answer(object, nullptr))) return E_POINTER;
    return win::GuardHResult([&]() -> HRESULT {
      if (m_create) return outer ? CLASS_E_NOAGGREGATION : m_create()->QueryInterface(iid, object);
      if (!outer || iid != __uuidof(IUnknown)) return E_INVALIDARG;
      return Answer(object, CreateAggregatedSite(*outer));
    });
  }

  STDMETHODIMP LockServer(BOOL) override { return S_OK; }

 private:
  Creator m_create;
};

std::optional<CClassFactory::Creator> CreatorOf(REFCLSID classId) {
  if (classId == kClassEngine) return CreateEngine;
  if (classId == kClassLoader) return CreateLoader;
  if (classId == kClassResource) return CreateResourceTable;
  if (classId == kClassCustomSite) return nullptr;
  return std::nullopt;
}

class CMainThreadClub : public IMainThreadClub {
 public:
  BOOL STDMETHODCALLTYPE IsAvailable() override { return TRUE; }

  HANDLE STDMETHODCALLTYPE StartTimer(UINT milliseconds, void* context, DWORD, DWORD, TimerProc proc) override {
    if (!proc) return nullptr;
    const auto handle = reinterpret_cast<HANDLE>(++m_lastHandle);
    m_timers[handle].Start(milliseconds, [=] { proc(context); });
    return handle;
  }

  BOOL STDMETHODCALLTYPE StopTimer(HANDLE timer) override { return m_timers.erase(timer) != 0; }

 private:
  std::map<HANDLE, CTimer> m_timers;
  UINT_PTR m_lastHandle = 0;
};

bool IsStored(const wchar_t* path) {
  return path && *path && CTheme::Instance().IsInStorage(path);
}

}  // namespace
}  // namespace vistrel

using namespace vistrel;

STDAPI DllGetClassObject(REFCLSID classId, REFIID iid, void** object) {
  if (FAILED(Answer(object, nullptr))) return E_POINTER;
  const auto creator = CreatorOf(classId);
  if (!creator) return CLASS_E_CLASSNOTAVAILABLE;
  // Subclassed windows and timers call into this module for as long as they live.
  [[maybe_unused]] static const bool pinned = (win::PinCurrentModule(), true);
  return win::GuardHResult([&] { return win::MakeCom<CClassFactory>(*creator)->QueryInterface(iid, object); });
}

extern "C" int WINAPI scale(int pixels) {
  return Scale(pixels);
}

extern "C" int WINAPI GetFileLengthFromStorage(const wchar_t* path) {
  return win::Guard(0, [&] {
    WIN32_FILE_ATTRIBUTE_DATA file;
    const bool found = IsStored(path) && GetFileAttributesExW(path, GetFileExInfoStandard, &file);
    return found ? static_cast<int>(file.nFileSizeLow) : 0;
  });
}

extern "C" int WINAPI GetFileLengthFromStorageEx(const wchar_t* path, int) {
  return GetFileLengthFromStorage(path);
}

extern "C" BOOL WINAPI GetFileDataFromStorage(const wchar_t* path, void* buffer, int length) {
  return win::Guard(false, [&] {
    const auto bytes = buffer && length > 0 && IsStored(path) ? win::ReadWholeFile(path) : std::nullopt;
    if (!bytes || bytes->size() > static_cast<size_t>(length)) return false;
    std::memcpy(buffer, bytes->data(), bytes->size());
    return true;
  });
}

extern "C" IMainThreadClub* WINAPI GetMainThreadClub() {
  static auto* const club = new CMainThreadClub;
  return club;
}

extern "C" HRESULT WINAPI GetWindowRoot(HWND handle, Isite** root) {
  const auto window = CWindow::Of(handle);
  return AnswerObject(root, window ? &window->Root().Site() : nullptr);
}
