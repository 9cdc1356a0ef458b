/*
 * Checks that long text survives profile files and the registry uncut.
 */
#include <gmock/gmock.h>

#include "kit/SuitePaths.h"
#include "win/Files.h"
#include "win/Profile.h"
#include "win/Registry.h"

namespace win {
namespace {

TEST(Storage, LongValuesComeBackWhole) {
  const std::wstring value(5000, L'中');
  const std::wstring path = kit::SuitePath(L"Scratch\\deep\\er\\long.ini");
  // Writing a profile creates the file but not its folders, so these come first.
  ASSERT_TRUE(CreateFolders(ParentPath(path)));
  ASSERT_TRUE(WriteProfileText(path, L"first", L"key", value));
  // An empty value still creates its section, which the list of names below relies on.
  ASSERT_TRUE(WriteProfileText(path, L"second", L"key", L""));
  EXPECT_EQ(ReadProfileText(path, L"first", L"key"), value);
  EXPECT_THAT(ReadProfileSectionNames(path), testing::ElementsAre(L"first", L"second"));

  ASSERT_TRUE(WriteRegistryText(HKEY_CURRENT_USER, kit::kSampleRegistryKey, L"long", value));
  EXPECT_EQ(ReadRegistryText(HKEY_CURRENT_USER, kit::kSampleRegistryKey, L"long"), value);
  // A text value must not be read as a number.
  EXPECT_FALSE(ReadRegistryNumber(HKEY_CURRENT_USER, kit::kSampleRegistryKey, L"long"));
}

}  // namespace
}  // namespace win
