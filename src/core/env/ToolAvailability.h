// Which of the suite's other tools the page may link to. UI thread.
#pragma once

#include <string>
#include <string_view>

namespace tidex {

class CXMLDocument;

// Asked of Kadrix.dll once; false without it.
bool IsEnterpriseEdition();

// The file in the edition's tool configuration folder; empty when it does not exist.
std::wstring GetToolConfigPath(std::wstring_view fileName);

// Follows a path such as "a/b/c" from the document's position. On success its last element is current.
bool FindElementPath(CXMLDocument& document, std::wstring_view path);

struct ToolListInfo {
  bool listed = false;
  std::wstring excludedSystems;  // separated by ";"
};

// A file that is missing, damaged or names no tool lists nothing.
ToolListInfo ReadToolListInfo(const std::wstring& path);

// Each is listed by its file, which does not exclude the running system.
bool IsLargeFileToolAvailable();
bool IsSysCleanToolAvailable();
bool IsWeChatCleanToolAvailable();

// The clean-repair tool: all its files are there and its program is recent enough.
bool IsFixwandAvailable();
std::wstring GetFixwandProgramPath();

}  // namespace tidex
