// The dialog of a plug-in's files and registry entries, and what it copies to the clipboard.
#include <commctrl.h>

#include "DetailDialogTest.h"
#include "ScriptedItem.h"
#include "details/pluginfile/PluginDetailDlg.h"
#include "resource.h"
#include "sample/Plugins.h"
#include "skinbridge/MessageBoxIds.h"
#include "support/SampleState.h"
#include "support/ScratchFolder.h"
#include "win/ScopeExit.h"

namespace tidex::test {
namespace {

using Id = CPluginDetailDlg::Id;
using testing::ElementsAre;

// Only the test that scans needs these rules. The others hand the dialog a scripted item and never
// touch the engine.
constexpr char kRules[] = R"(
  <component id="7" unit="4" installed="1"><category id="701" scannocfg="1">
    <group id="701_3" name="可选清理"/><group id="701_5" name="已信任"/>
  </category></component>)";

// A detail row with nothing but its kind and text.
ComPtr<CDetailBase> Row(DetailKind kind, const std::wstring& text) {
  return win::MakeCom<CDetailBase>(DetailFields{.text = text, .kind = kind});
}

// A failure comes back as a text in brackets, so a comparison fails with a readable reason instead
// of a crash. The text is copied before the unlock, because the pointer is good only while the
// block is locked.
std::wstring ReadClipboard() {
  if (!OpenClipboard(nullptr)) return L"(cannot open)";
  const win::ScopeExit close([] { CloseClipboard(); });
  const HANDLE data = GetClipboardData(CF_UNICODETEXT);
  const auto* text = data ? static_cast<const wchar_t*>(GlobalLock(data)) : nullptr;
  if (!text) return L"(empty)";
  std::wstring copy = text;
  GlobalUnlock(data);
  return copy;
}

// The block must be movable for the clipboard, and it has room for the terminating zero. Once
// SetClipboardData has taken it, the system owns it, so it is not freed here.
void PutOnClipboard(const std::wstring& text) {
  ASSERT_TRUE(OpenClipboard(nullptr) && EmptyClipboard());
  const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  wcscpy(static_cast<wchar_t*>(GlobalLock(block)), text.c_str());
  GlobalUnlock(block);
  SetClipboardData(CF_UNICODETEXT, block);
  CloseClipboard();
}

class CPluginDetailDlgTest : public CDetailDialogTest {
 protected:
  // Passes the raw pointer on and takes no reference, so the caller decides how long the plug-in
  // lives. The tree is looked up only after the copy button shows, since before that the front
  // window may not be the dialog.
  void OpenFiles(IItem* plugin) {
    m_driver.Start([=, this] { ShowPluginFileDetail(Owner(), plugin); });
    ASSERT_TRUE(m_driver.WaitUntilShown(Id::Copy));
    m_tree = GetDlgItem(m_driver.FrontWindow(), IDC_PLUGIN_FILE_TREE);
  }

  // Each branch as "text: child, child".
  std::vector<std::wstring> Tree() const {
    // Two levels are read: the root's siblings are the branches, their children the entries. A
    // branch without entries gives just its text and a colon.
    std::vector<std::wstring> branches;
    for (HTREEITEM branch = TreeView_GetRoot(m_tree); branch; branch = TreeView_GetNextSibling(m_tree, branch)) {
      std::wstring line = TextOf(branch) + L":";
      for (HTREEITEM entry = TreeView_GetChild(m_tree, branch); entry; entry = TreeView_GetNextSibling(m_tree, entry)) {
        line += L" " + TextOf(entry);
      }
      branches.push_back(line);
    }
    return branches;
  }
  std::wstring TextOf(HTREEITEM entry) const {
    wchar_t text[512] = {};
    // The control copies at most 512 characters, terminator included, so a longer entry would come
    // back cut.
    TVITEMW item{.mask = TVIF_TEXT, .hItem = entry, .pszText = text, .cchTextMax = 512};
    TreeView_GetItem(m_tree, &item);
    return text;
  }

  HWND m_tree = nullptr;
};

TEST_F(CPluginDetailDlgTest, CopiesTheTreeToTheClipboardAndCloses) {
  const CScratchFolder scratch;
  const std::wstring folder = scratch.Path();
  const auto plugin = win::MakeCom<CScriptedItem>(L"P");
  // The registry row comes first here but last in the tree, so the dialog does the grouping. The
  // scratch folder exists and counts as the folder, the path with the prefix counts as the file,
  // and the row of kind None appears nowhere.
  plugin->details = {Row(DetailKind::RegistryEntry, L"HKCU\\K"), Row(DetailKind::File, folder),
                     Row(DetailKind::File, L"[x64]C:\\no.dll"), Row(DetailKind::None, L"x")};
  OpenFiles(plugin.Get());
  m_driver.Screenshot(L"plugin-files");

  EXPECT_EQ(m_driver.Text(Id::Title), L"“P”包含的文件和注册表项");
  EXPECT_THAT(Tree(), ElementsAre(L"文件和文件夹（1 个文件夹，1 个文件）: " + folder + L" [x64]C:\\no.dll",
                                  L"注册表项（1 项）: HKCU\\K"));
  RECT tree;
  GetWindowRect(m_tree, &tree);
  EXPECT_GT(tree.right - tree.left, 500) << "it is laid over the page";

  // The message box comes up while the dialog is still there. Only its answer lets the dialog end.
  m_driver.Click(Id::Copy);
  EXPECT_EQ(m_driver.WaitForMessageBox(), L"插件的文件和注册表项已复制到剪贴板。");
  m_driver.AnswerMessageBox(IDOK);
  ASSERT_TRUE(m_driver.WaitUntilFinished());
  // The branch titles return between dashes, each entry has its own line, and an empty line ends
  // each section.
  EXPECT_EQ(ReadClipboard(), L"插件名称：P\r\n\r\n---文件和文件夹（1 个文件夹，1 个文件）---\r\n" + folder +
                                 L"\r\n[x64]C:\\no.dll\r\n\r\n---注册表项（1 项）---\r\nHKCU\\K\r\n\r\n");
  EXPECT_EQ(plugin->timesDetailsCleared, 1);
}

// The plug-in dialog behind may lose the row, and with it the item, while this one is open.
// Pins a mend: the dialog holds a reference to its plug-in.
TEST_F(CPluginDetailDlgTest, KeepsThePluginWhileItIsOpen) {
  auto plugin = win::MakeCom<CScriptedItem>(L"Kept");
  plugin->details = {Row(DetailKind::File, L"C:\\a.dll")};
  OpenFiles(plugin.Get());
  // Drops the test's own reference, so the copy below works only if the dialog keeps the plug-in
  // alive.
  plugin.Reset();
  m_driver.Click(Id::Copy);
  EXPECT_EQ(m_driver.WaitForMessageBox(), L"插件的文件和注册表项已复制到剪贴板。");
  m_driver.AnswerMessageBox(IDOK);
  ASSERT_TRUE(m_driver.WaitUntilFinished());
  // A section without entries still gets its title, with a count of 0.
  EXPECT_EQ(ReadClipboard(),
            L"插件名称：Kept\r\n\r\n---文件和文件夹（0 个文件夹，1 个文件）---\r\nC:\\a.dll\r\n\r\n---注册表项（0 "
            L"项）---\r\n\r\n");
}

// Here the rows come from the engine's plug-in and not from a script: two files and one registry
// entry, each counted once.
TEST_F(CPluginDetailDlgTest, ShowsTheRowsOfAPluginOnce) {
  ResetToEmptySample(kRules);
  sample::AddPlugin({.id = L"bar", .cleanType = PluginCleanType::Optional, .files = {L"bar.dll", L"up.exe"}});
  Scan();
  IItem* plugin = Find(L"plug_bar");
  OpenFiles(plugin);
  const std::vector<std::wstring> tree = Tree();
  ASSERT_EQ(tree.size(), 2u);
  // Only the start is compared, because the full paths depend on where the sample lies.
  EXPECT_TRUE(tree[0].starts_with(L"文件和文件夹（0 个文件夹，2 个文件）: ")) << tree[0];
  EXPECT_TRUE(tree[1].starts_with(L"注册表项（1 项）: HKEY_CURRENT_USER\\")) << tree[1];
  m_driver.Click(Id::Close);
  ASSERT_TRUE(m_driver.WaitUntilFinished());
  EXPECT_EQ(plugin->GetDetail(0), nullptr) << "the rows go with the window";
}

// Pins a mend: a copy that failed says nothing and the dialog stays open.
TEST_F(CPluginDetailDlgTest, StaysOpenAndSilentWhileTheClipboardIsInUse) {
  // A known text to start with, so that an unwanted write to the clipboard shows.
  PutOnClipboard(L"before");
  const auto plugin = win::MakeCom<CScriptedItem>(L"P");
  plugin->details = {Row(DetailKind::File, L"C:\\a.dll")};
  OpenFiles(plugin.Get());
  {
    // While this thread holds the clipboard open for the owner window, the dialog cannot open it.
    // The block ends before ReadClipboard, which has to open the clipboard itself.
    ASSERT_TRUE(OpenClipboard(Owner()));
    const win::ScopeExit close([] { CloseClipboard(); });
    m_driver.Click(Id::Copy);
    m_driver.Settle();
    EXPECT_FALSE(m_driver.IsShown(skinbridge::MessageBoxId::Text));
    EXPECT_TRUE(m_driver.IsShown(Id::Copy));
  }
  EXPECT_EQ(ReadClipboard(), L"before");
  m_driver.Click(Id::SecondClose);
  ASSERT_TRUE(m_driver.WaitUntilFinished());
}

}  // namespace
}  // namespace tidex::test
