/*
 * Loads the engine's library, hands it commands and turns its events into findings and messages to
 * the owner. BeginScan empties m_findings, FileProgram sorts each found program into it, and
 * EndScan settles the classes, sorts the list and sends the report. The events of a scan are
 * booked before they are passed on, so the owner finds the findings up to date. The engine's and
 * the owner's threads share the engine, the module and the findings under m_lock, and the getters
 * therefore return copies. Without a loaded engine commands fail or do nothing.
 */
#include "data/components/SoftEngProxy.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "core/env/SiblingLoaders.h"
#include "core/env/SuitePaths.h"
#include "data/items/SoftProperties.h"
#include "win/Files.h"
#include "win/Guard.h"
#include "win/Module.h"
#include "win/Strings.h"

namespace tidex {
namespace {

// The engine runs from a copy so that the suite can update the original meanwhile.
win::UniqueModule LoadEngineCopy(bool checkUpMode) {
  const std::wstring source = win::JoinPath(GetThisModuleFolder(), L"Wareprobe.dll");
  // Each mode has its own copy, so one that is loaded does not keep the other from being replaced.
  const std::wstring copy =
      win::JoinPath(GetThisModuleFolder(), checkUpMode ? L"Wareprobechk.dll" : L"Wareprobefast.dll");
  if (!win::FileExists(source)) return {};
  CopyFileW(source.c_str(), copy.c_str(), FALSE);  // fails while the copy is in use, which then serves as it is
  return win::UniqueModule(LoadSiblingLibrary(copy));
}

std::wstring VersionOf(ISoftProgram& program) {
  return ReadSoftText(&program, SoftProperty::Version, L"0");
}

LPARAM PackListing(SoftClass softClass, WORD flags = 0) {
  return MAKELPARAM(flags, static_cast<WORD>(softClass));
}

}  // namespace

bool CSoftEngProxy::Load(bool checkUpMode) {
  if (HasEngine()) return true;
  // The members are set only when Init has succeeded. On a failure the locals go in reverse order,
  // the engine before its library.
  const auto module = std::make_shared<const win::UniqueModule>(LoadEngineCopy(checkUpMode));
  const auto create = win::GetExport<WareprobeCreateInterfaceFn>(module->get(), "CreateInterface");
  ComPtr<ICleanSoftEngine> engine;
  if (!create || FAILED(create(__uuidof(ICleanSoftEngine), reinterpret_cast<void**>(engine.GetAddressOf()))) ||
      !engine || FAILED(engine->Init(this))) {
    return false;
  }
  std::scoped_lock lock(m_lock);
  m_module = module;
  m_engine = engine;
  return true;
}

void CSoftEngProxy::Unload() {
  if (const auto engine = GetEngine()) {
    // Without m_lock, because a callback that is still running may need it.
    engine->Stop();
    engine->Shutdown();
  }
  std::scoped_lock lock(m_lock);
  // The engine and the found programs run code of the library, so its module goes last; the
  // library stays loaded while another holder shares it.
  m_engine.Reset();
  m_findings = {};
  m_module.reset();
}

SoftEngineModule CSoftEngProxy::GetModule() const {
  std::scoped_lock lock(m_lock);
  return m_module;
}

HRESULT CSoftEngProxy::StartScan() {
  const auto engine = GetEngine();
  return engine ? engine->Command(SOFTENG_CMD_SCAN, 0, 0, 0, TRUE) : E_UNEXPECTED;
}

HRESULT CSoftEngProxy::StartRemoval(std::span<const wchar_t* const> programIds) {
  const auto engine = GetEngine();
  if (!engine) return E_UNEXPECTED;
  // The address of the array travels as a number, so the array has to last as long as the engine
  // reads it.
  return engine->Command(SOFTENG_CMD_CLEAN, reinterpret_cast<UINT_PTR>(programIds.data()),
                         static_cast<int>(programIds.size()), 0, TRUE);
}

void CSoftEngProxy::Stop() {
  const SoftEngineModule module = GetModule();  // a stop may race the unload
  if (const auto engine = GetEngine()) engine->Stop();
}

bool CSoftEngProxy::HandOverRole(const wchar_t* programId, const std::wstring& role) {
  const auto engine = GetEngine();
  return engine && SUCCEEDED(engine->SetText(SoftEngText::HandOverRole, programId, role.c_str()));
}

void CSoftEngProxy::SendUsageReport(const std::wstring& report) {
  const auto engine = GetEngine();
  if (engine && !report.empty()) engine->SetText(SoftEngText::UsageReport, report.c_str(), nullptr);
}

std::vector<FoundProgram> CSoftEngProxy::GetProgramsInClassOrder() const {
  std::scoped_lock lock(m_lock);
  std::vector<FoundProgram> programs = m_findings.listed;
  // Stable, so that within a class the order by name from EndScan remains.
  std::ranges::stable_sort(programs, {}, &FoundProgram::softClass);
  return programs;
}

std::vector<ComPtr<ISoftProgram>> CSoftEngProxy::GetIgnoredPrograms() const {
  std::scoped_lock lock(m_lock);
  std::vector<ComPtr<ISoftProgram>> programs;
  for (const auto& [id, program] : m_findings.ignored) {
    // An id that the scan did not come across still has no program.
    if (program) programs.push_back(program);
  }
  return programs;
}

std::vector<FoundProgram> CSoftEngProxy::GetProgramsOfKind(const std::wstring& kind) const {
  std::scoped_lock lock(m_lock);
  // These copies keep the class from the find; EndScan settles only the listed ones.
  const auto found = m_findings.kinds.find(kind);
  return found != m_findings.kinds.end() ? found->second : std::vector<FoundProgram>();
}

STDMETHODIMP CSoftEngProxy::OnEvent(SoftEngEvent code, const wchar_t* text, int, int value, int) {
  switch (code) {
    case SoftEngEvent::ScanBegin:
      // A guard of its own, so a failure here does not hold back the message.
      win::Guard([this] { BeginScan(); });
      Notify(WM_SOFTENG_SCAN_BEGIN);
      break;
    case SoftEngEvent::ScanStep:
      Notify(WM_SOFTENG_SCAN_STEP);
      break;
    case SoftEngEvent::RemovalBegin:
      win::Guard([&] { BeginRemoval(win::ViewOrEmpty(text)); });
      Notify(WM_SOFTENG_ICON_READY, reinterpret_cast<WPARAM>(text), value);
      break;
  }
  return S_OK;
}

STDMETHODIMP CSoftEngProxy::OnProgram(SoftEngProgramEvent code, ISoftProgram* program) {
  win::Guard([&] {
    if (code == SoftEngProgramEvent::Found) {
      // The program is filed first, as an argument of the message; if that throws, the owner hears
      // nothing of it.
      Notify(WM_SOFTENG_ITEM_FOUND, reinterpret_cast<WPARAM>(program), FileProgram(program));
    } else if (code == SoftEngProgramEvent::RemovalEnd && program) {
      EndRemoval(*program);
    }
  });
  return S_OK;
}

// A worker waits for these notices, so they go out whatever became of the bookkeeping.
STDMETHODIMP CSoftEngProxy::OnDone(SoftEngOutcome code, int, int, int, int) {
  if (code == SoftEngOutcome::ScanEnded) {
    win::Guard([this] { EndScan(); });
    Notify(WM_SOFTENG_SCAN_DONE);
  } else if (code == SoftEngOutcome::Failed) {
    // Replaces the last status by zeros and the time 0, while the findings stay as they are.
    win::Guard([] { WriteLastScanStatus({}, 0); });
    Notify(WM_SOFTENG_SCAN_FAILED);
  }
  return S_OK;
}

STDMETHODIMP CSoftEngProxy::OnProgress(int done, int total, int, int) {
  Notify(WM_SOFTENG_PROGRESS, done, total);
  return S_OK;
}

ComPtr<ICleanSoftEngine> CSoftEngProxy::GetEngine() const {
  std::scoped_lock lock(m_lock);
  return m_engine;
}

SoftCircumstances CSoftEngProxy::ReadCircumstances() const {
  VARIANT suggestNothing{};
  // Stays false when there is no engine or it gives no answer.
  suggestNothing.vt = VT_BOOL;
  if (const auto engine = GetEngine()) engine->GetValue(SoftEngValue::SuggestNothing, &suggestNothing);
  return {_time64(nullptr), suggestNothing.boolVal != 0, GetSuiteInstallTime()};
}

void CSoftEngProxy::BeginScan() {
  m_failures.Load();
  const std::vector<std::wstring> ignoredIds = ReadIgnoredSoftIds();
  std::scoped_lock lock(m_lock);
  m_findings = {};
  // Entered without a program; FileProgram fills in those that turn up.
  for (const std::wstring& id : ignoredIds) m_findings.ignored.try_emplace(id);
}

LPARAM CSoftEngProxy::FileProgram(ISoftProgram* program) {
  if (!program) return PackListing(SoftClass::None);
  const SoftRecordKind recordKind = program->GetRecordKind();
  FoundProgram found = FoundProgram::Read(*program);
  // Before the lock, because ReadCircumstances takes m_lock through GetEngine.
  found.softClass = ClassifySoftware(found, ReadCircumstances());

  std::scoped_lock lock(m_lock);
  if (recordKind != SoftRecordKind::Installed) {
    if (recordKind == SoftRecordKind::ReportOnly) m_findings.unlistedNames.push_back(found.name);
    return PackListing(SoftClass::None);
  }
  if (const auto ignored = m_findings.ignored.find(found.id); ignored != m_findings.ignored.end()) {
    // Kept apart from the listed programs, so it is neither counted nor reported; in EndScan only
    // its kind matters.
    ignored->second = program;
    return PackListing(SoftClass::None, kSoftFoundIgnored);
  }
  // A blocked or unlistable program gets no item and goes into the report by name.
  if (m_failures.Blocks(found.id, VersionOf(*program)) || !ReadSoftBool(program, SoftProperty::Listable, true)) {
    m_findings.unlistedNames.push_back(found.name);
    return PackListing(SoftClass::None);
  }
  m_findings.listed.push_back(found);
  if (!found.kind.empty()) m_findings.kinds[found.kind].push_back(found);
  return PackListing(found.softClass, kSoftFoundListed);
}

void CSoftEngProxy::EndScan() {
  const SoftCircumstances circumstances = ReadCircumstances();
  std::set<std::wstring> ignoredKinds;
  // Both this and the call above take m_lock themselves, so they precede the lock.
  for (const auto& program : GetIgnoredPrograms()) ignoredKinds.insert(ReadSoftText(program.Get(), SoftProperty::Kind));

  std::unique_lock lock(m_lock);
  const SoftStatistics statistics = SettleSoftClasses(m_findings.listed, ignoredKinds, circumstances);
  SortProgramsByName(m_findings.listed);
  const std::wstring report = BuildSoftUsageReport(m_findings.listed, m_findings.unlistedNames);
  // SendUsageReport takes the lock again through GetEngine, so it is let go here.
  lock.unlock();

  WriteLastScanStatus(statistics, circumstances.now);
  SendUsageReport(report);
}

void CSoftEngProxy::BeginRemoval(std::wstring_view programId) {
  std::unique_lock lock(m_lock);
  const auto found = std::ranges::find(m_findings.listed, programId, &FoundProgram::id);
  if (found == m_findings.listed.end()) return;
  const ComPtr<ISoftProgram> program = found->object;
  lock.unlock();
  SaveSoftIcon(*program.Get());
}

void CSoftEngProxy::EndRemoval(ISoftProgram& program) {
  FoundProgram found = FoundProgram::Read(program);
  const bool failed = IsSoftRemovalFailure(program.GetRemovalState());
  // Stored with the version, the same pair that FileProgram asks Blocks about.
  if (failed) m_failures.RecordFailure(found.id, VersionOf(program));
  Notify(WM_SOFTENG_CLEAN_RESULT, reinterpret_cast<WPARAM>(&program));
  if (failed) return;
  const SoftCircumstances circumstances = ReadCircumstances();
  // Classed afresh for the log, on its own and without what EndScan settled.
  found.softClass = ClassifySoftware(found, circumstances);
  LogSoftRemoval(found, circumstances.now);
}

void CSoftEngProxy::Notify(SoftEngNotice notice, WPARAM first, LPARAM second) {
  // An exception from the owner's handler ends here and does not reach the engine.
  win::Guard([&] { m_owner.OnEngineMessage(notice, first, second); });
}

}  // namespace tidex
