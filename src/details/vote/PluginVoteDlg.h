// The modal dialog in which the user votes on a plug-in: the poll's web page, signed in with the suite's account, or an
// error panel when that page cannot be shown. It ends with IDCANCEL. UI thread; one at a time.
#pragma once

#include <tidex/Item.h>

#include <optional>
#include <string>

#include "core/ui/ThemedWindow.h"
#include "details/browser/IEWndAx.h"
#include "details/vote/SkinBackground.h"

namespace tidex {

inline constexpr UINT WM_SKIN_CHANGED = 0x6415;

// What the poll service knows a plug-in by.
struct PollSubject {
  std::wstring name;
  int legacyId = 0;
  std::wstring queryId;
};

// Begins with "&".
std::wstring BuildPollQuery(const PollSubject& plugin, const std::wstring& language);

class CPluginVoteDlg final : public CThemedDialog {
 public:
  enum class Id : WORD { Title = 1007, ErrorPanel = 6443, Close = 6458 };

  CPluginVoteDlg();
  ~CPluginVoteDlg() override;

  void SetPlugin(IItem* plugin);
  // Without an address the dialog shows its error panel.
  void SetPoll(PollSubject plugin, std::wstring pollAddress);

 private:
  bool InitPage() override;
  void OnInitFailed() override { End(IDCANCEL); }
  win::MessageResult OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  HRESULT OnSiteCommand(ElementId id, const CElement& sender) override;

  bool OpenPollPage();
  void ShowErrorPanel();
  void SignIn(const std::wstring& pageAddress) const;
  void OnCopyData(const COPYDATASTRUCT* data) const;
  void SaveBackground();
  void ApplyBackground();

  CElement m_errorPanel;
  // Empty without a plug-in: the poll page is opened without a query.
  std::optional<PollSubject> m_plugin;
  std::wstring m_pollAddress;
  std::optional<win::CAxKeyboardHook> m_keyboardHook;
  const ComPtr<CIEWndAx> m_browser = win::MakeCom<CIEWndAx>();
  CSkinBackground m_background;
  std::wstring m_backgroundPath;
};

}  // namespace tidex
