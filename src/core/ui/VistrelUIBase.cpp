/*
 * Loads a page file of the theme and answers look-ups by element id and by resource name. LoadPage
 * gives a window its page and resource table, while LoadMainFrame builds a page inside an existing
 * element. Both get a loader first and take a page without a root as a failure. The look-ups then
 * work on the stored root and table.
 */
#include "core/ui/VistrelUIBase.h"

#include "core/env/SuitePaths.h"
#include "core/ui/AtlAdviser.h"
#include "core/ui/ElementHelpers.h"
#include "core/ui/EngineModule.h"

namespace tidex {
namespace {

ComPtr<Isite_loader> CreateLoaderFor(const std::wstring& path) {
  return IsThemePathOrExists(path) ? CreateSiteEngineObject<Isite_loader>(vistrel::kClassLoader) : nullptr;
}

CElement RootOf(const ComPtr<Isite_page>& page) {
  ComPtr<Isite> root;
  // The results of the load calls are not read: a page without a root is what tells the callers
  // that loading failed.
  if (page) page->GetRoot(root.GetAddressOf());
  return root;
}

}  // namespace

bool CVistrelUIBase::LoadPage(const std::wstring& path, HWND window) {
  const auto loader = CreateLoaderFor(path);
  if (!loader) return false;

  ComPtr<Isite_page> page;
  loader->LoadPage(_bstr_t(path.c_str()), window, 0, page.GetAddressOf());
  const CElement root = RootOf(page);
  if (!root) return false;

  // Stored only once the root is there, so a failed load keeps the former page. If just the
  // resource table fails, the new page is already in place.
  m_loader = loader;
  m_page = page;
  m_root = root;
  return LoadResources(path);
}

bool CVistrelUIBase::LoadMainFrame(const std::wstring& path, const CElement& hostSite) {
  const auto loader = CreateLoaderFor(path);
  if (!loader || !hostSite) return false;

  ComPtr<Isite_page> page;
  loader->LoadIntoSite(_bstr_t(path.c_str()), hostSite.Get(), page.GetAddressOf());
  const CElement root = RootOf(page);
  if (!root) return false;

  // Only the root changes here; Page() and Resources() answer as before.
  m_root = root;
  return true;
}

void CVistrelUIBase::ShowElementById(bool show, ElementId id) const {
  ShowElement(FindElementById(id), show);
}

void CVistrelUIBase::SetElementDisabledById(bool disabled, ElementId id) const {
  SetElementDisabled(FindElementById(id), disabled);
}

CElement CVistrelUIBase::AdviseElementById(const CSiteEventSink& sink, ElementId id) const {
  CElement element = FindElementById(id);
  AdviseElement(element, sink);
  return element;
}

void CVistrelUIBase::UnadviseElementById(ElementId id) const {
  DisconnectElement(FindElementById(id));
}

std::wstring CVistrelUIBase::LoadStringByName(const std::wstring& name) const {
  return tidex::LoadStringByName(m_resources, name);
}

std::wstring CVistrelUIBase::LoadStringOr(const wchar_t* name, const wchar_t* fallback) const {
  const std::wstring text = LoadStringByName(name);
  return text.empty() || text == name ? fallback : text;
}

vistrel::ImageValue CVistrelUIBase::GetImageByName(const std::wstring& name) const {
  return GetImageFromTable(m_resources, name);
}

}  // namespace tidex
