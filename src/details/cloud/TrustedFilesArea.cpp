#include "details/cloud/TrustedFilesArea.h"

#include <utility>

#include "core/text/SizeText.h"
#include "core/ui/ElementHelpers.h"
#include "core/ui/Styles.h"
#include "details/cloud/CloudDetailIds.h"
#include "details/shared/DetailDlgBase.h"
#include "details/shared/DetailElements.h"
#include "details/shared/DetailRows.h"
#include "win/Format.h"

namespace tidex {
namespace {

using Id = CloudDetailId;

constexpr int kSlideAnimation = 2001;

}  // namespace

CTrustedFilesArea::CTrustedFilesArea(CDetailDlgBase& dialog)
    : m_dialog(dialog), m_area(dialog, CSlidingPanel::Edge::Bottom, kSlideAnimation) {}

void CTrustedFilesArea::Attach(const CElement& frame) {
  const CElement area = frame.Find(Id::TrustedArea);
  m_frame = frame;
  m_area.Attach(area);
  m_list = area.Find(Id::TrustedList);
  m_rowTemplate = area.Find(Id::TrustedRow);
  ShowElement(m_rowTemplate, false);
  AdviseElement(area.Find(Id::TrustedBack), m_dialog);
}

bool CTrustedFilesArea::Open(CloudFiles trusted) {
  if (!m_list) return false;
  m_list.RemoveAll();
  m_files = std::move(trusted);
  for (const auto& file : m_files) AddRow(*file.Get());
  m_list.Relayout();
  UpdateTitle();
  // Mends a slide that called a closed dialog back: the sliding panel joins the dialog's animation list.
  m_area.SlideIn(m_frame);
  return true;
}

void CTrustedFilesArea::AddRow(CSweeperDetail& file) const {
  const CElement row = AppendRow(m_list, m_rowTemplate, &file);
  ShowPathLabel(row.Find(Id::TrustedRowText), file.GetText());
  SetElementText(row.Find(Id::TrustedRowSize), FormatSizeText(file.GetSize()));
  const CElement link = row.Find(Id::TrustedRowRestore);
  SetTextStyle(L"stc_link", link);
  PrepareLink(link, m_dialog);
}

void CTrustedFilesArea::Restore(const CElement& link) {
  RowValueOf<CSweeperDetail>(link)->SetExcluded(false);
  m_changed = true;
  RemoveRow(m_list, link.Parent());
  UpdateTitle();
}

bool CTrustedFilesArea::Close() {
  m_area.SlideOut();
  return std::exchange(m_changed, false);
}

void CTrustedFilesArea::UpdateTitle() const {
  SetElementText(m_area.Element().Find(Id::TrustedTitle),
                 win::Format(m_dialog.LoadStringByName(L"IDS_DETAIL_TRUST_TITLE"), m_list.ChildCount()));
}

}  // namespace tidex
