// What the list pages of the recovery centre share: a tab page built inside the centre's content element, whose list
// of full-width rows, each with a check box, sits below a header of titled columns and is rebuilt shortly after the
// page becomes current. UI thread.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "core/threads/DelayCall.h"
#include "core/ui/SiteEventSink.h"
#include "core/ui/VistrelUIBase.h"
#include "recovery/tabs/TabSelChangeCallback.h"

namespace tidex {

struct RecoveryColumn {
  int left;  // from the header's left, at 100%
  int right;
  const wchar_t* title;  // a text of the page's resources
};

// Where each column's title sits in its panel, 2 pixels below the panel's top.
struct RecoveryColumnTitles {
  bool scaleTop;     // whether those 2 pixels follow the display's scale
  int indent = 12;   // from the panel's left, at 100%; by default in line with the rows' first part
  DWORD format = 0;  // added to the title's text format
  // The edges that the header follows in the root, and each title in its panel; 0 leaves the engine's default.
  DWORD headerAnchors = 0;
  DWORD titleAnchors = 0;
  // Whether the header gets its format, its least column width and its divider before the columns are added.
  bool presetHeader = false;
  // Whether the header is disabled before the list takes it, the list then keeping its layout.
  bool disabledFirst = false;
};

class CRecoveryListPage : public CVistrelUIBase, public CSiteEventSink, public ITabSelChangeCallback {
 public:
  // Builds the page inside `parent` (the centre's content element) over `rect`; once. False when the page file, its
  // resources, its root or one of its elements is missing: a page with a root but no content is then left hidden.
  // Root() gives the page's root element, empty before a Create that found one.
  virtual bool Create(const CElement& parent, const RECT& rect) = 0;
  // The same as Root(), by the name that the centre asks every page for.
  CElement GetRoot() const { return Root(); }

  // ITabSelChangeCallback: rebuilds the list 100 ms later; calls while a rebuild is pending add nothing.
  void OnTabSelected() final;

  // The rows listed.
  size_t RowCount() const;
  bool IsReloadPending() const { return m_reload.IsPending(); }

 protected:
  explicit CRecoveryListPage(ElementId selectAllId) : m_selectAllId(selectAllId) {}
  // Takes the page out of its parent.
  ~CRecoveryListPage() override;

  virtual void Reload() = 0;
  // For Reload, which may also come before the timer.
  void CancelReload() { m_reload.Cancel(); }

  // Refuses the double click on the select-all box, which would toggle it a second time.
  HRESULT OnSiteEvent(UINT message, WPARAM wParam, LPARAM lParam, const CElement& sender) override;

  // Once: adds the header to the root, 25 pixels high and 2 above the list, as wide as the list, and hands it to the
  // list. Nothing when the engine cannot make one; a later call tries again.
  void CreateColumnHeader(std::span<const RecoveryColumn> columns, const RecoveryColumnTitles& titles);

  std::vector<CElement> Rows() const;
  // A copy of the row template, shown and appended to the list; empty when the engine cannot make one.
  CElement AppendRow() const;

  // The row's check box, which a theme may leave out.
  virtual CElement RowCheckBox(const CElement& row) const = 0;
  bool IsRowChecked(const CElement& row) const;
  size_t CheckedRowCount() const;
  // From the checked rows: the select-all box shows how many are checked and is disabled without rows, and `button`,
  // which acts on the checked rows, is enabled while one is.
  void UpdateSelectionFromRows(const CElement& button) const;
  // Takes each checked row out of the list, last first, for which `release` answers true; a row whose record stays
  // keeps its place. Then lays the list out anew.
  void RemoveCheckedRows(const std::function<bool(const CElement& row)>& release);

  CElement m_list;
  CElement m_selectAll;
  CElement m_rowTemplate;

 private:
  const ElementId m_selectAllId;
  bool m_headerMade = false;
  ScopedDelayCall m_reload;
};

// Adds a disabled header to the page's root, 25 pixels high and 2 above the list, as wide as the list, and hands it to
// the list. False, with nothing added, when the engine cannot make one.
bool CreateRecoveryColumnHeader(const CVistrelUIBase& page, const CElement& list,
                                std::span<const RecoveryColumn> columns, const RecoveryColumnTitles& titles);

// The row whose cell holds `part`: rows keep their buttons in a cell.
CElement RowOfCellPart(const CElement& part);

// Keeps the row's own top and height.
void SpanListWidth(const CElement& row, const CElement& list);

}  // namespace tidex
