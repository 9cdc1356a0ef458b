// The history of the plug-ins that were removed without a file to quarantine. One thread at a time.
#pragma once

#include <suite/Adshield.h>

#include <vector>

#include "kit/PluginStore.h"

namespace adshield {

class CPluginHistory final : public IAntiPluginHistory4 {
 public:
  // IAntiPluginHistory4
  void __thiscall Release() override { delete this; }
  // Reads the history anew; the indices of GetRecord hold until the next call.
  int __thiscall GetRecordCount() override;
  HRESULT __thiscall GetRecord(int index, IPluginHistoryRecord** record) override;
  BOOL __thiscall Delete(int64_t id) override { return m_archive.Delete(id); }
  BOOL __thiscall Restore(int64_t id, int) override { return m_archive.Restore(id); }
  void __thiscall SetCaller(const wchar_t* caller) override;

 private:
  const kit::CPluginArchive m_archive = kit::CPluginArchive::History();
  std::vector<kit::CPluginArchive::Record> m_records;
};

}  // namespace adshield
