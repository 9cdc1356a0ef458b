// What we expect of the suite's skin bridge, Utils\Skinbridge.dll: message boxes, the skin directory and the
// customisation switches. Its objects live as long as the module and are not reference counted. The numbers in the
// comments are table slots. UI thread only, but for the switches.
#pragma once

#include <windows.h>

#include <suite/ReservedSlots.h>

struct Isite_engine;

struct ISkinMessageBox : suite::ReservedSlots<suite::NoSlots, 0, 1> {
  // Flags and answer are those of MessageBoxW.
  virtual int STDMETHODCALLTYPE Show(HWND owner, const wchar_t* text, const wchar_t* caption, UINT flags, DWORD, DWORD,
                                     DWORD) = 0;  // 2
};

// The UI proxy. Lengths are in characters, the terminator included.
struct ISkinbridge : suite::ReservedSlots<suite::NoSlots, 0, 3> {
  virtual void STDMETHODCALLTYPE SetEngine(Isite_engine* engine) = 0;  // 4
  SUITE_RESERVED_SLOT(5)
  virtual BOOL STDMETHODCALLTYPE GetSkinName(wchar_t* buffer, int length) = 0;  // 6
  SUITE_RESERVED_SLOT(7)
  virtual BOOL STDMETHODCALLTYPE GetSkinDirectory(wchar_t* buffer, int length) = 0;  // 8
  virtual ISkinMessageBox* STDMETHODCALLTYPE GetMessageBox() = 0;                    // 9
};

// Only its presence matters.
struct ISmallpaneCompatible : suite::ReservedSlots<suite::NoSlots, 0, 0> {};

struct ISkinInfo : suite::ReservedSlots<suite::NoSlots, 0, 0> {
  virtual BOOL STDMETHODCALLTYPE GetImageName(int index, wchar_t* buffer, int length) = 0;  // 1
};

struct IChangeSkinManager {
  // The window gets `message` whenever the skin changes.
  virtual BOOL STDMETHODCALLTYPE RegisterWindow(HWND window, UINT message) = 0;  // 0
  SUITE_RESERVED_SLOT(1)
  SUITE_RESERVED_SLOT(2)
  virtual ISkinInfo* STDMETHODCALLTYPE GetCurrentSkin() = 0;  // 3
};

struct ICustomizeEntry : suite::ReservedSlots<suite::NoSlots, 0, 2> {
  virtual int STDMETHODCALLTYPE GetValue() = 0;  // 3
};

struct IZelkCustomizine : suite::ReservedSlots<suite::NoSlots, 0, 2> {
  // Reads the customisation and answers whether one is in force.
  virtual BOOL STDMETHODCALLTYPE IsCustomized(DWORD reserved) = 0;  // 3
  SUITE_RESERVED_SLOT(4)
  SUITE_RESERVED_SLOT(5)
  SUITE_RESERVED_SLOT(6)
  SUITE_RESERVED_SLOT(7)
  // Null when the customisation does not name the switch.
  virtual ICustomizeEntry* STDMETHODCALLTYPE GetEntry(const wchar_t* name) = 0;  // 8
};

namespace skinbridge {

inline constexpr wchar_t kModulePath[] = L"Utils\\Skinbridge.dll";  // under the install root

inline constexpr char kExportSkinbridge[] = "GetSkinbridge";
using GetSkinbridgeProc = ISkinbridge*(WINAPI*)();
inline constexpr char kExportSmallpaneCompatible[] = "GetSmallpaneCompatible";
using GetSmallpaneCompatibleProc = ISmallpaneCompatible*(WINAPI*)();
inline constexpr char kExportChangeSkinManager[] = "GetChangeSkinManager";
using GetChangeSkinManagerProc = IChangeSkinManager*(WINAPI*)();
inline constexpr char kExportCustomizine[] = "GetZelkCustomizine";
using GetZelkCustomizineProc = IZelkCustomizine*(WINAPI*)();

}  // namespace skinbridge
