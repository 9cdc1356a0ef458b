// The question after a plug-in was put back from its row: why it was wanted, by four reasons and a free text. A
// modeless window over the recovery centre, with its owner disabled while it is open. However it is closed, it sends
// one feedback record and enables the owner again. UI thread.
#pragma once

#include <map>
#include <string>

#include "core/ui/ThemedWindow.h"
#include "recovery/pluginrestore/EditEx.h"
#include "recovery/pluginrestore/RestoreRecords.h"
#include "win/Handles.h"

namespace tidex {

class CPluginRestoreConfirmWindow final : public CThemedDialog {
 public:
  enum class Id : WORD {
    Title = 61307,
    Reason1 = 61309,
    Reason2 = 61310,
    Reason4 = 61311,
    Reason8 = 61312,
    Submit = 61315,
    Decline = 61316,
    TextFrame = 61322,
  };

  CPluginRestoreConfirmWindow();
  ~CPluginRestoreConfirmWindow() override;

  // Makes the window unless it is open, shows it and disables the owner. Nothing is disabled when no window could be
  // made. Answers the window.
  HWND Show(const std::wstring& pluginName, HWND owner);

 private:
  bool InitPage() override;
  void OnClose() override { Close(FeedbackSubmit::Cancelled); }
  win::MessageResult OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  HRESULT OnSiteCommand(ElementId id, const CElement& sender) override;

  bool OnInitDialog();
  void SetUpFreeText();
  void ReplaceFont();
  void Close(FeedbackSubmit submit);
  void SubmitFeedback(FeedbackSubmit submit);
  void OnReasonChanged();
  void OnTextChanged();
  bool IsFreeTextEmpty() const;
  bool IsAnyReasonChecked() const;
  int GetReasonBits() const;
  void SetSubmitDisabled(bool disabled);
  void ReleaseElements();

  std::wstring m_pluginName;
  CElement m_submit;
  CElement m_textFrame;
  std::map<int, CElement> m_reasons;  // by their bit
  bool m_submitDisabled = false;
  CEditEx m_freeText;
  win::UniqueFont m_font;
};

// The process-wide feedback window, made on first use.
void ShowPluginRestoreConfirm(const std::wstring& pluginName, HWND owner);

}  // namespace tidex
