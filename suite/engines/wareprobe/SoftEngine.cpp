// The stand-in Wareprobe.dll: finds and deletes the program folders of the sample, each run on a thread of its own.
// Commands come from one thread at a time. Journal topics: "soft-remove" (the id), "soft-role" (id and role),
// "soft-report" and "soft-sub-entry".
#include <functional>
#include <map>
#include <span>

#include "Program.h"
#include "kit/Gate.h"
#include "kit/Journal.h"
#include "kit/ProgramStore.h"
#include "kit/SampleFiles.h"
#include "win/Format.h"
#include "win/Sync.h"
#include "win/Thread.h"

namespace wareprobe {
namespace {

bool IsSwitchOn(const wchar_t* name) {
  const auto behaviour = kit::CManifest::Load(kit::SoftEngineManifestPath());
  return behaviour && behaviour->Number(name) != 0;
}

class CSoftEngine final : public win::CComObject<ICleanSoftEngine> {
 public:
  ~CSoftEngine() override { Shutdown(); }

  STDMETHODIMP Init(ICleanSoftEngCallback* callback) override {
    m_callback = callback;
    return callback ? S_OK : E_POINTER;
  }

  STDMETHODIMP Shutdown() override {
    WaitForRun();
    m_callback.Reset();
    m_programs.clear();
    return S_OK;
  }

  STDMETHODIMP Command(SoftEngCommand code, int64_t value, int count, int, BOOL) override {
    if (!m_callback || IsSwitchOn(L"RefusesCommands")) return E_ACCESSDENIED;
    if (code == SOFTENG_CMD_SCAN) return StartRun([this] { Scan(); });
    if (code != SOFTENG_CMD_CLEAN) return E_INVALIDARG;
    const std::span ids(reinterpret_cast<const wchar_t* const*>(static_cast<UINT_PTR>(value)), count);
    return StartRun([this, ids = std::vector<std::wstring>(ids.begin(), ids.end())] { Remove(ids); });
  }

  STDMETHODIMP Stop() override {
    m_stop.Set();
    return S_OK;
  }

  STDMETHODIMP GetValue(SoftEngValue id, VARIANT* value) override {
    if (id != SoftEngValue::SuggestNothing) return E_INVALIDARG;
    value->boolVal = m_suggestNothing ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
  }

  STDMETHODIMP SetText(SoftEngText code, const wchar_t* text, const wchar_t* role) override {
    if (code == SoftEngText::UsageReport) {
      kit::Journal::Write(L"soft-report", text);
      return S_OK;
    }
    kit::Journal::Write(L"soft-role", win::Format(L"%s %s", text, role));
    const bool installed = kit::IsPlainSampleFolder(win::JoinPath(kit::ProgramsFolder(), text));
    return installed || std::wstring_view(text) == L"sys_def" ? S_OK : E_FAIL;
  }

 private:
  HRESULT StartRun(std::function<void()> run) {
    WaitForRun();  // its last report may only just have been made
    m_stop.Reset();
    m_suggestNothing = IsSwitchOn(L"SuggestsNothing");
    m_thread = win::StartThread(std::move(run));
    if (IsSwitchOn(L"EndsBeforeReturning")) WaitForRun();
    return m_thread ? S_OK : E_OUTOFMEMORY;
  }

  void WaitForRun() const {
    if (m_thread) WaitForSingleObject(m_thread.get(), INFINITE);
  }

  void Scan() {
    m_programs.clear();
    m_callback->OnEvent(SoftEngEvent::ScanBegin, nullptr, 0, 0, 0);
    for (const WIN32_FIND_DATAW& found : win::FindFiles(win::JoinPath(kit::ProgramsFolder(), L"*"))) {
      const std::wstring folder = win::JoinPath(kit::ProgramsFolder(), found.cFileName);
      const auto manifest = kit::CManifest::Load(win::JoinPath(folder, kit::kProgramManifest));
      if (!manifest || !kit::IsPlainSampleFolder(folder)) continue;
      if (const std::wstring gate = manifest->Text(L"ScanGate"); !gate.empty()) kit::CGate(gate).Pass(m_stop.get());
      if (m_stop.Wait(0)) break;
      const auto program = m_programs[found.cFileName] = win::MakeCom<CProgram>(found.cFileName, *manifest);
      m_callback->OnEvent(SoftEngEvent::ScanStep, nullptr, 0, 0, 0);
      m_callback->OnProgram(SoftEngProgramEvent::Found, program.Get());
    }
    m_callback->OnDone(IsSwitchOn(L"FailsScans") ? SoftEngOutcome::Failed : SoftEngOutcome::ScanEnded, 0, 0, 0, 0);
  }

  // An id that the last scan did not find, or that is removed already, is passed over without a report.
  void Remove(const std::vector<std::wstring>& ids) {
    for (const std::wstring& id : ids) {
      kit::Journal::Write(L"soft-remove", id);
      const auto found = m_programs.find(id);
      if (found == m_programs.end()) continue;
      const ComPtr<CProgram> program = found->second;
      const kit::CManifest& manifest = program->Manifest();
      if (manifest.Number(L"BreaksRun")) {
        m_callback->OnDone(SoftEngOutcome::Failed, 0, 0, 0, 0);
        return;
      }
      m_callback->OnEvent(SoftEngEvent::RemovalBegin, id.c_str(), 0, 0, 0);
      if (const std::wstring gate = manifest.Text(L"RemovalGate"); !gate.empty()) kit::CGate(gate).Pass();
      Sleep(static_cast<DWORD>(manifest.Number(L"RemovalDelayMs")));
      program->Uninstall();
      if (!IsSoftRemovalFailure(program->GetRemovalState())) m_programs.erase(found);
      m_callback->OnProgram(SoftEngProgramEvent::RemovalEnd, program.Get());
    }
    const int total = static_cast<int>(ids.size());
    m_callback->OnProgress(total, total, 0, 0);
  }

  ComPtr<ICleanSoftEngCallback> m_callback;
  win::UniqueHandle m_thread;
  win::CEvent m_stop{win::EventReset::Manual};
  bool m_suggestNothing = false;
  std::map<std::wstring, ComPtr<CProgram>> m_programs;  // thread of the run
};

}  // namespace
}  // namespace wareprobe

extern "C" HRESULT __stdcall CreateInterface(REFIID iid, void** object) {
  return win::MakeCom<wareprobe::CSoftEngine>()->QueryInterface(iid, object);
}
