// The clean result's list of the findings that running programs held: one row with a check box for each. UI thread.
#pragma once

#include <functional>
#include <vector>

#include "core/ui/AtlAdviser.h"
#include "core/ui/ListSite.h"
#include "core/ui/SiteEventSink.h"
#include "data/items/ItemBase.h"
#include "page/animation/AnimMgr.h"

namespace tidex {

class CRemainingList final : private CSiteEventSink, private IAnimateCallback {
 public:
  // Finds its elements in `panel`. Without them the list stays empty.
  CRemainingList(const CElement& panel, std::function<void()> onCheckChanged);

  // The new row is checked.
  void Add(IItem* finding);
  void Remove(IItem* finding);
  void Clear();

  bool IsEmpty() const { return m_rows.empty(); }
  ItemList GetCheckedFindings() const;

  void Enable(bool enable);
  // A busy row shows a spinner in place of its check box. Otherwise it shows what remains of the finding.
  void SetBusy(IItem* finding, bool busy);

 private:
  struct Row {
    ComPtr<IItem> finding;
    CElement element;
  };

  HRESULT OnSiteCommand(ElementId id, const CElement& sender) override;
  HRESULT OnSiteStateEvent(StateChange change, const CElement& sender) override;
  void OnAnimateEnd(IAnimationStyle&, int, AnimationEnd) override {}

  void OnRemainingCheck(const CElement& sender);
  void OnScrollUp();
  void OnScrollDown();
  void ScrollByPage(WORD request);
  void UpdateListHover(bool hovered);
  void FadeHoverHint(bool fade);

  const std::function<void()> m_onCheckChanged;
  CListSite m_list;
  const CElement m_rowTemplate;
  const CElement m_scrollUp;
  const CElement m_scrollDown;
  const CElement m_hoverHint;
  // Paging by buttons instead of the scroll bar. The list keeps its bar, so nothing turns this on.
  bool m_pagedByButtons = false;

  std::vector<Row> m_rows;
  CAtlAdviser m_adviser;
  CAnimationScope m_animations{*this};
};

}  // namespace tidex
