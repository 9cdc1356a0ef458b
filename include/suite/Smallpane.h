// Smallpane.dll or Smallpane9.dll (the host program's folder): the suite's mini-UI module. UI thread only.
#pragma once

#include <windows.h>

#include <suite/ReservedSlots.h>

// One picture. Taken from and handed back to ISmallpane.
struct ISmallpaneImage {
  virtual BOOL __stdcall Load(const wchar_t* name) = 0;
  virtual SIZE* __stdcall GetSize(SIZE* size) = 0;  // answers `size`; 0 x 0 without a picture
  SUITE_RESERVED_SLOT(2)
  SUITE_RESERVED_SLOT(3)
  SUITE_RESERVED_SLOT(4)
  // Draws the source rectangle (all zero: the whole picture) into the target rectangle.
  virtual BOOL __stdcall Draw(HDC dc, int x, int y, int width, int height, int sourceX, int sourceY, int sourceWidth,
                              int sourceHeight, DWORD mode, DWORD reserved) = 0;

  static constexpr DWORD kDrawStretched = 28;

 protected:
  ~ISmallpaneImage() = default;
};

// Theme packages, kept apart for each owning module (null: the suite's own). A package stands for the folder it
// lies in, so its files are named by the full path they would have when unpacked there.
struct ISmallpaneStorage {
  virtual BOOL __stdcall AddPackage(HMODULE owner, const wchar_t* packagePath) = 0;
  virtual BOOL __stdcall RemovePackage(HMODULE owner, const wchar_t* packagePath) = 0;
  SUITE_RESERVED_SLOT(2)
  virtual BOOL __stdcall HasFile(HMODULE owner, const wchar_t* path) = 0;
  virtual DWORD __stdcall GetFileLength(HMODULE owner, const wchar_t* path) = 0;  // 0 when missing
  virtual BOOL __stdcall GetFileData(HMODULE owner, const wchar_t* path, void* buffer, DWORD capacity) = 0;

 protected:
  ~ISmallpaneStorage() = default;
};

// Belongs to the module and lives as long as it does.
struct ISmallpane : suite::ReservedSlots<suite::NoSlots, 0, 4> {
  virtual void __stdcall SetResourceModule(HMODULE resources) = 0;
  SUITE_RESERVED_SLOT(6)
  SUITE_RESERVED_SLOT(7)
  SUITE_RESERVED_SLOT(8)
  SUITE_RESERVED_SLOT(9)
  SUITE_RESERVED_SLOT(10)
  SUITE_RESERVED_SLOT(11)
  SUITE_RESERVED_SLOT(12)
  SUITE_RESERVED_SLOT(13)
  SUITE_RESERVED_SLOT(14)
  SUITE_RESERVED_SLOT(15)
  SUITE_RESERVED_SLOT(16)
  SUITE_RESERVED_SLOT(17)
  SUITE_RESERVED_SLOT(18)
  SUITE_RESERVED_SLOT(19)
  SUITE_RESERVED_SLOT(20)
  virtual ISmallpaneImage* __stdcall CreateImage() = 0;
  virtual void __stdcall ReleaseImage(ISmallpaneImage* image) = 0;
  SUITE_RESERVED_SLOT(23)
  SUITE_RESERVED_SLOT(24)
  SUITE_RESERVED_SLOT(25)
  SUITE_RESERVED_SLOT(26)
  virtual ISmallpaneStorage* __stdcall GetStorage() = 0;

 protected:
  ~ISmallpane() = default;
};

// Export "GetSmallpane".
using GetSmallpaneFn = ISmallpane*(__stdcall*)();
