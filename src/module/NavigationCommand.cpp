#include "module/NavigationCommand.h"

#include <suite/MainWindow.h>
#include <tidex/ItemIds.h>

#include "core/text/TextEditing.h"
#include "win/Strings.h"

namespace tidex {
namespace {

constexpr std::wstring_view kCommandLineMark = L"commandline:";
constexpr std::wstring_view kCleanSoftware = L"qingliruanjian";
constexpr std::wstring_view kCleanPlugins = L"qinglichajian";

NavigationCommand ParseCommandLine(std::wstring_view line) {
  const auto holds = [rest = line.substr(1)](std::wstring_view word) { return win::ContainsNoCase(rest, word); };
  if (!holds(kCleanPageName)) return {NavigationKind::OtherCommandLine};
  if (holds(kCleanSoftware)) return {NavigationKind::CommandLine, {kSoftComponentId}};
  if (holds(kCleanPlugins)) return {NavigationKind::CommandLine, {kPluginComponentId}};
  return {NavigationKind::CommandLine};
}

}  // namespace

NavigationCommand ParseNavigationCommand(std::wstring_view name) {
  if (win::ContainsNoCase(name, kCommandLineMark)) return ParseCommandLine(name);

  const auto is = [name](std::wstring_view word) { return win::EqualsNoCase(name, word); };
  if (is(L"qinglilaji") || is(L"qinglilaji_Morvex")) return {NavigationKind::Named, {kTrashComponentId}};
  if (is(kCleanSoftware)) return {NavigationKind::Named, {kSoftComponentId}};
  if (is(kCleanPlugins)) return {NavigationKind::Named, {kPluginComponentId}};
  if (is(L"yijianqingliall")) {
    return {NavigationKind::Named,
            {kTrashComponentId, kTraceComponentId, kRegistryComponentId, kSoftComponentId, kPluginComponentId,
             kCookieComponentId}};
  }
  return {};
}

std::wstring ParseClickSource(std::wstring_view name) {
  std::wstring source;
  if (!win::ContainsNoCase(name, L"/src")) return source;

  constexpr std::wstring_view kKey = L"src=";
  for (const std::wstring& part : SplitText(win::ToLower(name), L"/")) {
    if (part.find(kKey) == std::wstring::npos) continue;
    const std::wstring value = ReplaceNoCase(part, kKey, L"");
    if (const auto trimmed = win::Trim(value); !trimmed.empty()) source = trimmed;
  }
  return source;
}

}  // namespace tidex
