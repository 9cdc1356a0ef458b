#include "page/panels/CleanRiskUIPage.h"

#include <algorithm>

#include "core/text/SizeText.h"
#include "core/ui/Dpi.h"
#include "core/ui/ElementFactory.h"
#include "core/ui/ElementHelpers.h"
#include "core/ui/Styles.h"
#include "core/ui/ThemePaths.h"
#include "core/usage/ClickStat.h"
#include "data/items/ItemProperties.h"
#include "page/list/ItemIconPath.h"
#include "page/panels/FindingIcon.h"
#include "page/panels/PanelGeometry.h"
#include "page/panels/RiskyItems.h"
#include "resource.h"
#include "win/Geometry.h"

namespace tidex {
namespace {

enum class Id {
  Frame = 6205,
  LeaveAllOut = 6209,
  CleanAll = 6210,
  Close = 6211,
  RowTemplate = 6229,
  Icon = 6230,
  Name = 6231,
  RiskLabel = 6232,
  LeaveOut = 6233,
  List = 6278,
  SizeArea = 61384,
  SizeText = 61385,
  RiskText = 61387,
};

constexpr int kIconPixels = 48;
constexpr int kGapBeforeSize = 8;
constexpr int kSizePictureWidth = 16;
constexpr int kGapBeforeRisk = 1;
constexpr int kTipDrop = 5;

// Narrows a label to its text, and answers its new place. A text that is too long keeps the theme's width.
RECT FitToText(const CElement& label) {
  RECT rect = label.Rect();
  rect.right = std::min(rect.right, rect.left + label.TextExtent().cx);
  label.SetRect(rect);
  return rect;
}

}  // namespace

CCleanRiskUIPage::CCleanRiskUIPage() : CThemedDialog(IDD_CLEAN_RISK, GetCleanRiskPageXmlPath()) {
  // The clean that it asks about goes with the page.
  EndWithPage();
}

bool CCleanRiskUIPage::InitPage() {
  const CElement frame = Root().Id() == Id::Frame ? Root() : Root().Require(Id::Frame);
  m_list = Advise(frame.Require(Id::List));
  m_rowTemplate = frame.Find(Id::RowTemplate);
  ShowElement(m_rowTemplate, false);
  for (const Id button : {Id::LeaveAllOut, Id::CleanAll, Id::Close}) Advise(button);
  // Mends a second press on the banner's clean button that cleaned risky findings: the dialog opens under it.
  GuardPresses(FindElementById(Id::CleanAll));

  SortRiskyItems(m_items);
  for (const auto& item : m_items) AddRow(item.Get());
  m_list.Relayout();
  SetFrame(frame);
  return true;
}

void CCleanRiskUIPage::AddRow(IItem* item) {
  const CElement row = CloneElement(m_rowTemplate);
  if (!row) return;
  m_list.Append(row);
  row.SetUserValue(item);
  row.Show();
  Advise(row);

  const CElement icon = row.Find(Id::Icon);
  if (!icon) return;
  ShowIcon(icon, item);
  ShowNameAndSize(row, item);
  ShowRisk(row, item);
  ShowLeaveOutButton(row.Find(Id::LeaveOut), IsSoftItem(item));
}

void CCleanRiskUIPage::ShowIcon(const CElement& picture, IItem* item) {
  // An entry of a group has no icon of its own; a program names its icon itself.
  IItem* const parent = item->GetParent();
  IItem* const bearer = IsSoftItem(item) || !parent ? item : parent;
  const std::wstring icon = IsSoftItem(item) ? item->GetIcon() : GetItemIconPath(bearer);
  if (bearer->GetIcon()[0] != L'\\') return ShowIconFile(picture, icon, kIconPixels);
  picture.SetImage(GetImageByName(icon));
  picture.Show();
}

void CCleanRiskUIPage::ShowNameAndSize(const CElement& row, IItem* item) {
  const CElement name = row.Find(Id::Name);
  const CElement sizeArea = row.Find(Id::SizeArea);
  const CElement sizeText = sizeArea.Find(Id::SizeText);
  SetElementText(name, item->GetName());
  ShowElement(name, true);

  const bool showSize = IsTrashItem(item) && name && sizeText;
  ShowElement(sizeArea, showSize);
  if (!showSize) return;
  sizeArea.SetImage(GetImageByName(L"IDR_PIC_ITEM_SIZE"));
  sizeText.SetText(FormatSizeText(item->GetSize()));
  RECT rect = sizeArea.Rect();
  rect.left = FitToText(name).right + ScaleForDpi(kGapBeforeSize);
  rect.right = rect.left + ScaleForDpi(kSizePictureWidth) + sizeText.TextExtent().cx;
  sizeArea.SetRect(rect);
  sizeText.SetRect(rect);
}

void CCleanRiskUIPage::ShowRisk(const CElement& row, IItem* item) {
  const CElement risk = row.Find(Id::RiskText);
  if (!risk) return;
  risk.SetText(IsSoftItem(item) ? LoadStringOr(L"IDS_SOFT_RISK", L"该软件被卸载") : item->GetRiskDesc());
  risk.ModifyFormat(vistrel::kFormatEndEllipsis | vistrel::kFormatVCenter);
  risk.Show();
  if (const CElement label = row.Find(Id::RiskLabel)) {
    label.SetAutoWidth();
    label.Show();
    const RECT before = label.Rect();
    risk.SetRect(win::MakeRect(before.right + ScaleForDpi(kGapBeforeRisk), before.top, win::Width(risk.Rect()),
                               win::Height(before)));
  }
}

void CCleanRiskUIPage::ShowLeaveOutButton(const CElement& button, bool program) {
  if (!button) return;
  SetButtonStyle(program ? L"tidex_btn_white" : L"tidex_btn_common", button);
  const vistrel::ImageValue face = program ? GetImageByName(L"IDR_BUTTON_NOT_UNISTALL") : vistrel::kNoImage;
  button.SetImage(face != vistrel::kNoImage ? face : GetImageByName(L"IDR_BUTTON_RISK_SMALL"));
  button.SetText(program ? LoadStringOr(L"IDS_SOFTITEM_NOTCLEAN", L"暂不卸载")
                         : LoadStringOr(L"IDS_ITEM_NOTCLEAN", L"不清理"));
  Advise(button);
}

HRESULT CCleanRiskUIPage::OnSiteCommand(ElementId id, const CElement& sender) {
  switch (id.As<Id>()) {
    case Id::Close:
      GetClickStat().ReportClick(L"CloseRiskTip");
      End(kCallOff);
      break;
    case Id::CleanAll:
      GetClickStat().ReportClick(L"CleanAllRiskTip");
      End(kGoOn);
      break;
    case Id::LeaveAllOut:
      GetClickStat().ReportClick(L"SkipRiskTip");
      LeaveAllOut();
      break;
    case Id::LeaveOut:
      if (sender) LeaveOneOut(sender.Parent());
      break;
    default:
      break;
  }
  return S_OK;
}

void CCleanRiskUIPage::LeaveOneOut(const CElement& row) {
  if (IItem* const item = row.UserValue<IItem>()) {
    Report(LeaveOutRiskyItem(item), IsSoftItem(item) ? PopUICommand::LeftOut : PopUICommand::CheckChanged);
  }
  m_list.Remove(row);
  m_list.TakeWheel();
  m_list.Relayout();
  if (m_list.ChildCount() == 0) End(kGoOn);
}

void CCleanRiskUIPage::LeaveAllOut() {
  for (const auto& item : m_items) Report(LeaveOutRiskyItem(item.Get()), PopUICommand::LeftOut);
  Report(nullptr, PopUICommand::LeftOut);
  End(kGoOn);
}

void CCleanRiskUIPage::Report(IItem* item, PopUICommand command) {
  if (m_callback) m_callback->OnPopUICommand(item, command, nullptr);
}

HRESULT CCleanRiskUIPage::OnSiteNotify(WPARAM wParam, LPARAM lParam, const CElement& sender) {
  if (!lParam || !sender) return S_FALSE;
  if (reinterpret_cast<const NMHDR*>(lParam)->code == vistrel::kNoticeListRowHover) {
    ShowRiskTip(CElement::FromParam(wParam));
  }
  return S_OK;
}

// A risk text that was cut off is shown in full beside the pointer.
void CCleanRiskUIPage::ShowRiskTip(const CElement& row) {
  const CElement risk = row.Find(Id::RiskText);
  if (!risk || risk.TextExtent().cx < win::Width(risk.Rect())) return;
  IItem* const item = row.UserValue<IItem>();
  const POINT cursor = GetCursorInWindowOf(row);
  const RECT rect = row.Rect();
  if (!item || !PtInRect(&rect, cursor)) return;
  row.SetTipText(LoadStringByName(L"IDS_RISK_TIP_PREFIX") + item->GetRiskDesc());
  PostMessageW(row.Window(), WM_MOUSEHOVER, 0, MAKELPARAM(cursor.x, cursor.y + ScaleForDpi(kTipDrop)));
}

}  // namespace tidex
