#include "data/components/PluginItemProxy.h"

#include <algorithm>

#include "win/Format.h"
#include "win/Strings.h"

namespace tidex {
namespace {

// From here on the poll service knows a plug-in only by its query id.
constexpr int kFirstIdWithoutPoll = 70000;

int QueryNumber(IPluginEntry& entry, const wchar_t* name) {
  return win::ToInt(QueryPluginAttribute(entry, name));
}

// The share of users who removed the plug-in is never shown as "all of them".
int LimitCleanRatio(int percent) {
  constexpr int kHighestRatio = 99;
  constexpr int kShownForAll = 97;
  return percent > kHighestRatio ? kShownForAll : std::max(percent, 0);
}

BSTR NewBstr(const std::wstring& text) {
  return text.empty() ? nullptr : SysAllocString(text.c_str());
}

}  // namespace

std::wstring QueryPluginAttribute(IPluginEntry& entry, const wchar_t* name) {
  wchar_t text[MAX_PATH + 1] = {};
  return entry.Query(name, text, MAX_PATH) ? text : L"";
}

PluginCleanType QueryPluginCleanType(IPluginEntry& entry) {
  return static_cast<PluginCleanType>(QueryNumber(entry, L"CleanType"));
}

float LegacyScoreToLevel(int score) {
  if (score == 0) return 0;
  if (score > 0) return std::clamp(score, 60, 100) / 10.0f;
  const float limited = score < -100 ? -99.9999f : std::min(score, -41);
  return limited / 10 + 10;
}

CPluginItemProxy::CPluginItemProxy(IPluginEntry& entry)
    : m_company(QueryPluginAttribute(entry, L"Company")),
      m_queryId(QueryPluginAttribute(entry, L"queryid")),
      m_boxText(QueryPluginAttribute(entry, L"BoxText")),
      m_scoreLevel(LegacyScoreToLevel(QueryNumber(entry, L"LegacyScore"))),
      m_cleanRatio(LimitCleanRatio(QueryNumber(entry, L"CleanRatio"))),
      m_legacyId(QueryNumber(entry, L"LegacyID")),
      m_votable(QueryNumber(entry, L"IsVotable") == 1 && (m_legacyId < kFirstIdWithoutPoll || !m_queryId.empty())),
      m_isCleanType4(QueryPluginCleanType(entry) == PluginCleanType::Remove) {
  m_company = m_company.substr(0, m_company.find(L'|'));
  SetType(ItemType::Item);
  SetUnit(ItemUnit::Pieces);
  SetId(win::Format(L"plug_%s", QueryPluginAttribute(entry, L"UniqueIdentifier")));
  SetName(QueryPluginAttribute(entry, L"Title"));
  SetDesc(QueryPluginAttribute(entry, L"Description"));
  SetRiskDesc(m_boxText);
  SetRisk(!m_boxText.empty());
  SetInstalled(true);
  SetEngineHandle(&entry);
  SetCount(1);
}

BOOL CPluginItemProxy::NeedsReboot() {
  const ComPtr<IComponent> component = GetComponent();
  return component && component->NeedsReboot(this);
}

void CPluginItemProxy::AddChild(IItem* const& child) {
  CItemBase::AddChild(child);
  AddCount(1);
}

HRESULT CPluginItemProxy::GetProperty(ItemProperty id, VARIANT* value) {
  if (!value) return CItemBase::GetProperty(id, value);
  switch (id) {
    case ItemProperty::IsPlugin:
      value->boolVal = TRUE;
      return S_OK;
    case ItemProperty::PluginVotable:
      value->boolVal = m_votable;
      return S_OK;
    case ItemProperty::PluginScore:
      value->fltVal = m_scoreLevel;
      return S_OK;
    case ItemProperty::PluginCompany:
      value->bstrVal = NewBstr(m_company);
      return S_OK;
    case ItemProperty::PluginQueryId:
      value->bstrVal = NewBstr(m_queryId);
      return S_OK;
    case ItemProperty::PluginBoxText:
      value->bstrVal = NewBstr(m_boxText);
      return S_OK;
    case ItemProperty::PluginCleanRatio:
      value->intVal = m_cleanRatio;
      return S_OK;
    case ItemProperty::PluginLegacyId:
      value->intVal = m_legacyId;
      return S_OK;
    case ItemProperty::PluginIsCleanType4:
      value->boolVal = m_isCleanType4;
      return S_OK;
    default:
      return CItemBase::GetProperty(id, value);
  }
}

}  // namespace tidex
