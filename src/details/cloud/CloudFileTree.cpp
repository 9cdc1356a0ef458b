#include "details/cloud/CloudFileTree.h"

#include <algorithm>

#include "core/text/SizeText.h"
#include "core/ui/AtlAdviser.h"
#include "core/ui/ElementHelpers.h"
#include "details/cloud/CloudDetailIds.h"
#include "details/shared/DetailElements.h"
#include "details/shared/DetailRows.h"
#include "win/Format.h"

namespace tidex {
namespace {

using Id = CloudDetailId;

const CloudFiles& FilesOf(const CElement& groupRow) {
  return *groupRow.UserValue<const CloudFiles>();
}

}  // namespace

CElement CCloudFileTree::Attach(const CElement& frame) {
  m_groupTemplate = frame.Require(Id::Group);
  m_fileTemplate = frame.Require(Id::File);
  m_moreTemplate = frame.Require(Id::MoreLine);
  for (const CElement& element : {m_groupTemplate, m_fileTemplate, m_moreTemplate}) element.Hide();

  m_tree = frame.Require(Id::Tree);
  m_tree.ModifyStyle(vistrel::kStyleFullRow, 0);
  AdviseElement(m_tree, m_sink);
  return m_tree;
}

void CCloudFileTree::Build(const CCloudEntries::Groups& groups) const {
  for (const auto& [path, files] : groups) AddGroupRow(path, files);
  m_tree.Relayout();
  m_tree.Show();
}

void CCloudFileTree::AddGroupRow(const std::wstring& path, const CloudFiles& files) const {
  const CElement row = AppendRow(m_tree, m_groupTemplate, &files);
  if (!row) return;
  AdviseElement(row, m_sink);

  const CElement box = row.Find(Id::GroupCheck);
  SetPageImage(m_page, box, kCheckBoxImage);
  AdviseElement(box, m_sink);
  UpdateExpandButton(m_page, row.Find(Id::GroupExpand), false);
  ShowLabel(row.Find(Id::GroupPath), path, kDetailNameStyle);
  ShowGroupAmounts(row, true);

  AddFileLines(row, kLinesPerPage);
  row.ModifyState(0, vistrel::kStateOpen);
  RefreshChecks(row);
}

void CCloudFileTree::ShowGroupAmounts(const CElement& groupRow, bool atLeastOneByte) const {
  const CloudFiles& files = FilesOf(groupRow);
  const std::wstring format = m_page.LoadStringByName(L"IDS_DETAIL_ITEM_TRASH_COUNT");
  ShowLabel(groupRow.Find(Id::GroupCount), win::Format(format, static_cast<LONGLONG>(files.size())),
            kDetailAmountStyle);
  // Empty files are still something to clean, which "0KB" would deny.
  const LONGLONG size = TotalSize(files);
  ShowLabel(groupRow.Find(Id::GroupSize), FormatSizeText(atLeastOneByte ? std::max(size, 1LL) : size));
}

void CCloudFileTree::AddFileLines(const CElement& groupRow, size_t limit) const {
  const CloudFiles& files = FilesOf(groupRow);
  const size_t shown = groupRow->LineCount();
  const size_t end = std::min(files.size(), shown + limit);
  for (size_t i = shown; i < end; ++i) AddFileLine(groupRow, *files[i].Get());
  if (end < files.size()) PrepareLink(AppendLine(groupRow, m_moreTemplate, nullptr).Find(Id::MoreLink), m_sink);
}

void CCloudFileTree::AddFileLine(const CElement& groupRow, CSweeperDetail& file) const {
  const CElement line = AppendLine(groupRow, m_fileTemplate, &file);
  const CElement text = line.Find(Id::FileText);
  ShowPathLabel(text, file.GetText());
  AdviseElement(text, m_sink);
  ShowLabel(line.Find(Id::FileSize), FormatSizeText(file.GetSize()), kDetailNameStyle);
  PrepareLink(line.Find(Id::FileTrust), m_sink);

  const CElement button = line.Find(Id::FileOpenLocation);
  SetPageImage(m_page, button, kOpenFolderImage);
  AdviseElement(button, m_sink);

  const CElement box = line.Find(Id::FileCheck);
  SetPageImage(m_page, box, kCheckBoxImage);
  SetBoxChecked(box, file.IsChecked());
  AdviseElement(box, m_sink);
}

void CCloudFileTree::RefreshChecks(const CElement& groupRow) {
  const CloudFiles& files = FilesOf(groupRow);
  SetBoxState(groupRow.Find(Id::GroupCheck), CombinedBoxState(CountChecked(files), files.size()));
  for (const CElement& line : groupRow.Lines()) {
    if (const auto* file = line.UserValue<CSweeperDetail>()) SetBoxChecked(line.Find(Id::FileCheck), file->IsChecked());
  }
}

void CCloudFileTree::RefreshAllChecks() const {
  for (const CElement& row : m_tree.Children()) RefreshChecks(row);
}

void CCloudFileTree::ShowMoreFiles(const CElement& link) const {
  const CElement moreLine = link.Parent();
  const CElement groupRow = moreLine.Parent();
  ShowMoreLines(m_tree, moreLine, [&] { AddFileLines(groupRow, kLinesPerPage); });
}

void CCloudFileTree::RemoveFileLine(const CElement& line) const {
  const CElement groupRow = line.Parent();
  const CElement last = groupRow.Lines().back();
  groupRow.RemoveLine(line);
  if (last.Id() == Id::MoreLine) {
    groupRow.RemoveLine(last);
    AddFileLines(groupRow, 1);
  }
  ShowGroupAmounts(groupRow, false);
  RefreshChecks(groupRow);
  m_tree.Relayout();
}

void CCloudFileTree::RemoveGroupRow(const CElement& groupRow) const {
  RemoveRow(m_tree, groupRow);
}

void CCloudFileTree::LockForClean() const {
  for (const CElement& row : m_tree.Children()) {
    SetElementDisabled(row.Find(Id::GroupCheck), true);
    ShowChildElementById(false, Id::GroupExpand, row);
    LockRowClosed(row);
  }
  m_tree.Relayout();
}

}  // namespace tidex
