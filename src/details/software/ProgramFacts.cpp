#include "details/software/ProgramFacts.h"

#include <ctime>
#include <utility>

#include "core/text/TextEditing.h"
#include "data/items/SoftProperties.h"
#include "page/list/LastUseText.h"
#include "win/Format.h"
#include "win/Strings.h"

namespace tidex {
namespace {

constexpr std::pair<SoftProperty, const wchar_t*> kBehaviours[] = {
    {SoftProperty::AutoStarts, L"IDI_STR_FLAG_DESC_KAIJIZIQI"},
    {SoftProperty::HardToUninstall, L"IDI_STR_FLAG_DESC_NANXIEZAI"},
    {SoftProperty::ForcesUpgrades, L"IDI_STR_FLAG_DESC_QIANGZHISHENGJI"},
    {SoftProperty::SlowsComputer, L"IDI_STR_FLAG_DESC_KAMANDIANNAO"},
    {SoftProperty::SlowsNetwork, L"IDI_STR_FLAG_DESC_TUOMANWANGSU"},
    {SoftProperty::ShowsAdverts, L"IDI_STR_FLAG_DESC_GUANGGAOSAORAO"},
    {SoftProperty::PopsUpAtStart, L"IDI_STR_FLAG_DESC_KAIJITANCHUANG"},
};

struct Date {
  int year;
  int month;
  int day;
};

std::optional<Date> ToLocalDate(__time64_t time) {
  constexpr int kFirstYear = 1900;
  std::tm fields{};
  if (time <= 0 || _localtime64_s(&fields, &time) != 0) return std::nullopt;
  return Date{kFirstYear + fields.tm_year, fields.tm_mon + 1, fields.tm_mday};
}

std::wstring ClassText(const ProgramFacts& facts, const TextLookup& text) {
  switch (facts.softClass) {
    case SoftClass::Rogue:
      return text(L"IDI_STR_LIUMANG_SOFT");
    case SoftClass::CoInstalled:
      return text(L"IDI_STR_BIND_INSTALL");
    case SoftClass::PluginInstall:
      return text(L"IDI_STR_PLUGIN_SOFT");
    case SoftClass::Suggested:
      return text(facts.bundled ? L"IDI_STR_BIND_INSTALL" : L"IDI_STR_SUGGESTION_CLEAN");
    case SoftClass::Optional:
      return text(facts.bundled ? L"IDI_STR_BIND_OUER" : L"IDI_STR_SUGGESTION_CAN_CLEAN");
    case SoftClass::Keep:
      return text(facts.bundled ? L"IDI_STR_BIND_JINGCHANG" : L"IDI_STR_SUGGESTION_KEEP2");
    case SoftClass::Essential:
      if (const std::wstring kind(win::Trim(facts.kindName)); !kind.empty()) return kind + text(L"IDI_STR_BIBEI");
      [[fallthrough]];
    case SoftClass::None:
      return text(L"IDI_STR_SUGGESTION_KEEP2");
  }
  return {};
}

}  // namespace

std::optional<ProgramFacts> ReadProgramFacts(IItem* item) {
  ISoftProgram* program = GetItemSoftObject(item);
  if (!program) return std::nullopt;

  ProgramFacts facts{
      .name = std::wstring(win::ViewOrEmpty(program->GetName())),
      .description = GetSoftPropertyText18(program),
      .iconPath = std::wstring(win::ViewOrEmpty(program->GetIconPath())),
      .location = std::wstring(win::ViewOrEmpty(program->GetLocation())),
      .size = program->GetSize(),
      .installTime = program->GetFirstTime(),
      .lastUseTime = program->GetSecondTime(),
      .softClass = GetSoftClass(item),
      .kindName = GetSoftPropertyText3(program),
      .bundled = GetSoftPropertyBool7(program),
      .bundleSource = GetSoftPropertyText20(program),
      .bundleTime = ReadSoftInt64(program, SoftProperty::BundleTime),
      .hasAdvice = HasSoftAdviceText(program),
      .advice = GetSoftAdviceText(program),
      .behaviourList = GetSoftRiskText(program),
  };
  for (const auto& [property, name] : kBehaviours) {
    if (ReadSoftBool(program, property)) facts.behaviourNames.push_back(name);
  }
  return facts;
}

std::wstring AdviceText(const ProgramFacts& facts, const TextLookup& text) {
  return facts.hasAdvice && !facts.advice.empty() ? facts.advice : ClassText(facts, text);
}

const wchar_t* AdviceStyle(SoftClass softClass) {
  if (softClass < SoftClass::Rogue || softClass > SoftClass::None) return nullptr;
  if (softClass <= SoftClass::PluginInstall) return L"tidex_red_title";
  return softClass <= SoftClass::Optional ? L"tidex_orange_title" : L"tidex_detail_green_title";
}

std::wstring InstallMethodText(const ProgramFacts& facts, const TextLookup& text) {
  return text(facts.bundled ? L"IDI_STR_KUNGBANG_INSTALL" : L"IDI_STR_NORMAL_INSTALL");
}

std::wstring InstallDateText(const ProgramFacts& facts, const TextLookup& text) {
  const auto date = ToLocalDate(facts.installTime);
  return date ? win::Format(L"%d-%d-%d", date->year, date->month, date->day) : text(L"IDI_STR_INSTALLDATE_UNKNOWN");
}

std::wstring LastUseText(const ProgramFacts& facts, int64_t now, const TextLookup& text) {
  if (facts.lastUseTime < 0) return {};
  switch (ClassifyLastUse(facts.installTime, facts.lastUseTime, now)) {
    case LastUse::WithinAWeek:
      return text(L"IDI_STR_TIME1");
    case LastUse::WithinTwoWeeks:
      return text(L"IDI_STR_TIME2");
    case LastUse::LongerAgo:
      return text(L"IDI_STR_TIME_MORE");
    case LastUse::Unknown:
      break;
  }
  return text(L"IDI_STR_USEDATE_UNKNOWN");
}

std::wstring BundleSourceText(const ProgramFacts& facts, const TextLookup& text) {
  const auto date = ToLocalDate(facts.bundleTime);
  if (!facts.bundled || facts.bundleSource.empty() || !date) return text(L"IDI_STR_NODATA");
  return win::Format(text(L"IDI_STR_BUNDLE_SRC_DESC"), date->year, date->month, date->day, facts.bundleSource);
}

std::vector<std::wstring> BehaviourTexts(const ProgramFacts& facts, const TextLookup& text) {
  if (facts.hasAdvice) return SplitText(facts.behaviourList, L",|");
  std::vector<std::wstring> texts;
  for (const wchar_t* name : facts.behaviourNames) {
    if (std::wstring behaviour = text(name); !behaviour.empty()) texts.push_back(std::move(behaviour));
  }
  return texts;
}

}  // namespace tidex
