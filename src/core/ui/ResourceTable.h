// The texts and pictures of a page file, by name. UI thread.
// Look-ups never fail: without a table or the name they answer an empty text or no image.
#pragma once

#include <suite/Vistrel.h>

#include <string>

#include "win/Com.h"

namespace tidex {

using ResourceTable = ComPtr<Isite_resource>;

// An empty table; null when the engine cannot make one.
ResourceTable CreateSiteResourceTable();

// Replaces `table` with that of the page file, or with null when the file does not load. A path that names no file
// leaves it as it is.
bool LoadResourceTable(const std::wstring& pagePath, ResourceTable& table);

// The main frame's table, which the whole page shares. Null until the page has started.
ResourceTable& GetCommonResourceTable();

std::wstring LoadStringByName(const ResourceTable& table, const std::wstring& name);
vistrel::ImageValue GetImageFromTable(const ResourceTable& table, const std::wstring& name);
std::wstring GetImagePathFromTable(const ResourceTable& table, const std::wstring& name);

// The same three on the common table.
std::wstring LoadStringByName(const std::wstring& name);
vistrel::ImageValue GetCommonImage(const std::wstring& name);
std::wstring GetCommonImagePath(const std::wstring& name);

}  // namespace tidex
