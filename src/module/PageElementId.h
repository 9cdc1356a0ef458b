// The elements of the main frame that the hosted page itself works with.
#pragma once

#include <windows.h>

namespace tidex {

enum class PageElementId : WORD {
  Content = 6116,
  TopPanel = 6626,
  ListPanel = 6001,  // shared by the scanning, scan result and cleaning panels
  CleanResultPanel = 6143,
  Divider = 6335,
  MenuArea = 6342,
  ResultDecoration = 61472,
  FirstRunGuide = 6181,

  PopupButton = 61473,
  Popup = 61201,
  PopupClose = 61198,
  PopupCloseAndRefresh = 61199,

  LinkBar = 61202,

  // Each of these four links is a group of an icon and a text, which give the same command.
  AutoCleanGroup = 61451,
  AutoCleanIcon = 61454,
  AutoCleanText = 61469,
  RecoveryGroup = 61455,
  RecoveryIcon = 61457,
  RecoveryText = 61470,
  ClassicCleanGroup = 61498,
  ClassicCleanIcon = 61499,
  ClassicCleanText = 61500,
  FixwandGroup = 61518,
  FixwandIcon = 61519,
  FixwandText = 61520,

  LargeFileLink = 61464,
  SysCleanLink = 61461,
  WeChatCleanLink = 61458,
};

}  // namespace tidex
