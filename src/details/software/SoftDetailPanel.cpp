#include "details/software/SoftDetailPanel.h"

#include <algorithm>
#include <ctime>

#include "core/text/SizeText.h"
#include "core/ui/Dpi.h"
#include "core/ui/ElementFactory.h"
#include "core/ui/ElementHelpers.h"
#include "core/ui/ThemePaths.h"
#include "core/usage/UELogClient.h"
#include "details/shared/DetailElements.h"
#include "details/shared/DetailHeader.h"
#include "details/shared/DetailUsage.h"
#include "details/software/ProgramFeedback.h"
#include "details/software/ProgramLocation.h"
#include "details/software/SoftDetailIds.h"
#include "page/panels/RebootMsgBox.h"
#include "resource.h"
#include "win/Format.h"
#include "win/Geometry.h"

namespace tidex {
namespace {

using Id = SoftDetailId;

constexpr int kMaxNameWidth = 400;
constexpr int kMaxAdviceWidth = 440;
constexpr LimitedFormat kNameFormat{
    ReplaceFormat(vistrel::kFormatNoPrefix | vistrel::kFormatVCenter),
    ReplaceFormat(vistrel::kFormatEndEllipsis | vistrel::kFormatVCenter | vistrel::kFormatClip)};
constexpr LimitedFormat kAdviceFormat{
    {}, ReplaceFormat(vistrel::kFormatEndEllipsis | vistrel::kFormatClip | vistrel::kFormatSingleLine)};
constexpr size_t kMaxBehaviours = 5;
constexpr int kBehaviourGap = 15;

}  // namespace

CSoftDetailPanel::CSoftDetailPanel()
    : CDetailDlgBase({.templateId = IDD_SOFT_DETAIL, .pagePath = GetSoftDetailPageXmlPath()}) {}

bool CSoftDetailPanel::InitPage() {
  RequireFrame(Id::Frame);
  ShowElementById(false, Id::BehaviourLabel);
  ShowElementById(false, Id::Busy);
  if (!Advise(Id::UninstallButton)) return false;
  // Mends presses aimed at the page that reached the dialog: it opens under the pointer, its buttons where rows were.
  GuardPresses(FindElementById(Id::UninstallButton));
  for (const Id id : {Id::KeepButton, Id::OpenFolder, Id::Feedback, Id::CloseButton}) Advise(id);

  if (const auto facts = ReadProgramFacts(Item())) ShowFacts(*facts);
  return true;
}

HRESULT CSoftDetailPanel::OnSiteCommand(ElementId id, const CElement&) {
  if (id == Id::CloseButton) End(IDCANCEL);
  if (!Item()) return S_OK;

  switch (id.As<Id>()) {
    case Id::UninstallButton:
      Uninstall();
      break;
    case Id::KeepButton:
      Keep();
      break;
    case Id::OpenFolder:
      return OpenProgramFolder(Item()) ? S_OK : E_FAIL;
    case Id::Feedback:
      SendFeedback();
      break;
    default:
      break;
  }
  return S_OK;
}

void CSoftDetailPanel::ShowFacts(const ProgramFacts& facts) const {
  const TextLookup text = Texts();
  const CElement icon = FindElementById(Id::Icon);
  ShowProgramIcon(*this, icon, facts.iconPath, kHeaderIconSize);
  // A header without its icon is a page that the rest does not fit.
  if (FindElementById(Id::Header) && !icon) return;
  ShowLimitedLabel(FindElementById(Id::Name), facts.name, kMaxNameWidth, L"tidex_soft_title", kNameFormat);
  ShowLimitedLabel(FindElementById(Id::Advice), L" " + AdviceText(facts, text) + L" ", kMaxAdviceWidth,
                   AdviceStyle(facts.softClass), kAdviceFormat);
  if (const CElement description = FindElementById(Id::Description)) {
    description.SetAutoWidth(false);
    description.ModifyFormat(vistrel::kFormatEndEllipsis | vistrel::kFormatClip | vistrel::kFormatSingleLine);
    description.SetText(facts.description);
    description.Show();
  }

  ShowLabel(FindElementById(Id::InstallMethod), InstallMethodText(facts, text),
            facts.bundled ? L"tidex_static_sd_soft_how" : kDetailNameStyle);
  SetElementText(FindElementById(Id::InstallDate), InstallDateText(facts, text));
  ShowLabel(FindElementById(Id::LastUse), LastUseText(facts, _time64(nullptr), text), kDetailNameStyle);
  SetElementText(FindElementById(Id::Size), FormatSizeText(facts.size));
  SetElementText(FindElementById(Id::BundleSource), BundleSourceText(facts, text));
  ShowElementById(true, Id::BundleSource);
  ShowBehaviours(BehaviourTexts(facts, text));
}

void CSoftDetailPanel::ShowBehaviours(const std::vector<std::wstring>& texts) const {
  const CElement labelTemplate = FindElementById(Id::BehaviourLabel);
  if (!labelTemplate) return;
  ShowElementById(texts.empty(), Id::NoBehaviours);

  RECT place = labelTemplate.Rect();
  for (size_t i = 0; i < std::min(texts.size(), kMaxBehaviours); ++i) {
    const CElement label = CloneElement(labelTemplate);
    if (!label) return;
    SetPageImage(*this, label, L"IDR_PIC_SOFT_RISK");
    if (const CElement text = label.Find(Id::BehaviourText)) {
      text.ModifyFormat(vistrel::kFormatEndEllipsis | vistrel::kFormatClip | vistrel::kFormatCenter);
      text.SetText(texts[i]);
    }
    label.SetRect(place);
    label.Show();
    place = win::Offset(place, win::Width(place) + ScaleForDpi(kBehaviourGap), 0);
  }
}

TextLookup CSoftDetailPanel::Texts() const {
  return [this](const wchar_t* name) { return LoadStringByName(name); };
}

// The owner writes the ignore list.
void CSoftDetailPanel::Keep() {
  TellOwner(Item(), PopUICommand::ProgramIgnored);
  ReportProblem(Problem::Ignore);
  End(IDOK);
}

void CSoftDetailPanel::SendFeedback() {
  const std::wstring message =
      BuildFeedbackMessage(ReadProgramFacts(Item()), Item()->GetCheck(), _time64(nullptr), Texts());
  if (StartFeedbackTool(Handle(), message)) ReportProblem(Problem::Feedback);
}

void CSoftDetailPanel::ReportProblem(Problem problem) const {
  const wchar_t* word = problem == Problem::Ignore ? L"ignore" : L"feedback";
  SendTidexUERecord(L"<SubType=Problem>", win::Format(L"<ID=%s,Problem=%s>", Item()->GetId(), word));
}

void CSoftDetailPanel::Uninstall() {
  ReportDetailClick(DetailClick::CleanAll);
  // Mends an uninstall that no engine takes shown as running until the dialog is closed: it stays as it was.
  if (m_clean.Start(CleanOperation::CleanSelection, {Item()})) SetBusy(true);
}

void CSoftDetailPanel::SetBusy(bool busy) const {
  for (const Id id : {Id::UninstallButton, Id::KeepButton, Id::OpenFolder, Id::Feedback}) ShowElementById(!busy, id);
  for (const Id id : {Id::UninstallButton, Id::CloseButton}) SetElementDisabledById(busy, id);
  MoveOnto(FindElementById(Id::Busy), FindElementById(Id::UninstallButton));
  ShowElementById(busy, Id::Busy);
}

void CSoftDetailPanel::OnItemCleanEnd(IItem*, CleanOutcome outcome) {
  // Mends a program dropped as uninstalled when its removal failed or never ran: only a real removal counts.
  m_removed = outcome == CleanOutcome::Cleaned;
}

void CSoftDetailPanel::OnCleanEnd() {
  SetBusy(false);
  if (!m_removed) return;

  TellOwner(Item(), PopUICommand::ProgramUninstalled);
  if (m_clean.TakeRestartRequest()) OfferRestart(GetActiveWindow());
  CKeyItemsRecord record;
  record.AddProgram(Item(), m_clean.AmountCleaned(Item()));
  record.SendKeyItemsRecord();
  End(IDOK);
}

}  // namespace tidex
