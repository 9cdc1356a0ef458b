// The elements of "CleanPluginDetailPage.xml".
#pragma once

namespace tidex {

enum class PluginDetailId {
  Frame = 6166,
  List = 6168,
  CleanButton = 6169,
  CloseButton = 6170,
  Icon = 6171,
  Title = 6172,
  RiskNote = 61292,
  DoneText = 6280,  // in place of the clean button
  SelectAll = 6307,
  EmptyNotice = 6525,
  ListOverlay = 6528,  // over the list while one plug-in's warning is in

  Header = 6490,
  NameCell = 6491,
  RatioCell = 6494,
  ActionCell = 6495,
  ScoreCell = 6496,
  ScoreArrow = 6508,
  RatioArrow = 6509,

  Row = 6174,
  RowCheck = 6309,
  RowName = 6175,
  RowFileDetail = 6411,
  RowScore = 61315,  // its user value is the plug-in too
  RowScoreText = 61316,
  RowPollLink = 61317,
  RowPollArea = 61318,  // covers the whole score
  RowRatio = 6176,
  RowExpand = 6182,
  RowStatusPicture = 6250,
  RowStatusText = 6251,
  RowTrustLink = 6410,
  RowCleanLink = 6326,

  Details = 6179,
  DetailsBox = 61320,
  DetailsCompany = 61306,
  DetailsDescription = 6180,

  GroupWarning = 6413,
  GroupWarningIcon = 6417,
  GroupWarningText = 6418,
  GroupWarningCancel = 6415,
  GroupWarningCloseAndClean = 6419,

  PluginWarning = 6427,
  PluginWarningText = 6428,
  PluginWarningCancel = 6429,
  PluginWarningCloseAndClean = 6430,
};

}  // namespace tidex
