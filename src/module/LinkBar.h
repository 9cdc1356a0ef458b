// The bar at the foot of the page: links to the module's own windows at the left, and to those of the suite's other
// tools that this installation offers at the right. UI thread.
#pragma once

#include "core/ui/AtlAdviser.h"
#include "core/ui/Element.h"
#include "core/ui/SiteEventSink.h"
#include "module/PageElementId.h"

namespace tidex {

class CLinkBar {
 public:
  // The links' commands go to `sink`.
  explicit CLinkBar(const CSiteEventSink& sink) : m_sink(sink) {}

  // Throws when the bar, the recovery link or the classic clean link is missing; the others are optional.
  void Bind(const CElement& root);

  void Show(bool visible) const;
  // Takes the disabled look off the automatic-clean link group at every switch, before the busy links are set again.
  void EnableLinkGroup() const;
  // Locks the links that must not be followed during a scan or a clean.
  void UpdateBusyLinks(bool busy) const;

 private:
  void BindGroup(const CElement& group, PageElementId icon, PageElementId text);
  void BindFixwandGroup(const CElement& classicCleanGroup);
  CElement BindToolLink(PageElementId id, bool (*isAvailable)());
  void ArrangeToolLinks() const;

  const CSiteEventSink& m_sink;
  CElement m_bar;
  CElement m_autoCleanGroup;
  // The large-file link whether or not its tool is available: a scan or a clean locks it all the same.
  CElement m_largeFileElement;
  // Empty unless the tool is available.
  CElement m_largeFileLink;
  CElement m_sysCleanLink;
  CElement m_weChatCleanLink;
  CAtlAdviser m_adviser;
};

}  // namespace tidex
