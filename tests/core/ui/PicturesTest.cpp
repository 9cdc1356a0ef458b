#include <gmock/gmock.h>

#include "core/ui/Bitmaps.h"
#include "core/ui/IconCache.h"
#include "core/ui/IconFile.h"
#include "support/ScratchFolder.h"
#include "win/Files.h"
#include "win/Handles.h"
#include "win/Strings.h"

namespace tidex::test {
namespace {

constexpr DWORD kOpaqueTeal = 0xFF108090;

win::UniqueBitmap MakeBitmap(int size) {
  return win::UniqueBitmap(CreateBitmap(size, size, 1, 32, std::vector<DWORD>(size * size, kOpaqueTeal).data()));
}

win::UniqueIcon MakeIcon(int size) {
  const win::UniqueBitmap color = MakeBitmap(size);
  const win::UniqueBitmap mask(CreateBitmap(size, size, 1, 1, std::vector<BYTE>(size * size).data()));
  ICONINFO parts{.fIcon = TRUE, .hbmMask = mask.get(), .hbmColor = color.get()};
  return win::UniqueIcon(CreateIconIndirect(&parts));
}

DWORD PixelOf(Gdiplus::Bitmap& bitmap, int x, int y = 0) {
  Gdiplus::Color color;
  EXPECT_EQ(bitmap.GetPixel(x, y, &color), Gdiplus::Ok);
  return color.GetValue();
}

struct Pictures : testing::Test {
  Pictures() { win::EnsureGdiPlus(); }
  CScratchFolder folder;
};

TEST_F(Pictures, FindsTheFileOfACommandLine) {
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"RunDll32.exe C:\\Windows\\System32\\shell32.dll,Control_RunDLL", L"c:\\windows\\system32\\shell32.dll"},
      {L"rundll32  a.dll ,1", L"a.dll"},
      {L"rundll32.exe ", L"rundll32.exe"},
      {L"C:\\App\\X.exe -silent", L"c:\\app\\x.exe"},
      {L"\"C:\\App\\X.exe\" -silent", L"\"c:\\app\\x.exe\" -silent"},
      {L"C:\\My - App\\x.exe --flag", L"c:\\my - app\\x.exe"},
      {L"x.exe %1", L"x.exe"},
      {L"x.exe //b", L"x.exe"},
      {L".exe -a", L".exe -a"},
  };
  for (const auto& [commandLine, path] : cases) EXPECT_EQ(CommandLineToFilePath(commandLine), path);
}

TEST_F(Pictures, SavesAnIconThatTheCacheReadsOnce) {
  const std::wstring path = folder.Path(L"App.ico");
  CIconCache cache;
  EXPECT_FALSE(GetIconForPath(path, cache, 32));
  EXPECT_FALSE(SaveIconToFile(MakeIcon(45).get(), path));
  EXPECT_FALSE(win::FileExists(path));
  ASSERT_TRUE(SaveIconToFile(MakeIcon(32).get(), path));
  // The system keeps a 32-bit bitmap in bit fields, so that the header holds the three colour masks too.
  EXPECT_EQ(win::ReadWholeFile(path)->size(), 22u + 40 + 12 + 4096 + 128);
  {
    const win::UniqueHandle reader(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                               OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(reader);
    EXPECT_TRUE(SaveIconToFile(MakeIcon(16).get(), path)) << "replaced while it is being read";
  }
  ASSERT_TRUE(SaveIconToFile(MakeIcon(32).get(), path));

  for (const int size : CIconCache::kSizes) {
    const HICON icon = GetIconForPath(path + L",0", cache, size);
    ASSERT_TRUE(icon);
    Gdiplus::Bitmap picture(icon);
    EXPECT_EQ(picture.GetWidth(), static_cast<UINT>(size));
    EXPECT_EQ(PixelOf(picture, 8, 8), kOpaqueTeal);
  }
  EXPECT_TRUE(GetIconForPath(L'"' + folder.Path() + L"\\\\App.ico\"", cache, 16));
  EXPECT_FALSE(GetIconForPath(path, cache, 24));
  EXPECT_FALSE(GetIconForPath(L"", cache, 32));

  const HICON cached = GetIconForPath(path, cache, 32);
  DeleteFileW(path.c_str());
  EXPECT_EQ(GetIconForPath(win::ToUpper(path), cache, 32), cached);
  EXPECT_TRUE(GetIconForPath(folder.Write(L"notes.txt", "text"), cache, 32)) << "the shell's icon";
}

TEST_F(Pictures, TurnsPixelsGrayAndFaint) {
  // Each value is the exact product of the weights as doubles, cut: 0.7 lies below 7/10, so 100 gives 69, and the
  // last grey is 25 as 0.114 lies above 114/1000.
  DWORD pixels[] = {0xFFFFFFFF, 0xFF000000, 0x64FF0000, 0x5A0002D1};
  Gdiplus::Bitmap source(4, 1, sizeof(pixels), PixelFormat32bppARGB, reinterpret_cast<BYTE*>(pixels));
  const auto gray = MakeGrayBitmap(source, false);
  ASSERT_TRUE(gray);
  EXPECT_THAT((std::array{PixelOf(*gray, 0), PixelOf(*gray, 1), PixelOf(*gray, 2), PixelOf(*gray, 3)}),
              testing::ElementsAre(0xB2FEFEFE, 0u, 0x454C4C4Cu, 0x3E191919u));
  EXPECT_EQ(PixelOf(*MakeGrayBitmap(source, true), 2), pixels[2]);

  Gdiplus::Bitmap withoutAlpha(1, 1, PixelFormat24bppRGB);
  EXPECT_FALSE(MakeGrayBitmap(withoutAlpha, false));
}

TEST_F(Pictures, TurnsAPaletteGrayAndOpaque) {
  BYTE indices[4] = {0x01, 0x10};
  Gdiplus::Bitmap source(3, 1, sizeof(indices), PixelFormat4bppIndexed, indices);
  const struct {
    Gdiplus::ColorPalette head{.Count = 2, .Entries = {0x00000000}};
    DWORD green = 0x8000FF00;
  } palette;
  ASSERT_EQ(source.SetPalette(&palette.head), Gdiplus::Ok);
  const auto gray = MakeGrayBitmap(source, true);
  ASSERT_TRUE(gray);
  EXPECT_EQ(PixelOf(*gray, 0), 0xFF000000);
  EXPECT_EQ(PixelOf(*gray, 2), 0xFF959595);
}

// Pins a mend: each new background gets another name than the last.
TEST_F(Pictures, KeepsOnlyTheLatestBackground) {
  const std::wstring first = SaveBackgroundBitmap(MakeBitmap(4).get());
  const std::wstring second = SaveBackgroundBitmap(MakeBitmap(5).get());
  EXPECT_FALSE(win::FileExists(first));
  EXPECT_THAT(win::ReadWholeFile(second), testing::Optional(testing::StartsWith("BM")));
  EXPECT_FALSE(SaveBitmapAsBmp(MakeBitmap(4).get(), folder.Path(L"absent\\a.bmp")));

  // A new background always has a new name, or a page that shows the old one would not see the change.
  std::wstring last = second;
  for (int call = 0; call < 60; ++call) {
    const std::wstring next = SaveBackgroundBitmap(MakeBitmap(1).get());
    ASSERT_NE(next, last) << "call " << call;
    last = next;
  }
}

}  // namespace
}  // namespace tidex::test
