#include "core/store/EncodeTextFile.h"

#include <gmock/gmock.h>

#include "support/ScratchFolder.h"
#include "win/Files.h"

namespace tidex::test {
namespace {

using namespace std::literals;
using util::CEncodeTextFile;
using util::CEncodeXmlFile;

struct EncodeTextFile : testing::Test {
  HANDLE Open(LONG position = 0) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, 0, nullptr);
    SetFilePointer(file, position, nullptr, FILE_BEGIN);
    return file;
  }

  std::wstring ReadText(uint16_t step, LONG position = 0) {
    std::wstring text = L"stale";
    EXPECT_TRUE(CEncodeTextFile(Open(position), step).ReadText(text));
    return text;
  }

  CScratchFolder folder;
  std::wstring path = folder.Path(L"scrambled");
};

TEST_F(EncodeTextFile, ReadsTextBackWithTheSameStepOnly) {
  EXPECT_EQ(ReadText(7), L"");
  ASSERT_TRUE(CEncodeTextFile(Open(), 7).WriteText(L"中文\0cut"sv));
  EXPECT_EQ(ReadText(7), L"中文");
  EXPECT_THAT(ReadText(8), testing::AllOf(testing::StartsWith(L"中"), testing::Not(testing::StartsWith(L"中文"))));
}

// Pins a mend: only the units that were read are decoded.
TEST_F(EncodeTextFile, DecodesOnlyWhatItRead) {
  folder.Write(L"scrambled", "header");
  ASSERT_TRUE(CEncodeTextFile(Open(6), 1).WriteText(L"body"));
  EXPECT_EQ(ReadText(1, 6), L"body");
}

TEST_F(EncodeTextFile, ScramblesBytes) {
  const std::array<BYTE, 3> plain = {'a', 'b', 'c'};
  ASSERT_TRUE(CEncodeXmlFile(Open()).WriteBytes(plain, 0x10));
  EXPECT_EQ(win::ReadWholeFile(path), "\x71\x10\xB6");

  std::array<BYTE, 3> buffer{};
  EXPECT_EQ(CEncodeXmlFile(Open()).ReadBytes(std::span(buffer).first(2), 0x10), std::nullopt);
  EXPECT_EQ(CEncodeXmlFile(Open()).ReadBytes(buffer, 0x10), 3u);
  EXPECT_EQ(buffer, plain);

  EXPECT_FALSE(CEncodeXmlFile().WriteBytes({}, 0x10));
  EXPECT_EQ(CEncodeXmlFile().ReadBytes(buffer, 0x10), std::nullopt);
}

}  // namespace
}  // namespace tidex::test
