#include "data/rules/RulesFile.h"

#include <gtest/gtest.h>
#include <shlobj.h>

#include <utility>

#include "data/items/ItemProperties.h"
#include "kit/SuitePaths.h"
#include "support/ItemBuilder.h"
#include "support/RulesPacker.h"
#include "support/SampleState.h"
#include "support/TestEngine.h"
#include "win/Files.h"
#include "win/Handles.h"
#include "win/Registry.h"

namespace tidex::test {
namespace {

Rules ParseTree(const std::wstring& components) {
  return CRulesLoader(nullptr).Parse(L"<onekeyclean><cleaninfo>" + components + L"</cleaninfo></onekeyclean>").value();
}

std::vector<std::vector<BYTE>> BadContainers() {
  auto damaged = PackRules("<onekeyclean/>");
  damaged.back() ^= 1;
  const BYTE noArchive[] = "not an archive";
  return {{}, {1, 2, 3}, damaged, ScrambleContainer(noArchive), PackRules("")};
}

std::vector<BYTE> UnparsableRules() {
  return PackRules("<onekeyclean><cleaninfo>");
}

void InstallContainer(const std::vector<BYTE>& bytes) {
  ASSERT_TRUE(win::WriteWholeFile(RulesFilePath(), std::string(bytes.begin(), bytes.end())));
}

void ExpectNoLeftovers() {
  EXPECT_TRUE(win::FindFiles(kit::SuitePath(L"Sweeper\\TFR*")).empty());
  EXPECT_FALSE(win::PathExists(kit::SuitePath(L"Sweeper\\ZelkTidexNew2.dat")));
}

TEST(RulesLoader, SkipsUnknownComponentsAndHandsAttributesDown) {
  const auto rules = CRulesLoader(nullptr).Parse(
      LR"(<OneKeyClean><cleaninfo><component id="5"><category id="x"/></component>)"
      LR"(<component id="1" unit="2" installed="1" nodetail="1" risk="1" cloud="1"><CATEGORY ID="c" Name="名称" defcheck="1">)"
      LR"(<other><item id="hidden"/></other><item id="i" installed="true" cloud="0"/></CATEGORY></component>)"
      LR"(</cleaninfo><Ver>2.0.0.7</Ver></OneKeyClean>)");
  ASSERT_TRUE(rules);
  EXPECT_EQ(rules->version, L"2.0.0.7");
  EXPECT_EQ(IdsOf(rules->roots), L"1");
  ASSERT_EQ(IdsOf(rules->categories), L"c");

  IItem* const category = rules->categories[0].Get();
  EXPECT_STREQ(category->GetName(), L"名称");
  EXPECT_EQ(category->GetUnit(), ItemUnit::Entries);
  EXPECT_TRUE(category->IsInstalled());
  EXPECT_FALSE(category->IsNoDetail() || IsCloudItem(category));
  ASSERT_EQ(IdsOf(GetItemChildren(category)), L"i");

  IItem* const item = category->GetChild(0);
  EXPECT_EQ(item->GetParent(), category);
  EXPECT_FALSE(item->IsInstalled() || IsCloudItem(item));
  EXPECT_TRUE(item->GetRisk() && item->GetDefCheck());
}

// Pins a mend: levels below the deepest that real rules use are skipped.
TEST(RulesLoader, SurvivesEndlessNesting) {
  std::wstring open, close;
  for (int depth = 0; depth < 20000; ++depth) {
    open += L"<group>";
    close += L"</group>";
  }
  EXPECT_EQ(ParseTree(open + close).roots.size(), 1u);
}

TEST(RulesLoader, AGroupsIconPlacesAreWorkedOutOnceOnDemand) {
  const std::wstring key = std::wstring(kit::kSampleRegistryKey) + L"\\Icons";
  const std::wstring program = win::JoinPath(win::GetShellFolder(CSIDL_WINDOWS), L"notepad.exe");
  win::WriteRegistryText(HKEY_CURRENT_USER, key, L"", program);
  const Rules rules = ParseTree(
      LR"(<group><icons><item type="dir" path="%PROGRAMFILES%\no.exe"/><item type="other"/>)"
      LR"(<item type="reg" regkey="NOROOT\Software"/></icons><item id="i"/><icons><item type="reg" regkey="HKCU\)" +
      key + LR"("/></icons></group><group id="701_2"><icons><item type="dir" path="a"/></icons></group>)");
  const CItemBase& group = *CItemBase::From(rules.roots[0].Get());
  const IconPathList& places = group.GetIconPaths();
  EXPECT_EQ(IdsOf(group.GetChildren()), L"i");
  EXPECT_TRUE(CItemBase::From(rules.roots[1].Get())->GetIconPaths().empty());
  ASSERT_EQ(places.size(), 3u);
  EXPECT_FALSE(places[2]->HasPath());

  EXPECT_EQ(FindLoadableIconPath(places), program);
  win::WriteRegistryText(HKEY_CURRENT_USER, key, L"", L"changed");
  EXPECT_EQ(places[2]->GetPath(), program);
  EXPECT_EQ(places[0]->GetPath(), win::GetShellFolder(CSIDL_PROGRAM_FILES) + L"\\no.exe");
  EXPECT_FALSE(places[1]->HasPath());
  EXPECT_FALSE(GetIconPathAt(places, 3));
}

TEST(RulesFile, AnUnusableFileFailsInitAndHarmsNothing) {
  ResetToEmptySample("");
  const auto engine = win::MakeCom<CDataEngine>();
  DeleteFileW(RulesFilePath().c_str());
  EXPECT_FALSE(engine->Init(nullptr));
  for (const auto& bytes : BadContainers()) {
    InstallContainer(bytes);
    EXPECT_FALSE(engine->Init(nullptr));
    EXPECT_FALSE(engine->Scan(FALSE, nullptr));
    EXPECT_EQ(engine->GetComponentCount(), 0);
    ExpectNoLeftovers();
  }
  ResetToEmptySample(R"(<component id="1"/>)");
  EXPECT_TRUE(engine->Init(nullptr));
  EXPECT_EQ(engine->GetComponentCount(), 1);
}

// A file that can be read still loads, and the engine is ready at once, with no tree to show.
TEST(RulesFile, ADocumentThatDoesNotParseLoadsNoTree) {
  ResetToEmptySample("");
  InstallContainer(UnparsableRules());
  const auto loaded = LoadTidexDataFile(nullptr);
  ASSERT_TRUE(loaded);
  EXPECT_FALSE(loaded->tree);

  const auto engine = win::MakeCom<CDataEngine>();
  EXPECT_TRUE(engine->Init(nullptr));
  EXPECT_EQ(engine->GetComponentCount(), 0);
  EXPECT_EQ(engine->GetCategoryCount(), 0);
  EXPECT_TRUE(engine->Scan(FALSE, nullptr));
  engine->Uninit();
  ExpectNoLeftovers();
}

// Stands for another program that takes each unpacked document for itself as soon as anyone else may open it: every
// open of an existing "TFR" file by its path, in this program, fails as the file were held. Until the end of its scope.
class CDocumentTakenByAnother {
 public:
  CDocumentTakenByAnother() : m_slot(FindImport("kernel32.dll", "CreateFileW")) {
    EXPECT_NE(m_slot, nullptr) << "this program does not import CreateFileW";
    if (m_slot) g_real = reinterpret_cast<CreateFileFn>(Swap(reinterpret_cast<ULONG_PTR>(&Open)));
  }
  ~CDocumentTakenByAnother() {
    if (m_slot) Swap(reinterpret_cast<ULONG_PTR>(g_real));
  }

  static int Refused() { return g_refused; }

 private:
  using CreateFileFn = decltype(&CreateFileW);

  static HANDLE WINAPI Open(const wchar_t* path, DWORD access, DWORD share, SECURITY_ATTRIBUTES* security,
                            DWORD disposition, DWORD flags, HANDLE model) {
    if (path && disposition == OPEN_EXISTING && win::FileNameOf(path).starts_with(L"TFR")) {
      ++g_refused;
      SetLastError(ERROR_SHARING_VIOLATION);
      return INVALID_HANDLE_VALUE;
    }
    return g_real(path, access, share, security, disposition, flags, model);
  }

  // The slot of the import address table of this program through which it calls that function.
  static ULONG_PTR* FindImport(const char* moduleName, const char* functionName) {
    auto* const base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
    const auto* const nt =
        reinterpret_cast<const IMAGE_NT_HEADERS*>(base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (auto* module = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); module->Name;
         ++module) {
      if (_stricmp(reinterpret_cast<const char*>(base + module->Name), moduleName) != 0) continue;
      const auto* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + module->OriginalFirstThunk);
      auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + module->FirstThunk);
      for (; names->u1.AddressOfData; ++names, ++slots) {
        if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
        const auto* byName = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
        if (strcmp(reinterpret_cast<const char*>(byName->Name), functionName) == 0) return &slots->u1.Function;
      }
    }
    return nullptr;
  }

  ULONG_PTR Swap(ULONG_PTR function) {
    DWORD protection = 0;
    VirtualProtect(m_slot, sizeof(*m_slot), PAGE_READWRITE, &protection);
    const ULONG_PTR previous = std::exchange(*m_slot, function);
    VirtualProtect(m_slot, sizeof(*m_slot), protection, &protection);
    return previous;
  }

  static inline CreateFileFn g_real = nullptr;
  static inline int g_refused = 0;
  ULONG_PTR* const m_slot;
};

// The unpacked document is read back through the handle that wrote it, which shares nothing, so no other program can
// come between the write and the read.
TEST(RulesFile, TheUnpackedDocumentIsReadThroughTheHandleThatWroteIt) {
  ResetToEmptySample(R"(<component id="1"/>)");
  {
    const CDocumentTakenByAnother other;
    const auto loaded = LoadTidexDataFile(nullptr);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->tree.value().roots.size(), 1u);
    EXPECT_EQ(CDocumentTakenByAnother::Refused(), 0);
  }
  ExpectNoLeftovers();
}

// Pins a mend: only bytes that unpack and parse replace the rules file, in one move.
TEST(RulesFile, OnlyRulesThatLoadReplaceTheGoodOnes) {
  ResetToEmptySample("");
  const auto newer = PackRules("\xEF\xBB\xBF<onekeyclean><ver>9.0.0.0</ver></onekeyclean>");
  for (const auto& bytes : BadContainers()) EXPECT_FALSE(ReplaceTidexDataFile(bytes));
  EXPECT_FALSE(ReplaceTidexDataFile(UnparsableRules()));
  {
    const win::UniqueHandle inUse(
        CreateFileW(RulesFilePath().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    EXPECT_FALSE(ReplaceTidexDataFile(newer));
  }
  EXPECT_EQ(LoadTidexDataFile(nullptr).value().tree.value().version.value_or(L""), L"1.0.0.1");
  ExpectNoLeftovers();

  EXPECT_TRUE(ReplaceTidexDataFile(newer));
  EXPECT_EQ(LoadTidexDataFile(nullptr).value().tree.value().version.value_or(L""), L"9.0.0.0");
  ExpectNoLeftovers();
}

}  // namespace
}  // namespace tidex::test
