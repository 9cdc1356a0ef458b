#include "core/env/PathMacros.h"

#include <windows.h>
#include <shlobj.h>

#include "core/text/TextEditing.h"
#include "win/Files.h"
#include "win/Handles.h"

namespace tidex {
namespace {

struct SpecialFolder {
  int id;
  const wchar_t* name;
};

// Plain numbers, because the headers make CSIDL_MYDOCUMENTS another name for CSIDL_PERSONAL.
constexpr SpecialFolder kSpecialFolders[] = {
    // clang-format off
    {0, L"DESKTOP"}, {1, L"INTERNET"}, {2, L"PROGRAMS"}, {3, L"CONTROLS"}, {4, L"PRINTERS"}, {5, L"PERSONAL"},
    {6, L"FAVORITES"}, {7, L"STARTUP"}, {8, L"RECENT"}, {9, L"SENDTO"}, {10, L"BITBUCKET"}, {11, L"STARTMENU"},
    {12, L"MYDOCUMENTS"}, {13, L"MYMUSIC"}, {14, L"MYVIDEO"}, {16, L"DESKTOPDIRECTORY"}, {17, L"DRIVES"},
    {18, L"NETWORK"}, {19, L"NETHOOD"}, {20, L"FONTS"}, {21, L"TEMPLATES"}, {22, L"COMMON_STARTMENU"},
    {23, L"COMMON_PROGRAMS"}, {24, L"COMMON_STARTUP"}, {25, L"COMMON_DESKTOPDIRECTORY"}, {26, L"APPDATA"},
    {27, L"PRINTHOOD"}, {28, L"LOCAL_APPDATA"}, {29, L"ALTSTARTUP"}, {30, L"COMMON_ALTSTARTUP"},
    {31, L"COMMON_FAVORITES"}, {32, L"INTERNET_CACHE"}, {33, L"COOKIES"}, {34, L"HISTORY"}, {35, L"COMMON_APPDATA"},
    {36, L"WINDOWS"}, {37, L"SYSTEM"}, {38, L"PROGRAM_FILES"}, {39, L"MYPICTURES"}, {40, L"PROFILE"},
    {41, L"SYSTEMX86"}, {42, L"PROGRAM_FILESX86"}, {43, L"PROGRAM_FILES_COMMON"}, {44, L"PROGRAM_FILES_COMMONX86"},
    {45, L"COMMON_TEMPLATES"}, {46, L"COMMON_DOCUMENTS"}, {47, L"COMMON_ADMINTOOLS"}, {48, L"ADMINTOOLS"},
    {49, L"CONNECTIONS"}, {53, L"COMMON_MUSIC"}, {54, L"COMMON_PICTURES"}, {55, L"COMMON_VIDEO"}, {56, L"RESOURCES"},
    {57, L"RESOURCES_LOCALIZED"}, {58, L"COMMON_OEM_LINKS"}, {59, L"CDBURN_AREA"}, {61, L"COMPUTERSNEARME"},
    // clang-format on
};

constexpr const wchar_t* kEnvironmentNames[] = {L"ALLUSERSPROFILE",
                                                L"COMMONPROGRAMFILES",
                                                L"HOMEDRIVE",
                                                L"HOMEPATH",
                                                L"LOCALAPPDATA",
                                                L"PROGRAMDATA",
                                                L"PROGRAMFILES",
                                                L"PUBLIC",
                                                L"SYSTEMDRIVE",
                                                L"SYSTEMROOT",
                                                L"TEMP",
                                                L"TMP",
                                                L"USERPROFILE",
                                                L"WINDIR",
                                                L"PROGRAMW6432",
                                                L"COMMONPROGRAMW6432"};

constexpr size_t kValueCapacity = 1024;

// Empty also for a virtual folder.
std::wstring GetSpecialFolderPath(int id) {
  win::UniqueCoTaskMem<ITEMIDLIST> items;
  wchar_t path[kValueCapacity] = {};
  if (FAILED(SHGetSpecialFolderLocation(nullptr, id, items.put())) || !items) return {};
  return SHGetPathFromIDListW(items.get(), path) ? path : L"";
}

PathMacroTable BuildPathMacros() {
  PathMacroTable macros;
  for (const SpecialFolder& folder : kSpecialFolders) macros[folder.name] = GetSpecialFolderPath(folder.id);
  macros[L"LOCAL_APPDATA_LOW"] = macros[L"PROFILE"] + L"\\AppData\\LocalLow";
  for (const wchar_t* name : kEnvironmentNames) macros[name] = win::GetEnvironmentText(name);
  std::erase_if(macros,
                [](const auto& macro) { return macro.second.empty() || macro.second.size() >= kValueCapacity; });
  return macros;
}

}  // namespace

const PathMacroTable& GetPathMacros() {
  static const PathMacroTable macros = BuildPathMacros();
  return macros;
}

std::wstring ExpandPathMacros(std::wstring path, const PathMacroTable& macros) {
  for (const auto& [name, value] : macros) {
    if (path.find(L'%') == path.npos) break;
    path = ReplaceNoCase(path, L'%' + name + L'%', value);
  }
  return path;
}

}  // namespace tidex
