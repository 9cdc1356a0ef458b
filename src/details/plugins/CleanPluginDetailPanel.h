// The detail dialog of a plug-in group. The user checks, sorts and trusts its plug-ins, opens a plug-in's files or
// poll, and cleans the checked ones or one alone; a running program that holds them is closed only when the user
// agrees. UI thread only.
#pragma once

#include <optional>

#include "details/plugins/PluginList.h"
#include "details/shared/CleanFlow.h"
#include "details/shared/DetailDlgBase.h"
#include "details/shared/SlidingPanel.h"

namespace tidex {

// Posted by the dialog to itself, so that a click's handler is over before the modal file detail runs. wParam is the
// plug-in, which the dialog looks for among its rows: any process may post the message.
inline constexpr UINT WM_SHOW_PLUGIN_FILE_DETAIL = 0x1210;

class CCleanPluginDetailPanel final : public CDetailDlgBase, private ICleanObserver {
 public:
  CCleanPluginDetailPanel();
  ~CCleanPluginDetailPanel() override = default;

 private:
  enum class CleanMode { None, Checked, One };

  bool InitPage() override;
  win::MessageResult OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  HRESULT OnSiteCommand(ElementId id, const CElement& sender) override;
  HRESULT OnSiteNotify(WPARAM wParam, LPARAM lParam, const CElement& sender) override;
  HRESULT OnSiteStateEvent(StateChange change, const CElement& sender) override;

  void UpdateHeader(bool done);
  void ShowGroupIcon();
  void ShowTitle();
  void UpdateActions(bool done);
  void UpdateSelectAll() const;
  int CountChecked() const;
  bool AnyChecked() const { return CountChecked() > 0; }

  void OnRowCheck(const CElement& box);
  void OnSelectAll(const CElement& box);
  void OnTrustRow(const CElement& link);

  void OnCleanAll();
  void CleanRow(IItem* plugin);
  [[nodiscard]] bool StartClean(CleanOperation operation, CleanMode mode, ItemList plugins);
  void LockRowsForClean();
  // Back to idle after a warning was given up or a request was refused: nothing is pending or locked any more.
  void GiveUpClean();
  void OfferRestartIfNeeded();

  void OnItemCleanBegin(IItem* plugin) override;
  void OnItemCleanEnd(IItem* plugin, CleanOutcome outcome) override;
  void OnCleanEnd() override;

  void ShowGroupWarning();
  void ShowPluginWarning(IItem* plugin);
  void FillRunningPanel();
  void FillSingleRunningPanel(IItem* plugin) const;
  std::wstring JoinRunningNames(const std::vector<std::wstring>& names) const;
  void ShowListOverlay(bool show) const;
  void OnRunningCancel();
  void OnRunningCloseAndClean();
  void OnSingleRunningCancel(const CElement& link);
  void OnSingleRunningCloseAndClean(const CElement& link);

  void OnShowFileDetail(const CElement& button);
  void ShowFileDetail(IItem* plugin);
  HRESULT OnPoll(const CElement& link);

  CElement m_frame;
  CPluginList m_list{*this, *this};
  CSlidingPanel m_groupWarning;
  CSlidingPanel m_pluginWarning;
  // Where the theme lays out the group warning's text, before a long text widens it.
  std::optional<RECT> m_warningTextPlace;
  std::optional<RECT> m_titlePlace;
  bool m_headerIconShown = false;
  bool m_warningShown = false;
  CleanMode m_mode = CleanMode::None;
  ItemList m_held;  // by a running program during a clean of the checked plug-ins
  CCleanFlow m_clean{*this, CCleanFlow::Route::OwnSendingProxy};
};

}  // namespace tidex
