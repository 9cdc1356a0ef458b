// A window's link to one page file of the theme: its elements and its texts and pictures. UI thread.
// Before a page is loaded, look-ups answer nothing and changes are skipped. Styles and clones belong to the
// process-wide engine, not to a page: see Styles.h and ElementFactory.h.
#pragma once

#include <string>

#include "core/ui/Element.h"
#include "core/ui/ResourceTable.h"
#include "core/ui/SiteEventSink.h"

namespace tidex {

class CVistrelUIBase {
 public:
  // The page takes over the window's painting and input. False too when only its texts and pictures do not load.
  bool LoadPage(const std::wstring& path, HWND window);
  // Builds the page inside an element, without a resource table. The root stays there until the caller removes it.
  bool LoadMainFrame(const std::wstring& path, const CElement& hostSite);
  // Gives a page that was loaded without one its resource table.
  bool LoadResources(const std::wstring& path) { return LoadResourceTable(path, m_resources); }

  // Null unless LoadPage loaded it.
  const ComPtr<Isite_page>& Page() const { return m_page; }
  const CElement& Root() const { return m_root; }
  const ResourceTable& Resources() const { return m_resources; }

  // All of these search the whole page.
  CElement FindElementById(ElementId id) const { return m_root.Find(id); }
  void ShowElementById(bool show, ElementId id) const;
  void SetElementDisabledById(bool disabled, ElementId id) const;
  // The connection ends with the page. Answers the element, which is empty when the page lacks it.
  CElement AdviseElementById(const CSiteEventSink& sink, ElementId id) const;
  // For an element whose user value is its cookie.
  void UnadviseElementById(ElementId id) const;

  std::wstring LoadStringByName(const std::wstring& name) const;
  // The theme's text, or `fallback` when the theme lacks it (some engines answer a missing text with its name).
  std::wstring LoadStringOr(const wchar_t* name, const wchar_t* fallback) const;
  vistrel::ImageValue GetImageByName(const std::wstring& name) const;

 private:
  ComPtr<Isite_page> m_page;
  CElement m_root;
  ResourceTable m_resources;
  ComPtr<Isite_loader> m_loader;
};

}  // namespace tidex
