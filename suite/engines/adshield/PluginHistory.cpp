/*
 * Lists the archive of removed plug-ins and hands out its records one by one. GetRecordCount takes
 * a snapshot that GetRecord indexes, so it has to be called first; until then every index is
 * refused.
 */
#include "PluginHistory.h"

#include "kit/Journal.h"
#include "kit/TextBuffer.h"

namespace adshield {
namespace {

class CHistoryRecord final : public IPluginHistoryRecord {
 public:
  explicit CHistoryRecord(kit::CPluginArchive::Record record) : m_record(std::move(record)) {
    // The id is not among the manifest's own values here, so it is added for GetValue to find
    // under "Id".
    m_record.manifest.SetNumber(L"Id", m_record.id);
  }

  void __thiscall Release() override { delete this; }
  BOOL __thiscall GetValue(const wchar_t* name, wchar_t* text, int capacity) override {
    kit::CopyToBuffer(m_record.manifest.Text(name), text, capacity);
    return m_record.manifest.Has(name);
  }
  BOOL __thiscall GetTime(SYSTEMTIME* time) override { return FileTimeToSystemTime(&m_record.removedAt, time); }
  BOOL __thiscall IsListed() override { return !m_record.manifest.Number(L"Unlisted"); }

 private:
  kit::CPluginArchive::Record m_record;
};

}  // namespace

int CPluginHistory::GetRecordCount() {
  m_records = m_archive.List();
  return static_cast<int>(m_records.size());
}

// The record holds a copy, so it stays valid after the next GetRecordCount, until the caller
// releases it.
HRESULT CPluginHistory::GetRecord(int index, IPluginHistoryRecord** record) {
  *record = index >= 0 && index < std::ssize(m_records) ? new CHistoryRecord(m_records[index]) : nullptr;
  return *record ? S_OK : E_INVALIDARG;
}

void CPluginHistory::SetCaller(const wchar_t* caller) {
  kit::Journal::Write(L"plugin-caller", caller);
}

}  // namespace adshield
