#include "recovery/autoclean/AutoCleanSettingUIPage.h"

#include "core/env/Settings.h"
#include "core/env/ShellOpeners.h"
#include "core/env/SuitePaths.h"
#include "core/ui/ElementHelpers.h"
#include "core/ui/SiteEngine.h"
#include "core/ui/Styles.h"
#include "core/ui/ThemePaths.h"
#include "core/ui/WindowPlacement.h"
#include "core/usage/ClickStat.h"
#include "recovery/autoclean/AutoCleanElementId.h"
#include "recovery/autoclean/AutoCleanTexts.h"
#include "recovery/autoclean/MonitorNotices.h"
#include "win/Files.h"
#include "win/ScopeExit.h"

namespace tidex {
namespace {

using Id = AutoCleanElementId;

// The window that was opened last, by whichever process. Only an initialised variable lands in the shared section.
[[gnu::section("autoclea"), gnu::shared]] volatile HWND g_wndAutoCleanSetting = nullptr;

constexpr wchar_t kCleanProgram[] = L"sweeper\\Timbrush.exe";
constexpr LONG kDisplayMode = 2;
// The caller may be a program that ends with this window, before the statistic would have left.
constexpr int kUsagePauseMs = 200;

struct ContentBox {
  Id id;
  bool AutoCleanSettings::*setting;
};
constexpr ContentBox kContentBoxes[] = {
    {Id::CleanTrash, &AutoCleanSettings::cleanTrash},
    {Id::CleanTraces, &AutoCleanSettings::cleanTraces},
    {Id::CleanRegistry, &AutoCleanSettings::cleanRegistry},
};

void ReportMissingCleanProgram() {
  ShowProxyMessageBox(GetActiveWindow(), L"自动清理已经被破坏，请重新下载。", kSuiteCaption, MB_ICONERROR);
  OpenUrlThroughToolbelt(GetSettings().HomePageUrl());
}

}  // namespace

HWND FindOpenAutoCleanSettingWindow() {
  const HWND window = g_wndAutoCleanSetting;
  return IsWindow(window) ? window : nullptr;
}

CAutoCleanSettingUIPage::CAutoCleanSettingUIPage(AutoCleanSettings& settings, std::wstring pagePath)
    : CThemedWindow(pagePath.empty() ? GetAutoCleanSettingWndXmlPath() : std::move(pagePath)), m_settings(settings) {}

CAutoCleanSettingUIPage::~CAutoCleanSettingUIPage() {
  Destroy();
}

void CAutoCleanSettingUIPage::RunModal(HWND parent) {
  DisableOwner(parent);
  const win::ScopeExit enableParent([this] { EnableOwner(); });
  if (!Handle()) Create({.style = WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, .parent = parent});
  if (!Handle()) return;
  if (RECT rect{}; GetWindowRect(Handle(), &rect)) CenterWindowOnOwner(Handle(), parent, rect);
  ShowWindow(Handle(), SW_SHOW);
  g_wndAutoCleanSetting = Handle();
  RunMessageLoop();
}

void CAutoCleanSettingUIPage::RunMessageLoop() {
  // Mends a loop that ran on after its window went with its owner: it ends with the window, which needs no quit.
  while (Handle()) {
    MSG message{};
    if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
      OnClose();
      // Mends swallowing the host's quit: the window goes and the quit is posted again.
      if (message.message == WM_QUIT) PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

win::MessageResult CAutoCleanSettingUIPage::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) OnDestroy();
  return CThemedWindow::OnMessage(message, wParam, lParam);
}

void CAutoCleanSettingUIPage::OnClose() {
  // The parent first, or the system would activate some other program's window.
  EnableOwner();
  Destroy();
}

void CAutoCleanSettingUIPage::OnDestroy() {
  m_adviser.UnadviseAll();
  m_summary.reset();
  m_hourBox.reset();
  m_combo.reset();
  // Wakes the loop, for a message from another thread may destroy the window inside GetMessageW.
  PostMessageW(nullptr, WM_NULL, 0, 0);
}

bool CAutoCleanSettingUIPage::InitPage() {
  ComPtr<Isite_resourcemanager> resources;
  if (const auto engine = GetSiteEngine()) engine->GetResourceManager(resources.GetAddressOf());
  if (resources) resources->AddResource(Handle(), Resources().Get());

  BindControls();
  Page()->SetDisplayMode(kDisplayMode);
  m_settings = ReadAutoCleanSettings();
  m_working = m_settings;
  ApplySettings();

  // Mends a page used without its controls: last, so that a page that failed half-way can store nothing.
  for (const Id id : {Id::Switch, Id::Unscheduled, Id::Scheduled, Id::HourUp, Id::HourDown, Id::Ok, Id::Cancel}) {
    m_adviser.Advise(FindElementById(id), *this);
  }
  return true;
}

void CAutoCleanSettingUIPage::BindControls() {
  m_frame = Root().Require(Id::Frame);
  m_switch = m_frame.Find(Id::Switch);
  // Mends type buttons used unchecked: a page without them fails to load.
  m_unscheduledButton = m_frame.Require(Id::Unscheduled);
  m_scheduledButton = m_frame.Require(Id::Scheduled);
  SetTextStyle(kTitleTextStyle, FindElementById(Id::Title));

  CComboBoxSite& combo = m_combo.emplace();
  const CElement rowTemplate = Root().Require(Id::FrequencyRow);
  rowTemplate.Hide();
  combo.SetRowTemplate(rowTemplate);
  if (const CElement heading = FindElementById(Id::Heading)) {
    heading.ModifyStyle(vistrel::kStyleTransparent, 0);
    heading.SetAutoWidth();
  }
  const CElement host = m_frame.Require(Id::Frequency);
  combo.Create(host);
  FillFrequencyCombo();

  // Mends OK reading an hour box that the page lacks: such a page fails to load too.
  m_hourBox.emplace(m_frame.Require(Id::Hour));
  m_summary.emplace(*this, m_frame.Find(Id::FirstLine), m_frame.Find(Id::SecondLine));

  host.ModifyFormat(vistrel::kFormatListRows);
  combo.EnsureList();
  combo.Redraw();
}

void CAutoCleanSettingUIPage::FillFrequencyCombo() {
  m_combo->SetItems(AllFrequencyTexts());
}

void CAutoCleanSettingUIPage::ApplySettings() {
  UpdateControls();
  m_combo->SelectText(FrequencyText(m_working.frequency));
  m_hourBox->SetHour(m_working.hour);
  m_summary->UpdateSummary(m_settings.enabled);
  for (const auto& [id, setting] : kContentBoxes) {
    const CElement box = m_frame.Find(id);
    if (!box) return;
    box.SetChecked(m_working.*setting);
  }
  m_frame.Redraw();
}

void CAutoCleanSettingUIPage::UpdateControls() {
  if (!m_switch) return;
  const bool on = m_working.enabled;
  ShowType();
  m_unscheduledButton.SetDisabled(!on);
  m_scheduledButton.SetDisabled(!on);
  for (const ContentBox& box : kContentBoxes) SetElementDisabledById(!on, box.id);

  if (on) {
    m_summary->OnSwitchedOn();
  } else {
    m_summary->OnSwitchedOff();
  }
  m_switch.SetImage(GetImageByName(on ? L"IDR_BUTTON_AUTO_ON" : L"IDR_BUTTON_AUTO_OFF"));
  m_switch.Redraw();
}

void CAutoCleanSettingUIPage::ShowType() {
  const bool scheduled = m_working.type == AutoCleanType::Scheduled;
  m_unscheduledButton.SetChecked(!scheduled);
  m_scheduledButton.SetChecked(scheduled);

  const bool scheduleInUse = m_working.enabled && scheduled;
  m_combo->Enable(scheduleInUse);
  m_hourBox->Enable(scheduleInUse);
  for (const Id id : {Id::HourUp, Id::HourDown, Id::HourLabel}) SetElementDisabledById(!scheduleInUse, id);
  m_frame.Redraw();
}

HRESULT CAutoCleanSettingUIPage::OnSiteCommand(ElementId id, const CElement&) {
  switch (id.As<Id>()) {
    case Id::Ok:
      OnOk();
      OnClose();
      break;
    case Id::Cancel:
      OnClose();
      break;
    case Id::Switch:
      ToggleEnabled();
      break;
    case Id::Unscheduled:
      SelectType(AutoCleanType::Unscheduled);
      break;
    case Id::Scheduled:
      SelectType(AutoCleanType::Scheduled);
      break;
    case Id::HourUp:
      m_hourBox->OnHourUp();
      break;
    case Id::HourDown:
      m_hourBox->OnHourDown();
      break;
    default:
      break;
  }
  return S_OK;
}

void CAutoCleanSettingUIPage::ToggleEnabled() {
  if (!m_working.enabled && !win::FileExists(GetInstallPath(kCleanProgram))) return ReportMissingCleanProgram();
  m_working.enabled = !m_working.enabled;
  UpdateControls();
}

void CAutoCleanSettingUIPage::SelectType(AutoCleanType type) {
  m_working.type = type;
  ShowType();
}

void CAutoCleanSettingUIPage::OnOk() {
  // Mends a use of the freed controls: while it waits for the monitor this thread takes sent messages, and one may
  // close the window, so the controls are read first.
  AutoCleanSettings chosen = m_working;
  const bool complete = ReadControls(chosen);

  m_settings = ReadAutoCleanSettings();
  if (chosen.enabled != m_settings.enabled) {
    SetAutoCleanEnabled(m_settings.enabled, chosen.enabled);
    if (chosen.enabled) NotifyMonitorAutoCleanOn();
  }
  if (!complete) return;

  m_settings = chosen;
  GetClickStat().ReportClick(FormatSettingsUsage(m_settings).c_str(), {}, kUsagePauseMs);
  WriteAutoCleanSettings(m_settings);
  NotifyMonitorSettingsChanged();
}

// False when the theme lacks one of the check boxes.
bool CAutoCleanSettingUIPage::ReadControls(AutoCleanSettings& settings) const {
  settings.frequency = FrequencyFromText(m_combo->GetText());
  settings.hour = m_hourBox->Hour();
  for (const auto& [id, setting] : kContentBoxes) {
    const CElement box = FindElementById(id);
    if (!box) return false;
    settings.*setting = box.IsChecked();
  }
  return true;
}

}  // namespace tidex
