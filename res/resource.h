// Ids of the library's own resources. Shared by the resource compiler and the code, hence macros.
#pragma once

#define IDD_ITEM_DETAIL 102  // the scan and cloud detail dialogs and the kept programs
#define IDD_CLEAN_RISK 103
#define IDD_SOFT_DETAIL 104  // also the trusted plug-ins
#define IDD_PLUGIN_DETAIL 105
#define IDD_PLUGIN_VOTE 106
#define IDD_PLUGIN_FILE_DETAIL 107
#define IDD_PLUGIN_RESTORE_CONFIRM 108
#define IDD_PLUGIN_CONFIRM 109
#define IDD_THEMED_PAGE 110  // for a page that needs no template of its own
#define IDD_REBOOT_PROMPT 111
#define IDD_THEMED_CHILD 112

#define IDC_PLUGIN_FILE_TREE 108
#define IDC_FEEDBACK_TEXT 1001
#define IDC_FEEDBACK_HIDDEN_BUTTON 1003

#define IDS_INSTALL_DAMAGED 202

#define PLUGIN_VOTE_WINDOW_CLASS L"ZelkPluginCleanerWndClass"
