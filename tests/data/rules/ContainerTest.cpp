#include <gmock/gmock.h>

#include "data/rules/DatContainer.h"
#include "data/rules/ZipHandle.h"
#include "data/rules/ZipWriter.h"
#include "support/RulesPacker.h"
#include "support/ScratchFolder.h"
#include "win/Files.h"
#include "win/Handles.h"

namespace tidex::test {
namespace {

using Bytes = std::vector<BYTE>;

struct Container : testing::Test {
  win::UniqueHandle Create(const std::wstring& path, DWORD access = GENERIC_WRITE) {
    return win::UniqueHandle(CreateFileW(path.c_str(), access, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  }

  // The first entry, or nothing when the archive is refused.
  std::optional<std::string> Unzip(const Bytes& archive) {
    const std::wstring path = folder.Path(L"entry");
    if (!UnpackContainer(ScrambleContainer(archive), Create(path).get())) return std::nullopt;
    return win::ReadWholeFile(path);
  }

  CScratchFolder folder;
};

TEST_F(Container, IsIntactOnlyWithItsCheckByte) {
  const Bytes payload = {1, 2, 3, 250, 5, 6, 7, 8};
  const Bytes container = ScrambleContainer(payload);
  EXPECT_EQ(DescrambleDatBuffer(container), payload);
  EXPECT_EQ(DescrambleDatBuffer(ScrambleContainer({})), Bytes());
  for (size_t i = kDatHeaderSize; i < container.size(); ++i) {
    Bytes damaged = container;
    damaged[i] ^= 0x10;
    EXPECT_EQ(DescrambleDatBuffer(damaged), std::nullopt) << i;
  }
  for (size_t size = 0; size <= kDatHeaderSize; ++size) EXPECT_EQ(DescrambleDatBuffer(Bytes(size)), std::nullopt);
}

TEST_F(Container, GivesOnlyItsFirstEntry) {
  const std::string severalBlocks(200'000, 'x');
  EXPECT_EQ(Unzip(MakeZip({{"z", severalBlocks}, {"a", "second"}})), severalBlocks);
  EXPECT_EQ(Unzip(MakeZip({{"folder/", ""}, {"a", "second"}})), "");
  EXPECT_EQ(Unzip(MakeZip({})), std::nullopt);
}

TEST_F(Container, NeverPassesDamagedDataOffAsGood) {
  const std::string content = "<rules>what to delete</rules>";
  const Bytes archive = MakeZip({{"rules.xml", content}});
  for (size_t i = 0; i < archive.size(); ++i) {
    EXPECT_EQ(Unzip({archive.begin(), archive.begin() + i}), std::nullopt) << "cut at " << i;
    Bytes damaged = archive;
    damaged[i] ^= 0xFF;
    EXPECT_EQ(Unzip(damaged).value_or(content), content) << "damaged at " << i;
  }
}

TEST_F(Container, FailsWithoutAnOpenArchiveOrAWritableFile) {
  const Bytes archive = MakeZip({{"a", "data"}});
  CZipHandle zip;
  ASSERT_TRUE(zip.OpenFromMemory(archive));
  EXPECT_FALSE(zip.ExtractFirstEntry(INVALID_HANDLE_VALUE));
  EXPECT_FALSE(zip.ExtractFirstEntry(Create(folder.Path(L"read-only"), GENERIC_READ).get()));
  zip.Close();
  EXPECT_FALSE(zip.ExtractFirstEntry(Create(folder.Path(L"entry")).get()));
}

// What a sound archive holds is checked from outside, by tests/scripts/zip_exchange.py.
// Pins a mend at its end: an archive that fails to close is a failure.
TEST_F(Container, ZipWriterReportsWhatItCouldNotPack) {
  const std::wstring archive = folder.Path(L"out.zip");
  EXPECT_EQ(ZipFolderToFile(archive, folder.Path(), L"missing"), kZipFailed);

  folder.Write(L"tree\\a.txt", "a");
  {
    const win::UniqueHandle held = Create(folder.Path(L"tree\\held.txt"));
    EXPECT_FALSE(CompressFolderToZip(folder.Path(), L"tree", archive));
    EXPECT_THAT(win::ReadWholeFile(archive), testing::Optional(testing::HasSubstr("tree/a.txt")));
  }
  EXPECT_TRUE(CompressFolderToZip(folder.Path(), L"tree", archive));

  folder.Write(L"foreign\\한글.txt", "");
  EXPECT_FALSE(CompressFolderToZip(folder.Path(), L"foreign", archive)) << "the name is beyond the ANSI code page";

  EXPECT_EQ(ZipFolderToFile(folder.Path(L"absent\\out.zip"), folder.Path(), L"tree"), kZipFailed);
  // The archive is written when it is closed, so one whose file may be read but not replaced fails only to close.
  const win::UniqueHandle held(CreateFileW(archive.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                           OPEN_EXISTING, 0, nullptr));
  ASSERT_TRUE(held);
  EXPECT_EQ(ZipFolderToFile(archive, folder.Path(), L"tree"), kZipFailed);
}

}  // namespace
}  // namespace tidex::test
