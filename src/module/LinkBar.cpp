#include "module/LinkBar.h"

#include <utility>

#include "core/env/Customization.h"
#include "core/env/ToolAvailability.h"
#include "core/ui/Dpi.h"
#include "core/ui/ElementHelpers.h"
#include "win/Geometry.h"

namespace tidex {
namespace {

using Id = PageElementId;

constexpr int kRightMargin = 12;
constexpr int kClassicCleanShift = 6;

void MoveLeftEdgeTo(const CElement& element, int left) {
  const RECT rect = element.Rect();
  element.SetRect(win::Offset(rect, left - rect.left, 0));
}

}  // namespace

void CLinkBar::Bind(const CElement& root) {
  m_bar = root.Require(Id::LinkBar);
  m_adviser.Advise(m_bar, m_sink);

  m_autoCleanGroup = m_bar.Find(Id::AutoCleanGroup);
  BindGroup(m_autoCleanGroup, Id::AutoCleanIcon, Id::AutoCleanText);
  BindGroup(m_bar.Require(Id::RecoveryGroup), Id::RecoveryIcon, Id::RecoveryText);
  const CElement classicCleanGroup = m_bar.Require(Id::ClassicCleanGroup);
  BindGroup(classicCleanGroup, Id::ClassicCleanIcon, Id::ClassicCleanText);
  BindFixwandGroup(classicCleanGroup);

  m_largeFileElement = m_bar.Find(Id::LargeFileLink);
  m_largeFileLink = BindToolLink(Id::LargeFileLink, IsLargeFileToolAvailable);
  m_sysCleanLink = BindToolLink(Id::SysCleanLink, IsSysCleanToolAvailable);
  m_weChatCleanLink = BindToolLink(Id::WeChatCleanLink, IsWeChatCleanToolAvailable);
  ArrangeToolLinks();
}

void CLinkBar::Show(bool visible) const {
  ShowElement(m_bar, visible);
}

void CLinkBar::EnableLinkGroup() const {
  SetElementDisabled(m_autoCleanGroup, false);
}

void CLinkBar::UpdateBusyLinks(bool busy) const {
  for (const CElement& link : {m_autoCleanGroup, m_largeFileElement, m_sysCleanLink, m_weChatCleanLink}) {
    SetElementDisabled(link, busy);
  }
}

void CLinkBar::BindGroup(const CElement& group, Id icon, Id text) {
  m_adviser.Advise(group.Find(icon), m_sink);
  m_adviser.Advise(group.Find(text), m_sink);
}

void CLinkBar::BindFixwandGroup(const CElement& classicCleanGroup) {
  const CElement group = m_bar.Find(Id::FixwandGroup);
  if (!group) return;
  if (IsFixwandAvailable()) return BindGroup(group, Id::FixwandIcon, Id::FixwandText);

  group.Hide();
  MoveLeftEdgeTo(classicCleanGroup, group.Rect().left - ScaleForDpi(kClassicCleanShift));
}

CElement CLinkBar::BindToolLink(Id id, bool (*isAvailable)()) {
  const CElement link = m_bar.Find(id);
  if (!link) return {};
  link.ModifyFormat(vistrel::kFormatAllMouse);

  const bool available = isAvailable();
  link.Show(available);
  if (!available) return {};
  m_adviser.Advise(link, m_sink);
  return link;
}

void CLinkBar::ArrangeToolLinks() const {
  const std::pair<CElement, CustomSwitch> fromTheRight[] = {
      {m_largeFileLink, CustomSwitch::LargeFileMgr},
      {m_sysCleanLink, CustomSwitch::SysClean},
      {m_weChatCleanLink, CustomSwitch::CleanWeChat},
  };
  int right = m_bar.Rect().right - ScaleForDpi(kRightMargin);
  for (const auto& [link, customSwitch] : fromTheRight) {
    // Mends using absent optional links: they are skipped.
    if (!link) continue;
    if (!IsCustomSwitchOn(customSwitch)) {
      link.Hide();
      continue;
    }
    const int left = right - win::Width(link.Rect());
    if (left <= 0) continue;
    MoveLeftEdgeTo(link, left);
    right = left;
  }
}

}  // namespace tidex
