// Every module that the build makes can be loaded and freed for as long as a host likes: each gives back the
// thread-local storage slots that it took, which the process has only about a thousand of.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "kit/SuitePaths.h"
#include "win/Files.h"
#include "win/Module.h"
#include "win/Strings.h"

namespace tidex::test {
namespace {

// Loads of each module: all of them together stay well below the slots of a process, and a module that keeps a slot at
// each load shows it plainly.
constexpr int kLoads = 12;

int CountFreeSlots() {
  std::vector<DWORD> taken;
  for (DWORD slot; (slot = TlsAlloc()) != TLS_OUT_OF_INDEXES;) taken.push_back(slot);
  for (const DWORD slot : taken) TlsFree(slot);
  return static_cast<int>(taken.size());
}

// A module that the build leaves beside the test programs.
std::wstring TestModule(const wchar_t* name) {
  std::wstring source = win::GetEnvironmentText(L"TIDEX_SOURCE");
  std::ranges::replace(source, L'/', L'\\');
  return L"Z:" + source + L"\\build\\tests\\" + name;
}

// The libraries of the install root and a test module. Empty files stand for other tools' modules, whose presence
// alone is looked at.
std::vector<std::wstring> BuiltModules() {
  std::vector<std::wstring> modules;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kit::SuiteRoot())) {
    if (entry.is_regular_file() && entry.file_size() > 0 &&
        win::EqualsNoCase(entry.path().extension().wstring(), L".dll"))
      modules.push_back(entry.path().wstring());
  }
  modules.push_back(TestModule(L"no_exports.dll"));
  return modules;
}

TEST(ModuleSlots, LoadingAndFreeingAModuleLeavesTheFreeSlotsAsTheyWere) {
  const std::vector<std::wstring> modules = BuiltModules();
  ASSERT_GT(modules.size(), 20u);
  for (const std::wstring& path : modules) {
    SCOPED_TRACE(win::ToUtf8(path));
    // A first load may start something of the process once, such as a system library that stays.
    const HMODULE first = LoadLibraryW(path.c_str());
    ASSERT_TRUE(first);
    FreeLibrary(first);
    const int before = CountFreeSlots();
    for (int load = 0; load < kLoads; ++load) {
      const HMODULE module = LoadLibraryW(path.c_str());
      ASSERT_TRUE(module);
      ASSERT_TRUE(FreeLibrary(module));
    }
    EXPECT_EQ(CountFreeSlots(), before);
  }
}

// Far more than the ledger holds in place, which is more than any library of the build takes.
TEST(ModuleSlots, ALibraryGetsEverySlotThatItAsksForAndGivesThemBackWhenFreed) {
  constexpr int kSlots = 200;
  const int before = CountFreeSlots();
  const HMODULE module = LoadLibraryW(TestModule(L"slot_taker.dll").c_str());
  ASSERT_TRUE(module);
  EXPECT_EQ(win::GetExport<int (*)(int)>(module, "TakeSlots")(kSlots), kSlots);
  EXPECT_EQ(CountFreeSlots(), before - kSlots);
  ASSERT_TRUE(FreeLibrary(module));
  EXPECT_EQ(CountFreeSlots(), before);
}

}  // namespace
}  // namespace tidex::test
