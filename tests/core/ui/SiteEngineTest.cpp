#include "core/ui/SiteEngine.h"

#include "core/ui/IconPaths.h"
#include "core/ui/ResourceTable.h"
#include "core/ui/StorageImage.h"
#include "core/ui/ThemePackages.h"
#include "core/ui/ThemePaths.h"
#include "support/ScopedFile.h"
#include "support/ThemeEnvironment.h"
#include "win/ScopeExit.h"

namespace tidex {
namespace {

using test::CScopedFile;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

std::wstring InTheme(const std::wstring& path) {
  return L"Config\\newui\\themes\\default\\" + path;
}

// An engine that has nothing but, perhaps, a theme manager, which notes the packages that are removed.
class CBareEngine final : public win::CComObject<Isite_engine, Isite_stylefactory, Isite_thememanager> {
 public:
  explicit CBareEngine(bool managesThemes) : m_managesThemes(managesThemes) {}

  STDMETHODIMP CreateSite(REFCLSID, REFIID, const wchar_t*, void**) override { return E_NOTIMPL; }
  STDMETHODIMP GetResourceManager(Isite_resourcemanager**) override { return E_NOINTERFACE; }
  STDMETHODIMP GetStyleFactory(Isite_stylefactory** factory) override { return QueryInterface(IID_PPV_ARGS(factory)); }
  STDMETHODIMP CreateStyle(REFIID, vistrel::StyleKind, const wchar_t*, void**) override { return E_NOTIMPL; }
  STDMETHODIMP GetStyleByValue(DWORD, Isite_style**) override { return E_NOTIMPL; }
  STDMETHODIMP AddThemeFile(const wchar_t*) override { return S_OK; }
  STDMETHODIMP AddThemePackage(const wchar_t*) override { return S_OK; }
  STDMETHODIMP RemoveThemePackage(const wchar_t* path) override {
    removed.emplace_back(path);
    return S_OK;
  }

  std::vector<std::wstring> removed;

 private:
  void* FindInterface(REFIID iid) override {
    return iid == __uuidof(Isite_thememanager) && !m_managesThemes ? nullptr : CComObject::FindInterface(iid);
  }

  const bool m_managesThemes;
};

using CSiteEngineTest = test::CThemedTest;

TEST_F(CSiteEngineTest, OldPackagesGoAndTheCurrentOneStaysInOnceItIsSetUp) {
  const CScopedFile oldPackage(InTheme(L"Tidex\\old_theme.ui"), "");
  const CScopedFile stray(InTheme(L"Tidex\\x.ui"), "");
  const CScopedFile other(InTheme(L"Tidex\\y.txt"), "");

  const auto second = win::MakeCom<CBareEngine>(true);
  RemoveThemePackages(second.Get());
  EXPECT_THAT(second->removed, ElementsAre(oldPackage.Path()));

  const win::ScopedValue notSetUp(GetSiteEngineContext().initialised, false);
  const auto first = win::MakeCom<CBareEngine>(true);
  RemoveThemePackages(first.Get());
  EXPECT_THAT(first->removed, UnorderedElementsAre(oldPackage.Path(), GetTidexThemePackagePath()));

  RemoveThemePackages(nullptr);
  DeleteStaleThemePackages();
  EXPECT_FALSE(win::FileExists(oldPackage.Path()));
  EXPECT_FALSE(win::FileExists(stray.Path()));
  EXPECT_TRUE(win::FileExists(other.Path()));
  EXPECT_TRUE(win::FileExists(GetTidexThemePackagePath()));
}

TEST_F(CSiteEngineTest, ASetUpThatLacksAThemeFileFailsAndCanBeRepeated) {
  for (const wchar_t* file : {L"Tidex\\TidexNew2_theme.ui", L"theme_TidexNew2.xml"}) {
    SiteEngineContext context;
    {
      const CScopedFile missing(InTheme(file), std::nullopt);
      EXPECT_FALSE(InitSiteEngine(context, nullptr));
    }
    EXPECT_TRUE(InitSiteEngine(context, nullptr));

    UninitSiteEngine(context);
    EXPECT_FALSE(GetSiteEngine(context));
    EXPECT_EQ(GetSkinProxyText(context), L"");
  }
}

// Pins a mend: without a theme manager the theme file is not added either.
TEST_F(CSiteEngineTest, AnEngineWithoutAThemeManagerIsAccepted) {
  SiteEngineContext context;
  EXPECT_TRUE(InitSiteEngine(context, win::MakeCom<CBareEngine>(false).Get()));
}

TEST_F(CSiteEngineTest, TheSoftIconVersionComesFromThePackageAndLeavesNoFile) {
  EXPECT_NE(GetSiteEngineContext().softIconVersion, L"");
  EXPECT_TRUE(win::FindFiles(kit::SuitePath(L"Sweeper\\TFR*")).empty());
}

TEST_F(CSiteEngineTest, IconNamesLeadToThePackageTheTableOrTheDefault) {
  const std::wstring fallback = GetCommonImagePath(kDefaultIconName);
  ASSERT_NE(fallback, L"");
  EXPECT_EQ(GetIconPathByName(L""), fallback);
  EXPECT_EQ(GetIconPathByName(L"a.png"), GetSoftIconFolder() + L"a.png");
  EXPECT_EQ(GetIconPathByName(L"a.PNG"), L"");
  EXPECT_EQ(GetIconPathByName(L"IDR_LOGO"), GetCommonImagePath(L"IDR_LOGO"));

  const CScopedFile noPackage(InTheme(L"SoftIcon\\SoftIcon.ui"), std::nullopt);
  EXPECT_EQ(GetIconPathByName(L"a.png"), fallback);
}

TEST_F(CSiteEngineTest, PicturesComeFromTheStorageElseFromTheFile) {
  const std::wstring packed = GetCommonImagePath(L"IDR_LOGO");
  const auto fromStorage = LoadImageFromStorageOrFile(packed);
  ASSERT_NE(fromStorage, nullptr);
  EXPECT_EQ(fromStorage->GetWidth(), 20u);

  const CScopedFile loose(L"loose.png", win::ReadWholeFile(packed));
  EXPECT_EQ(LoadImageFromUIStorage(loose.Path()), nullptr);
  EXPECT_EQ(LoadImageFromStorageOrFile(loose.Path())->GetWidth(), 20u);

  const CScopedFile damaged(InTheme(L"Tidex\\Image\\damaged.png"), "no picture");
  EXPECT_EQ(LoadImageFromStorageOrFile(damaged.Path()), nullptr);
  EXPECT_NE(LoadImageFromStorageOrFile(kit::SuitePath(L"missing.png"))->GetLastStatus(), Gdiplus::Ok);
}

}  // namespace
}  // namespace tidex
