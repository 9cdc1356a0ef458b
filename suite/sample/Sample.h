// The sample that the stand-in engines find and clean: the things that rules.xml names, laid out in the sample folder
// and under the sample registry key. No engine may be scanning or cleaning meanwhile.
#pragma once

namespace sample {

// Removes every finding, leaving an empty sample folder.
void Clear();

// Clear, and then the whole sample.
void LayOut();

// Whether there is a sample folder, however much of it has been cleaned since.
bool Exists();

}  // namespace sample
