#include "sample/Programs.h"

#include <ctime>

#include "kit/Manifest.h"
#include "kit/ProgramStore.h"
#include "sample/ProgramIcon.h"
#include "sample/Writing.h"

namespace sample {
namespace {

constexpr int64_t kMegabyte = 1024 * 1024;

int64_t TimeAgo(std::optional<int> days) {
  constexpr int64_t kSecondsPerDay = 24 * 60 * 60;
  // In seconds since 1970. No value gives 0, while a value of 0 days gives the present moment, so
  // the two stay distinct. The 64-bit constant keeps the product out of int: 700 days are 60480000
  // seconds.
  return days ? _time64(nullptr) - *days * kSecondsPerDay : 0;
}

}  // namespace

void AddProgram(const Program& program) {
  kit::CManifest manifest;
  manifest.SetText(L"Name", program.name.empty() ? program.id : program.name);
  manifest.SetNumber(L"FirstTime", TimeAgo(program.installedDaysAgo));
  manifest.SetNumber(L"SecondTime", TimeAgo(program.usedDaysAgo));
  // Each property gets a manifest key made from its number or name in the enumeration; one that is
  // not in the map is not written at all.
  for (const auto& [id, value] : program.properties) manifest.SetText(kit::ProgramPropertyKey(id), value);
  manifest.SetNumber(L"ReportOnly", program.reportOnly);
  manifest.SetNumber(L"RemovalFailure", program.removalFailure);
  manifest.SetNumber(L"BreaksRun", program.breaksRun);
  manifest.SetNumber(L"RemovalDelayMs", program.removalDelayMs);
  manifest.SetText(L"ScanGate", program.scanGate);
  manifest.SetText(L"RemovalGate", program.removalGate);

  const std::wstring folder = ProgramFolder(program.id);
  // The folder has to exist before the writes below. Each failure throws at once and leaves behind
  // what was written so far.
  Require(win::CreateFolders(folder));
  CreateFileOfSize(win::JoinPath(folder, L"program.bin"), program.size);
  Require(manifest.Save(win::JoinPath(folder, kit::kProgramManifest)));
  // The icon depends on the id and not on the name, so a renamed program keeps its look.
  if (program.hasIcon)
    Require(win::WriteWholeFile(win::JoinPath(folder, kit::kProgramIcon), DrawProgramIcon(program.id)));
}

// Only builds the path; it neither creates the folder nor checks for it.
std::wstring ProgramFolder(const std::wstring& id) {
  return win::JoinPath(kit::ProgramsFolder(), id);
}

void SetSoftEngineBehaviour(const SoftEngineBehaviour& behaviour) {
  // Starts from an empty manifest and writes all four switches, so a call with a default
  // SoftEngineBehaviour turns off what an earlier one turned on.
  kit::CManifest manifest;
  manifest.SetNumber(L"RefusesCommands", behaviour.refusesCommands);
  manifest.SetNumber(L"EndsBeforeReturning", behaviour.endsBeforeReturning);
  manifest.SetNumber(L"FailsScans", behaviour.failsScans);
  manifest.SetNumber(L"SuggestsNothing", behaviour.suggestsNothing);
  Require(win::CreateFolders(kit::ProgramsFolder()) && manifest.Save(kit::SoftEngineManifestPath()));
}

void LayOutPrograms() {
  using enum SoftProperty;
  // The text of a flag that is set. The BundleTime of program 2002 is worked out from the same 12
  // days as its installation; as the clock is read again in AddProgram, the two may differ by the
  // time in between.
  const std::wstring yes = L"1";
  // Id, name, size, days since installation and last use, properties.
  const Program programs[] = {
      {L"2001",
       L"天天抢红包",
       9 * kMegabyte,
       21,
       2,
       {{Rogue, yes},
        {Description, L"常驻后台并频繁弹出推广窗口"},
        {AutoStarts, yes},
        {HardToUninstall, yes},
        {ShowsAdverts, yes},
        {PopsUpAtStart, yes}}},
      {L"2002",
       L"快看壁纸",
       14 * kMegabyte,
       12,
       12,
       {{Bundled, yes},
        {Unrequested, yes},
        {Description, L"桌面壁纸工具"},
        {BundleSource, L"小鹿下载器"},
        {BundleTime, std::to_wstring(TimeAgo(12))},
        {AutoStarts, yes},
        {ShowsAdverts, yes}}},
      {L"2003",
       L"购物比价助手",
       3 * kMegabyte,
       60,
       45,
       {{Kind, kSoftKindPluginInstall}, {Description, L"在购物网页中插入比价条"}, {SlowsNetwork, yes}}},
      {L"2004",
       L"小鹿下载器",
       26 * kMegabyte,
       300,
       95,
       {{DefaultCheck, yes},
        {Description, L"多线程下载工具"},
        {Url, L"https://deer.example/"},
        {ReportRemoval, yes},
        {Version, L"4"}}},
      {L"2005",
       L"欢乐消方块",
       38 * kMegabyte,
       500,
       210,
       {{Description, L"休闲小游戏"}, {Url, L"https://blocks.example/"}}},
      {L"2006",
       L"闪电加速大师",
       7 * kMegabyte,
       90,
       40,
       {{HasAdvice, yes},
        {AdviceKind, std::to_wstring(kSoftAdviceRemove)},
        {AdviceText, L"建议卸载 已停止维护"},
        {RiskText, L"开机自启,强制升级,拖慢电脑"},
        {Description, L"系统加速工具"}}},
      {L"2007", L"云雀虚拟光驱", 11 * kMegabyte, 200, 22, {{NeedsReboot, yes}, {Description, L"卸载后需要重启电脑"}}},
      {L"2008", L"PixelNote", 18 * kMegabyte, 150, 18, {{Description, L"截图与标注工具"}}},
      {L"2009",
       L"星河影音",
       32 * kMegabyte,
       365,
       1,
       {{Kind, L"3"}, {KindName, L"播放器"}, {MayTakeRole, yes}, {Description, L"本地视频播放器"}}},
      {L"2010",
       L"老友播放器",
       21 * kMegabyte,
       700,
       120,
       {{Kind, L"3"}, {KindName, L"播放器"}, {HoldsRole, yes}, {Description, L"目前的默认播放器"}}},
      {L"2011",
       L"叠叠压缩",
       5 * kMegabyte,
       420,
       70,
       {{Kind, L"5"}, {KindName, L"压缩"}, {Description, L"压缩与解压工具"}}},
      {L"2012",
       L"青禾输入法",
       24 * kMegabyte,
       600,
       0,
       {{Kind, L"2"}, {KindName, L"输入法"}, {Description, L"拼音输入法"}}},
  };
  // A copy, because the table is constant and the members below are changed. The test for Rogue
  // goes by the presence of the property, not by its value; in this table 2001 alone has it, so
  // the other eleven get RiskFlags.
  for (Program program : programs) {
    program.hasIcon = true;
    // For the laid-out programs only; one added directly has no delay unless it asks for one.
    program.removalDelayMs = 150;
    // The user is asked once more before anything but malware is uninstalled.
    if (!program.properties.contains(Rogue)) program.properties[RiskFlags] = yes;
    AddProgram(program);
  }
}

}  // namespace sample
