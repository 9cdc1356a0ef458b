#include "details/shared/DetailUsage.h"

#include "core/usage/ClickStat.h"
#include "core/usage/UELogClient.h"
#include "win/Format.h"

namespace tidex {
namespace {

const wchar_t* NameOf(DetailClick click) {
  switch (click) {
    case DetailClick::CleanAll:
      return L"clean_parent";
    case DetailClick::CleanEntry:
      return L"clean_child";
    case DetailClick::ChangeCheck:
      return L"state_child";
  }
  return nullptr;
}

}  // namespace

void ReportDetailClick(DetailClick click) {
  GetClickStat().ReportClick(NameOf(click));
}

void CKeyItemsRecord::AddFiles(IItem* item, const CleanedAmount& amount) {
  m_tokens +=
      win::Format(L"<ID=%s,ScanIDSize=%I64d,ScanIDFileCount=%I64d,del=1>", item->GetId(), amount.size, amount.count);
}

void CKeyItemsRecord::AddEntries(IItem* item, const CleanedAmount& amount) {
  m_tokens += win::Format(L"<ID=%s,ScanIDEntries=%I64d,del=1>", item->GetId(), amount.count);
}

void CKeyItemsRecord::AddProgram(IItem* item, const CleanedAmount& amount) {
  m_tokens += win::Format(L"<ID=%s,ScanIDUninstallSize=%I64d,del=1>", item->GetId(), amount.size);
}

void CKeyItemsRecord::SendKeyItemsRecord() {
  if (!m_tokens.empty()) SendTidexUERecord(L"<SubType=KeyItems>", m_tokens);
  m_tokens.clear();
}

}  // namespace tidex
