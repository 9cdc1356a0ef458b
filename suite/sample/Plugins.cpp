#include "sample/Plugins.h"

#include "kit/PluginStore.h"
#include "sample/Writing.h"
#include "win/Files.h"

namespace sample {
namespace {

constexpr int64_t kPluginFileSize = 48 * 1024;

// The score runs from -100 to 100; the ratio is the share of users who removed the plug-in.
std::map<std::wstring, std::wstring> Described(const wchar_t* description, const wchar_t* company, int legacyId,
                                               int score, int cleanRatio,
                                               std::map<std::wstring, std::wstring> more = {}) {
  // insert leaves existing names alone, so an attribute passed in `more` wins over the common one
  // of the same name.
  more.insert({{L"Description", description},
               {L"Company", company},
               {L"IsVotable", L"1"},
               {L"LegacyID", std::to_wstring(legacyId)},
               {L"LegacyScore", std::to_wstring(score)},
               {L"CleanRatio", std::to_wstring(cleanRatio)}});
  return more;
}

}  // namespace

void AddPlugin(const Plugin& plugin) {
  kit::CManifest manifest;
  for (const auto& [name, value] : plugin.attributes) manifest.SetText(name, value);
  manifest.SetText(L"UniqueIdentifier", plugin.id);
  manifest.SetText(L"Title", plugin.title.empty() ? plugin.id : plugin.title);
  manifest.SetNumber(L"CleanType", static_cast<int>(plugin.cleanType));
  manifest.SetNumber(L"Trusted", plugin.trusted);
  manifest.SetNumber(L"HeldBy", plugin.heldBy);
  manifest.SetNumber(L"Stubborn", plugin.stubborn);
  manifest.SetText(L"ScanGate", plugin.scanGate);
  manifest.SetText(L"RemovalGate", plugin.removalGate);
  std::wstring keys;
  // Every key is followed by a bar, the last one too: BrowserHelper and Toolbar give
  // "BrowserHelper|Toolbar|". Without keys the text is empty.
  for (const std::wstring& key : plugin.keys) keys += key + L'|';
  manifest.SetText(L"Registries", keys);

  const std::wstring folder = kit::PluginFolder(plugin.id);
  // The order counts: the manifest is saved into the new folder, and the keys are created only
  // after it is saved. The first failure skips the rest, and no plug-in file is written.
  Require(win::CreateFolders(folder) && manifest.Save(win::JoinPath(folder, kit::kPluginManifest)) &&
          kit::CreatePluginKeys(manifest));
  for (const std::wstring& file : plugin.files) CreateFileOfSize(win::JoinPath(folder, file), kPluginFileSize);
}

// Goes by the folder alone, not by the files in it or the registry keys.
bool IsPluginInstalled(const std::wstring& id) {
  return win::FolderExists(kit::PluginFolder(id));
}

void MakePluginControlRefuse() {
  kit::CManifest manifest;
  manifest.SetNumber(L"Refuse", TRUE);
  // Creates the folder itself, so this also works before the first AddPlugin.
  Require(win::CreateFolders(kit::PluginsFolder()) && manifest.Save(kit::PluginControlManifestPath()));
}

void MakeQuarantineRefuse(bool refuse) {
  kit::CManifest manifest;
  // False is written as 0 rather than by removing the manifest, so the same call sets a refusal
  // and takes it back.
  manifest.SetNumber(L"Refuse", refuse);
  Require(win::CreateFolders(win::ParentPath(kit::QuarantineControlManifestPath())) &&
          manifest.Save(kit::QuarantineControlManifestPath()));
}

void LayOutPlugins() {
  using enum PluginCleanType;
  // The short form follows the member order of Plugin: id, title, clean type, attributes, files,
  // keys. What is left out keeps its default, so wordtip gets plugin.dll and BrowserHelper. The
  // empty list of homelock is no omission: it replaces the default and leaves that plug-in without
  // files.
  const Plugin plugins[] = {
      {L"dealbar",
       L"淘好货工具栏",
       Remove,
       Described(L"在浏览器顶部显示购物推广", L"好货网络|好货科技", 101, -80, 93),
       {L"dealbar.dll", L"updater.exe"},
       {L"BrowserHelper", L"Toolbar"}},
      {.id = L"homelock",
       .title = L"主页锁定组件",
       .attributes = Described(L"把浏览器主页改为推广页面", L"未知厂商", 102, -95, 150),
       .files = {},
       .keys = {L"StartPage"}},
      {.id = L"popnews",
       .title = L"热点资讯弹窗",
       .attributes = Described(L"浏览网页时弹出资讯广告", L"热点传媒", 103, -60, 85),
       .heldBy = kPluginHeldByInternetExplorer},
      {L"dlhelper", L"小鹿下载支持", Optional, Described(L"让浏览器调用小鹿下载器", L"小鹿软件", 201, 30, 41)},
      {L"wordtip", L"划词翻译", Optional,
       Described(L"翻译网页中选中的文字", L"译境工作室", 80001, 70, 22,
                 {{L"queryid", L"wordtip"}, {L"NeedReboot", L"1"}})},
      {L"bankguard", L"网银安全控件", Needed,
       Described(L"保护网上银行的密码输入", L"示例银行", 301, 95, 3, {{L"BoxText", L"清理后将无法登录网上银行"}})},
      {L"pdfview", L"文档阅读插件", Keep, Described(L"在浏览器中直接打开文档", L"墨页软件", 302, 85, 8)},
      {.id = L"clipper",
       .title = L"网页剪藏",
       .cleanType = Optional,
       .attributes = Described(L"把网页保存到笔记", L"拾光笔记", 401, 75, 15),
       .trusted = true},
      {.id = L"drivemenu",
       .title = L"网盘右键菜单",
       .cleanType = Optional,
       .attributes = Described(L"在右键菜单中加入上传入口", L"云仓网盘", 402, 20, 37),
       .trusted = true,
       .heldBy = kPluginHeldByExplorer},
  };
  for (const Plugin& plugin : plugins) AddPlugin(plugin);
}

}  // namespace sample
