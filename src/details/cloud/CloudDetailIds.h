// The elements of "CloudDetailPage.xml".
#pragma once

namespace tidex {

enum class CloudDetailId {
  Frame = 61321,
  CleanButton = 61323,
  CloseButton = 61324,
  Icon = 61325,
  Title = 61326,
  CleaningNotice = 61327,
  DoneNotice = 61330,
  Tree = 61332,
  SelectAll = 61362,
  RestoreRecommended = 61363,
  TrustedLink = 61365,
  EmptyNotice = 61382,

  Group = 61333,
  GroupPath = 61334,
  GroupSize = 61335,
  GroupExpand = 61336,
  GroupCheck = 61339,
  GroupCount = 61340,

  File = 61342,
  FileText = 61343,
  FileSize = 61344,
  FileOpenLocation = 61345,
  FileCheck = 61364,
  FileTrust = 61366,
  MoreLine = 61346,
  MoreLink = 61347,

  TrustedArea = 61367,
  TrustedTitle = 61372,
  TrustedList = 61374,
  TrustedBack = 61376,
  TrustedRow = 61377,
  TrustedRowText = 61378,
  TrustedRowSize = 61379,
  TrustedRowRestore = 61380,
};

}  // namespace tidex
