#include "data/components/SoftItemProxy.h"

#include "data/items/SoftProperties.h"
#include "win/Format.h"
#include "win/Strings.h"

namespace tidex {

CSoftItemProxy::CSoftItemProxy(ISoftProgram& program, SoftEngineModule module, bool ignored, SoftClass softClass)
    : CItemBase(CleanChildren::No), m_class(softClass), m_module(std::move(module)), m_program(&program) {
  SetType(ItemType::Item);
  SetUnit(ItemUnit::SoftwareBytes);
  SetId(win::Format(L"soft_%s", program.GetId()));
  SetName(std::wstring(win::ViewOrEmpty(program.GetName())));
  SetIcon(std::wstring(win::ViewOrEmpty(program.GetIconPath())));
  SetDesc(GetSoftPropertyText18(&program));
  SetRiskDesc(GetDesc());
  SetInstalled(!ignored);
  SetCheck(!ignored, FALSE);
  SetEngineHandle(&program);
  SetSize(program.GetSize());
}

BOOL CSoftItemProxy::NeedsReboot() {
  return ReadSoftBool(m_program.Get(), SoftProperty::NeedsReboot);
}

HRESULT CSoftItemProxy::ResetResult(const CancelFlag*) {
  ResetScanState(GetComponent().Get());
  ClearChildren();
  return S_OK;
}

void CSoftItemProxy::AddChild(IItem* const& child) {
  CItemBase::AddChild(child);
  if (child && child->IsInstalled()) AddSize(child->GetSize());
}

void CSoftItemProxy::ClearChildren() {
  // Mends a category's size doubling at each rebuild: it is the sum that AddChild builds; a program's is its own.
  if (!m_program) SetSize(0);
  CItemBase::ClearChildren();
}

HRESULT CSoftItemProxy::GetProperty(ItemProperty id, VARIANT* value) {
  if (!value) return CItemBase::GetProperty(id, value);
  switch (id) {
    case ItemProperty::SoftKind:
    case ItemProperty::SoftHoldsRole:
    case ItemProperty::SoftCanTakeRole:
    case ItemProperty::SoftRecordsRemoval:
    case ItemProperty::SoftFlag31:
    case ItemProperty::SoftDefaultCheck:
    case ItemProperty::SoftSizeLimit:
    case ItemProperty::SoftHasAdviceText:
    case ItemProperty::SoftAdviceKind:
    case ItemProperty::SoftRiskText:
    case ItemProperty::SoftFlag42:
    case ItemProperty::SoftRiskFlags:
      if (m_program) m_program->GetProperty(static_cast<SoftProperty>(id), value);
      return S_OK;
    case ItemProperty::IsSoft:
      value->boolVal = TRUE;
      return S_OK;
    case ItemProperty::SoftObject:
      if (m_program) value->byref = m_program.Get();
      return S_OK;
    case ItemProperty::SoftClass:
      value->intVal = static_cast<int>(m_class);
      return S_OK;
    case ItemProperty::SoftInstallTime:
      if (m_program) value->intVal = static_cast<int>(m_program->GetSecondTime());
      return S_OK;
    default:
      return CItemBase::GetProperty(id, value);
  }
}

}  // namespace tidex
