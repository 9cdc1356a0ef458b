// Builds the item tree that a rules document describes. Any thread; the tree is nobody else's until it is handed over.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/xml/XmlDocument.h"
#include "data/engine/EngineContext.h"
#include "data/items/ItemBase.h"

namespace tidex {

struct Rules {
  std::optional<std::wstring> version;  // none when the document names none
  ItemList roots;                       // in the document's order,
  ItemList categories;                  // as are these
};

class CRulesLoader {
 public:
  // The engine is handed to the components; it may be null.
  explicit CRulesLoader(std::shared_ptr<CEngineContext> engine) : m_engine(std::move(engine)) {}

  // Nothing for a text that is not well formed. Unknown elements and components are skipped with all below them.
  std::optional<Rules> Parse(const std::wstring& xml);

 private:
  bool FindSection(const wchar_t* name);
  template <class Visit>
  void ForEachChildElement(std::wstring_view name, Visit visit);
  void BuildChildren(CItemBase* parent, int depth);
  ComPtr<CItemBase> MakeItem() const;
  void ReadIconPlaces(CItemBase& group);
  ComPtr<IIconPathBase> MakeIconPath() const;

  const std::shared_ptr<CEngineContext> m_engine;
  CXMLDocument m_document{XmlNameCase::IgnoreAsciiCase};
  Rules m_rules;
};

}  // namespace tidex
