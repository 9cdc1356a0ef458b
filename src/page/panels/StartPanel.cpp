/*
 * Lets the user choose the components of a scan and starts it. A click reaches OnSiteCommand,
 * flips the component's state through the engine holder, then updates the mark and the banner's
 * texts, so the state that was read and not the mark decides the new one. Show brings marks, scan
 * selection and banner in line again. When StartScan arrives, the panel slides out and then asks
 * the owner for the scan panel.
 */
#include "page/panels/StartPanel.h"

#include <suite/MainWindow.h>
#include <tidex/ItemIds.h>

#include <algorithm>

#include "core/store/CleanIniStore.h"
#include "core/ui/ElementHelpers.h"
#include "core/ui/ResourceTable.h"
#include "core/ui/SiteEngine.h"
#include "core/usage/ClickStat.h"
#include "data/engine/DataEngineHolder.h"
#include "page/panels/PanelGeometry.h"
#include "page/panels/TopPanel.h"

namespace tidex {
namespace {

enum class Id {
  Panel = 6028,
  Buttons = 6032,
  TrashButton = 6293,
  TraceButton = 6294,
  RegistryButton = 6295,
  CookieButton = 6296,
  PluginButton = 6512,
  SoftButton = 6518,
  TrashMark = 61424,
  PluginMark = 61425,
  TraceMark = 61426,
  SoftMark = 61427,
  RegistryMark = 61428,
  CookieMark = 61429,
};

struct ComponentButton {
  Id button;
  Id mark;
  const wchar_t* componentId;
};

// One row ties button, mark and component id together. Create, the click handler and the refresh
// all work from this table, so a button without a row gets no clicks and no mark.
constexpr ComponentButton kComponentButtons[] = {
    {Id::TrashButton, Id::TrashMark, kTrashComponentId},
    {Id::TraceButton, Id::TraceMark, kTraceComponentId},
    {Id::RegistryButton, Id::RegistryMark, kRegistryComponentId},
    {Id::SoftButton, Id::SoftMark, kSoftComponentId},
    {Id::PluginButton, Id::PluginMark, kPluginComponentId},
    {Id::CookieButton, Id::CookieMark, kCookieComponentId},
};

constexpr int kSlideMs = 500;

bool IsComponentOn(const wchar_t* componentId) {
  // Without an engine the store is not asked and every component reads as on.
  return !GetDataEngineHolder().HasEngine() || GetCleanIniStore().GetComponentState(componentId);
}

void ShowMark(const CElement& buttons, const ComponentButton& entry, bool on) {
  if (const CElement mark = buttons.Find(entry.button).Find(entry.mark)) mark.SetSelected(on);
}

void CheckSoftIconVersion() {
  const auto engine = GetDataEngineHolder().GetEngine();
  if (!engine) return;
  // The engine gets a bare pointer into the site's context, so that string must not change during
  // the call.
  const wchar_t* const version = GetSiteEngineContext().softIconVersion.c_str();
  engine->Command(EngineCommand::CheckSoftIconVersion, reinterpret_cast<UINT_PTR>(version), 0, 0, 0);
}

}  // namespace

ElementId CStartPanel::GetElementId() const {
  return Id::Panel;
}

bool CStartPanel::Create() {
  if (!CBasePanel::Create()) return false;
  m_buttons = m_site.Find(Id::Buttons);
  for (const ComponentButton& entry : kComponentButtons) {
    if (const CElement button = m_buttons.Find(entry.button)) {
      button.ModifyFormat(vistrel::kFormatAllMouse);
      Advise(button);
    }
  }
  ShowElement(m_buttons, true);
  if (CTopPanel* const top = m_owner.GetTopPanel()) top->ShowScanButton(true);
  return true;
}

void CStartPanel::Show() {
  CBasePanel::Show();
  GetClickStat().SetSource(kCleanPageName);
  // Forced, because the banner may already hold size 0 while it still shows the yellow look.
  if (CTopPanel* const top = m_owner.GetTopPanel()) top->SetScannedSize(0, true);
  m_owner.Notify(PageNotice::ClearPageState);
  RefreshComponentButtons();
  CheckSoftIconVersion();
}

void CStartPanel::OnCommand(PageNotice code, int) {
  if (code == PageNotice::StartScan) SlideOut();
}

HRESULT CStartPanel::OnSiteCommand(ElementId id, const CElement&) {
  OnComponentButton(id);
  return S_OK;
}

void CStartPanel::OnComponentButton(ElementId button) {
  const auto entry = std::ranges::find(kComponentButtons, button.As<Id>(), &ComponentButton::button);
  if (entry == std::end(kComponentButtons)) return;
  const bool on = !IsComponentOn(entry->componentId);
  GetDataEngineHolder().SetComponentState(entry->componentId, on);
  ShowMark(m_buttons, *entry, on);
  UpdateSelectionText();
}

void CStartPanel::RefreshComponentButtons() {
  for (const ComponentButton& entry : kComponentButtons) ShowMark(m_buttons, entry, IsComponentOn(entry.componentId));
  GetDataEngineHolder().SelectScanComponents();
  UpdateSelectionText();
}

void CStartPanel::UpdateSelectionText() {
  CTopPanel* const top = m_owner.GetTopPanel();
  if (!m_site || !top) return;
  bool trashOn = false;
  const int count = GetDataEngineHolder().CountEnabledComponents(&trashOn);
  top->ShowComponentSelection(count, trashOn);
  // With nothing chosen the scan button is disabled, so it cannot start a scan of zero components.
  top->EnableScanButton(count > 0);
  top->SetDescText(LoadStringByName(L"IDS_TOP_SELECT_COMP_DESC"));
}

void CStartPanel::SlideOut() {
  m_rect = GetAreaBelowBanner(m_owner);
  // The switch is left to the slide's callback, so this panel stays the current one while it moves
  // out.
  m_slide.Start(m_site, m_rect, CPanelSlide::Way::OutToRight, kSlideMs, [this] { m_owner.SwitchPanel(PanelId::Scan); });
}

}  // namespace tidex
