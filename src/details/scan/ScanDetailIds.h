// The elements of "ScanDetailPage.xml".
#pragma once

namespace tidex {

enum class ScanDetailId {
  Frame = 6166,
  List = 6168,
  CleanButton = 6169,
  CloseButton = 6170,
  Icon = 6171,
  Title = 6172,
  ButtonOverlay = 6246,
  DoneText = 6280,  // in place of the clean button
  SelectAll = 6307,
  RestoreDefaults = 61190,

  Row = 6174,
  RowName = 6175,
  RowSize = 6176,
  RowExpand = 6182,
  RowCheck = 6309,
  RowCount = 6310,
  RowCleanLink = 6326,

  Line = 6179,
  LineText = 6180,
  LineSize = 6184,
  LineOpenLocation = 61291,
  MoreLine = 6234,
  MoreLink = 6237,

  ItemWarning = 6252,
  ItemWarningCancel = 6253,
  ItemWarningIcon = 6255,
  ItemWarningTitle = 6256,
  ItemWarningCloseAndClean = 6262,
  ItemWarningDescription = 6330,

  EntryWarning = 6264,
  EntryWarningText = 6265,
  EntryWarningCancel = 6267,
  EntryWarningCloseAndClean = 6268,
};

}  // namespace tidex
