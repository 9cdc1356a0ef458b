// The list of the scan detail dialog: a row for each entry of the finding, with what the scan found below it, and the
// looks that a row takes during a clean. It changes no item. UI thread only.
#pragma once

#include <map>
#include <vector>

#include "core/ui/VistrelUIBase.h"
#include "data/items/ItemBase.h"

namespace tidex {

class CScanEntryList {
 public:
  CScanEntryList(const CVistrelUIBase& page, const CSiteEventSink& sink) : m_page(page), m_sink(sink) {}

  // Throws when the page lacks the list or a template. Answers the list.
  CElement Attach(const CElement& frame);
  void BuildList(IItem* item);

  const ItemList& Entries() const { return m_entries; }
  // Empty for an item that is no entry.
  CElement RowOf(IItem* entry) const;

  // Shows the entries' check states.
  void RefreshChecks() const;
  // Gives every row's texts their styles again, after a change of the selection.
  void RestyleRows() const;
  void OnMoreDetails(const CElement& link);
  static void OpenDetailLocation(const CElement& button);

  // Closes the rows and takes their controls away; only the clean link of `keptEntry` stays.
  void EnterCleanMode(IItem* keptEntry) const;
  void LeaveCleanMode() const;

  // Each does nothing for an item that is no entry.
  void MarkRowCleaning(IItem* entry) const;
  void MarkRowWaitClose(IItem* entry) const;
  void MarkRowCleaned(IItem* entry) const;
  // Back to showing what the entry holds.
  void ResetRows(IItem* entry) const;

 private:
  struct Row {
    CElement element;
    int nextDetail = 0;  // an engine may have no row for an index, so this runs ahead of the lines
  };

  void AddRow(IItem* entry);
  void ShowDetails(IItem* entry, Row& row);
  void AddDetailRows(IItem* entry, Row& row);
  void AddDetailLine(IItem* entry, const CElement& row, IDetail* detail);
  void RefreshCountText(IItem* entry, const CElement& row) const;
  void RefreshSizeText(IItem* entry, const CElement& row) const;
  static void RestyleDetailTexts(const CElement& row);
  void ShowEntryLinks() const;

  const CVistrelUIBase& m_page;
  const CSiteEventSink& m_sink;
  CElement m_list;
  CElement m_rowTemplate;
  CElement m_lineTemplate;
  CElement m_moreTemplate;
  ItemList m_entries;
  std::map<IItem*, Row> m_rows;
  std::vector<ComPtr<IDetail>> m_details;  // those that the lines point to
};

}  // namespace tidex
