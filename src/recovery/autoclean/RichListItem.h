// One row of a drop-down list, which reports its text when it is pressed. UI thread.
#pragma once

#include <string>

#include "core/ui/AtlAdviser.h"

namespace tidex {

class IListItemCallback {
 public:
  virtual void OnListItemClicked(const std::wstring& text) = 0;

 protected:
  ~IListItemCallback() = default;
};

class CRichListItem final : private CSiteEventSink {
 public:
  // The owner outlives the row.
  CRichListItem(const CElement& rowTemplate, IListItemCallback& owner);

  // Empty when the template could not be copied.
  const CElement& Element() const { return m_element; }
  void SetText(const std::wstring& text);

 private:
  HRESULT OnSiteStateEvent(StateChange change, const CElement& sender) override;

  IListItemCallback& m_owner;
  const CElement m_element;
  std::wstring m_text;
  CAtlAdviser m_adviser;
};

}  // namespace tidex
