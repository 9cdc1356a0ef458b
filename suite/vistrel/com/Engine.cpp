#include "vistrel/com/Engine.h"

#include <suite/Vistrel.h>

#include "vistrel/com/OutValues.h"
#include "vistrel/com/Site.h"
#include "vistrel/com/SiteParts.h"
#include "vistrel/theme/Theme.h"
#include "vistrel/window/Window.h"
#include "win/Files.h"
#include "win/Guard.h"

namespace vistrel {
namespace {

constexpr HRESULT kNotFound = __HRESULT_FROM_WIN32(ERROR_NOT_FOUND);

const Document* LoadDocument(const wchar_t* path) {
  return win::Guard(nullptr, [&] { return path && *path ? CTheme::Instance().Load(path) : nullptr; });
}

std::optional<Tag> TagOfClass(REFCLSID elementClass) {
  if (elementClass == kClassFrame) return Tag::Frame;
  if (elementClass == kClassText) return Tag::Text;
  if (elementClass == kClassList) return Tag::List;
  if (elementClass == kClassHeader) return Tag::Header;
  if (elementClass == kClassWindowHost) return Tag::WindowHost;
  return std::nullopt;
}

class CResourceTable : public win::CComObject<Isite_resource> {
 public:
  const Document* Loaded() const { return m_document; }

  STDMETHODIMP Load(DWORD, const wchar_t* path) override {
    m_document = LoadDocument(path);
    return m_document ? S_OK : kNotFound;
  }

  STDMETHODIMP GetString(const wchar_t* name, BSTR* text) override {
    const std::wstring* found = CTheme::Instance().FindString(m_document, win::ViewOrEmpty(name));
    return found ? AnswerText(text, *found) : AnswerMissing(text);
  }

  STDMETHODIMP GetImagePath(const wchar_t* name, BSTR* path) override {
    const CImage* found = CTheme::Instance().FindImage(m_document, win::ViewOrEmpty(name));
    return found ? AnswerText(path, found->Source().path) : AnswerMissing(path);
  }

  STDMETHODIMP GetImage(const wchar_t* name, ImageValue* image) override {
    const CImage* found = CTheme::Instance().FindImage(m_document, win::ViewOrEmpty(name));
    return found ? Answer(image, found->Value()) : AnswerMissing(image);
  }

 private:
  template <class T>
  static HRESULT AnswerMissing(T* out) {
    return FAILED(Answer(out, {})) ? E_POINTER : kNotFound;
  }

  const Document* m_document = nullptr;
};

class CStyleFactory : public win::CComObject<Isite_stylefactory, Isite_thememanager> {
 public:
  STDMETHODIMP CreateStyle(REFIID iid, StyleKind, const wchar_t* name, void** style) override {
    if (FAILED(Answer(style, nullptr))) return E_POINTER;
    const Style* found = CTheme::Instance().FindStyleOfAnyPage(win::ViewOrEmpty(name));
    return found ? CreateStyleObject(*found)->QueryInterface(iid, style) : S_FALSE;
  }

  STDMETHODIMP GetStyleByValue(DWORD value, Isite_style** style) override {
    const Style* found = CTheme::Instance().StyleOf(value);
    return AnswerObject(style, found ? CreateStyleObject(*found).Get() : nullptr);
  }

  STDMETHODIMP AddThemeFile(const wchar_t* path) override {
    const Document* document = LoadDocument(path);
    if (document) CTheme::Instance().Share(*document);
    return document ? S_OK : kNotFound;
  }

  STDMETHODIMP AddThemePackage(const wchar_t* path) override {
    if (!path || !win::FileExists(path)) return kNotFound;
    CTheme::Instance().AddPackage(path);
    return S_OK;
  }

  STDMETHODIMP RemoveThemePackage(const wchar_t* path) override {
    return AnswerTest(path && CTheme::Instance().RemovePackage(path));
  }
};

class CResourceManager : public win::CComObject<Isite_resourcemanager> {
 public:
  // A window's own page already resolves its names through its own file.
  STDMETHODIMP AddResource(HWND window, Isite_resource* table) override {
    if (!table) return E_POINTER;
    const Document* document = static_cast<CResourceTable*>(table)->Loaded();
    if (document && !window) CTheme::Instance().Share(*document);
    return S_OK;
  }
};

class CEngine : public win::CComObject<Isite_engine> {
 public:
  STDMETHODIMP CreateSite(REFCLSID elementClass, REFIID iid, const wchar_t* text, void** element) override {
    if (FAILED(Answer(element, nullptr))) return E_POINTER;
    return win::GuardHResult([&]() -> HRESULT {
      const Definition* definition = DefinitionOfText(win::ViewOrEmpty(text));
      if (!definition) {
        const auto tag = TagOfClass(elementClass);
        if (!tag) return CLASS_E_CLASSNOTAVAILABLE;
        definition = &CTheme::Instance().PlainDefinition(*tag, win::ViewOrEmpty(text));
      }
      return CreateElement(*definition)->Site().QueryInterface(iid, element);
    });
  }

  STDMETHODIMP GetResourceManager(Isite_resourcemanager** manager) override {
    return AnswerObject(manager, win::MakeCom<CResourceManager>().Get());
  }

  STDMETHODIMP GetStyleFactory(Isite_stylefactory** factory) override {
    return AnswerObject(factory, win::MakeCom<CStyleFactory>().Get());
  }
};

class CPage : public win::CComObject<Isite_page, Isite_pageoptions> {
 public:
  explicit CPage(CElement& root) : m_root(&root) {}

  STDMETHODIMP GetRoot(Isite** root) override { return AnswerObject(root, &m_root->Site()); }
  STDMETHODIMP SetDisplayMode(LONG) override { return S_OK; }
  STDMETHODIMP EnableShadow(BOOL) override { return S_OK; }

 private:
  ComPtr<CElement> m_root;
};

class CLoader : public win::CComObject<Isite_loader> {
 public:
  STDMETHODIMP LoadPage(const wchar_t* path, HWND window, DWORD, Isite_page** page) override {
    return Load(path, page, [&](CElement& root) { return IsWindow(window) && CWindow::Attach(window, root); });
  }

  STDMETHODIMP LoadIntoSite(const wchar_t* path, Isite* site, Isite_page** page) override {
    return Load(path, page, [&](CElement& root) {
      if (!site) return false;
      root.MoveTo(site->Rect());
      root.FollowEdges(kAnchorAll);
      return ElementOf(site)->Adopt(root, CElement::Slot::Child);
    });
  }

 private:
  template <class Place>
  static HRESULT Load(const wchar_t* path, Isite_page** page, const Place& place) {
    if (FAILED(Answer(page, nullptr))) return E_POINTER;
    return win::GuardHResult([&] {
      const Document* document = LoadDocument(path);
      if (!document || !document->root) return kNotFound;
      const ComPtr<CElement> root = CreateElement(*document->root);
      return place(*root.Get()) ? AnswerObject(page, win::MakeCom<CPage>(*root.Get()).Get()) : E_INVALIDARG;
    });
  }
};

}  // namespace

ComPtr<IUnknown> CreateEngine() {
  return new CEngine;
}

ComPtr<IUnknown> CreateLoader() {
  return new CLoader;
}

ComPtr<IUnknown> CreateResourceTable() {
  return new CResourceTable;
}

}  // namespace vistrel
