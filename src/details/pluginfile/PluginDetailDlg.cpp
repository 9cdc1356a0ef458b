#include "details/pluginfile/PluginDetailDlg.h"

#include <cstring>
#include <string_view>
#include <vector>

#include "core/env/WowOsInfo.h"
#include "core/ui/Dpi.h"
#include "core/ui/ElementHelpers.h"
#include "core/ui/SiteEngine.h"
#include "core/ui/ThemePaths.h"
#include "resource.h"
#include "win/Format.h"
#include "win/Strings.h"

namespace tidex {
namespace {

using Id = CPluginDetailDlg::Id;

constexpr std::wstring_view kNativePrefix = L"[x64]";
constexpr int kTreeRightMargin = 20;
constexpr int kTreeBottomMargin = 60;
constexpr size_t kFirstTextCapacity = 256;

// The suite draws its own title bar over the dialog's class bits; this dialog has none of them.
constexpr LONG kOwnTitleBarStyle = 0xC000;

// A path whose attributes cannot be read counts as a file.
bool IsFolder(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

void SetItemText(HWND tree, HTREEITEM item, const std::wstring& text) {
  TVITEMW entry{.mask = TVIF_TEXT, .hItem = item, .pszText = const_cast<wchar_t*>(text.c_str())};
  SendMessageW(tree, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&entry));
}

// However long the text is.
std::wstring GetItemText(HWND tree, HTREEITEM item) {
  for (size_t capacity = kFirstTextCapacity;; capacity *= 2) {
    std::vector<wchar_t> buffer(capacity, L'\0');
    TVITEMW entry{.mask = TVIF_TEXT, .hItem = item, .pszText = buffer.data(), .cchTextMax = static_cast<int>(capacity)};
    if (!SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&entry))) return {};
    const size_t length = wcsnlen(entry.pszText, capacity);
    if (length + 1 < capacity) return std::wstring(entry.pszText, length);
  }
}

HTREEITEM FirstChild(HWND tree, HTREEITEM item) {
  return reinterpret_cast<HTREEITEM>(
      SendMessageW(tree, TVM_GETNEXTITEM, item ? TVGN_CHILD : TVGN_ROOT, reinterpret_cast<LPARAM>(item)));
}

HTREEITEM NextSibling(HWND tree, HTREEITEM item) {
  return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(item)));
}

// Moveable memory that belongs to the clipboard once it took it.
bool PutTextOnClipboard(const std::wstring& text) {
  const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (!block) return false;
  void* const memory = GlobalLock(block);
  if (!memory) {
    GlobalFree(block);
    return false;
  }
  std::memcpy(memory, text.c_str(), bytes);
  GlobalUnlock(block);
  if (SetClipboardData(CF_UNICODETEXT, block)) return true;
  GlobalFree(block);
  return false;
}

}  // namespace

// It stands over a detail dialog, which cannot end while this one runs.
CPluginDetailDlg::CPluginDetailDlg() : CThemedDialog(IDD_PLUGIN_FILE_DETAIL, GetPluginFileDetailPageXmlPath()) {
  EndWithPage();
}

CPluginDetailDlg::~CPluginDetailDlg() = default;

bool CPluginDetailDlg::InitPage() {
  m_frame = Root().Id() == ElementId(Id::Frame) ? Root() : Root().Require(Id::Frame);
  SetFrame(m_frame);
  for (const Id id : {Id::Close, Id::Copy, Id::SecondClose}) Advise(m_frame.Require(id));
  m_title = m_frame.Require(Id::Title);
  if (!m_plugin) return true;

  SetElementText(m_title, win::Format(LoadStringByName(L"IDI_STR_PLUGIN_NAME"), m_plugin->GetName()));
  PlaceTree();
  FillTree();
  return true;
}

win::MessageResult CPluginDetailDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      return OnInitDialog(wParam, lParam);
    case WM_DESTROY:
      if (m_plugin) m_plugin->ClearDetails();
      break;
    default:
      break;
  }
  return CThemedDialog::OnMessage(message, wParam, lParam);
}

// The page, the title and the tree come with the base's set-up (InitPage).
bool CPluginDetailDlg::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  const bool ready = CThemedDialog::OnMessage(WM_INITDIALOG, wParam, lParam).value_or(FALSE) != FALSE;
  SetWindowLongW(Handle(), GWL_STYLE, GetWindowLongW(Handle(), GWL_STYLE) & ~kOwnTitleBarStyle);
  if (ready) DisableProcessWindowsGhosting();
  return ready;
}

HRESULT CPluginDetailDlg::OnSiteCommand(ElementId id, const CElement&) {
  switch (id.As<Id>()) {
    case Id::Close:
    case Id::SecondClose:
      End(IDCANCEL);
      break;
    case Id::Copy:
      CopyToClipboard();
      break;
    default:
      break;
  }
  return S_OK;
}

// Below the title, to a margin on the right and room for the buttons at the bottom, inside a border of its own.
void CPluginDetailDlg::PlaceTree() {
  const HWND tree = GetDlgItem(Handle(), IDC_PLUGIN_FILE_TREE);
  m_tree = CSysFileTreeCtrl(tree);
  if (!tree) return;

  const RECT title = m_title.Rect();
  const RECT frame = m_frame.Rect();
  const RECT rect{title.left, title.bottom, frame.right - ScaleForDpi(kTreeRightMargin),
                  frame.bottom - ScaleForDpi(kTreeBottomMargin)};
  SetWindowPos(tree, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, 0);
  const int rim = ScaleForDpi(1);
  CreateTreeBorderDraw({rect.left - rim, rect.top - rim, rect.right + rim, rect.bottom + rim}, m_frame, tree);
}

// The plug-in makes its rows anew at every count, so they are counted once.
void CPluginDetailDlg::FillTree() const {
  const HWND tree = m_tree.Handle();
  if (!tree || !m_tree.InitImageList()) return;

  std::vector<IDetail*> rows;
  const int count = m_plugin->GetDetailCount();
  for (int i = 0; i < count; ++i) {
    if (IDetail* row = m_plugin->GetDetail(i)) rows.push_back(row);
  }

  const std::wstring fileFormat = LoadStringByName(L"IDI_STR_FMT_FILE_INFO");
  const HTREEITEM files = m_tree.InsertPath(win::Format(fileFormat, 0, 0), TVI_ROOT, TreePathKind::Folder);
  int folderCount = 0;
  int fileCount = 0;
  for (IDetail* row : rows) {
    if (row->GetKind() != DetailKind::File) continue;
    const std::wstring text(win::ViewOrEmpty(row->GetText()));
    // A path of the 64-bit system is looked at, and its icon found, with the redirection off.
    const bool native = text.starts_with(kNativePrefix);
    std::optional<CScopedFsRedirectionOff> redirectionOff;
    if (native) redirectionOff.emplace();
    ++(IsFolder(native ? text.substr(kNativePrefix.size()) : text) ? folderCount : fileCount);
    m_tree.InsertPath(text, files, TreePathKind::File);
  }
  SetItemText(tree, files, win::Format(fileFormat, folderCount, fileCount));

  const std::wstring registryFormat = LoadStringByName(L"IDI_STR_FMT_REG_INFO");
  const HTREEITEM registry = m_tree.InsertPath(win::Format(registryFormat, 0), TVI_ROOT, TreePathKind::Registry);
  int registryCount = 0;
  for (IDetail* row : rows) {
    if (row->GetKind() != DetailKind::RegistryEntry) continue;
    m_tree.InsertPath(std::wstring(win::ViewOrEmpty(row->GetText())), registry, TreePathKind::Registry);
    ++registryCount;
  }
  SetItemText(tree, registry, win::Format(registryFormat, registryCount));

  for (const HTREEITEM branch : {files, registry}) {
    SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(branch));
  }
  SendMessageW(tree, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(FirstChild(tree, nullptr)));
}

std::wstring CPluginDetailDlg::BuildCopyText() const {
  std::wstring text = LoadStringByName(L"IDI_STR_FMT_PLUGIN_NAME");
  if (m_plugin) text += win::ViewOrEmpty(m_plugin->GetName());
  text += L"\r\n\r\n";

  const HWND tree = m_tree.Handle();
  if (!tree) return text;
  for (HTREEITEM branch = FirstChild(tree, nullptr); branch; branch = NextSibling(tree, branch)) {
    text += L"---" + GetItemText(tree, branch) + L"---\r\n";
    for (HTREEITEM entry = FirstChild(tree, branch); entry; entry = NextSibling(tree, entry)) {
      text += GetItemText(tree, entry) + L"\r\n";
    }
    text += L"\r\n";
  }
  return text;
}

// Mends a success shown for a failed copy: it says so, and closes, only once the clipboard holds the text.
void CPluginDetailDlg::CopyToClipboard() {
  const std::wstring text = BuildCopyText();
  if (!OpenClipboard(Handle())) return;
  const bool copied = EmptyClipboard() && PutTextOnClipboard(text);
  CloseClipboard();
  if (!copied) return;

  ShowProxyMessageBox(m_frame.Window(), LoadStringByName(L"IDI_STR_COPY_DLG_TEXT"),
                      LoadStringByName(L"IDI_STR_COPY_DLG_TITLE"), 0);
  End(IDCANCEL);
}

void ShowPluginFileDetail(HWND owner, IItem* plugin) {
  if (!plugin) return;
  CPluginDetailDlg dialog;
  dialog.SetItem(plugin);
  dialog.DoModal(owner);
}

}  // namespace tidex
