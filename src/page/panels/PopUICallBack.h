// How the detail dialogs and the risk dialog tell the scan result panel what they changed, so
// that the list and its totals follow. UI thread only.
#pragma once

#include <tidex/Item.h>

#include "core/threads/CallTarget.h"

namespace tidex {

enum class PopUICommand {
  CheckChanged = 100,        // the check state of `item` follows its entries again
  ChildCleanBegan = 101,     // the engine begins to clean `item`
  Cleaned = 102,             // `item` was cleaned, wholly or in part
  ChildCleaned = 104,        // `item` was cleaned; `other` is the finding that holds it
  LeftOut = 105,             // `item` (may be null) was left out of the coming clean
  ProgramIgnored = 106,      // the user keeps the program `item`
  ProgramUninstalled = 107,  // the program `item` is gone
  TrustedFromGroup = 108,    // a plug-in became trusted and left the group `item`...
  TrustedIntoGroup = 109,    // ...and joined the group `item`
  UntrustedFromGroup = 110,  // a plug-in is no longer trusted and left the group `item`...
  UntrustedIntoGroup = 111,  // ...and joined the group `item`
};

// A dialog can outlive the page that opened it: WeakTarget gives a pointer that notices.
class IPopUICallBack : public CCallTarget {
 public:
  // `other` is read only for ChildCleaned.
  virtual void OnPopUICommand(IItem* item, PopUICommand command, IItem* other) = 0;

 protected:
  ~IPopUICallBack() = default;
};

class IIgnoreSoftPanelCallback : public CCallTarget {
 public:
  // The user took a kept program back into the findings.
  virtual void OnIgnoreListChanged(IItem* program) = 0;

 protected:
  ~IIgnoreSoftPanelCallback() = default;
};

}  // namespace tidex
