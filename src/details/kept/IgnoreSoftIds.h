// The elements of "IgnoreSoftPage.xml".
#pragma once

namespace tidex {

enum class IgnoreSoftId {
  Title = 6338,
  CheckAll = 6344,
  List = 6345,
  CloseButton = 6354,
  UninstallButton = 6355,
  EmptyText = 6533,

  Row = 6346,
  RowCheck = 6347,
  RowIcon = 6348,
  RowName = 6349,
  RowSize = 6350,
  RowLastUse = 6351,
  RowRestore = 6352,
  RowSpinner = 6479,
  RowBusyText = 6489,
  RowOpenFolder = 6522,
};

}  // namespace tidex
