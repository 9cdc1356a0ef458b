// The stand-in skin bridge. The suite has one skin, which never changes. The customisation is the section [switches]
// of Config\Customize.ini under the install root; without that file none is in force.
#include <suite/Skinbridge.h>

#include <map>

#include "kit/Journal.h"
#include "kit/SuitePaths.h"
#include "skinbridge/MessageBoxIds.h"
#include "skinbridge/SkinnedMessageBox.h"
#include "win/Files.h"
#include "win/Format.h"
#include "win/Guard.h"
#include "win/Profile.h"
#include "win/Strings.h"
#include "win/Sync.h"

namespace skinbridge {
namespace {

BOOL CopyText(const std::wstring& text, wchar_t* buffer, int length) {
  if (!buffer || length <= 0) return FALSE;
  lstrcpynW(buffer, text.c_str(), length);
  return text.size() < static_cast<size_t>(length);
}

class CMessageBox : public ISkinMessageBox {
 public:
  int STDMETHODCALLTYPE Show(HWND owner, const wchar_t* text, const wchar_t* caption, UINT flags, DWORD, DWORD,
                             DWORD) override {
    return win::Guard(0, [&] {
      const std::wstring body(win::ViewOrEmpty(text));
      const std::wstring title(win::ViewOrEmpty(caption));
      kit::Journal::Write(kMessageBoxTopic, win::Format(L"%s|%x|%s", title, flags, body));
      return ShowSkinnedMessageBox(owner, body, title, flags);
    });
  }
};

class CSkinbridge : public ISkinbridge {
 public:
  // The boxes find the engine's module by themselves.
  void STDMETHODCALLTYPE SetEngine(Isite_engine*) override {}
  BOOL STDMETHODCALLTYPE GetSkinName(wchar_t* buffer, int length) override {
    return CopyText(win::FileNameOf(SkinDirectory()), buffer, length);
  }
  BOOL STDMETHODCALLTYPE GetSkinDirectory(wchar_t* buffer, int length) override {
    return CopyText(SkinDirectory(), buffer, length);
  }
  ISkinMessageBox* STDMETHODCALLTYPE GetMessageBox() override { return &m_messageBox; }

 private:
  CMessageBox m_messageBox;
};

class CSkinInfo : public ISkinInfo {
 public:
  BOOL STDMETHODCALLTYPE GetImageName(int, wchar_t* buffer, int length) override {
    return CopyText(win::JoinPath(SkinDirectory(), L"Common\\Image\\skin_tile.png"), buffer, length);
  }
};

class CChangeSkinManager : public IChangeSkinManager {
 public:
  BOOL STDMETHODCALLTYPE RegisterWindow(HWND window, UINT) override { return IsWindow(window); }
  ISkinInfo* STDMETHODCALLTYPE GetCurrentSkin() override { return &m_skin; }

 private:
  CSkinInfo m_skin;
};

class CEntry : public ICustomizeEntry {
 public:
  void Set(int value) { m_value = value; }
  int STDMETHODCALLTYPE GetValue() override { return m_value; }

 private:
  std::atomic<int> m_value = 0;
};

class CCustomization : public IZelkCustomizine {
 public:
  BOOL STDMETHODCALLTYPE IsCustomized(DWORD) override { return win::FileExists(Path()); }

  ICustomizeEntry* STDMETHODCALLTYPE GetEntry(const wchar_t* name) override {
    return win::Guard(nullptr, [&]() -> ICustomizeEntry* {
      const std::wstring value = name ? win::ReadProfileText(Path(), L"switches", name) : L"";
      if (value.empty()) return nullptr;
      const std::scoped_lock lock(m_lock);
      CEntry& entry = m_entries[name];
      entry.Set(win::ToInt(value));
      return &entry;
    });
  }

 private:
  static std::wstring Path() { return kit::SuitePath(L"Config\\Customize.ini"); }

  win::CCriticalSection m_lock;
  std::map<std::wstring, CEntry> m_entries;
};

}  // namespace
}  // namespace skinbridge

extern "C" ISkinbridge* WINAPI GetSkinbridge() {
  static skinbridge::CSkinbridge bridge;
  return &bridge;
}

extern "C" ISmallpaneCompatible* WINAPI GetSmallpaneCompatible() {
  static ISmallpaneCompatible compatible;
  return &compatible;
}

extern "C" IChangeSkinManager* WINAPI GetChangeSkinManager() {
  static skinbridge::CChangeSkinManager manager;
  return &manager;
}

extern "C" IZelkCustomizine* WINAPI GetZelkCustomizine() {
  static skinbridge::CCustomization customization;
  return &customization;
}
