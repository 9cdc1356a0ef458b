/*
 * Decides what a tile's status pill shows. CreateListItemStatus picks a provider by the item's
 * place in the tree; the base class then checks for a row with an item before it calls the
 * provider's ChoosePill or ChooseText. A chosen colour and shape become a picture name, which goes
 * back to the row, while the text is returned to the caller. Until SetRow has supplied a row, no
 * picture is applied and the text is empty.
 */
#include "page/list/ListItemStatus.h"

#include "core/text/SizeText.h"
#include "core/ui/ResourceTable.h"
#include "data/items/ItemAmounts.h"
#include "data/items/ItemProperties.h"
#include "data/items/SoftProperties.h"
#include "page/list/ListItem.h"
#include "win/Strings.h"

namespace tidex {
namespace {

using Colour = StatusPill::Colour;
using Shape = StatusPill::Shape;

// Stands for a finding that has entries but no bytes, and for installed software without an
// amount.
constexpr wchar_t kNoSizeText[] = L"0K";

bool IsOfType(IItem* item, ItemType type) {
  return item && item->GetType() == type;
}

// Null when the item has no parent or the parent has none; the item itself must not be null.
IItem* GetGrandparent(IItem* item) {
  IItem* parent = item->GetParent();
  return parent ? parent->GetParent() : nullptr;
}

// The arrow promises details, which a busy tile does not open.
Shape ChooseShape(const IListItem& row, bool hover) {
  if (row.GetState() == RowState::Scanning || row.GetState() == RowState::Cleaning) return Shape::NoArrow;
  return hover ? Shape::Hover : Shape::Arrow;
}

// Grey for a row that is inactive or unchecked. Otherwise a row being cleaned is judged by the
// clean result and any other row by the present selection: not selected gives green, selected with
// content orange, selected without content grey.
Colour ChooseSelectionColour(const IListItem& row) {
  if (!row.IsInteractive() || row.GetCheckValue() == BoxState::Unchecked) return Colour::Gray;
  bool hasContent = false;
  const bool cleaning = row.GetState() == RowState::Cleaning;
  const bool selected = cleaning ? row.IsInCleanResult(&hasContent) : row.IsSelectedToClean(&hasContent);
  if (!selected) return Colour::Green;
  return hasContent ? Colour::Orange : Colour::Gray;
}

// Relies on the order of the SoftClass values: everything up to PluginInstall is red, what follows
// up to Optional is orange, and the rest is green. A new class takes its colour from where it is
// inserted.
Colour ChooseSoftColour(SoftClass softClass) {
  if (softClass <= SoftClass::PluginInstall) return Colour::Red;
  return softClass <= SoftClass::Optional ? Colour::Orange : Colour::Green;
}

Colour ChoosePluginColour(int groupIndex) {
  constexpr Colour kByGroupIndex[] = {Colour::Orange, Colour::Red,   Colour::Red,
                                      Colour::Orange, Colour::Green, Colour::Green};
  // The table has one colour more than there are plug-in group ids, so an index equal to the
  // number of ids still falls inside it. A new id needs a new colour here, or the build stops.
  static_assert(std::size(kByGroupIndex) == std::size(kPluginGroupIds) + 1);
  return kByGroupIndex[groupIndex];
}

std::wstring GetNotFoundText(IItem* item) {
  static constexpr struct {
    const wchar_t* componentId;
    const wchar_t* textName;
  } kTexts[] = {
      {kTrashComponentId, L"IDS_NOT_TRASH"},   {kTraceComponentId, L"IDS_NOT_TRACE"},
      {kRegistryComponentId, L"IDS_NOT_REG"},  {kCookieComponentId, L"IDS_NOT_COOKIE"},
      {kPluginComponentId, L"IDS_NOT_PLUGIN"},
  };
  // This comes before the component texts, so an item that is not installed gets the same text
  // under any component.
  if (!item->IsInstalled()) return LoadStringByName(L"IDS_UNINSTALL_TEXT");
  IItem* root = GetGrandparent(item);
  for (const auto& text : kTexts) {
    if (HasItemId(root, text.componentId)) return LoadStringByName(text.textName);
  }
  // Under a component that is neither in the table nor the software one, the pill stays empty.
  return HasItemId(root, kSoftComponentId) ? kNoSizeText : L"";
}

std::wstring GetSoftClassText(SoftClass softClass, ISoftProgram* program) {
  switch (softClass) {
    case SoftClass::Rogue:
      return LoadStringByName(L"IDS_SOFT_LIUMANG");
    case SoftClass::CoInstalled:
      return LoadStringByName(L"IDS_SOFT_BIND_INSTALL");
    case SoftClass::PluginInstall:
      return LoadStringByName(L"IDS_SOFT_PLUGIN_INSTALL");
    case SoftClass::Suggested:
      return LoadStringByName(L"IDS_SOFT_SUGGEST_CLEAN");
    case SoftClass::Essential: {
      // The purpose is put in front of the fixed wording. If it is blank after trimming, the case
      // falls through and the program reads like one of class Keep.
      const std::wstring purpose(win::Trim(GetSoftPropertyText3(program), L" "));
      if (!purpose.empty()) return purpose + LoadStringByName(L"IDS_SOFT_BIBEI");
      [[fallthrough]];
    }
    case SoftClass::Keep:
      return LoadStringByName(L"IDS_SOFT_NOT_CLEAN");
    default:
      return LoadStringByName(L"IDS_SOFT_CAN_CLEAN");
  }
}

}  // namespace

std::unique_ptr<IListItemStatus> CreateListItemStatus(IItem* item) {
  IItem* parent = item->GetParent();
  // An item directly below the root is itself a category, so this is tested before the
  // grandparent, which such an item need not have.
  if (IsOfType(parent, ItemType::Root)) return std::make_unique<CListItemOtherStatus>();
  IItem* root = GetGrandparent(item);
  if (!IsOfType(parent, ItemType::Category) || !IsOfType(root, ItemType::Root)) return nullptr;
  if (HasItemId(root, kSoftComponentId)) return std::make_unique<CListItemCleanSoftStatus>();
  if (HasItemId(root, kPluginComponentId)) return std::make_unique<CListItemPluginStatus>();
  return std::make_unique<CListItemNormalStatus>();
}

// Both arrays are indexed by the enum values, so their order must match Colour and Shape. Orange
// with NoArrow gives IDR_STATUS_ORANGE_NO_ARROW, and the Arrow shape adds no suffix.
std::wstring StatusPill::PictureName() const {
  constexpr const wchar_t* kColours[] = {L"IDR_STATUS_GREEN", L"IDR_STATUS_ORANGE", L"IDR_STATUS_GRAY",
                                         L"IDR_STATUS_RED"};
  constexpr const wchar_t* kShapes[] = {L"", L"_HOVER", L"_NO_ARROW"};
  return std::wstring(kColours[static_cast<int>(colour)]) + kShapes[static_cast<int>(shape)];
}

void CListItemBaseStatus::ApplyStatusIcon(bool hover, bool live) {
  if (m_row && m_row->GetItem()) m_row->UpdateStatusIcon(ChoosePill(*m_row, hover, live).PictureName());
}

std::wstring CListItemBaseStatus::GetText(bool live) const {
  return m_row && m_row->GetItem() ? ChooseText(m_row->GetItem(), live) : L"";
}

std::wstring CListItemBaseStatus::ChooseText(IItem* item, bool /*live*/) const {
  // Counted units show the number with its unit word and ignore the size. For the others a
  // positive size wins; a size of 0 with a count of 3 gives 0K, and only when both are 0 does the
  // not-found text appear.
  if (IsCountedUnit(item->GetUnit())) {
    if (item->GetCount() <= 0) return GetNotFoundText(item);
    return std::to_wstring(item->GetCount()) +
           LoadStringByName(item->GetUnit() == ItemUnit::Pieces ? L"IDS_UNIT_GE" : L"IDS_UNIT_TIAO");
  }
  if (item->GetSize() > 0) return FormatSizeText(item->GetSize());
  return item->GetCount() != 0 ? kNoSizeText : GetNotFoundText(item);
}

StatusPill CListItemNormalStatus::ChoosePill(const IListItem& row, bool hover, bool /*live*/) const {
  const Shape shape = ChooseShape(row, hover);
  // An inactive row that is not busy shows by colour only whether its item is installed. A busy
  // one goes on to ChooseSelectionColour, which makes it grey if it is inactive.
  if (shape != Shape::NoArrow && !row.IsInteractive()) {
    return {row.GetItem()->IsInstalled() ? Colour::Green : Colour::Gray, Shape::NoArrow};
  }
  return {ChooseSelectionColour(row), shape};
}

StatusPill CListItemCleanSoftStatus::ChoosePill(const IListItem& row, bool hover, bool live) const {
  // During a scan the pill has one fixed look, and the program's class is not asked for.
  if (live) return {Colour::Orange, Shape::NoArrow};
  return {ChooseSoftColour(GetSoftClass(row.GetItem())), ChooseShape(row, hover)};
}

std::wstring CListItemCleanSoftStatus::ChooseText(IItem* item, bool live) const {
  if (live) return CListItemBaseStatus::ChooseText(item, live);
  ISoftProgram* program = GetItemSoftObject(item);
  if (!program) return L"";
  const std::wstring advice = HasSoftAdviceText(program) ? GetSoftAdviceText(program) : L"";
  // Only the part before the first space is shown. Without a space, find returns npos and substr
  // keeps the whole advice; advice that is empty or starts with a space gives an empty word, so
  // the class text is used instead.
  const std::wstring firstWord = advice.substr(0, advice.find(L' '));
  return firstWord.empty() ? GetSoftClassText(GetSoftClass(item), program) : firstWord;
}

StatusPill CListItemPluginStatus::ChoosePill(const IListItem& row, bool hover, bool /*live*/) const {
  return {ChoosePluginColour(GetPluginGroupIndex(row.GetItem())), ChooseShape(row, hover)};
}

StatusPill CListItemOtherStatus::ChoosePill(const IListItem&, bool, bool) const {
  return {Colour::Gray, Shape::NoArrow};
}

std::wstring CListItemOtherStatus::ChooseText(IItem* item, bool /*live*/) const {
  return LoadStringByName(IsItemScannable(item) ? L"IDS_NOT_TRASH" : L"IDS_NOT_SCAN");
}

}  // namespace tidex
