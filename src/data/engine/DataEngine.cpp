#include "data/engine/DataEngine.h"

#include <algorithm>
#include <ctime>
#include <span>

#include "core/store/CleanIniStore.h"
#include "data/engine/OperationRunner.h"
#include "data/items/ItemProperties.h"
#include "win/Guard.h"
#include "win/Profile.h"
#include "win/Strings.h"

namespace tidex {
namespace {

constexpr DWORD kUninitWaitMs = 3000;
constexpr wchar_t kCheckUpMode[] = L"examine";
constexpr wchar_t kCleanResultSection[] = L"cleanrst";

// A caller's array without its null entries; nothing for a null array.
template <class List, class Entry>
std::optional<List> CopyList(Entry* const* entries, int count) {
  if (!entries) return std::nullopt;
  List list;
  for (Entry* const entry : std::span(entries, std::max(count, 0))) {
    if (entry) list.emplace_back(entry);
  }
  return list;
}

BOOL SubmitClean(COperationRunner& runner, Operation operation, IItem* const* items, int count, BOOL async,
                 IDataCallback* callback) {
  return win::Guard(false, [&] {
    return runner.Submit({.operation = operation, .callback = callback, .items = CopyList<ItemList>(items, count)},
                         async);
  });
}

HRESULT IgnoreItem(IItem* item, bool ignore) {
  if (!item) return E_INVALIDARG;
  item->SetCheck(!ignore, TRUE);
  CCleanIniStore& store = GetCleanIniStore();
  store.IgnoreList().SetIgnored(item, ignore, store.GetIniPath());
  return S_OK;
}

HRESULT IgnoreSoftItem(CItemBase* item, bool ignore) {
  if (!item) return E_INVALIDARG;
  item->SetInstalled(!ignore);
  item->SetCheck(!ignore, TRUE);
  SetSoftItemIgnored(ignore, item);
  return S_OK;
}

}  // namespace

CDataEngine::CDataEngine()
    : m_context(std::make_shared<CEngineContext>()),
      m_dataMgr(std::make_shared<CDataMgr>(m_context)),
      m_runner(std::make_shared<COperationRunner>(m_context, m_dataMgr)) {}

CDataEngine::~CDataEngine() {
  win::Guard([this] { m_runner->Close(CXThread::kDefaultShutdownMs); });
}

void* CDataEngine::FindInterface(REFIID iid) {
  return iid == __uuidof(IDataEngine) ? static_cast<IDataEngine*>(this) : CComObject::FindInterface(iid);
}

BOOL CDataEngine::Init(IDataCallback* callback) {
  return win::Guard(false, [&] { return m_runner->Open(callback); });
}

void CDataEngine::Uninit() {
  win::Guard([this] { m_runner->Close(kUninitWaitMs); });
}

BOOL CDataEngine::Scan(BOOL async, IDataCallback* callback) {
  return win::Guard(false,
                    [&] { return m_runner->Submit({.operation = Operation::Scan, .callback = callback}, async); });
}

BOOL CDataEngine::ScanComponents(const wchar_t* const* categoryIds, int count, BOOL async, IDataCallback* callback) {
  return win::Guard(false, [&] {
    return m_runner->Submit({.operation = async ? Operation::Scan : Operation::ScanCategories,
                             .callback = callback,
                             .categoryIds = CopyList<std::vector<std::wstring>>(categoryIds, count)},
                            async);
  });
}

BOOL CDataEngine::Clean(IItem* const* items, int count, BOOL async, IDataCallback* callback) {
  return SubmitClean(*m_runner, Operation::Clean, items, count, async, callback);
}

BOOL CDataEngine::TerminateAndClean(IItem* const* items, int count, BOOL async, IDataCallback* callback) {
  return SubmitClean(*m_runner, Operation::TerminateAndClean, items, count, async, callback);
}

BOOL CDataEngine::CleanSelection(IItem* const* items, int count, BOOL async, IDataCallback* callback) {
  return SubmitClean(*m_runner, Operation::CleanSelection, items, count, async, callback);
}

void CDataEngine::Stop() {
  win::Guard([this] { m_dataMgr->Stop(); });
}

BOOL CDataEngine::IsStopped() {
  return m_dataMgr->IsStopped();
}
bool CDataEngine::IsBusy() const {
  return m_runner->IsBusy();
}
int CDataEngine::GetComponentCount() {
  return m_dataMgr->GetComponentCount();
}
IItem* CDataEngine::GetComponent(int index) {
  return m_dataMgr->GetComponent(index).Get();
}
int CDataEngine::GetCategoryCount() {
  return m_dataMgr->GetCategoryCount();
}
IItem* CDataEngine::GetCategory(int index) {
  return m_dataMgr->GetCategory(index).Get();
}

LONGLONG CDataEngine::GetLastCleanSize() {
  return win::Guard(0, [] {
    return win::ToInt64(win::ReadProfileText(GetCleanIniStore().GetIniPath(), kCleanResultSection, L"lastcleansize"));
  });
}

LONGLONG CDataEngine::GetLastCleanTime() {
  return win::Guard(0, [] {
    return win::ToInt64(GetCleanIniStore().GetString(kCleanResultSection, L"lastcleantime").value_or(L""));
  });
}

LONGLONG CDataEngine::GetAccumCleanSize() {
  return win::Guard(0, [] { return GetCleanIniStore().GetAccumCleanSize(); });
}

void CDataEngine::SaveLastScanStats(LONGLONG count, LONGLONG size) {
  win::Guard([&] { GetCleanIniStore().SetLastScanStatus(count, size); });
}

void CDataEngine::RecordClean(LONGLONG bytesFreed) {
  GetCleanIniStore().SetLastCleanSize(bytesFreed);
  GetCleanIniStore().SetLastCleanTime(_time64(nullptr));
}

HRESULT CDataEngine::GetValue(EngineValue number, VARIANT* value) {
  if (!value) return S_OK;
  return win::GuardHResult([&] {
    CCleanIniStore& store = GetCleanIniStore();
    if (number == EngineValue::LastCDiskCleanSize) value->llVal = store.GetLastCDiskCleanSize();
    if (number == EngineValue::AccumCDiskCleanSize) value->llVal = store.GetAccumCDiskCleanSize();
    if (number == EngineValue::GetScanTimes) value->llVal = store.GetScanTimes();
    return S_OK;
  });
}

HRESULT CDataEngine::SetValue(EngineValue number, const VARIANT* value) {
  if (!value) return S_OK;
  return win::GuardHResult([&] {
    if (number == EngineValue::LastCDiskCleanSize) GetCleanIniStore().SetLastCDiskCleanSize(value->llVal);
    if (number == EngineValue::PageScan) m_dataMgr->SetPageScan(value->iVal);
    if (number == EngineValue::SetScanTimes) GetCleanIniStore().SetScanTimes(value->llVal);
    return S_OK;
  });
}

HRESULT CDataEngine::Command(EngineCommand command, UINT_PTR a, UINT_PTR b, UINT_PTR c, UINT_PTR) {
  return win::GuardHResult([&] {
    switch (command) {
      case EngineCommand::IgnoreItem:
        return IgnoreItem(reinterpret_cast<IItem*>(a), c != 0);
      case EngineCommand::IgnoreSoftItem:
        return IgnoreSoftItem(CItemBase::From(reinterpret_cast<IItem*>(a)), c != 0);
      case EngineCommand::SetMode:
        if (win::ViewOrEmpty(reinterpret_cast<const wchar_t*>(a)) == kCheckUpMode) m_context->EnterCheckUpMode();
        break;
      case EngineCommand::SetRecentCleanMinutes:
        m_context->SetRecentCleanMinutes(static_cast<int>(a));
        break;
      case EngineCommand::RecordClean:
        RecordClean(LARGE_INTEGER{.u = {a, static_cast<LONG>(b)}}.QuadPart);
        break;
      case EngineCommand::CheckSoftIconVersion:
        m_dataMgr->CheckSoftIconVersion(std::wstring(win::ViewOrEmpty(reinterpret_cast<const wchar_t*>(a))));
        break;
    }
    return S_OK;
  });
}

void SetSoftItemIgnored(bool ignore, IItem* item) {
  CItemBase* const program = IsSoftItem(item) ? CItemBase::From(item) : nullptr;
  if (!program) return;
  program->SetInstalled(!ignore);
  CCleanIniStore& store = GetCleanIniStore();
  store.IgnoreList().SetSoftIgnore(item, store.GetIniPath(), ignore);
}

}  // namespace tidex
