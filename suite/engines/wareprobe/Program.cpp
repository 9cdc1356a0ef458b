#include "Program.h"

#include "kit/Journal.h"
#include "kit/ProgramStore.h"
#include "kit/SampleFiles.h"
#include "win/Format.h"

namespace wareprobe {
namespace {

constexpr int kRemovalDone = 2;
constexpr int kRemovalFailed = 3;

}  // namespace

CProgram::CProgram(std::wstring id, kit::CManifest manifest)
    : m_id(std::move(id)),
      m_manifest(std::move(manifest)),
      m_name(m_manifest.Text(L"Name")),
      m_folder(win::JoinPath(kit::ProgramsFolder(), m_id)),
      m_iconPath(win::JoinPath(m_folder, kit::kProgramIcon)) {
  for (const kit::SampleFile& file : kit::ListSampleFiles(m_folder)) {
    if (file.path != m_iconPath && win::FileNameOf(file.path) != kit::kProgramManifest) m_size += file.size;
  }
}

void CProgram::Uninstall() {
  if (const int fault = static_cast<int>(m_manifest.Number(L"RemovalFailure"))) {
    m_removalState = fault;
  } else {
    m_removalState = kit::RemoveSampleFolder(m_folder) ? kRemovalDone : kRemovalFailed;
  }
}

SoftRecordKind CProgram::GetRecordKind() {
  return m_manifest.Number(L"ReportOnly") ? SoftRecordKind::ReportOnly : SoftRecordKind::Installed;
}

// Only a program that breaks its run off leaves anything behind: an empty sub-entry and a real one.
int CProgram::GetSubEntryCount() {
  return m_manifest.Number(L"BreaksRun") ? 2 : 0;
}

STDMETHODIMP CProgram::GetSubEntry(int index, DWORD* value) {
  *value = index;
  return S_OK;
}

STDMETHODIMP CProgram::ReleaseSubEntry(int64_t value) {
  kit::Journal::Write(L"soft-sub-entry", win::Format(L"%s release %I64d", m_id, value));
  return S_OK;
}

STDMETHODIMP CProgram::FinishSubEntries(int, int) {
  kit::Journal::Write(L"soft-sub-entry", m_id + L" finish");
  return S_OK;
}

STDMETHODIMP CProgram::GetProperty(SoftProperty id, VARIANT* value) {
  const std::wstring key = kit::ProgramPropertyKey(id);
  if (!m_manifest.Has(key)) return S_FALSE;
  switch (value->vt) {
    case VT_BSTR:
      value->bstrVal = SysAllocString(m_manifest.Text(key).c_str());
      return S_OK;
    case VT_BOOL:
      value->boolVal = m_manifest.Number(key) ? VARIANT_TRUE : VARIANT_FALSE;
      return S_OK;
    case VT_INT:
    case VT_I4:
      value->intVal = static_cast<int>(m_manifest.Number(key));
      return S_OK;
    case VT_I8:
      value->llVal = m_manifest.Number(key);
      return S_OK;
    default:
      return DISP_E_BADVARTYPE;
  }
}

}  // namespace wareprobe
