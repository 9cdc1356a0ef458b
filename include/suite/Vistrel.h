// What we expect of the suite's UI engine, Vistrel.dll: its exports and the objects that load pages and themes.
// The elements are in VistrelSite.h and VistrelKinds.h. UI thread only.
#pragma once

#include <suite/VistrelKinds.h>
#include <suite/VistrelSite.h>
#include <suite/VistrelTypes.h>

// The texts and pictures of one page file. A name that the file lacks is looked for in the theme and the common
// resources; when they lack it too the answer is a failure, with a null text or kNoImage.
struct Isite_resource : suite::ReservedSlots<IUnknown, 3, 6> {
  virtual HRESULT STDMETHODCALLTYPE GetString(const wchar_t* name, BSTR* text) = 0;  // 7
  SUITE_RESERVED_SLOT(8)
  virtual HRESULT STDMETHODCALLTYPE GetImagePath(const wchar_t* name, BSTR* path) = 0;  // 9
  SUITE_RESERVED_SLOT(10)
  SUITE_RESERVED_SLOT(11)
  virtual HRESULT STDMETHODCALLTYPE Load(DWORD reserved, const wchar_t* path) = 0;  // 12
  SUITE_RESERVED_SLOT(13)
  SUITE_RESERVED_SLOT(14)
  SUITE_RESERVED_SLOT(15)
  SUITE_RESERVED_SLOT(16)
  SUITE_RESERVED_SLOT(17)
  virtual HRESULT STDMETHODCALLTYPE GetImage(const wchar_t* name, vistrel::ImageValue* image) = 0;  // 18
};
__CRT_UUID_DECL(Isite_resource, 0x2687326B, 0x85E5, 0x47C0, 0x82, 0x61, 0x59, 0xED, 0x94, 0x51, 0x1B, 0x7B)

struct Isite_resourcemanager : suite::ReservedSlots<IUnknown, 3, 12> {
  // Adds a table and replaces none. Without a window it joins the common resources.
  virtual HRESULT STDMETHODCALLTYPE AddResource(HWND window, Isite_resource* table) = 0;  // 13
};
__CRT_UUID_DECL(Isite_resourcemanager, 0x5C1B7E20, 0x6A41, 0x4D0B, 0x9E, 0x52, 0x71, 0x0C, 0x3D, 0x88, 0xA4, 0x20)

struct Isite_stylefactory : suite::ReservedSlots<IUnknown, 3, 6> {
  // The object is an Isite_style. A name that the theme lacks gives S_FALSE and null.
  virtual HRESULT STDMETHODCALLTYPE CreateStyle(REFIID iid, vistrel::StyleKind kind, const wchar_t* name,
                                                void** style) = 0;  // 7
  virtual HRESULT STDMETHODCALLTYPE GetStyleByValue(DWORD value, Isite_style** style) = 0;
};
__CRT_UUID_DECL(Isite_stylefactory, 0x5C1B7E20, 0x6A41, 0x4D0B, 0x9E, 0x52, 0x71, 0x0C, 0x3D, 0x88, 0xA4, 0x21)

// Asked of the style factory. The storage holds the common files and those of the added packages.
struct Isite_thememanager : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE AddThemeFile(const wchar_t* path) = 0;        // 3
  virtual HRESULT STDMETHODCALLTYPE AddThemePackage(const wchar_t* path) = 0;     // 4
  virtual HRESULT STDMETHODCALLTYPE RemoveThemePackage(const wchar_t* path) = 0;  // 5; S_FALSE when it was not added
};
__CRT_UUID_DECL(Isite_thememanager, 0x6E28C493, 0xDF21, 0x48CA, 0xA7, 0x50, 0xDE, 0x70, 0x66, 0x4A, 0xB2, 0x13)

// Asked of the engine; only engines with packed fonts offer it.
struct Isite_fonts : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE AddFontPackage(const wchar_t* path) = 0;
};
__CRT_UUID_DECL(Isite_fonts, 0x5C1B7E20, 0x6A41, 0x4D0B, 0x9E, 0x52, 0x71, 0x0C, 0x3D, 0x88, 0xA4, 0x22)

struct Isite_engine : IUnknown {
  // Makes an element without a parent. `definition` comes from Isite_layout::GetDefinition, and then decides the
  // kind, or it names a style of the theme for an empty, visible element of the class.
  virtual HRESULT STDMETHODCALLTYPE CreateSite(REFCLSID elementClass, REFIID iid, const wchar_t* definition,
                                               void** element) = 0;  // 3
  SUITE_RESERVED_SLOT(4)
  virtual HRESULT STDMETHODCALLTYPE GetResourceManager(Isite_resourcemanager** manager) = 0;  // 5
  virtual HRESULT STDMETHODCALLTYPE GetStyleFactory(Isite_stylefactory** factory) = 0;        // 6
};
__CRT_UUID_DECL(Isite_engine, 0x3EF72492, 0x42FE, 0x427D, 0x96, 0x39, 0x5F, 0xDA, 0x57, 0x07, 0x0B, 0x0F)

// A loaded page. Its elements stay in their window or parent when it is released.
struct Isite_page : suite::ReservedSlots<IUnknown, 3, 9> {
  // The root is the page file's outermost element; searches from it find that element too.
  virtual HRESULT STDMETHODCALLTYPE GetRoot(Isite** root) = 0;      // 10
  virtual HRESULT STDMETHODCALLTYPE SetDisplayMode(LONG mode) = 0;  // a hint
};
__CRT_UUID_DECL(Isite_page, 0x5C1B7E20, 0x6A41, 0x4D0B, 0x9E, 0x52, 0x71, 0x0C, 0x3D, 0x88, 0xA4, 0x23)

// Asked of a page.
struct Isite_pageoptions : suite::ReservedSlots<IUnknown, 3, 4> {
  virtual HRESULT STDMETHODCALLTYPE EnableShadow(BOOL enable) = 0;  // 5; a hint
};
__CRT_UUID_DECL(Isite_pageoptions, 0xB0DD4356, 0x4E4F, 0x4FC9, 0xAE, 0x86, 0x01, 0x4E, 0xF6, 0x0E, 0x6D, 0xAC)

struct Isite_loader : suite::ReservedSlots<IUnknown, 3, 6> {
  // The engine takes over the window's painting and input until it is destroyed, and the root follows its client
  // area. A top-level window gets the page's size, and no border unless it has a caption. The window still sees
  // WM_MOUSEWHEEL first.
  virtual HRESULT STDMETHODCALLTYPE LoadPage(const wchar_t* path, HWND window, DWORD reserved,
                                             Isite_page** page) = 0;  // 7
  SUITE_RESERVED_SLOT(8)
  SUITE_RESERVED_SLOT(9)
  SUITE_RESERVED_SLOT(10)
  // The page's root becomes the last child of `site` and fills it, until the caller removes it.
  virtual HRESULT STDMETHODCALLTYPE LoadIntoSite(const wchar_t* path, Isite* site, Isite_page** page) = 0;  // 11
};
__CRT_UUID_DECL(Isite_loader, 0x14F35D78, 0x373D, 0x4321, 0xB0, 0x75, 0x80, 0x53, 0xFF, 0xEB, 0x69, 0x76)

// Repeating timers on the main thread. Not reference counted.
struct IMainThreadClub {
  using TimerProc = void(CALLBACK*)(void* context);

  virtual BOOL STDMETHODCALLTYPE IsAvailable() = 0;  // 0
  SUITE_RESERVED_SLOT(1)
  SUITE_RESERVED_SLOT(2)
  SUITE_RESERVED_SLOT(3)
  SUITE_RESERVED_SLOT(4)
  // Null when the timer cannot be started. A timer may be stopped from its own procedure.
  virtual HANDLE STDMETHODCALLTYPE StartTimer(UINT milliseconds, void* context, DWORD, DWORD, TimerProc proc) = 0;  // 5
  virtual BOOL STDMETHODCALLTYPE StopTimer(HANDLE timer) = 0;                                                       // 6
};

namespace vistrel {

// The exports besides DllGetClassObject.
inline constexpr char kExportScale[] = "scale";
using ScaleProc = int(WINAPI*)(int pixels);
inline constexpr char kExportFileLength[] = "GetFileLengthFromStorage";
using FileLengthProc = int(WINAPI*)(const wchar_t* path);
inline constexpr char kExportFileLengthEx[] = "GetFileLengthFromStorageEx";
using FileLengthExProc = int(WINAPI*)(const wchar_t* path, int flags);
inline constexpr char kExportFileData[] = "GetFileDataFromStorage";
using FileDataProc = BOOL(WINAPI*)(const wchar_t* path, void* buffer, int length);
inline constexpr char kExportMainThreadClub[] = "GetMainThreadClub";
using MainThreadClubProc = IMainThreadClub*(WINAPI*)();
// For automation: the root of the page that a window of this thread shows; S_FALSE and null without one.
inline constexpr char kExportWindowRoot[] = "GetWindowRoot";
using WindowRootProc = HRESULT(WINAPI*)(HWND window, Isite** root);

}  // namespace vistrel
