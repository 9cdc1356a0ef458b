// The elements of "SoftDetailPage.xml".
#pragma once

namespace tidex {

enum class SoftDetailId {
  Frame = 6369,
  Header = 6370,  // the icon, the name and the advice
  Icon = 6373,
  Name = 6374,
  Advice = 6375,
  Description = 6498,
  InstallMethod = 6389,
  InstallDate = 6391,
  LastUse = 6394,
  Size = 6396,
  BundleSource = 6398,
  BehaviourLabel = 6402,
  BehaviourText = 6404,
  NoBehaviours = 6511,

  UninstallButton = 6371,
  CloseButton = 6372,
  KeepButton = 6405,
  OpenFolder = 6406,
  Feedback = 6407,
  Busy = 6476,  // in place of the uninstall button
};

}  // namespace tidex
