#include "details/plugins/PluginList.h"

#include <algorithm>
#include <cmath>

#include "core/ui/AtlAdviser.h"
#include "core/ui/Dpi.h"
#include "core/ui/ElementHelpers.h"
#include "core/ui/Styles.h"
#include "data/items/ItemProperties.h"
#include "details/plugins/PluginDetailIds.h"
#include "details/shared/DetailElements.h"
#include "details/shared/DetailRows.h"
#include "details/shared/RowStatus.h"
#include "win/Format.h"
#include "win/Geometry.h"
#include "win/Guard.h"
#include "win/Strings.h"

namespace tidex {
namespace {

using Id = PluginDetailId;

constexpr float kLowestScore = 0.001f;
constexpr float kLowestShownScore = 0.1f;
constexpr float kLowestGoodScore = 6.0f;

constexpr int kMaxNameWidth = 185;
constexpr int kFileDetailGap = 6;
constexpr int kDescriptionLineWidth = 495;
constexpr RECT kStarPlace{3, 5, 3 + 77, 5 + 16};  // in the score cell
constexpr int kUnscoredTextIndent = 21;           // not scaled

constexpr wchar_t kFlagStyle[] = L"tidex_static_flag_desc";

// For the order: a score of exactly the lowest one counts.
bool HasScore(const PluginSortFacts& facts) {
  return facts.votable && facts.score >= kLowestScore;
}

// For the stars: only a score above the lowest one shows them.
bool ShowsStars(const PluginSortFacts& facts) {
  return facts.votable && facts.score > kLowestScore;
}

// For the rules that never answer 0.
int Order(bool ascending, auto a, auto b) {
  return ascending ? (a < b ? -1 : +1) : (a > b ? -1 : +1);
}

void SetHeaderArrow(const CVistrelUIBase& page, const CElement& cell, ElementId arrowId, const wchar_t* image,
                    bool shown) {
  if (!cell) return;
  const CElement arrow = cell.Find(arrowId);
  if (image) SetPageImage(page, arrow, image);
  ShowElement(arrow, shown);
  cell.Redraw();
}

}  // namespace

PluginSortFacts ReadPluginSortFacts(IItem* plugin) {
  return {.votable = IsPluginVotable(plugin),
          .score = GetPluginScore(plugin),
          .cleanRatio = GetPluginCleanRatio(plugin),
          .groupIndex = GetPluginGroupIndex(plugin),
          .company = GetPluginCompany(plugin)};
}

ItemList GetGroupPlugins(IItem* group) {
  ItemList plugins = GetItemChildren(group);
  // Mends one link cleaning a whole group: groups are never rows.
  std::erase_if(plugins, [](const auto& plugin) { return plugin->GetType() != ItemType::Item; });
  return plugins;
}

int ComparePluginFacts(PluginSortKey key, bool ascending, const PluginSortFacts& a, const PluginSortFacts& b) {
  switch (key) {
    case PluginSortKey::Score:
      // Mends two unscored rows that each sorted before the other: they are equal.
      if (!HasScore(a) && !HasScore(b)) return 0;
      if (!HasScore(a)) return -1;
      if (!HasScore(b)) return +1;
      if (a.score != b.score) return Order(ascending, a.score, b.score);
      if (a.groupIndex != b.groupIndex) return Order(!ascending, a.groupIndex, b.groupIndex);
      return Order(ascending, a.cleanRatio, b.cleanRatio);
    case PluginSortKey::CleanRatio:
      if (a.cleanRatio == 0) return +1;
      if (b.cleanRatio == 0) return -1;
      return Order(ascending, a.cleanRatio, b.cleanRatio);
    case PluginSortKey::Company: {
      const int order = ascending ? win::CompareNoCase(b.company, a.company) : win::CompareNoCase(a.company, b.company);
      return order <= 0 ? +1 : -1;
    }
  }
  return 0;
}

CPluginList::~CPluginList() {
  if (const auto list = m_list.As<Isite_list>()) list->SetSortCallback(nullptr);
}

CElement CPluginList::Attach(const CElement& frame) {
  m_rowTemplate = frame.Require(Id::Row);
  m_detailTemplate = frame.Require(Id::Details);
  m_emptyNotice = frame.Require(Id::EmptyNotice);
  for (const CElement& element : {m_rowTemplate, m_detailTemplate, m_emptyNotice}) element.Hide();

  m_list = frame.Require(Id::List);
  m_list.ModifyStyle(vistrel::kStyleFullRow, 0);
  AdviseElement(m_list, m_sink);
  if (const auto list = m_list.As<Isite_list>()) list->SetSortCallback(this);
  m_header = frame.Require(Id::Header);
  SetupListHeader();
  return m_list;
}

void CPluginList::BuildList(IItem* group) {
  m_plugins = GetGroupPlugins(group);
  for (const auto& plugin : m_plugins) AddRow(plugin.Get());
  m_ascending[PluginSortKey::Score] = false;
  SortBy(PluginSortKey::Score, m_header.Find(Id::ScoreCell));
}

CElement CPluginList::FindRowByItem(IItem* plugin) const {
  return FindSiteChildByValue(m_list, plugin);
}

ItemList CPluginList::CollectChecked() const {
  ItemList checked;
  for (const CElement& row : Rows()) {
    const CElement box = row.Find(Id::RowCheck);
    if (box && box.IsChecked()) checked.emplace_back(row.UserValue<IItem>());
  }
  return checked;
}

BoxState CPluginList::SelectAllState() const {
  const std::vector<CElement> rows = Rows();
  const auto checked = std::ranges::count_if(rows, [](const CElement& row) {
    const CElement box = row.Find(Id::RowCheck);
    return box && box.IsChecked();
  });
  return CombinedBoxState(checked, rows.size());
}

void CPluginList::RefreshChecks() const {
  for (const CElement& row : Rows()) {
    SetBoxChecked(row.Find(Id::RowCheck), row.UserValue<IItem>()->GetCheck());
    if (const CElement name = row.Find(Id::RowName)) {
      ApplyNameStyle(name);
      name.Redraw();
    }
  }
}

void CPluginList::SortBy(PluginSortKey key, const CElement& cell) {
  m_sortKey = key;
  const bool ascending = m_ascending[key] = !m_ascending[key];
  if (const auto list = m_list.As<Isite_list>()) list->Sort();
  RestripeRows();
  m_list.Relayout();
  if (!cell) return;

  const bool byScore = key == PluginSortKey::Score;
  const CElement other = m_header.Find(byScore ? Id::RatioCell : Id::ScoreCell);
  if (other) other.SetImage(m_page.GetImageByName(L"IDI_ITEM_HEADER_BG"));
  SetHeaderArrow(m_page, other, byScore ? Id::RatioArrow : Id::ScoreArrow, nullptr, false);
  cell.SetImage(m_page.GetImageByName(L"IDI_ITEM_HEADER_SELECT_BG"));
  SetHeaderArrow(m_page, cell, byScore ? Id::ScoreArrow : Id::RatioArrow,
                 ascending ? L"IDI_HEADER_UP" : L"IDI_HEADER_DOWN", true);
}

void CPluginList::RestripeRows() const {
  int position = 0;
  for (const CElement& row : Rows()) {
    const wchar_t* stripe = StripeStyle(position++);
    SetSkinStyle(stripe, row);
    if (const CElement score = row.FindDirect(Id::RowScore)) SetSkinStyle(stripe, score);
    for (const CElement& line : row.Lines()) {
      if (const CElement box = line.Find(Id::DetailsBox)) SetSkinStyle(stripe, box);
    }
  }
}

void CPluginList::UpdateEmptyNotice() const {
  ShowElement(m_emptyNotice, IsEmpty());
}

void CPluginList::LockRows() {
  m_locked = true;
  for (const CElement& row : Rows()) {
    LockRowClosed(row);
    SetElementDisabled(row.Find(Id::RowCheck), true);
    ShowChildElementById(false, Id::RowFileDetail, row);
    for (const Id id : {Id::RowCleanLink, Id::RowTrustLink}) {
      if (const CElement link = row.Find(id)) {
        link.ClearHover();
        link.Hide();
      }
    }
    for (const Id id : {Id::RowExpand, Id::RowStatusPicture, Id::RowStatusText}) ShowChildElementById(false, id, row);
  }
  m_list.Relayout();
  SetListEnabled(m_list, false);
  SetHeaderEnabled(false);
}

// Mends held rows that kept their spinner after a give-up: a row that waited for a program stops saying so.
void CPluginList::UnlockRows() {
  m_locked = false;
  for (const CElement& row : Rows()) {
    UnlockRowFolding(row);
    SetElementDisabled(row.Find(Id::RowCheck), false);
    SetRowStatus(m_page, row, RowStatus::None);
    for (const Id id : {Id::RowCleanLink, Id::RowTrustLink, Id::RowExpand, Id::RowFileDetail}) {
      ShowChildElementById(true, id, row);
    }
  }
  SetListEnabled(m_list, true);
  SetHeaderEnabled(true);
  RestripeRows();
  UpdateEmptyNotice();
}

void CPluginList::SetHeaderEnabled(bool enabled) const {
  for (const CElement& cell : m_header.Children()) cell.SetDisabled(!enabled);
}

void CPluginList::ShowRowCleaning(IItem* plugin) const {
  const CElement row = FindRowByItem(plugin);
  if (!row) return;
  ShowChildElementById(false, Id::RowTrustLink, row);
  SetRowStatus(m_page, row, RowStatus::Cleaning);
}

void CPluginList::ShowRowWaitClose(IItem* plugin) const {
  const CElement row = FindRowByItem(plugin);
  if (!row || !plugin->GetCheck()) return;
  SetRowStatus(m_page, row, RowStatus::WaitingForClose);
  ShowChildElementById(false, Id::RowExpand, row);
}

void CPluginList::ClearRowStatus(IItem* plugin) const {
  if (const CElement row = FindRowByItem(plugin)) SetRowStatus(m_page, row, RowStatus::None);
}

void CPluginList::ResetRow(IItem* plugin) const {
  for (const CElement& row : Rows()) {
    if (row.UserValue<IItem>() != plugin) continue;
    UnlockRowFolding(row);
    SetRowStatus(m_page, row, RowStatus::None);
    for (const Id id : {Id::RowTrustLink, Id::RowCleanLink}) ShowChildElementById(true, id, row);
  }
  m_list.Relayout();
}

void CPluginList::RemoveRow(IItem* plugin) const {
  RemoveRow(FindRowByItem(plugin));
}

void CPluginList::RemoveRow(const CElement& row) const {
  tidex::RemoveRow(m_list, row);
  RestripeRows();
}

void CPluginList::ScrollRowIntoView(const CElement& row) const {
  tidex::ScrollRowIntoView(m_list, row);
}

// The header takes no clicks itself, but its sorting cells do.
void CPluginList::SetupListHeader() {
  m_header.SetImage(m_page.GetImageByName(L"IDI_HEADER_BG"));
  m_header.SetDisabled(true);
  SetupHeaderCell(Id::NameCell, false);
  SetupHeaderCell(Id::ScoreCell, true);
  SetupHeaderCell(Id::RatioCell, true);
  SetupHeaderCell(Id::ActionCell, false);
}

void CPluginList::SetupHeaderCell(ElementId id, bool sortable) const {
  const CElement cell = m_header.Find(id);
  if (!cell) return;
  cell.ModifyFormat(vistrel::kFormatAllMouse);
  if (!sortable) {
    cell.ModifyFormat(vistrel::kFormatInert);
    return;
  }
  cell.SetImage(m_page.GetImageByName(L"IDI_ITEM_HEADER_BG"));
  SetHeaderArrow(m_page, cell, id == Id::ScoreCell ? Id::ScoreArrow : Id::RatioArrow, L"IDI_HEADER_DOWN", false);
  AdviseElement(cell, m_sink);
}

void CPluginList::AddRow(IItem* plugin) {
  if (!plugin) return;
  const CElement row = AppendRow(m_list, m_rowTemplate, plugin);
  if (!row) return;

  if (const CElement box = row.Find(Id::RowCheck)) {
    SetPageImage(m_page, box, kCheckBoxImage);
    box.SetChecked(plugin->GetCheck());
    box.Show();
    AdviseElement(box, m_sink);
  }

  const CElement name = row.Find(Id::RowName);
  if (name) {
    ShowLimitedLabel(name, plugin->GetName(), kMaxNameWidth, nullptr, kPluginNameFormat);
    ApplyNameStyle(name);
  }
  if (const CElement button = row.Find(Id::RowFileDetail)) {
    SetPageImage(m_page, button, L"IDR_BUTTON_PLUGIN_DETAIL");
    if (name) {
      const RECT rect = button.Rect();
      const int left = name.Rect().right + ScaleForDpi(kFileDetailGap);
      button.SetRect(win::MakeRect(left, rect.top, win::Width(rect), win::Height(rect)));
    }
    AdviseElement(button, m_sink);
    button.ModifyStyle(vistrel::kStyleNoFold, 0);
  }

  FillScoreCell(plugin, row.FindDirect(Id::RowScore));
  const int ratio = GetPluginCleanRatio(plugin);
  ShowLabel(row.FindDirect(Id::RowRatio),
            ratio > 0 ? win::Format(L"%d%%", ratio) : m_page.LoadStringByName(L"IDS_STR_NO_CLEANRADIO"));

  UpdateExpandButton(m_page, row.Find(Id::RowExpand), false);
  ShowChildElementById(true, Id::RowExpand, row);
  SetRowStatus(m_page, row, RowStatus::None);
  for (const Id id : {Id::RowTrustLink, Id::RowCleanLink}) PrepareLink(row.Find(id), m_sink);
  // Mends a second press that reached the next row: the rows below a cleaned one move up.
  m_sink.GuardPresses(row.Find(Id::RowCleanLink));
  AdviseElement(row, m_sink);

  AddDetailBlock(plugin, row);
}

// Mends heights grown by the text's excess width: a long description grows by one line height per line.
void CPluginList::AddDetailBlock(IItem* plugin, const CElement& row) const {
  const CElement block = AppendLine(row, m_detailTemplate, plugin);
  if (!block) return;
  const CElement box = block.Find(Id::DetailsBox);
  if (!box) return;

  std::wstring company = GetPluginCompany(plugin);
  if (company.empty() || win::EqualsNoCase(company, L"NULL")) {
    company = m_page.LoadStringByName(L"IDS_PLUGIN_COMPANYNAME_NULL");
  }
  if (const CElement label = box.Find(Id::DetailsCompany)) {
    ShowLabel(label, company);
    ApplyNameStyle(label);
  }

  const CElement description = box.Find(Id::DetailsDescription);
  if (!description) return;
  description.SetAutoWidth(false);
  description.SetText(std::wstring(win::ViewOrEmpty(plugin->GetDesc())));
  const SIZE extent = description.TextExtent();
  const int lineWidth = ScaleForDpi(kDescriptionLineWidth);
  if (extent.cx <= lineWidth) return;

  const int growth = (static_cast<int>((extent.cx + lineWidth - 1) / lineWidth) - 1) * extent.cy;
  description.ModifyFormat(0, vistrel::kFormatSingleLine);
  for (const CElement& element : {description, box, block}) {
    RECT rect = element.Rect();
    rect.bottom += growth;
    element.SetRect(rect);
  }
  row.Relayout();
}

void CPluginList::FillScoreCell(IItem* plugin, const CElement& cell) {
  const CElement text = cell ? cell.Find(Id::RowScoreText) : CElement();
  if (!plugin || !text) return;

  cell.SetUserValue(plugin);
  cell.Show();
  AdviseElement(cell.Find(Id::RowPollLink), m_sink);
  const RECT cellRect = cell.Rect();
  const PluginSortFacts facts = ReadPluginSortFacts(plugin);
  if (ShowsStars(facts)) {
    const bool shown = facts.score >= kLowestShownScore;
    ShowLabel(text, shown ? win::Format(L"%1.1f", facts.score) : m_page.LoadStringByName(L"IDS_STR_NO_SCORE"),
              shown && facts.score < kLowestGoodScore ? kFlagStyle : kDetailNameStyle);
    const RECT stars =
        win::MakeRect(cellRect.left + ScaleForDpi(kStarPlace.left), cellRect.top + ScaleForDpi(kStarPlace.top),
                      ScaleForDpi(win::Width(kStarPlace)), ScaleForDpi(win::Height(kStarPlace)));
    if (const auto control = CreateFiveStarScoreCtrl(stars, cell)) {
      control->SetImages(StarImages());
      control->SetScore(facts.score);
      ShowElement(QuerySiteInterface(control.Get()), true);
    }
  } else {
    text.ModifyFormat(vistrel::kFormatSingleLine);
    ShowLabel(text, m_page.LoadStringByName(L"IDS_STR_NO_SCORE"), kDetailNameStyle);
    const RECT rect = text.Rect();
    text.SetRect(win::MakeRect(cellRect.left + kUnscoredTextIndent, rect.top, win::Width(rect), win::Height(rect)));
  }

  if (const CElement area = cell.Find(Id::RowPollArea)) {
    area.SetAutoWidth(false);
    area.SetRect(cellRect);
    AdviseElement(area, m_sink);
    area.SetText(L"");
    area.Show();
    area.SetHandCursor();
  }
}

StarImageSet CPluginList::StarImages() const {
  const auto path = [&](const wchar_t* name) { return GetImagePathFromTable(m_page.Resources(), name); };
  return {.yellowFull = path(L"IDR_PIC_STAR_YELLOW_FULL"),
          .yellowHalf = path(L"IDR_PIC_STAR_YELLOW_HALF"),
          .redFull = path(L"IDR_PIC_STAR_RED_FULL"),
          .redHalf = path(L"IDR_PIC_STAR_RED_HALF"),
          .gray = path(L"IDR_PIC_STAR_GRAY")};
}

void CPluginList::ApplyNameStyle(const CElement& name) const {
  SetTextStyle(kDetailNameStyle, name);
}

STDMETHODIMP CPluginList::QueryInterface(REFIID, void** object) {
  if (!object) return E_POINTER;
  *object = static_cast<Isite_sort*>(this);
  return S_OK;
}

int STDMETHODCALLTYPE CPluginList::Compare(Isite* first, Isite* second) {
  return win::Guard(0, [&] { return ComparePluginRows(CElement(first), CElement(second)); });
}

int CPluginList::ComparePluginRows(const CElement& a, const CElement& b) const {
  IItem* const pluginA = a ? a.UserValue<IItem>() : nullptr;
  IItem* const pluginB = b ? b.UserValue<IItem>() : nullptr;
  if (!pluginA || !pluginB) return 0;
  return ComparePluginFacts(m_sortKey, m_ascending.contains(m_sortKey) && m_ascending.at(m_sortKey),
                            ReadPluginSortFacts(pluginA), ReadPluginSortFacts(pluginB));
}

}  // namespace tidex
