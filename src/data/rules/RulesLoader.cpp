#include "data/rules/RulesLoader.h"

#include <algorithm>
#include <utility>

#include "core/env/ModuleEnv.h"
#include "data/components/ComponentFactory.h"
#include "data/components/PluginItemProxy.h"
#include "data/components/SoftItemProxy.h"
#include "data/items/ItemProperties.h"
#include "data/items/RootItem.h"
#include "win/Strings.h"

namespace tidex {
namespace {

// Real rules are four levels deep.
constexpr int kMaxDepth = 32;

ComPtr<CItemBase> WithType(ComPtr<CItemBase> item, ItemType type) {
  item->SetType(type);
  return item;
}

ComPtr<CItemBase> MakeCategory(const std::wstring& id) {
  if (id == kSoftCategoryId) return win::MakeCom<CSoftItemProxy>();
  if (id == kPluginCategoryId) return win::MakeCom<CPluginItemProxy>();
  return win::MakeCom<CItemBase>();
}

ComPtr<CItemBase> MakeGroup(const std::wstring& id) {
  if (std::ranges::find(kPluginGroupIds, id) != std::end(kPluginGroupIds)) return win::MakeCom<CPluginItemProxy>();
  return win::MakeCom<CItemBase>();
}

bool MayHaveIconPlaces(CItemBase* item) {
  return item && item->GetType() == ItemType::Group && GetPluginGroupIndex(item) == 0;
}

void Inherit(CItemBase& item, CItemBase& parent) {
  item.SetUnit(parent.GetUnit());
  item.SetInstalled(parent.IsInstalled());
  item.SetInstalledAttribute(parent.HasInstalledAttribute());
  item.SetRisk(parent.GetRisk());
  item.SetDefCheck(parent.GetDefCheck());
  item.SetScannable(parent.IsScannable());
}

void ApplyAttribute(CItemBase& item, const XmlAttribute& attribute) {
  const std::wstring name = win::ToLower(attribute.name);
  const std::wstring& value = attribute.value;
  const bool on = value == L"1";

  if (name == L"id") item.SetId(value);
  if (name == L"name") item.SetName(value);
  if (name == L"icon") item.SetIcon(value);
  if (name == L"desc") item.SetDesc(value);
  if (name == L"riskdesc") item.SetRiskDesc(value);
  if (name == L"unit") item.SetUnit(static_cast<ItemUnit>(win::ToInt(value)));
  if (name == L"risk") item.SetRisk(on);
  if (name == L"nodetail") item.SetNoDetail(on);
  if (name == L"defcheck") item.SetDefCheck(on);
  if (name == L"scannocfg" && on) item.SetScanByComponent(true);
  if (name == L"cloud" && on) item.SetCloud(true);
  if (name == L"win8" && on && !GetModuleEnv().IsWindows8OrLater()) item.SetScannable(false);
  if (name == L"installed") {
    item.SetInstalled(on);
    item.SetInstalledAttribute(on);
  }
}

}  // namespace

std::optional<Rules> CRulesLoader::Parse(const std::wstring& xml) {
  if (!m_document.Parse(xml)) return std::nullopt;
  if (FindSection(L"ver")) m_rules.version = m_document.GetText();
  if (FindSection(L"cleaninfo")) BuildChildren(nullptr, 0);
  return std::exchange(m_rules, {});
}

// Makes that child of the document's element current.
bool CRulesLoader::FindSection(const wchar_t* name) {
  m_document.ResetPosition();
  return m_document.FindElement(L"onekeyclean") && m_document.EnterElement() && m_document.FindElement(name);
}

// Makes each child element of that name current in turn, and the current element again afterwards.
template <class Visit>
void CRulesLoader::ForEachChildElement(std::wstring_view name, Visit visit) {
  m_document.EnterElement();
  while (m_document.FindElement(name)) visit();
  m_document.LeaveElement();
}

void CRulesLoader::BuildChildren(CItemBase* parent, int depth) {
  // Mends a stack overflow on nesting without end: everything that walks the tree recurses, so deeper levels are
  // skipped.
  if (depth == kMaxDepth) return;
  ForEachChildElement({}, [&] {
    if (win::EqualsNoCase(m_document.GetNodeName(), L"icons") && MayHaveIconPlaces(parent))
      return ReadIconPlaces(*parent);
    const auto item = MakeItem();
    if (!item) return;
    if (parent) {
      item->SetParent(parent);
      parent->AddChild(item.Get());
      Inherit(*item.Get(), *parent);
      if (item->GetType() == ItemType::Category) m_rules.categories.emplace_back(item.Get());
    } else {
      m_rules.roots.emplace_back(item.Get());
    }
    for (const XmlAttribute& attribute : m_document.GetAttributes()) ApplyAttribute(*item.Get(), attribute);
    BuildChildren(item.Get(), depth + 1);
  });
}

ComPtr<CItemBase> CRulesLoader::MakeItem() const {
  const std::wstring element = win::ToLower(m_document.GetNodeName());
  const std::wstring id = m_document.GetAttribute(L"id");
  if (element == L"component") {
    const auto component = CreateComponent(id, m_engine);
    if (component) return win::MakeCom<CRootItem>(component);
  }
  if (element == L"category") return WithType(MakeCategory(id), ItemType::Category);
  if (element == L"group") return WithType(MakeGroup(id), ItemType::Group);
  if (element == L"item") return WithType(win::MakeCom<CItemBase>(), ItemType::Item);
  return nullptr;
}

void CRulesLoader::ReadIconPlaces(CItemBase& group) {
  ForEachChildElement(L"item", [&] {
    if (const auto provider = MakeIconPath()) group.AddIconPath(provider);
  });
}

ComPtr<IIconPathBase> CRulesLoader::MakeIconPath() const {
  const std::wstring type = m_document.GetAttribute(L"type");
  if (win::EqualsNoCase(type, L"dir")) return win::MakeCom<CDirIconPath>(m_document.GetAttribute(L"path"));
  if (!win::EqualsNoCase(type, L"reg")) return nullptr;

  const std::wstring wow64 = m_document.GetAttribute(L"wow64");
  const auto view = wow64.empty() ? CRegIconPath::View::Both : static_cast<CRegIconPath::View>(win::ToInt(wow64));
  return win::MakeCom<CRegIconPath>(m_document.GetAttribute(L"regkey"), m_document.GetAttribute(L"regvalue"), view);
}

}  // namespace tidex
