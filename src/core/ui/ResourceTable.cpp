#include "core/ui/ResourceTable.h"

#include "core/env/SuitePaths.h"
#include "core/ui/EngineModule.h"

namespace tidex {
namespace {

using TextGetter = HRESULT (STDMETHODCALLTYPE Isite_resource::*)(const wchar_t*, BSTR*);

std::wstring ReadText(const ResourceTable& table, TextGetter getter, const std::wstring& name) {
  BSTR text = nullptr;
  if (!table || FAILED((table.Get()->*getter)(_bstr_t(name.c_str()), &text))) return {};
  return win::TakeBstr(text);
}

}  // namespace

ResourceTable CreateSiteResourceTable() {
  return CreateSiteEngineObject<Isite_resource>(vistrel::kClassResource);
}

bool LoadResourceTable(const std::wstring& pagePath, ResourceTable& table) {
  if (!IsThemePathOrExists(pagePath)) return false;
  table = CreateSiteResourceTable();
  if (table && FAILED(table->Load(0, _bstr_t(pagePath.c_str())))) table.Reset();
  return table.Get() != nullptr;
}

ResourceTable& GetCommonResourceTable() {
  // Mends a release at the process's end into an engine that may have shut down before this library: never freed.
  static auto& table = *new ResourceTable;
  return table;
}

std::wstring LoadStringByName(const ResourceTable& table, const std::wstring& name) {
  return ReadText(table, &Isite_resource::GetString, name);
}

vistrel::ImageValue GetImageFromTable(const ResourceTable& table, const std::wstring& name) {
  vistrel::ImageValue image = vistrel::kNoImage;
  return table && SUCCEEDED(table->GetImage(_bstr_t(name.c_str()), &image)) ? image : vistrel::kNoImage;
}

std::wstring GetImagePathFromTable(const ResourceTable& table, const std::wstring& name) {
  return ReadText(table, &Isite_resource::GetImagePath, name);
}

std::wstring LoadStringByName(const std::wstring& name) {
  return LoadStringByName(GetCommonResourceTable(), name);
}

vistrel::ImageValue GetCommonImage(const std::wstring& name) {
  return GetImageFromTable(GetCommonResourceTable(), name);
}

std::wstring GetCommonImagePath(const std::wstring& name) {
  return GetImagePathFromTable(GetCommonResourceTable(), name);
}

}  // namespace tidex
