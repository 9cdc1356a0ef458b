#include "details/vote/PluginVoteDlg.h"

#include <suite/Gatepass.h>

#include "core/env/Localisation.h"
#include "core/env/Settings.h"
#include "core/env/SystemQueries.h"
#include "core/text/UrlEncoding.h"
#include "core/ui/Dpi.h"
#include "core/ui/Styles.h"
#include "core/ui/ThemePaths.h"
#include "data/engine/DataEngineHolder.h"
#include "data/items/ItemProperties.h"
#include "details/login/Login.h"
#include "resource.h"
#include "win/Format.h"
#include "win/Geometry.h"
#include "win/Module.h"
#include "win/Strings.h"

namespace tidex {
namespace {

constexpr int kFirstIdWithoutLegacyPoll = 70000;
constexpr int kTitleBarHeight = 28;

// Empty when the host is not set.
std::wstring AddressOn(const std::wstring& host, const wchar_t* path) {
  return host.empty() ? L"" : L"http://" + host + path;
}

// The login manager finds the dialog by its window class, a copy of the system's.
void RegisterDialogClass() {
  WNDCLASSEXW windowClass{.cbSize = sizeof(windowClass)};
  if (!GetClassInfoExW(nullptr, L"#32770", &windowClass)) return;
  windowClass.hInstance = win::CurrentModule();
  windowClass.lpszClassName = PLUGIN_VOTE_WINDOW_CLASS;
  RegisterClassExW(&windowClass);
}

}  // namespace

std::wstring BuildPollQuery(const PollSubject& plugin, const std::wstring& language) {
  const std::wstring name = UrlEncodeText(plugin.name);
  if (plugin.legacyId < kFirstIdWithoutLegacyPoll) {
    return win::Format(L"&name=%s&id=%u&lang=%s&type=newpl", name, plugin.legacyId, language);
  }
  if (!plugin.queryId.empty()) return win::Format(L"&md5=%s&lang=%s&type=newac", plugin.queryId, language);
  return win::Format(L"&name=%s&lang=%s&type=un", name, language);
}

// It stands over a detail dialog, which cannot end while this one runs.
CPluginVoteDlg::CPluginVoteDlg() : CThemedDialog(IDD_PLUGIN_VOTE, GetPluginVotePageXmlPath()) {
  RegisterDialogClass();
  EndWithPage();
}

CPluginVoteDlg::~CPluginVoteDlg() {
  m_browser->Close();
}

void CPluginVoteDlg::SetPlugin(IItem* plugin) {
  std::wstring address = GetDataEngineHolder().GetVoteUrl();
  if (address.empty()) address = AddressOn(GetSettings().PollHost(), L"/poll/index.html?t=1425367614");
  if (!plugin) {
    m_plugin.reset();
    m_pollAddress = std::move(address);
    return;
  }
  SetPoll({std::wstring(win::ViewOrEmpty(plugin->GetName())), GetPluginLegacyId(plugin), GetPluginQueryId(plugin)},
          std::move(address));
}

void CPluginVoteDlg::SetPoll(PollSubject plugin, std::wstring pollAddress) {
  m_plugin = std::move(plugin);
  m_pollAddress = std::move(pollAddress);
}

bool CPluginVoteDlg::InitPage() {
  m_errorPanel = Root().Require(Id::ErrorPanel);
  m_errorPanel.Hide();
  SetTextStyle(kTitleTextStyle, FindElementById(Id::Title));
  Advise(Id::Close);
  GetLanguageFolder();  // learns g_strLangCode
  m_background.WatchSkin(Handle(), WM_SKIN_CHANGED);
  // Mends a blank dialog when the browser cannot be made: the error panel shows.
  if (!OpenPollPage()) ShowErrorPanel();
  SaveBackground();
  return true;
}

bool CPluginVoteDlg::OpenPollPage() {
  RECT area = Root().Rect();
  area.top += ScaleForDpi(kTitleBarHeight);
  if (m_pollAddress.empty() || !HasNetworkAddress() || !m_browser->CreateBrowser(Handle(), area)) return false;
  m_browser->SetZoom(ScaleForDpi(100));
  const std::wstring address = m_pollAddress + (m_plugin ? BuildPollQuery(*m_plugin, g_strLangCode) : L"");
  if (IsLoginEventPresent()) SignIn(address);
  return m_browser->Navigate(address);
}

void CPluginVoteDlg::ShowErrorPanel() {
  ShowWindow(m_browser->Handle(), SW_HIDE);
  if (m_errorPanel) m_errorPanel.Show();
}

void CPluginVoteDlg::SignIn(const std::wstring& pageAddress) const {
  for (const std::wstring& address : {pageAddress, AddressOn(GetSettings().EncyclopediaHost(), L"/")}) {
    if (!address.empty()) SetLoginCookies(address);
  }
}

// Mends reading past a short payload: any process can send this, so it must hold the whole record.
void CPluginVoteDlg::OnCopyData(const COPYDATASTRUCT* data) const {
  if (!data || data->dwData != COPYDATA_LOGIN_CHANGED || !data->lpData || data->cbData < sizeof(LoginChangedRecord)) {
    return;
  }
  if (static_cast<const LoginChangedRecord*>(data->lpData)->change == LoginChangedRecord::kLoggedIn) {
    SignIn(m_pollAddress);
  }
}

void CPluginVoteDlg::SaveBackground() {
  if (!m_browser->Handle()) return;
  const RECT area = Root().Rect();
  m_backgroundPath = m_background.Save({win::Width(area), win::Height(area)});
}

void CPluginVoteDlg::ApplyBackground() {
  if (m_backgroundPath.empty()) return;
  if (m_browser->GetBodyBackground().find(BackgroundStyleOf(m_backgroundPath)) == std::wstring::npos) {
    m_browser->SetBodyBackground(m_backgroundPath);
  }
}

win::MessageResult CPluginVoteDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      // The browser's keys are forwarded from before the page loads.
      m_keyboardHook.emplace(Handle());
      return CThemedDialog::OnMessage(message, wParam, lParam);
    case WM_COMMAND:
      if (LOWORD(wParam) == IDCANCEL) End(IDCANCEL);
      return 0;
    case WM_COPYDATA:
      OnCopyData(reinterpret_cast<const COPYDATASTRUCT*>(lParam));
      return TRUE;
    case WM_BROWSER_NAVIGATE_ERROR:
      ShowErrorPanel();
      return 0;
    case WM_SKIN_CHANGED:
      SaveBackground();
      [[fallthrough]];
    case WM_BROWSER_DOCUMENT_COMPLETE:
      ApplyBackground();
      return 0;
    case WM_DESTROY:
      m_keyboardHook.reset();
      m_browser->Close();
      return std::nullopt;
    default:
      return CThemedDialog::OnMessage(message, wParam, lParam);
  }
}

HRESULT CPluginVoteDlg::OnSiteCommand(ElementId id, const CElement&) {
  if (id == Id::Close) End(IDCANCEL);
  return S_OK;
}

}  // namespace tidex
