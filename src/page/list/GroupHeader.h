// The element of a group and the parts of its title row: icon, title, summary, check box and expand button. It shows
// what it is told and decides nothing. UI thread.
#pragma once

#include <memory>
#include <string>

#include "core/ui/AtlAdviser.h"
#include "page/list/GroupTally.h"
#include "page/list/ListTemplates.h"

namespace tidex {

enum class GroupId {
  Summary = 6021,
  Line = 6022,
  TileArea = 6140,
  Icon = 6141,
  ExpandButton = 6165,
  Title = 6183,
  DrawerArrow = 6242,
  HiddenCount = 6371,
  CheckBox = 6601,
  ExpandArrow = 6674,
  PutAway = 61203,
  Ring = 61512,
};

class CGroupHeader {
 public:
  // Null when the theme lacks the template or a needed part of it. `offset` moves title and icon sideways.
  static std::unique_ptr<CGroupHeader> Create(const std::wstring& title, int offset);

  const CElement& Element() const { return *m_root; }
  const CElement& TileArea() const { return m_tileArea; }
  // The sink hears the clicks on the check box and the expand controls.
  void Advise(const CSiteEventSink& sink);

  void SetSummary(const std::wstring& text);
  void SetHiddenCountText(const std::wstring& text);
  void ShowTexts(bool show);

  void SetIcon(const std::wstring& path);
  void ShowRing(bool show);

  // Without entries the box is disabled.
  void SetCheckBox(CheckableCount entries);
  void ShowCheckBox(bool show);

  void ShowExpandButton(bool expanded);
  void EnableExpandControls(bool enable);

  // Leaves an empty block, to shrink away.
  void HideContent();

 private:
  CGroupHeader() = default;

  bool FindParts();
  void LayOut(int offset);
  void LayOutWithRing(const RECT& header, int offset);
  void LayOutWithoutRing(const RECT& header);

  CTemplateCopy m_root;
  CElement m_title;
  CElement m_summary;
  CElement m_tileArea;
  CElement m_icon;
  CElement m_checkBox;
  CElement m_expandButton;
  // A theme may leave these out.
  CElement m_expandArrow;
  CElement m_hiddenCount;
  CElement m_ring;
  CAtlAdviser m_adviser;
};

}  // namespace tidex
