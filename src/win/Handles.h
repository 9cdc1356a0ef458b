// Owners of Win32 handles.
#pragma once

#include <windows.h>
#include <objbase.h>

#include <utility>

namespace win {

// Closes its handle with `Close`. Null and INVALID_HANDLE_VALUE both mean "none".
template <class Handle, auto Close>
class UniqueResource {
 public:
  UniqueResource() = default;
  explicit UniqueResource(Handle handle) : m_handle(handle) {}
  UniqueResource(UniqueResource&& other) noexcept : m_handle(other.release()) {}
  UniqueResource& operator=(UniqueResource&& other) noexcept {
    // Releasing first keeps a move onto itself harmless: the member is null when reset stores the
    // handle again.
    reset(other.release());
    return *this;
  }
  ~UniqueResource() { reset(); }

  explicit operator bool() const { return IsValid(m_handle); }
  Handle get() const { return m_handle; }
  // The caller owns the handle from here on; nothing is closed.
  Handle release() { return std::exchange(m_handle, nullptr); }

  // `handle` must not be the one already held, which would be closed and yet kept.
  void reset(Handle handle = nullptr) {
    if (const Handle old = std::exchange(m_handle, handle); IsValid(old)) Close(old);
  }

  // For functions that return the handle through a pointer.
  Handle* put() {
    // The callee overwrites the member without closing it, so the old handle has to go first.
    reset();
    return &m_handle;
  }

 private:
  // The cast lets one comparison serve every handle type. get() still returns INVALID_HANDLE_VALUE
  // as it is, though the owner then tests false.
  static bool IsValid(Handle handle) { return handle && static_cast<const void*>(handle) != INVALID_HANDLE_VALUE; }

  Handle m_handle = nullptr;
};

using UniqueHandle = UniqueResource<HANDLE, CloseHandle>;
using UniqueFindHandle = UniqueResource<HANDLE, FindClose>;
using UniqueModule = UniqueResource<HMODULE, FreeLibrary>;
using UniqueRegKey = UniqueResource<HKEY, RegCloseKey>;
using UniqueGlobal = UniqueResource<HGLOBAL, GlobalFree>;
using UniqueIcon = UniqueResource<HICON, DestroyIcon>;
using UniqueMemoryDc = UniqueResource<HDC, DeleteDC>;
using UniqueBitmap = UniqueResource<HBITMAP, DeleteObject>;
using UniqueBrush = UniqueResource<HBRUSH, DeleteObject>;
using UniqueFont = UniqueResource<HFONT, DeleteObject>;
using UniquePen = UniqueResource<HPEN, DeleteObject>;
using UniqueRegion = UniqueResource<HRGN, DeleteObject>;
// `T` is what the pointer points to: UniqueLocal<wchar_t> owns a wchar_t*.
template <class T>
using UniqueLocal = UniqueResource<T*, LocalFree>;
template <class T>
using UniqueCoTaskMem = UniqueResource<T*, CoTaskMemFree>;

// Selects a GDI object into a device context and puts the previous one back.
class ScopedSelection {
 public:
  // Declare it after the owners of the context and the object, so that it ends first: GDI does not
  // delete an object that is still selected. Several selections on one context must end in reverse
  // order.
  ScopedSelection(HDC dc, HGDIOBJ object) : m_dc(dc), m_previous(SelectObject(dc, object)) {}
  ~ScopedSelection() { SelectObject(m_dc, m_previous); }
  ScopedSelection(const ScopedSelection&) = delete;
  ScopedSelection& operator=(const ScopedSelection&) = delete;

 private:
  HDC m_dc;
  HGDIOBJ m_previous;
};

}  // namespace win
