// Turns a combo element of a theme page into a drop-down list of texts. UI thread.
// Call Create, SetRowTemplate, SetItems and EnsureList in this order. Without a host every operation does nothing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ui/AtlAdviser.h"
#include "recovery/autoclean/RichListItem.h"

namespace tidex {

class CComboBoxSite final : private CSiteEventSink, private IListItemCallback {
 public:
  CComboBoxSite();

  // An element that is no drop-down counts as no host.
  void Create(const CElement& host);
  void SetRowTemplate(const CElement& rowTemplate) { m_rowTemplate = rowTemplate; }
  void SetItems(std::vector<std::wstring> texts) { m_texts = std::move(texts); }
  // Builds the rows unless there are some. True only when it has built them all.
  bool EnsureList();

  // Shows the text and closes the list.
  void SelectText(const std::wstring& text) const;
  std::wstring GetText() const;
  void Enable(bool enabled) const;
  void Redraw() const;

 private:
  bool BuildList();
  RECT PlaceDropWindow();
  void PlaceList(const RECT& rect) const;
  bool AddRow(const std::wstring& text, const RECT& listRect);

  HRESULT OnSiteNotify(WPARAM wParam, LPARAM lParam, const CElement& sender) override;
  void OnListItemClicked(const std::wstring& text) override;

  CElement m_host;
  CElement m_hostText;
  ComPtr<Isite_dropdown> m_dropDown;
  HWND m_dropWindow = nullptr;
  bool m_dropWindowPlaced = false;

  const CElement m_list;
  CElement m_rowTemplate;
  std::vector<std::wstring> m_texts;
  std::vector<std::unique_ptr<CRichListItem>> m_rows;
  CAtlAdviser m_adviser;
};

}  // namespace tidex
