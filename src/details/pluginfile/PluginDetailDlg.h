// The modal dialog of what one plug-in consists of: a tree of its files and folders and of its registry entries, each
// branch headed by a count, and a button that copies the tree as text to the clipboard. It ends with IDCANCEL.
// UI thread only.
//
//   CPluginDetailDlg dialog;
//   dialog.SetItem(plugin);
//   dialog.DoModal(owner);
#pragma once

#include <tidex/Item.h>

#include <string>

#include "core/ui/ThemedWindow.h"
#include "page/controls/SysFileTreeCtrl.h"

namespace tidex {

class CPluginDetailDlg final : public CThemedDialog {
 public:
  enum class Id : WORD { Frame = 6444, Close = 6450, SecondClose = 6445, Copy = 6449, Title = 6447 };

  CPluginDetailDlg();
  ~CPluginDetailDlg() override;

  // Before DoModal. The dialog asks the plug-in for its detail rows once and has it drop them when the window goes;
  // the caller keeps the plug-in alive meanwhile.
  // The dialog keeps the plug-in: a clean that ends while it is open may take the plug-in's row and item away.
  void SetItem(IItem* plugin) { m_plugin = plugin; }

  // What the copy button puts on the clipboard, read from the tree as it stands.
  std::wstring BuildCopyText() const;

 private:
  bool InitPage() override;
  win::MessageResult OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  HRESULT OnSiteCommand(ElementId id, const CElement& sender) override;

  bool OnInitDialog(WPARAM wParam, LPARAM lParam);
  void PlaceTree();
  void FillTree() const;
  void CopyToClipboard();

  // Mends a plug-in freed under the dialog by a clean that ended: it holds a reference.
  ComPtr<IItem> m_plugin;
  CElement m_frame;
  CElement m_title;
  CSysFileTreeCtrl m_tree;
};

// Runs the dialog for one plug-in over `owner`. Nothing without a plug-in.
void ShowPluginFileDetail(HWND owner, IItem* plugin);

}  // namespace tidex
