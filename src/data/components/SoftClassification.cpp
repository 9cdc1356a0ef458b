/*
 * Turns what was read from a program into a class, first for the program alone and then in view of
 * the whole scan. ClassifySoftware decides by flags, kind and age; SettleSoftClasses then spares
 * one program of a kind that nobody keeps, weakens suggestions that come too early and counts the
 * result. The order of the SoftClass values matters here, because ranges of classes are compared
 * by it. The caller stores the class of each program before it has them settled; no state is kept
 * between calls.
 */
#include "data/components/SoftClassification.h"

#include <algorithm>
#include <ctime>
#include <list>
#include <map>
#include <tuple>

#include "core/text/Pinyin.h"
#include "data/items/SoftProperties.h"
#include "win/Strings.h"

namespace tidex {
namespace {

constexpr int64_t kSecondsPerDay = 24 * 60 * 60;

// Days without use: below the low limit a program is kept, above the high one it is suggested for removal.
struct DayLimits {
  int low = 15;
  int high = 30;
};

// Days are counted on the wall clock, so a change to or from summer time does not shift them.
int64_t ToWallClock(int64_t time) {
  // Reads the local calendar time back as if it were UTC, which adds the zone's offset: at UTC+8,
  // 0 becomes 28800. A time that cannot be converted is returned as it is.
  const __time64_t utc = time;
  std::tm local{};
  return _localtime64_s(&local, &utc) == 0 ? _mkgmtime64(&local) : time;
}

std::optional<DayLimits> ParseDayLimits(const std::wstring& text) {
  const size_t bar = text.find(L'|');
  if (bar == text.npos || bar == 0) return std::nullopt;
  // "20|40" gives 20 and 40, "30|30" gives nothing. The first call gets the whole text and relies
  // on the number ending at the bar.
  const DayLimits limits{win::ToInt(text), win::ToInt(text.substr(bar + 1))};
  return limits.low < limits.high ? std::optional(limits) : std::nullopt;
}

// The days that the suite must have watched before it may call a program unused. Unlike the limits of the class, this
// one needs no number before the "|": "|10" is 10 days.
int GetWatchDays(const std::wstring& dayLimits) {
  const size_t bar = dayLimits.find(L'|');
  if (bar == dayLimits.npos) return DayLimits{}.high;
  const int high = win::ToInt(dayLimits.substr(bar + 1));
  // "20|40" gives 40, "40|20" falls back to 30, and an empty low part has to read as a number
  // below the high one.
  return win::ToInt(dayLimits.substr(0, bar)) < high ? high : DayLimits{}.high;
}

// Before that many days have passed, "not used" may only mean that nobody was watching.
bool IsSuiteTooNewToJudge(const FoundProgram& program, const SoftCircumstances& circumstances) {
  const int highLimit = GetWatchDays(program.dayLimits);
  if (highLimit < 1 || !circumstances.suiteInstallTime) return false;
  return (ToWallClock(circumstances.now) - ToWallClock(*circumstances.suiteInstallTime)) / kSecondsPerDay < highLimit;
}

bool IsUnused(const FoundProgram& program) {
  return program.softClass == SoftClass::Suggested || program.softClass == SoftClass::Optional;
}

bool IsKept(const FoundProgram& program) {
  return program.softClass == SoftClass::Keep || program.softClass == SoftClass::Essential;
}

// Not a strict weak order: ranks only count between programs that stand alike.
bool IsBetterOfKind(const FoundProgram* a, const FoundProgram* b) {
  const bool standAlike = (IsUnused(*a) && IsUnused(*b)) || (IsKept(*a) && IsKept(*b));
  // The lower number wins. Equal ranks end here too, without a look at the times, and leave the
  // two in the order they came in.
  if (standAlike && !(a->rank.empty() && b->rank.empty())) return win::ToInt(a->rank) < win::ToInt(b->rank);
  const auto timesOfA = std::tie(a->secondTime, a->firstTime);
  const auto timesOfB = std::tie(b->secondTime, b->firstTime);
  if (timesOfA != timesOfB) return timesOfA > timesOfB;
  return win::ToInt64(a->id) < win::ToInt64(b->id);
}

// The best program of every kind of which the user would otherwise keep none.
std::vector<FoundProgram*> FindLastOfTheirKinds(std::vector<FoundProgram>& programs,
                                                const std::set<std::wstring>& ignoredKinds) {
  std::map<std::wstring, std::list<FoundProgram*>> kinds;
  for (FoundProgram& program : programs) {
    if (!program.kind.empty() && !ignoredKinds.contains(program.kind)) kinds[program.kind].push_back(&program);
  }
  // Points into `programs`, so the result has to be used before the vector is sorted or resized.
  std::vector<FoundProgram*> best;
  for (auto& [kind, members] : kinds) {
    if (std::ranges::any_of(members, [](const FoundProgram* member) { return IsKept(*member); })) continue;
    members.sort(IsBetterOfKind);  // a merge sort, which unlike std::sort is safe with such an order
    best.push_back(members.front());
  }
  return best;
}

SoftStatistics CountClasses(const std::vector<FoundProgram>& programs) {
  const auto count = [&programs](SoftClass softClass) {
    return static_cast<int>(std::ranges::count(programs, softClass, &FoundProgram::softClass));
  };
  SoftStatistics statistics{.coInstalledCount = count(SoftClass::CoInstalled),
                            .rogueCount = count(SoftClass::Rogue),
                            .pluginInstallCount = count(SoftClass::PluginInstall),
                            .suggestedCount = count(SoftClass::Suggested),
                            .optionalCount = count(SoftClass::Optional),
                            .keptCount = count(SoftClass::Keep) + count(SoftClass::Essential)};
  for (const FoundProgram& program : programs) {
    if (program.softClass <= SoftClass::Suggested) statistics.suggestedSize += program.size;
  }
  return statistics;
}

bool IsSortKeyBefore(const std::wstring& a, const std::wstring& b) {
  // A leading comma marks the key of a Chinese name. In both groups the greater key comes first,
  // so "b" goes before "a", and a failed comparison counts as equal.
  const bool aIsChinese = a.starts_with(L',');
  if (aIsChinese != b.starts_with(L',')) return aIsChinese;
  return CompareStringW(LOCALE_SYSTEM_DEFAULT, 0, a.c_str(), -1, b.c_str(), -1) == CSTR_GREATER_THAN;
}

void AppendIds(std::vector<std::wstring>& ids, const std::vector<FoundProgram>& programs, SoftClass first,
               SoftClass last) {
  for (const FoundProgram& program : programs) {
    if (program.softClass >= first && program.softClass <= last) ids.push_back(program.id);
  }
}

}  // namespace

FoundProgram FoundProgram::Read(ISoftProgram& program) {
  return {.object = &program,
          .id = std::wstring(win::ViewOrEmpty(program.GetId())),
          .name = std::wstring(win::ViewOrEmpty(program.GetName())),
          .kind = ReadSoftText(&program, SoftProperty::Kind),
          .rank = ReadSoftText(&program, SoftProperty::Rank),
          .dayLimits = ReadSoftText(&program, SoftProperty::DayLimits),
          .size = program.GetSize(),
          .firstTime = program.GetFirstTime(),
          .secondTime = program.GetSecondTime(),
          .rogue = ReadSoftBool(&program, SoftProperty::Rogue),
          .coInstalled = GetSoftPropertyBool7(&program) && ReadSoftBool(&program, SoftProperty::Unrequested),
          .mayBeEssential = ReadSoftBool(&program, SoftProperty::MayBeEssential, true)};
}

SoftClass ClassifySoftware(const FoundProgram& program, const SoftCircumstances& circumstances) {
  // The first match wins, so a rogue program stays one however recently it was used. The rest go
  // by age: with limits of 15 and 30, 14 days keep a program, 15 to 30 make it optional and 31
  // suggest it.
  if (program.rogue) return SoftClass::Rogue;
  if (program.coInstalled) return SoftClass::CoInstalled;
  if (program.kind == kSoftKindPluginInstall) return SoftClass::PluginInstall;

  const int64_t lastUse = program.secondTime == 0 ? program.firstTime : std::max(program.firstTime, program.secondTime);
  // With both times 0 the age is counted from 1970, which puts a program far above the usual
  // limits.
  const int64_t age = (ToWallClock(circumstances.now) - ToWallClock(lastUse)) / kSecondsPerDay;
  const auto ownLimits = ParseDayLimits(program.dayLimits);
  // "0|5" parses, but a low limit of 0 makes the default 15 and 30 apply.
  const DayLimits limits = ownLimits && ownLimits->low > 0 ? *ownLimits : DayLimits{};
  if (age < limits.low) return SoftClass::Keep;  // a time in the future too
  return age > limits.high && !circumstances.suggestNothing ? SoftClass::Suggested : SoftClass::Optional;
}

SoftStatistics SettleSoftClasses(std::vector<FoundProgram>& programs, const std::set<std::wstring>& ignoredKinds,
                                 const SoftCircumstances& circumstances) {
  // Only the best of a kind is looked at: if it is rogue or co-installed, it keeps its class and
  // no other member takes its place.
  for (FoundProgram* program : FindLastOfTheirKinds(programs, ignoredKinds)) {
    if (IsUnused(*program) && program->mayBeEssential) program->softClass = SoftClass::Essential;
  }
  for (FoundProgram& program : programs) {
    if (program.softClass != SoftClass::Suggested) continue;
    // With the limits "15|30" and a suite installed 10 days ago, a program unused for 40 days is
    // only optional.
    if (circumstances.suggestNothing || IsSuiteTooNewToJudge(program, circumstances)) {
      program.softClass = SoftClass::Optional;
    }
  }
  return CountClasses(programs);
}

void SortProgramsByName(std::vector<FoundProgram>& programs) {
  using Keyed = std::pair<std::wstring, FoundProgram>;
  // The keys are made once and not for each comparison. The programs move out and back, so a
  // pointer into the vector may point to another one afterwards.
  std::vector<Keyed> keyed;
  keyed.reserve(programs.size());
  for (FoundProgram& program : programs) {
    std::wstring key = MakePinyinSortKey(program.name);
    keyed.emplace_back(std::move(key), std::move(program));
  }
  std::ranges::stable_sort(keyed, IsSortKeyBefore, &Keyed::first);
  std::ranges::transform(keyed, programs.begin(), [](Keyed& entry) { return std::move(entry.second); });
}

std::wstring BuildSoftUsageReport(const std::vector<FoundProgram>& programs,
                                  const std::vector<std::wstring>& unlistedNames) {
  std::vector<std::wstring> suggested, optional, kept, essential;
  AppendIds(suggested, programs, SoftClass::Rogue, SoftClass::Suggested);
  AppendIds(optional, programs, SoftClass::Optional, SoftClass::Optional);
  AppendIds(essential, programs, SoftClass::Essential, SoftClass::Essential);
  AppendIds(kept, programs, SoftClass::Keep, SoftClass::Keep);
  // Essential ids are reported twice, after the kept ones and in a part of their own.
  kept.insert(kept.end(), essential.begin(), essential.end());

  return FormatSoftReportPart(L"&un=", unlistedNames) + FormatSoftReportPart(L"&su=", suggested) +
         FormatSoftReportPart(L"&su2=", optional) + FormatSoftReportPart(L"&su3=", kept) +
         FormatSoftReportPart(L"&bibei=", essential);
}

std::wstring FormatSoftReportPart(std::wstring_view prefix, const std::vector<std::wstring>& values) {
  std::wstring part;
  // An empty part means that the first value is due: "&cl=" with 1 and 2 gives "&cl=1|2".
  for (const std::wstring& value : values) part.append(part.empty() ? prefix : L"|").append(value);
  return part;
}

}  // namespace tidex
