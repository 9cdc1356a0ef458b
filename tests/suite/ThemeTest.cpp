/*
 * Loads the theme's files and small pages written for the purpose into the engine's resource
 * table, and checks the results and the warnings. The engine can accept a file with S_OK and still
 * complain on the standard error stream, so both are looked at. Further tests follow includes and
 * common resources into a shown page, and the files of a package through the engine's exports.
 */
#include "VistrelFixture.h"
#include "win/Handles.h"

namespace vistrel::test {
namespace {

class Theme : public CVistrelTest {
 protected:
  // The theme manager is a second interface of the style factory, so the factory is fetched from
  // the engine first.
  ComPtr<Isite_thememanager> Manager() {
    ComPtr<Isite_stylefactory> factory;
    m_engine->GetStyleFactory(factory.GetAddressOf());
    return win::QueryAs<Isite_thememanager>(factory.Get());
  }

  // What the engine writes to the standard error stream meanwhile.
  static std::string WarningsOf(const std::function<void()>& action) {
    // The stream is turned to a file just while the action runs. The file is opened without
    // sharing, so it has to be closed before it can be read back.
    const std::wstring path = kit::SuitePath(L"Warnings.txt");
    const HANDLE standard = GetStdHandle(STD_ERROR_HANDLE);
    win::UniqueHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    SetStdHandle(STD_ERROR_HANDLE, file.get());
    action();
    SetStdHandle(STD_ERROR_HANDLE, standard);
    file.reset();
    return win::ReadWholeFile(path).value();
  }

  ComPtr<Isite_resource> m_table = CreateEngineObject<Isite_resource>(kClassResource);
};

TEST_F(Theme, NoFileOfTheThemeHasAMistake) {
  EXPECT_EQ(WarningsOf([&] {
              EXPECT_EQ(Manager()->AddThemeFile(ThemePath(L"theme_TidexNew2.xml").c_str()), S_OK);
              // Each entry of the theme folder is tried as a module with an XML folder of its own.
              // The results are checked inside the action, and the empty text outside it catches
              // mistakes that Load lets pass.
              for (const auto& module : win::FindFiles(ThemePath(L"*"))) {
                const std::wstring folder = ThemePath(module.cFileName) + L"\\XML\\";
                for (const auto& file : win::FindFiles(folder + L"*.xml")) {
                  EXPECT_EQ(m_table->Load(0, (folder + file.cFileName).c_str()), S_OK);
                }
              }
            }),
            "");
}

TEST_F(Theme, MistakesAreReportedAndBrokenFilesFailToLoad) {
  // These pages are well formed and wrong only in what they name or ask for, so Load returns S_OK
  // and the warning is the one sign of the mistake.
  for (const std::string wrong : {"<frame wide='1'/>", "<frame style='nameless'/>", "<frame image='lost.png'/>",
                                  "<frame fill='$nameless'/>", "<blink/>", "<include file='lost.xml'/>"}) {
    const std::wstring path = WritePage("<page>" + wrong + "</page>");
    EXPECT_NE(WarningsOf([&] { EXPECT_EQ(m_table->Load(0, path.c_str()), S_OK); }), "") << wrong;
  }
  // Here the frame is not closed, so the XML itself is broken and Load fails. WarningsOf only
  // keeps the message off the console; its text is not checked.
  WarningsOf([&] { EXPECT_TRUE(FAILED(m_table->Load(0, WritePage("<page><frame>").c_str()))); });
  EXPECT_TRUE(FAILED(m_table->Load(0, ThemePath(L"lost.xml").c_str())));
}

TEST_F(Theme, APageSeesItsIncludesAndTheCommonResources) {
  // The part is written to the same folder as the page that includes it. In the file the line
  // break is a backslash and an n, which the engine turns into a real one.
  win::WriteWholeFile(kit::SuitePath(L"Part.xml"),
                      "<page><string name='A'>one\\ntwo</string><text id='1' text='@A'/><text id='2'/></page>");
  const std::wstring path = WritePage("<page><frame id='9' w='99' h='99'><include file='Part.xml'/></frame></page>");
  ShowFile(path);
  EXPECT_EQ(Get(9), m_root);
  // The page element around the part and its string are not elements of the shown page: only the
  // two texts count.
  EXPECT_EQ(m_root->ChildCount(), 2);
  EXPECT_EQ(Get(1)->Text(), L"one\ntwo");

  ASSERT_EQ(m_table->Load(0, path.c_str()), S_OK);
  BSTR text = nullptr;
  // The page does not define this picture, so it has to come from the common resources.
  m_table->GetImagePath(L"IDR_CHECKBOX_BUTTON", &text);
  EXPECT_TRUE(win::FileExists(win::TakeBstr(text)));
  // A failed lookup also has to set the pointer to null, so that no caller takes an old string for
  // an answer.
  EXPECT_TRUE(FAILED(m_table->GetString(L"B", &text)));
  EXPECT_EQ(text, nullptr);
}

TEST_F(Theme, TheStorageHoldsAPackagesFilesWhileItIsAdded) {
  const auto length = EngineExport<FileLengthProc>(kExportFileLength);
  const std::wstring package = ThemePath(L"SoftIcon\\SoftIcon.ui");
  const std::wstring file = ThemePath(L"SoftIcon\\Ver.ini");
  // A length of 0 means that the storage does not serve the file, even though it is there on disk.
  EXPECT_EQ(length(file.c_str()), 0);
  Manager()->AddThemePackage(package.c_str());
  std::string bytes(length(file.c_str()), '\0');
  // A buffer one byte too short is refused, and one of the exact length is filled.
  EXPECT_FALSE(EngineExport<FileDataProc>(kExportFileData)(file.c_str(), bytes.data(), bytes.size() - 1));
  EXPECT_TRUE(EngineExport<FileDataProc>(kExportFileData)(file.c_str(), bytes.data(), bytes.size()));
  EXPECT_EQ(bytes, win::ReadWholeFile(file));
  // This path starts in the package's folder but climbs out of it, so it must not be served while
  // the package is added.
  EXPECT_EQ(length(ThemePath(L"SoftIcon\\..\\theme_TidexNew2.xml").c_str()), 0);
  Manager()->RemoveThemePackage(package.c_str());
  EXPECT_EQ(length(file.c_str()), 0);
}

}  // namespace
}  // namespace vistrel::test
