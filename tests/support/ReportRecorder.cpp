/*
 * Keeps what an engine reports in two lists under one lock, so that worker threads can report
 * while the test thread reads. Readers get copies taken under that lock. An end report without an
 * item closes a whole operation and sets the event behind WaitForEnd. The lookups walk the tree
 * depth first from the engine's categories.
 */
#include "support/ReportRecorder.h"

#include <mutex>

#include "win/Format.h"

namespace tidex::test {
namespace {

IItem* FindBelow(IItem* item, std::wstring_view id) {
  if (item->GetId() == id) return item;
  // The first null child ends the loop, so children have to be numbered from 0 without gaps.
  for (int index = 0; IItem* const child = item->GetChild(index); ++index) {
    if (IItem* const found = FindBelow(child, id)) return found;
  }
  return nullptr;
}

}  // namespace

std::vector<CReportRecorder::Report> CReportRecorder::Reports() const {
  std::scoped_lock lock(m_lock);
  return m_reports;
}

std::vector<DataNotice> CReportRecorder::Notices() const {
  std::scoped_lock lock(m_lock);
  return m_notices;
}

std::wstring CReportRecorder::Trace() const {
  std::wstring trace;
  for (const Report& report : Reports()) {
    if (!trace.empty()) trace += L' ';
    // A begin of kind 200 without an item gives "+200", and an end of kind 201 for item "a" gives
    // "-201:a".
    trace += win::Format(report.begin ? L"+%d" : L"-%d", report.kind);
    if (!report.itemId.empty()) trace += L':' + report.itemId;
  }
  return trace;
}

std::optional<LONGLONG> CReportRecorder::ResultOf(std::wstring_view itemId, DATA_CALLBACK_TYPE kind) const {
  std::optional<LONGLONG> result;
  for (const Report& report : Reports()) {
    // Later matches overwrite earlier ones, so after two cleans the second result counts.
    if (!report.begin && report.kind == kind && report.itemId == itemId) result = report.value1;
  }
  return result;
}

int CReportRecorder::OnBegin(DATA_CALLBACK_TYPE kind, IItem* item, LONGLONG value1, LONGLONG) {
  Record(true, kind, item, value1);
  return 0;
}

int CReportRecorder::OnEnd(DATA_CALLBACK_TYPE kind, IItem* item, LONGLONG value1, LONGLONG) {
  Record(false, kind, item, value1);
  // Set only after the report is recorded, so a thread that this wakes finds it in the list.
  if (!item) m_ended.Set();
  return 0;
}

int CReportRecorder::OnNotify(DataNotice code, LONGLONG, LONGLONG) {
  std::scoped_lock lock(m_lock);
  m_notices.push_back(code);
  return 0;
}

void CReportRecorder::Record(bool begin, DATA_CALLBACK_TYPE kind, IItem* item, LONGLONG value1) {
  std::scoped_lock lock(m_lock);
  m_reports.push_back({begin, kind, item ? item->GetId() : L"", value1});
}

IItem* FindItem(IDataEngine& engine, std::wstring_view id) {
  for (IItem* const category : AllCategories(engine)) {
    if (IItem* const found = FindBelow(category, id)) return found;
  }
  return nullptr;
}

std::vector<IItem*> AllCategories(IDataEngine& engine) {
  std::vector<IItem*> categories;
  for (int index = 0; index < engine.GetCategoryCount(); ++index) categories.push_back(engine.GetCategory(index));
  return categories;
}

}  // namespace tidex::test
