/*
 * Fills, places and slides the two panels that ask before running programs are closed for a clean.
 * Attach has to come first: it keeps the frame and the finding, ties both panels to their theme
 * elements and registers their buttons with the dialog. A Slide call then refills the texts and
 * brings its panel in, and Dismiss sends both out. The entry in question travels as the user value
 * of the entry panel's element, where WarnedEntry reads it back.
 */
#include "details/scan/ScanWarnings.h"

#include "core/ui/Dpi.h"
#include "core/ui/ElementHelpers.h"
#include "core/ui/Styles.h"
#include "details/scan/ScanDetailIds.h"
#include "details/shared/DetailDlgBase.h"
#include "details/shared/DetailElements.h"
#include "details/shared/DetailHeader.h"
#include "details/shared/RunningPrograms.h"
#include "page/list/ItemIconPath.h"
#include "win/Format.h"
#include "win/Geometry.h"
#include "win/Strings.h"

namespace tidex {
namespace {

using Id = ScanDetailId;

constexpr int kItemWarningAnimation = 1001;
constexpr int kEntryWarningAnimation = 1002;
constexpr size_t kNamesShown = 2;

constexpr int kDefaultTitleTop = 35;
constexpr int kTitleRise = 10;
constexpr int kDescriptionGap = 2;

// The theme centres the title; it moves up to make room for the description below it.
void ArrangeTexts(const CElement& title, const CElement& description) {
  if (!title) return;
  const RECT themed = title.Rect();
  // A top of 0 counts as not set, and 35 stands in for it. Without scaling, a themed top of 40
  // becomes 30, an offset of -10, while 0 becomes 35 - 10 = 25, an offset of 25.
  const int top = (themed.top != 0 ? themed.top : ScaleForDpi(kDefaultTitleTop)) - ScaleForDpi(kTitleRise);
  const RECT raised = win::Offset(themed, 0, top - themed.top);
  title.SetRect(raised);
  if (!description) return;
  const RECT rect = description.Rect();
  description.SetRect(
      win::MakeRect(raised.left, raised.bottom + ScaleForDpi(kDescriptionGap), win::Width(rect), win::Height(rect)));
}

std::vector<std::wstring> RunningNames(IItem* item) {
  std::vector<std::wstring> names;
  CollectRunningProcessNames(item, names, EmptyEntries::Skip);
  return names;
}

}  // namespace

CScanWarnings::CScanWarnings(CDetailDlgBase& dialog)
    : m_dialog(dialog),
      m_itemWarning(dialog, CSlidingPanel::Edge::Right, kItemWarningAnimation),
      m_entryWarning(dialog, CSlidingPanel::Edge::Right, kEntryWarningAnimation) {}

void CScanWarnings::Attach(const CElement& frame, IItem* item) {
  m_frame = frame;
  // Held as a plain pointer and read without a null check when a warning is filled, so the finding
  // must be there for as long as a warning can slide in.
  m_item = item;

  const CElement itemWarning = frame.Find(Id::ItemWarning);
  m_itemWarning.Attach(itemWarning);
  AdviseElement(itemWarning.Find(Id::ItemWarningCancel), m_dialog);
  AdviseElement(itemWarning.Find(Id::ItemWarningCloseAndClean), m_dialog);
  // Mends presses aimed at what stood there before: each warning slides in over the dialog's buttons and rows.
  m_dialog.GuardPresses(itemWarning.Find(Id::ItemWarningCloseAndClean));
  ArrangeTexts(itemWarning.Find(Id::ItemWarningTitle), itemWarning.Find(Id::ItemWarningDescription));

  const CElement entryWarning = frame.Find(Id::EntryWarning);
  // The parent is looked up when the callback runs, not here, because SlideEntryWarning appends
  // this one element to whichever row is asked about.
  m_entryWarning.Attach(entryWarning, [entryWarning] { entryWarning.Parent().Remove(entryWarning); });
  PrepareLink(entryWarning.Find(Id::EntryWarningCancel), m_dialog);
  PrepareLink(entryWarning.Find(Id::EntryWarningCloseAndClean), m_dialog);
  m_dialog.GuardPresses(entryWarning.Find(Id::EntryWarningCloseAndClean));
}

bool CScanWarnings::SlideItemWarning() {
  if (!m_itemWarning) return false;
  // Filled again even while the panel is in, so a repeated call renews the texts without starting
  // a second slide.
  FillItemWarning();
  if (!m_itemWarning.IsIn()) m_itemWarning.SlideIn(m_frame);
  return true;
}

bool CScanWarnings::SlideEntryWarning(IItem* entry, const CElement& row) {
  if (!m_entryWarning || !row) return false;
  FillEntryWarning(entry);
  row.Append(m_entryWarning.Element());
  m_entryWarning.Element().SetRect(row.Rect());
  m_entryWarning.SlideIn(row);
  return true;
}

void CScanWarnings::Dismiss() {
  m_itemWarning.SlideOut();
  m_entryWarning.SlideOut();
}

IItem* CScanWarnings::WarnedEntry() const {
  // Nothing here clears the user value after a slide out, so without the IsIn check the entry of
  // an earlier warning would still be answered.
  return m_entryWarning.IsIn() ? m_entryWarning.Element().UserValue<IItem>() : nullptr;
}

void CScanWarnings::FillItemWarning() const {
  const CElement& warning = m_itemWarning.Element();
  if (const CElement title = warning.Find(Id::ItemWarningTitle)) {
    title.ModifyFormat(vistrel::kFormatVCenter);
    SetElementText(title, win::Format(m_dialog.LoadStringByName(L"IDS_DETAIL_PROCESS_RUNING"), m_item->GetName()));
    title.SetAutoWidth(false);
  }
  ShowWarningIcon(m_dialog, warning.Find(Id::ItemWarningIcon), win::ViewOrEmpty(m_item->GetIcon()),
                  GetItemIconPath(m_item), m_frame);

  const CElement description = warning.Find(Id::ItemWarningDescription);
  const std::vector<std::wstring> names = RunningNames(m_item);
  const std::wstring more = m_dialog.LoadStringByName(L"IDS_DETAIL_PROCESS_RUNING_DESC_MORE");
  ShowLabel(description, win::Format(LoadText(L"IDS_DETAIL_PROCESS_RUNING_DESC", L"还可能关闭：%s"),
                                     JoinProcessNames(names, L" ", kNamesShown, more)));
  // Without running names the sentence has nothing to list, so it is hidden although its text was
  // just set.
  ShowElement(description, !names.empty());
}

void CScanWarnings::FillEntryWarning(IItem* entry) const {
  std::wstring text = win::Format(m_dialog.LoadStringByName(L"IDC_STATIC_ITEM_RUNING_DESC"), m_item->GetName());
  // The sentence names the finding; only this suffix depends on the entry, and it is added when
  // the entry has running programs of its own.
  if (!RunningNames(entry).empty()) text += LoadText(L"IDS_DETAIL_ITEM_RUNING_PROC", L"(还可能关闭其他浏览器)");
  m_entryWarning.Element().SetUserValue(entry);
  ShowLabel(m_entryWarning.Element().Find(Id::EntryWarningText), text);
}

std::wstring CScanWarnings::LoadText(const wchar_t* name, const wchar_t* fallback) const {
  const std::wstring text = m_dialog.LoadStringByName(name);
  return text.empty() ? fallback : text;
}

}  // namespace tidex
