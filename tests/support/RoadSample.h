// A sample that is small enough to know by heart, with all six components.
//
//   junk 101      Temp 1000 B | Chat 200 B and 300 B that a program holds | Extras 40 B and 2 B, both unchecked
//   junk 102      Bin 500 B, risky
//   junk 103      nothing
//   traces 201    Recent, 3 entries
//   registry 301  Libraries, 2 entries
//   cookies 401   Tracking, 4 entries
//   programs 601  Rogue 5000 B, checked, needs a restart | Game, unchecked
//   plug-ins 701  Unwanted: "bar" | Optional: "helper", unchecked
#pragma once

#include <string>

namespace tidex::test {

void LayOutRoadSample();
// Only its rules.
void ResetToEmptyRoadSample();

int CountJunkFiles(const std::wstring& itemId);

}  // namespace tidex::test
