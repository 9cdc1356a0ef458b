/*
 * Shows one finding as a tile with icon, name, status pill, check box and scan light, and carries
 * the user's clicks to the item and the owner. Create copies the tile from a template, fills it
 * and links the item to the row; DropTile takes all of that back, and a row without a tile has no
 * m_parts. The item holds the choice, while the box and m_checkValue are copies that SyncCheckBox
 * reads again. A click on the box is posted back to the row, and the item changes only after the
 * owner has agreed. Other clicks ask the owner for the details a moment later.
 */
#include "page/list/ScanListItem.h"

#include "core/text/TextEditing.h"
#include "core/ui/Dpi.h"
#include "core/ui/IconCache.h"
#include "core/ui/IconPaths.h"
#include "core/ui/ResourceTable.h"
#include "core/ui/TextFitting.h"
#include "core/usage/ClickStat.h"
#include "data/engine/DataEngineHolder.h"
#include "data/items/ItemAmounts.h"
#include "data/items/ItemProperties.h"
#include "data/items/TrashRows.h"
#include "page/animation/TimedAnimations.h"
#include "page/controls/DrawGrayImgCtrl.h"
#include "page/list/ItemIconPath.h"
#include "page/list/ListAnimationIds.h"
#include "win/Geometry.h"
#include "win/Strings.h"

namespace tidex {
namespace {

constexpr int kIconSize = 48;
constexpr int kNameWidth = 84;
constexpr int kCheckBoxOverhang = 3;  // device pixels
constexpr UINT kOpenDetailsDelayMs = 100;

constexpr int kFadeInStartAlpha = 55;
constexpr int kFadeInMs = 100;
// One time for each of the sixteen frames. The strip slows down towards its end, and one pass
// takes 1130 ms.
constexpr UINT kScanLightFrameMs[] = {60, 60, 60, 60, 60, 60, 60, 60, 70, 70, 80, 80, 85, 85, 90, 90};

constexpr wchar_t kPictureExtension[] = L".png";

// An empty path gives no icon, which ShowProgramIcon answers with the default picture.
HICON LoadTileIcon(const std::wstring& path) {
  return path.empty() ? nullptr : GetIconForPath(path, GetIconCache(), kIconSize);
}

bool IsPictureFile(const std::wstring& path) {
  return win::EndsWithNoCase(path, kPictureExtension);
}

ComPtr<CDrawIconCtrl> PlaceIcon(HICON icon, const RECT& rect, const CElement& tile) {
  auto control = CreateIconCtrl(rect, tile);
  if (control) control->SetIcon(icon, {kIconSize, kIconSize}, IconFit::Stretched);
  return control;
}

void PlaceGrayIcon(const std::wstring& path, const RECT& rect, const CElement& tile) {
  const auto control = CreateGrayImgCtrl(rect, tile);
  if (!control) return;
  if (IsPictureFile(path)) {
    control->SetImageFile(path);
  } else {
    control->SetImageIcon(LoadTileIcon(path));
  }
}

}  // namespace

CScanListItem::CScanListItem(IItem* item, bool live, IScanListItemCallback* owner)
    : m_item(item), m_live(live), m_owner(owner) {}

CScanListItem::~CScanListItem() {
  DropTile();
}

// Can be called again on a row that has a tile, since the old one is dropped first. When it
// answers false the row has neither tile nor parts, and the item does not point to it.
bool CScanListItem::Create(const CElement& line, TileHeight height) {
  DropTile();
  if (!line || !m_tile.CopyFrom(GetListTemplates().itemRow) || !FindParts()) {
    m_tile.Reset();
    return false;
  }
  m_item->SetUserData(static_cast<IListItem*>(this));

  // The layout comes before the icon, because icon controls are placed at the rectangle the icon
  // part has at that moment.
  LayOut(height);
  SetRowIcon();
  ShowName();
  m_parts->statusPicture.Show(m_interactive);
  m_parts->checkBox.SetImage(GetCommonImage(L"IDR_CHECKBOX_BUTTON"));
  m_parts->checkBox.Show(m_interactive && HasCheckBox());
  SetFrameStrip(m_parts->scanLight, L"IDR_SCAN_LIGHT", kScanLightFrameMs);
  ShowScanLight(false);

  // One handler serves the tile and its parts, so the pointer over any of these lights the whole
  // tile. An icon drawn by a control of its own reports through OnIconHover and OnIconClicked
  // instead.
  for (const CElement& source : {*m_tile, m_parts->background, m_parts->icon, m_parts->name, m_parts->statusPicture,
                                 m_parts->statusText, m_parts->checkBox}) {
    m_adviser.Advise(source, *this);
  }
  JoinLine(line);
  if (m_live) FadeIn();

  // The status outlives a dropped tile, so a row that is built again keeps it and only ties it to
  // itself once more.
  if (!m_status) m_status = CreateListItemStatus(m_item.Get());
  if (m_status) m_status->SetRow(this);
  // Must come before Refresh, which copies the item's check into the box.
  if (IsChosenByFile(m_item.Get())) SyncFromDetailRows();
  Refresh();
  return true;
}

void CScanListItem::DropTile() {
  // Events and the fade stop before the parts go, because their handlers use the parts.
  m_adviser.UnadviseAll();
  m_fade.RemoveAll();
  m_parts.reset();
  m_tile.Reset();
  m_line = {};
  m_hover = false;
  // Another row may have taken over the item by now, and its link must stay.
  if (GetItemRow(m_item.Get()) == this) m_item->SetUserData(nullptr);
}

bool CScanListItem::FindParts() {
  const auto common = TileParts::Find(*m_tile);
  const CElement background = m_tile->Find(TileId::Background);
  const CElement scanLight = m_tile->Find(TileId::ScanLight);
  // All or nothing: m_parts is set only when every part was found, so testing m_parts is enough
  // everywhere else.
  if (common && background && scanLight) m_parts = Parts{*common, background, scanLight};
  return m_parts.has_value();
}

void CScanListItem::LayOut(TileHeight height) {
  m_parts->LayOut(ApplyTileHeight(*m_tile, height));

  const RECT box = m_parts->checkBox.Rect();
  // The box is moved, not resized, until it reaches 3 pixels below the icon. With the icon's
  // bottom at 60 and the box's at 50, it goes 13 down and 3 to the left. The left shift counts
  // from where the layout just put the box, so it must follow that layout and happen once.
  const LONG boxBottom = m_parts->icon.Rect().bottom + kCheckBoxOverhang;
  m_parts->checkBox.SetRect(win::Offset(box, -kCheckBoxOverhang, boxBottom - box.bottom));

  const RECT pill = m_parts->statusPicture.Rect();
  const RECT light = m_parts->scanLight.Rect();
  // The light keeps its own left and right edges and takes the height of the status pill.
  m_parts->scanLight.SetRect({light.left, pill.top, light.right, pill.bottom});
}

void CScanListItem::SetRowIcon() {
  std::wstring iconText(win::ViewOrEmpty(m_item->GetIcon()));
  if (IsPathLikeText(iconText)) {
    // Removes every bar, wherever it stands, so that the rest can serve as a file path.
    std::erase(iconText, L'|');
    ShowProgramIcon(iconText);
    return;
  }
  // For a category the ending is replaced below, so disk.png becomes disk_b.png.
  const std::wstring path = GetItemIconPath(m_item.Get());
  // A category's own picture is made for its header.
  ShowThemeIcon(m_item->GetType() == ItemType::Category ? ReplaceNoCase(path, kPictureExtension, L"_b.png") : path);
}

void CScanListItem::ShowProgramIcon(const std::wstring& file) {
  const CElement& place = m_parts->icon;
  place.Hide();
  if (!m_interactive) {
    PlaceGrayIcon(file, place.Rect(), *m_tile);
  } else if (const HICON icon = LoadTileIcon(file)) {
    const auto control = PlaceIcon(icon, place.Rect(), *m_tile);
    // The control gets a weak pointer, so it cannot call a row that has been destroyed.
    if (control) control->SetCallback(m_lifetime.Weak<IDrawIconCtrlCallback>(this));
  } else {
    place.SetImage(GetCommonImage(L"IDI_DEFAULT_SOFT_ICON"));
    place.Show();
  }
}

// A tile that is not interactive gets a gray copy over the hidden icon part. Otherwise a picture
// file goes into the part itself, and anything else is drawn by an icon control on top of it.
void CScanListItem::ShowThemeIcon(const std::wstring& path) {
  const CElement& place = m_parts->icon;
  place.Show(m_interactive);
  if (!m_interactive) {
    PlaceGrayIcon(path, place.Rect(), *m_tile);
  } else if (IsPictureFile(path)) {
    place.SetImageFile(path);
  } else {
    PlaceIcon(LoadTileIcon(path), place.Rect(), *m_tile);
  }
}

void CScanListItem::ShowName() {
  const std::wstring name(win::ViewOrEmpty(m_item->GetName()));
  // A name that fits comes back unchanged and gets no dots.
  const std::wstring fitted = ShortenTextToWidthWithFont(m_parts->name.Font(), name, ScaleForDpi(kNameWidth));
  m_parts->name.ModifyFormat(vistrel::kFormatCenter | vistrel::kFormatVCenter);
  m_parts->name.SetText(fitted == name ? name : fitted + L"...");
}

void CScanListItem::FadeIn() {
  // Tiles may arrive faster than they fade; only the newest one is ever seen fading.
  CAnimMgr::Instance().Remove(GetLastAnimationId(ListAnimation::TileFadeIn));
  // Takes the new id only after the removal above, which goes by the last id given out. The target
  // alpha comes before the starting one.
  m_fade.Run(TakeAnimationId(ListAnimation::TileFadeIn),
             std::make_unique<CAnimationStyleFadeInOut>(*m_tile, vistrel::kOpaque, kFadeInStartAlpha, kFadeInMs));
}

void CScanListItem::OnAnimateEnd(IAnimationStyle&, int, AnimationEnd) {
  if (m_state == RowState::Scanning) ShowScanLight(true);
}

// Needs m_parts. UpdateStateText tests for it, Create has just set it, and DropTile removes the
// fade before the parts, so a late OnAnimateEnd cannot arrive without them.
void CScanListItem::ShowScanLight(bool show) {
  m_parts->scanLight.Show(show);
  PlayFrames(m_parts->scanLight, show);
}

RowSelection CScanListItem::Refresh() {
  UpdateBackground();
  UpdateStateText();
  // Comes after UpdateBackground, which sets m_checkValue to the item's plain yes or no; this
  // replaces it with the state of the whole selection. Without a tile the result is an empty
  // selection.
  const RowSelection selection = SyncCheckBox();
  UpdateStatus(/*hover=*/false);
  return selection;
}

void CScanListItem::SetState(RowState state) {
  m_state = state;
  UpdateStateText();
  UpdateStatus(/*hover=*/false);
}

void CScanListItem::UpdateStatus(bool hover) {
  if (m_status) m_status->ApplyStatusIcon(hover, m_live);
}

void CScanListItem::UpdateStatusIcon(const std::wstring& pictureName) {
  if (m_parts) m_parts->SetStatusPicture(pictureName);
}

void CScanListItem::UpdateStateText() {
  if (!m_parts) return;
  const CElement& text = m_parts->statusText;
  if (m_state == RowState::Scanning) {
    text.SetText(LoadStringByName(L"IDS_SCANNING"));
    // Otherwise the end of the fade turns the light on.
    if (m_tile->Alpha() == vistrel::kOpaque) ShowScanLight(true);
  } else if (m_state == RowState::Cleaning) {
    // An unchecked item is not part of the clean, so its tile keeps the text it has.
    if (!m_item->GetCheck()) return;
    text.SetText(LoadStringByName(L"IDS_CLEANING"));
    ShowScanLight(true);
  } else {
    ShowScanLight(false);
    if (!m_status) return;
    text.ModifyFormat(vistrel::kFormatEndEllipsis | vistrel::kFormatVCenter | vistrel::kFormatClip);
    text.SetText(m_status->GetText(m_live));
  }
}

void CScanListItem::UpdateBackground() {
  if (!m_parts) return;
  // Hover events lead here too, so between two calls of SyncCheckBox the value may be just the
  // item's own check.
  m_checkValue = m_item->GetCheck() ? BoxState::Checked : BoxState::Unchecked;
  m_parts->background.SetImage(m_interactive && m_hover ? GetCommonImage(kTileHoverPicture) : vistrel::kNoImage);
}

HRESULT CScanListItem::OnSiteStateEvent(StateChange change, const CElement& sender) {
  // With hover switched off the event is refused with E_ABORT; one that is merely of no interest
  // gets S_OK.
  if (!IsHoverEnabled()) return E_ABORT;
  const bool entered = change.Gained(vistrel::kStateHover);
  if (!m_interactive || !m_parts || !(entered || change.Lost(vistrel::kStateHover))) return S_OK;
  m_hover = entered;
  UpdateBackground();
  if (m_parts->IsStatusPill(sender)) OnStatusHover(entered);
  return S_OK;
}

void CScanListItem::OnIconHover(bool hovered, const CElement& icon) {
  OnSiteStateEvent(hovered ? StateChange{.gained = vistrel::kStateHover} : StateChange{.lost = vistrel::kStateHover},
                   icon);
}

void CScanListItem::OnStatusHover(bool hover) {
  // Puts the normal text back first, so leaving the pill needs nothing more and entering it only
  // writes over that text.
  UpdateStateText();
  if (hover) m_parts->statusText.SetText(kDetailsText);
  UpdateStatus(hover);
}

HRESULT CScanListItem::OnSiteCommand(ElementId id, const CElement& /*sender*/) {
  if (id == TileId::CheckBox) {
    // The owner may open a dialog, which must wait until the engine has finished with the click.
    CPostMsgHelper::GetInstance().Post(nullptr, this);
    GetClickStat().ReportClick(L"state_parent");
  } else {
    OpenDetailsLater();
  }
  return S_OK;
}

void CScanListItem::OnIconClicked(const CElement& /*icon*/) {
  OpenDetailsLater();
}

void CScanListItem::OpenDetailsLater() {
  if (!m_interactive) return;
  // Mends a later call on a destroyed row: the scoped call is cancelled with it.
  m_openDetails.Start(kOpenDetailsDelayMs, [this] {
    if (m_owner) m_owner->ShowItemDetail(this);
  });
  GetClickStat().ReportClick(L"detail");
}

void CScanListItem::OnPostMsg(UINT code, void* /*data*/) {
  if (code == kPostedMessageCode) OnCheckToggled();
}

void CScanListItem::OnCheckToggled() {
  // Tested when the posted message arrives, since the tile may have been dropped or its box hidden
  // after the click.
  if (!m_parts || !m_interactive || !HasCheckBox() || !m_parts->checkBox.IsVisible()) return;
  // The engine has toggled the box already, but until the owner agrees it must show what a clean would do.
  SyncCheckBox();
  if (!m_owner) return;

  // A reference of its own keeps the item alive through the calls below, even if the owner
  // destroys this row.
  const ComPtr<IItem> item = m_item;
  // Only checking asks the owner; unchecking goes ahead at once. No value means that the owner has
  // dealt with it or the row is gone, and then nothing may be touched.
  const std::optional<bool> checked = ShouldClickCheck() ? AskToCheck() : false;
  if (!checked) return;
  SetFindingCheck(item.Get(), *checked);
  GetDataEngineHolder().SetItemIgnored(item.Get(), !*checked);
  m_owner->OnRowCheckChanged(item.Get());
}

// True means that the click asks for a check, false that it takes one away. An unchecked row gives
// true and a checked one with content false. Plugins and software skip the content test, so once
// checked they can only be unchecked.
bool CScanListItem::ShouldClickCheck() const {
  if (m_checkValue == BoxState::Unchecked) return true;
  if (IsPluginItem(m_item.Get()) || IsSoftItem(m_item.Get())) return false;
  // Checked, but only in its empty parts: the click completes the choice.
  bool hasContent = true;
  return IsSelectedToClean(&hasContent) && !hasContent;
}

std::optional<bool> CScanListItem::AskToCheck() {
  // Mends using a row that the question's modal dialog destroyed: it stops once the row is gone.
  const auto alive = m_lifetime.Watch();
  // The callers must have tested m_owner. Check gives true, Handled gives no value, and any other
  // answer gives false.
  const ConfirmAnswer answer = m_owner->ConfirmCheck(m_item.Get());
  if (!alive || answer == ConfirmAnswer::Handled) return std::nullopt;
  return answer == ConfirmAnswer::Check;
}

void CScanListItem::SetCheck(bool checked) {
  const BoxState state = checked ? BoxState::Checked : BoxState::Unchecked;
  if (m_parts) {
    // Checking a box that is already ticked changes nothing, so neither the item nor the owner
    // hears of it.
    if (checked && m_parts->checkBox.IsChecked()) return;
    m_parts->checkBox.SetCheck(state);
  }
  const ComPtr<IItem> item = m_item;
  if (m_checkValue != BoxState::Unchecked) {
    UpdateCheckValue(BoxState::Unchecked);
    // Mends calling an owner that rows of the first scan lack: the owner is tested first.
    const std::optional<bool> confirmed = m_owner ? AskToCheck() : std::nullopt;
    if (!confirmed) return;
    m_checkValue = *confirmed ? BoxState::Checked : BoxState::Unchecked;
  }
  if (!m_owner) return;

  UpdateCheckValue(state);
  const bool nowChecked = m_checkValue != BoxState::Unchecked;
  item->SetCheck(nowChecked, /*recursive=*/TRUE);
  GetDataEngineHolder().SetItemIgnored(item.Get(), !nowChecked);
  m_owner->OnRowCheckChanged(item.Get());
}

void CScanListItem::UpdateCheckValue(BoxState value) {
  if (value == m_checkValue) return;
  m_checkValue = value;
  Refresh();
}

// Goes one way, from the item to the box. Without a tile m_checkValue stays as it was.
RowSelection CScanListItem::SyncCheckBox() {
  if (!m_parts) return {};
  const RowSelection selection = ReadRowSelection(m_item.Get());
  m_checkValue = selection.state;
  m_parts->checkBox.SetCheck(selection.state);
  return selection;
}

// The files carry the choice, so the item stays checked for as long as it has any.
void CScanListItem::SyncFromDetailRows() {
  // Three files, one of them chosen, still give a checked item; an item without files becomes
  // unchecked.
  m_item->SetCheck(CountDetailRows(m_item.Get()).total > 0, /*recursive=*/TRUE);
}

// Changes only the picture of the box; the item and m_checkValue keep the choice, and the next
// SyncCheckBox shows it again.
void CScanListItem::ClearCheckBox() {
  if (m_parts) m_parts->checkBox.SetCheck(BoxState::Unchecked);
}

void CScanListItem::SaveCheckState() {
  if (m_parts) m_savedBoxState = m_parts->checkBox.Check();
}

void CScanListItem::RestoreCheckState() {
  // Like the clearing, this touches the box alone. Without a preceding SaveCheckState on a row
  // with a tile, it brings back whatever was saved before.
  if (m_parts) m_parts->checkBox.SetCheck(m_savedBoxState);
}

bool CScanListItem::IsSelectedToClean(bool* hasContent) const {
  return IsItemSelectedToClean(m_item.Get(), hasContent);
}

bool CScanListItem::IsInCleanResult(bool* hasContent) const {
  return IsItemInCleanResult(m_item.Get(), hasContent);
}

}  // namespace tidex
