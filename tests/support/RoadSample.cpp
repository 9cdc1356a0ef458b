/*
 * Lays out a sample whose sizes and counts are fixed, so that tests can expect exact numbers. The
 * rules are installed first, then junk, traces, programs and plug-ins are added. Junk and traces
 * use the ids of items in the rules, so such an id has to change in both places.
 */
#include "support/RoadSample.h"

#include "sample/Junk.h"
#include "sample/Plugins.h"
#include "sample/Programs.h"
#include "sample/Traces.h"
#include "support/SampleState.h"
#include "win/Files.h"

namespace tidex::test {
namespace {

// This is only the content of the "cleaninfo" element, because ResetToEmptySample puts the outer
// elements around it. Group g_extras overrides the default check of its component with
// defcheck="0".
constexpr char kRules[] = R"(
<component id="1" unit="1" defcheck="1">
  <category id="101" name="System" icon="IDR_ICON_TRASH">
    <group id="g_temp" name="Temp" icon="IDR_ITEM_TEMP"><item id="temp" name="temp"/></group>
    <group id="g_chat" name="Chat" icon="IDR_ITEM_CHAT"><item id="chat_log" name="log"/><item id="chat_cache" name="cache"/></group>
    <group id="g_extras" name="Extras" icon="IDR_ITEM_LOG" defcheck="0"><item id="extra1" name="1"/><item id="extra2" name="2"/></group>
  </category>
  <category id="102" name="Deleted" icon="IDR_ICON_APP_TRASH">
    <group id="g_bin" name="Bin" icon="IDR_ITEM_RECYCLE" risk="1"><item id="bin" name="bin" riskdesc="Gone for good"/></group>
  </category>
  <category id="103" name="Web" icon="IDR_ICON_WEB_TRASH">
    <group id="g_web" name="Pages" icon="IDR_ITEM_BROWSER"><item id="web" name="web"/></group>
  </category>
</component>
<component id="2" unit="2" defcheck="1"><category id="201" name="Traces" icon="IDR_ICON_TRACE">
  <group id="g_recent" name="Recent" icon="IDR_ITEM_RECENT"><item id="recent" name="recent"/></group>
</category></component>
<component id="3" unit="2" defcheck="1"><category id="301" name="Registry" icon="IDR_ICON_REG">
  <group id="g_dlls" name="Libraries" icon="IDR_ITEM_DLL"><item id="dlls" name="dlls"/></group>
</category></component>
<component id="4" unit="2" defcheck="1"><category id="401" name="Cookies" icon="IDR_ICON_COOKIE">
  <group id="g_tracking" name="Tracking" icon="IDR_ITEM_COOKIE"><item id="tracking" name="tracking"/></group>
</category></component>
<component id="6" unit="5" installed="1"><category id="601" name="Programs" icon="IDR_ICON_SOFT" scannocfg="1"/></component>
<component id="7" unit="4" installed="1"><category id="701" name="Plug-ins" icon="IDR_ICON_PLUGIN" scannocfg="1">
  <group id="701_1" name="Malicious" defcheck="1"/><group id="701_2" name="Unwanted" defcheck="1"/>
  <group id="701_3" name="Optional"/><group id="701_4" name="Needed"/><group id="701_5" name="Trusted"/>
</category></component>)";

}  // namespace

void ResetToEmptyRoadSample() {
  ResetToEmptySample(kRules);
}

void LayOutRoadSample() {
  using namespace sample;
  // This has to come first, because it clears the sample and would take away anything added before
  // it.
  ResetToEmptyRoadSample();
  // Two files make up the 1000 bytes of Temp: 600 + 400.
  AddJunk({.id = L"temp", .files = {{L"a", 600}, {L"b", 400}}});
  AddJunk({.id = L"chat_log", .files = {{L"a", 200}}});
  // The held item shares its group with a free one, so of the 500 bytes in Chat 300 are in use and
  // 200 are not.
  AddJunk({.id = L"chat_cache", .files = {{L"a", 300}}, .held = true});
  // With the 42 bytes of Extras, category 101 comes to 1000 + 500 + 42 = 1542 bytes, of which 1500
  // are checked at first.
  AddJunk({.id = L"extra1", .files = {{L"a", 40}}});
  AddJunk({.id = L"extra2", .files = {{L"a", 2}}});
  AddJunk({.id = L"bin", .files = {{L"a", 500}}});
  // The three kinds of trace have different counts, 3, 2 and 4, so a result that lands in the
  // wrong component shows in the number.
  AddTrace({.id = L"recent", .entries = NumberedEntries(L"%d.txt", 3)});
  AddTrace({.id = L"dlls", .entries = NumberedEntries(L"%d.dll", 2), .category = TraceCategory::Registry});
  AddTrace({.id = L"tracking", .entries = NumberedEntries(L"%d.example", 4), .category = TraceCategory::Cookies});
  AddProgram({.id = L"rogue",
              .name = L"Rogue",
              .size = 5000,
              .properties = {
                  {SoftProperty::Rogue, L"1"}, {SoftProperty::NeedsReboot, L"1"}, {SoftProperty::RiskFlags, L"1"}}});
  AddProgram({.id = L"game", .name = L"Game"});
  // This one keeps the default clean type, which puts it among the unwanted, while the next one is
  // made optional.
  AddPlugin({.id = L"bar"});
  AddPlugin({.id = L"helper", .cleanType = PluginCleanType::Optional});
}

int CountJunkFiles(const std::wstring& itemId) {
  // Counts what lies on the disk and not what the engine reports, so a test can tell whether a
  // clean really deleted the files. Temp starts with 2.
  return static_cast<int>(win::FindFiles(win::JoinPath(sample::JunkFolder(itemId), L"*")).size());
}

}  // namespace tidex::test
