/*
 * Looks up the page's template elements by id and manages the copies made from them.
 * GetListTemplates gives access to one shared set, from which callers pick the source for
 * CTemplateCopy::CopyFrom.
 */
#include "page/list/ListTemplates.h"

#include <utility>

#include "core/ui/ElementFactory.h"

namespace tidex {
namespace {

// The values are the element ids that Find searches for, so they must agree with the page's
// layout.
enum class TemplateId {
  Header = 6020,
  ItemRow = 6023,
  MoreRow = 6238,
  Drawer = 6241,
  LoadingRow = 6278,
  Separator = 6289,
  UnselectedRow = 6617,
};

}  // namespace

ListTemplates ListTemplates::Find(const CElement& panel) {
  return {
      .header = panel.Find(TemplateId::Header),
      .separator = panel.Find(TemplateId::Separator),
      .itemRow = panel.Find(TemplateId::ItemRow),
      .moreRow = panel.Find(TemplateId::MoreRow),
      .loadingRow = panel.Find(TemplateId::LoadingRow),
      .unselectedRow = panel.Find(TemplateId::UnselectedRow),
      .drawer = panel.Find(TemplateId::Drawer),
  };
}

ListTemplates& GetListTemplates() {
  // Never freed: the UI engine may be unloaded before this library.
  static ListTemplates& templates = *new ListTemplates;
  return templates;
}

bool CTemplateCopy::CopyFrom(const CElement& source) {
  // The old copy goes first, so after a failure the owner holds none rather than the previous one.
  Reset();
  if (source) m_element = CloneElement(source);
  return static_cast<bool>(m_element);
}

void CTemplateCopy::Reset() {
  // The member is emptied before the element is detached, and a second Reset finds nothing to do.
  DetachElement(std::exchange(m_element, {}));
}

void DetachElement(const CElement& element) {
  if (!element) return;
  // The parent is held in a local pointer because it is still needed for the new layout after the
  // child has left it.
  if (const Isite::Ptr parent = element->Parent()) {
    parent->RemoveChild(element.Get());
    parent->Relayout();
  }
}

}  // namespace tidex
