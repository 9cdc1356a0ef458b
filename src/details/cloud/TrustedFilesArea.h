// The list of trusted files, which slides up over the cloud detail dialog. The dialog hears its links. UI thread only.
#pragma once

#include "details/cloud/CloudEntries.h"
#include "details/shared/SlidingPanel.h"

namespace tidex {

class CTrustedFilesArea {
 public:
  explicit CTrustedFilesArea(CDetailDlgBase& dialog);

  void Attach(const CElement& frame);

  // False when the theme has no such area.
  bool Open(CloudFiles trusted);
  // Ends the trust in the file of the row that holds the link.
  void Restore(const CElement& link);
  // Answers whether a file was restored while the area was open.
  bool Close();

 private:
  void AddRow(CSweeperDetail& file) const;
  void UpdateTitle() const;

  CDetailDlgBase& m_dialog;
  CSlidingPanel m_area;
  CElement m_frame;
  CElement m_list;
  CElement m_rowTemplate;
  CloudFiles m_files;  // those that the rows point to
  bool m_changed = false;
};

}  // namespace tidex
