#include "page/panels/PluginConfirmDlg.h"

#include "core/ui/Styles.h"
#include "core/ui/ThemePaths.h"
#include "resource.h"
#include "win/Format.h"

namespace tidex {
namespace {

enum class Id { Title = 1009, Message = 6480, Confirm = 6482, Cancel = 6485 };

}  // namespace

CPluginConfirmDlg::CPluginConfirmDlg() : CThemedDialog(IDD_PLUGIN_CONFIRM, GetPluginConfirmWndXmlPath()) {
  // The group that it asks about goes with the page.
  static_assert(kCancelled == IDCANCEL);
  EndWithPage();
}

bool CPluginConfirmDlg::InitPage() {
  SetTextStyle(kTitleTextStyle, FindElementById(Id::Title));
  Advise(Id::Confirm);
  Advise(Id::Cancel);
  if (const CElement message = FindElementById(Id::Message)) {
    message.SetText(win::Format(LoadStringByName(L"IDS_MSGBOX_DESC"), m_pluginCount));
    message.ModifyFormat(vistrel::kFormatVCenter);
    message.SetAutoWidth();
  }
  return true;
}

HRESULT CPluginConfirmDlg::OnSiteCommand(ElementId id, const CElement&) {
  if (id == Id::Confirm) End(kConfirmed);
  if (id == Id::Cancel) End(kCancelled);
  return S_OK;
}

}  // namespace tidex
