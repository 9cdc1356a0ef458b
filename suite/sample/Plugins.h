// Lays out plug-ins for the stand-in Adshield.dll. Their items have the ids "plug_<id>". The functions that write throw
// when they cannot.
#pragma once

#include <suite/Adshield.h>

#include <map>
#include <string>
#include <vector>

namespace sample {

struct Plugin {
  std::wstring id;
  std::wstring title = {};  // by default the id
  PluginCleanType cleanType = PluginCleanType::Remove;
  std::map<std::wstring, std::wstring> attributes = {};  // further answers of IPluginEntry::Query
  std::vector<std::wstring> files = {L"plugin.dll"};     // without any, its removal goes into the history
  std::vector<std::wstring> keys = {L"BrowserHelper"};
  bool trusted = false;
  DWORD heldBy = 0;            // kPluginHeldBy... flags
  bool stubborn = false;       // its removal is not confirmed
  std::wstring scanGate = {};  // names of a kit::CGate to wait at
  std::wstring removalGate = {};
};

void AddPlugin(const Plugin& plugin);
bool IsPluginInstalled(const std::wstring& id);
void MakePluginControlRefuse();
void MakeQuarantineRefuse(bool refuse);

// Plug-ins of every group, held and trusted ones among them.
void LayOutPlugins();

}  // namespace sample
