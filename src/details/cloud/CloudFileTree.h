// The tree of the cloud detail dialog: a row for each group of files and, a page at a time, a line for each file. It
// shows a CCloudEntries and changes nothing in it. UI thread only.
#pragma once

#include "core/ui/VistrelUIBase.h"
#include "details/cloud/CloudEntries.h"

namespace tidex {

class CCloudFileTree {
 public:
  CCloudFileTree(const CVistrelUIBase& page, const CSiteEventSink& sink) : m_page(page), m_sink(sink) {}

  // Throws when the page lacks the tree or a template. Answers the tree.
  CElement Attach(const CElement& frame);

  // A group's row has its CloudFiles as user value and a file's line its CSweeperDetail, so the tree is cleared before
  // the groups are loaded anew.
  void Clear() const { m_tree.RemoveAll(); }
  void Build(const CCloudEntries::Groups& groups) const;

  // Shows the files' check states, in one group or in all.
  static void RefreshChecks(const CElement& groupRow);
  void RefreshAllChecks() const;

  void ShowMoreFiles(const CElement& link) const;
  // For a file that has left its group: the next one moves up in its place.
  void RemoveFileLine(const CElement& line) const;
  void RemoveGroupRow(const CElement& groupRow) const;

  // Until the next Build.
  void LockForClean() const;

 private:
  void AddGroupRow(const std::wstring& path, const CloudFiles& files) const;
  // A new group shows at least one byte; one that lost a trusted file shows what is left.
  void ShowGroupAmounts(const CElement& groupRow, bool atLeastOneByte) const;
  void AddFileLines(const CElement& groupRow, size_t limit) const;
  void AddFileLine(const CElement& groupRow, CSweeperDetail& file) const;

  const CVistrelUIBase& m_page;
  const CSiteEventSink& m_sink;
  CElement m_tree;
  CElement m_groupTemplate;
  CElement m_fileTemplate;
  CElement m_moreTemplate;
};

}  // namespace tidex
