#include "page/panels/RebootMsgBox.h"

#include "core/env/ModuleEnv.h"
#include "core/ui/Styles.h"
#include "core/ui/ThemePaths.h"
#include "resource.h"
#include "win/Window.h"

namespace tidex {
namespace {

enum class Id { Title = 1369, RestartNow = 1373, Later = 1374 };

}  // namespace

// The restart that it offers is the computer's, whatever became of the page.
CRebootMsgBox::CRebootMsgBox() : CThemedDialog(IDD_REBOOT_PROMPT, GetRebootMsgboxXmlPath()) {
  OutlivePage();
}

bool CRebootMsgBox::InitPage() {
  SetTextStyle(kTitleTextStyle, FindElementById(Id::Title));
  Advise(Id::RestartNow);
  // Mends a press aimed at the page that restarted the computer: the prompt opens by itself over it.
  GuardPresses(FindElementById(Id::RestartNow));
  Advise(Id::Later);
  return true;
}

HRESULT CRebootMsgBox::OnSiteCommand(ElementId id, const CElement&) {
  if (id == Id::RestartNow) End(kRestartNow);
  if (id == Id::Later) End(kLater);
  return S_OK;
}

void OfferRestart(HWND owner) {
  if (CRebootMsgBox().DoModal(win::ChooseModalOwner(owner)) == CRebootMsgBox::kRestartNow)
    GetModuleEnv().RestartComputer();
}

}  // namespace tidex
