// The stand-in deletes real files, so it has to stay inside the sample folder.
#include <gtest/gtest.h>
#include <suite/Junkwipe.h>

#include <future>

#include "kit/Gate.h"
#include "kit/SampleFiles.h"
#include "kit/SuitePaths.h"
#include "sample/Junk.h"
#include "sample/Sample.h"
#include "support/HandleCount.h"
#include "support/MessagePump.h"
#include "win/Files.h"
#include "win/Handles.h"
#include "win/Module.h"
#include "win/Strings.h"

namespace tidex::test {
namespace {

// Wine neither makes nor removes links, but it sees those of the machine it runs on.
const auto kHostPathOf =
    win::GetExport<char*(CDECL*)(const wchar_t*)>(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name");

// Runs a program from the host's /bin with each path turned into the host's form and put in
// quotes. It needs Wine's path export, so LinkToOutside tests kHostPathOf before it comes here. It
// does not wait for the program, so the caller pumps until the effect can be seen.
void StartHostProgram(const std::wstring& name, const std::wstring& options, const std::vector<std::wstring>& paths) {
  std::wstring command = name + L' ' + options;
  for (const auto& path : paths) command += L" \"" + win::FromUtf8(kHostPathOf(path.c_str())) + L'"';
  STARTUPINFOW startup{.cb = sizeof(startup)};
  PROCESS_INFORMATION started{};
  CreateProcessW((L"Z:\\bin\\" + name).c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                 &started);
  // Both handles are closed on return; that does not end the program, which runs on by itself.
  const win::UniqueHandle process(started.hProcess), thread(started.hThread);
}

// Gives each test an engine of its own and a file outside the sample folder that has to outlive
// whatever the test cleans.
class Junkwipe : public testing::Test {
 protected:
  Junkwipe() {
    sample::Clear();
    win::CreateFolders(m_outside);
    win::WriteWholeFile(m_precious, "keep");
  }
  // The sample folder goes first, while the host links still stand in it, so the check of the
  // outside file covers this removal as well as the test's own cleaning. The links go last, and -f
  // keeps rm quiet about one that is already gone.
  ~Junkwipe() override {
    kit::RemoveSampleFolder(kit::SampleFolder());
    EXPECT_TRUE(win::FileExists(m_precious));
    for (const auto& link : m_hostLinks) {
      StartHostProgram(L"rm", L"-f", {link});
      EXPECT_TRUE(PumpUntil([&] { return !win::PathExists(link); }));
    }
  }

  // Under Wine the link is noted in m_hostLinks before ln starts, so the destructor removes it
  // even when the wait here fails.
  bool LinkToOutside(const std::wstring& link) {
    if (!kHostPathOf) return CreateSymbolicLinkW(link.c_str(), m_outside.c_str(), SYMBOLIC_LINK_FLAG_DIRECTORY);
    StartHostProgram(L"ln", L"-s", {m_outside, m_hostLinks.emplace_back(link)});
    return PumpUntil([&] { return win::FolderExists(link); });
  }

  // An id that leads nowhere comes back as null: the item stays null when GetGroup fails or
  // GetItem sets nothing.
  ITrashEngineItem* Find(const char* id) const {
    int groupNumber = 0, itemNumber = 0;
    ITrashEngineGroup* group = nullptr;
    ITrashEngineItem* item = nullptr;
    m_engine->FindItem(id, &groupNumber, &itemNumber);
    if (SUCCEEDED(m_engine->GetGroup(groupNumber, &group))) group->GetItem(itemNumber, &item);
    return item;
  }

  std::vector<std::wstring> m_hostLinks;
  const std::wstring m_outside = kit::SuitePath(L"Outside");
  const std::wstring m_precious = m_outside + L"\\file";
  // The members above are set up first, and m_precious is built from m_outside, so their order
  // matters.
  ITrashEngine* const m_engine = win::GetExport<CreateTrashCleanInterfaceFn>(
      LoadLibraryW(kit::SuitePath(L"Sweeper\\Junkwipe.dll").c_str()), "CreateTrashCleanInterface")();
};

// The link stands directly in the junk folder, where a real folder's name would be an id, so
// "linked" fails for being a link and the others for their form.
TEST_F(Junkwipe, NoIdLeadsOutOfTheSample) {
  sample::AddJunk({L"a"});
  ASSERT_TRUE(LinkToOutside(sample::JunkFolder(L"linked")));
  EXPECT_NE(Find("a"), nullptr);
  for (const char* id : {"linked", "..\\..\\Outside", "../../Outside", "..", ".. ", "", "*"})
    EXPECT_EQ(Find(id), nullptr) << id;
}

TEST_F(Junkwipe, LinksAreNotFollowedEvenWhenTheyAppearAfterTheScan) {
  sample::AddJunk({L"a", {{L"own", 1}, {L"swapped\\file", 1}}});
  const std::wstring folder = sample::JunkFolder(L"a");
  ASSERT_TRUE(LinkToOutside(folder + L"\\link"));
  // The two files are own and swapped\file; what lies behind the link is not counted.
  EXPECT_EQ(kit::ListSampleFiles(folder).size(), 2u);
  ITrashEngineItem* const item = Find("a");
  item->Scan();

  // The folder was real when it was scanned and is a link when it is cleaned. Clean then reports a
  // failure, yet still deletes own, and the destructor proves that the file behind the link is
  // left.
  ASSERT_TRUE(kit::RemoveSampleFolder(folder + L"\\swapped"));
  ASSERT_TRUE(LinkToOutside(folder + L"\\swapped"));
  EXPECT_TRUE(FAILED(item->Clean(kAllTrashEntries)));
  EXPECT_FALSE(win::FileExists(folder + L"\\own"));
}

// An engine and its items stay until the process ends, one engine for each life of a component, so an item holds no
// handle between its scans.
TEST_F(Junkwipe, AStopEndsTheScanThatRunsOrTheNextOneUntilAReleaseAndLeavesNoHandle) {
  const kit::CGate gate(L"JunkwipeStopGate");
  sample::AddJunk({L"a", {{L"file", 1}}});
  sample::AddJunk({.id = L"gated", .files = {{L"file", 1}}, .scanGate = L"JunkwipeStopGate"});
  ITrashEngineItem* const item = Find("a");
  ITrashEngineItem* const gated = Find("gated");

  // A stop with no scan running is kept for the next scan, which takes it with E_ABORT; the scan
  // after that runs through. Release drops a stop that is still waiting, and the item can still be
  // scanned afterwards.
  item->Stop();
  EXPECT_EQ(item->Scan(), E_ABORT);
  EXPECT_EQ(item->Scan(), S_OK);
  item->Stop();
  item->Release();
  EXPECT_EQ(item->Scan(), S_OK);
  item->Stop();
  item->Stop();
  EXPECT_EQ(item->Scan(), E_ABORT);

  auto scan = std::async(std::launch::async, [gated] { return gated->Scan(); });
  // Stop is sent only once the scan has reached the gate, so it meets a running scan and not one
  // that has yet to begin.
  ASSERT_TRUE(gate.WaitUntilReached());
  gated->Stop();
  EXPECT_EQ(scan.get(), E_ABORT);
  scan = {};

  // Counted after the threaded scan is over. Twenty new items, more0 to more19, are then scanned,
  // so a single handle left by each would show as 20 too many.
  const DWORD handles = CountOpenHandles();
  for (int index = 0; index < 20; ++index) {
    const std::wstring id = L"more" + std::to_wstring(index);
    sample::AddJunk({id, {{L"file", 1}}});
    EXPECT_EQ(Find(win::ToUtf8(id).c_str())->Scan(), S_OK);
  }
  EXPECT_EQ(CountOpenHandles(), handles);
}

}  // namespace
}  // namespace tidex::test
