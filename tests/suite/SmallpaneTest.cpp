/*
 * Loads Smallpane.dll from the suite folder and calls it through the interface that its
 * GetSmallpane export returns. One test adds a package, reads a file that lies beside it and
 * removes the package again; the other loads a picture and draws it into a bitmap in memory. Both
 * write their files to a scratch folder.
 */
#include <gmock/gmock.h>
#include <suite/Smallpane.h>

#include "core/ui/Bitmaps.h"
#include "kit/SuitePaths.h"
#include "support/ScratchFolder.h"
#include "win/Handles.h"
#include "win/Module.h"

namespace tidex::test {
namespace {

ISmallpane& Smallpane() {
  return *win::GetExport<GetSmallpaneFn>(LoadLibraryW(kit::SuitePath(L"Smallpane.dll").c_str()), "GetSmallpane")();
}

TEST(Smallpane, ServesAPackagesFilesToItsOwnerOnly) {
  const CScratchFolder folder;
  const std::wstring package = folder.Write(L"icons\\icons.ui", "");
  const std::wstring file = folder.Write(L"icons\\Ver.ini", "abc");
  const HMODULE owner = win::CurrentModule();
  ISmallpaneStorage& storage = *Smallpane().GetStorage();
  ASSERT_TRUE(storage.AddPackage(owner, package.c_str()));
  EXPECT_FALSE(storage.HasFile(nullptr, file.c_str()));
  // The name icons2 begins with icons, so a bare comparison of prefixes would wrongly let this
  // file in.
  EXPECT_FALSE(storage.HasFile(owner, folder.Write(L"icons2\\Ver.ini", "").c_str()));

  std::string bytes(storage.GetFileLength(owner, file.c_str()), '\0');
  EXPECT_TRUE(storage.GetFileData(owner, file.c_str(), bytes.data(), bytes.size()));
  EXPECT_EQ(bytes, "abc");
  EXPECT_TRUE(storage.RemovePackage(owner, package.c_str()));
  EXPECT_FALSE(storage.HasFile(owner, file.c_str()));
}

TEST(Smallpane, DrawsAPictureFromAFile) {
  const CScratchFolder folder;
  // Six pixels fill a bitmap of 3 by 2, each opaque red in the order alpha, red, green, blue.
  const std::vector<DWORD> red(6, 0xFFFF0000);
  ASSERT_TRUE(SaveBitmapAsBmp(win::UniqueBitmap(CreateBitmap(3, 2, 1, 32, red.data())).get(), folder.Path(L"a.bmp")));
  const win::UniqueBitmap canvas(CreateBitmap(3, 2, 1, 32, nullptr));
  const win::UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
  const win::ScopedSelection selection(dc.get(), canvas.get());

  ISmallpaneImage* const image = Smallpane().CreateImage();
  // A failed load leaves the image fit for the next one.
  EXPECT_FALSE(image->Load(folder.Path(L"missing.bmp").c_str()));
  EXPECT_TRUE(image->Load(folder.Path(L"a.bmp").c_str()));
  SIZE size;
  image->GetSize(&size);
  EXPECT_TRUE(image->Draw(dc.get(), 0, 0, size.cx, size.cy, 0, 0, 0, 0, ISmallpaneImage::kDrawStretched, 0));
  // The last pixel of the last row shows that the picture reached the far corner.
  EXPECT_EQ(GetPixel(dc.get(), 2, 1), RGB(255, 0, 0));
  Smallpane().ReleaseImage(image);
}

}  // namespace
}  // namespace tidex::test
