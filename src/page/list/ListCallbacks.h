// What the rows and groups of the scan list tell their owners. UI thread. Every operation may run a modal loop and may
// destroy its caller.
#pragma once

#include <tidex/Item.h>

#include <string>

namespace tidex {

class CScanListGroup;
class IListItem;

enum class ConfirmAnswer {
  Check = 0,
  LeaveUnchecked = 1,
  Handled = 2,  // the owner did all that was needed; the row changes nothing more
};

class IScanListItemCallback {
 public:
  virtual void ShowItemDetail(IListItem* row) = 0;
  // Many checks changed at once. Without `recompute` the owner only turns its clean action on or off.
  virtual void OnSelectionChanged(bool recompute, bool enable) = 0;
  // Asked before the user's click checks an item.
  virtual ConfirmAnswer ConfirmCheck(IItem* item) = 0;
  // The owner brings the row up to date through CScanList::OnItemCheckChanged.
  virtual void OnRowCheckChanged(IItem* item) = 0;

 protected:
  ~IScanListItemCallback() = default;
};

class IMoreListItemCallback {
 public:
  // `key` is the group's id, `expanded` the tile's new state and `column` the last place of the tile's line.
  virtual void OnMoreClicked(const std::wstring& key, bool expanded, int column) = 0;

 protected:
  ~IMoreListItemCallback() = default;
};

class IMoreIgnoreSoftListItemCallback {
 public:
  virtual void OnShowIgnoredPrograms(CScanListGroup* group) = 0;

 protected:
  ~IMoreIgnoreSoftListItemCallback() = default;
};

class IScanListGroupCallback {
 public:
  // The header of a live group has grown in. A group that is destroyed before then says nothing.
  virtual void OnGroupAnimationDone() = 0;

 protected:
  ~IScanListGroupCallback() = default;
};

}  // namespace tidex
