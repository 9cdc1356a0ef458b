/*
 * Decides whether a feature is switched on by asking a customisation object that a sibling library
 * hands out. GetCustomizeHolder builds the single holder on first use, its constructor drops an
 * object that reports no customisation, and GetCustomSwitch translates the enum to a name and
 * looks up its entry. Answers are kept in a map that callers on different threads share under the
 * holder's lock.
 */
#include "core/env/Customization.h"

#include <suite/Skinbridge.h>

#include "core/env/SiblingLoaders.h"
#include "core/env/SuitePaths.h"
#include "win/Module.h"

namespace tidex {
namespace {

const wchar_t* NameOf(CustomSwitch which) {
  switch (which) {
    case CustomSwitch::SysClean:
      return L"tidex_sysclean";
    case CustomSwitch::LargeFileMgr:
      return L"tidex_largefilemgr";
    case CustomSwitch::CleanWeChat:
      return L"tidex_cleanwechat";
    case CustomSwitch::CloudItem:
      return L"tidex_clouditem";
  }
  return L"";
}

IZelkCustomizine* LoadCustomization() {
  const HMODULE module = LoadSiblingLibrary(GetInstallPath(skinbridge::kModulePath));
  const auto getObject = win::GetExport<skinbridge::GetZelkCustomizineProc>(module, skinbridge::kExportCustomizine);
  return getObject ? getObject() : nullptr;
}

}  // namespace

CCustomizeHolder::CCustomizeHolder(IZelkCustomizine* customization)
    : m_customization(customization && customization->IsCustomized(0) ? customization : nullptr) {}

bool CCustomizeHolder::GetCustomSwitch(CustomSwitch which) {
  // Needs no lock, since the pointer is const after construction.
  if (!m_customization) return true;
  const std::scoped_lock guard(m_lock);
  if (const auto known = m_values.find(which); known != m_values.end()) return known->second;

  ICustomizeEntry* const entry = m_customization->GetEntry(NameOf(which));
  // This default is not stored, so a switch without an entry is looked up again at the next call.
  if (!entry) return true;
  return m_values[which] = entry->GetValue() != 0;
}

CCustomizeHolder& GetCustomizeHolder() {
  // Never destroyed: a scan that outlived its engine may still ask.
  static auto& holder = *new CCustomizeHolder(LoadCustomization());
  return holder;
}

}  // namespace tidex
