// The elements of the automatic clean's settings window.
#pragma once

#include <windows.h>

namespace tidex {

enum class AutoCleanElementId : WORD {
  Frame = 6116,
  Title = 6142,
  Heading = 6117,
  FirstLine = 6119,
  SecondLine = 6284,
  Switch = 6134,

  Unscheduled = 6123,
  Scheduled = 6124,
  Frequency = 6138,
  FrequencyRow = 6139,
  Hour = 6127,
  HourUp = 6128,
  HourDown = 6129,
  HourLabel = 6286,

  CleanTrash = 6135,
  CleanTraces = 6136,
  CleanRegistry = 6137,

  Ok = 6132,
  Cancel = 6133,
};

}  // namespace tidex
