// The elements of the dialog of the trusted plug-ins.
#pragma once

namespace tidex {

enum class TrustPluginId {
  Frame = 6166,
  List = 6168,
  UntrustButton = 6169,
  CloseButton = 6170,
  Icon = 6171,
  Title = 6172,
  Header = 6306,
  SelectAll = 6307,
  Hint = 6523,  // in place of the untrust button once a clean left nothing checked
  EmptyNotice = 6524,
  Overlay = 6529,  // keeps clicks off the list while the bar is up

  Row = 6174,
  RowName = 6175,
  RowCheck = 6309,
  RowCompany = 6310,
  RowDescription = 6432,
  RowStatusPicture = 6250,
  RowStatusText = 6251,
  RowUntrustLink = 6412,
  RowCleanLink = 6326,

  // Over the row of a plug-in that a running program holds.
  Bar = 6471,
  BarText = 6472,
  BarCancel = 6473,
  BarCloseAndClean = 6474,
  BarPicture = 6475,
};

}  // namespace tidex
