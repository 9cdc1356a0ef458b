// The files of a cloud item, over all its children, grouped by the folder that they are listed under. The choices
// themselves live in the trash engine's entries, which the rows here stand for. UI thread.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/items/SweeperDetail.h"

namespace tidex {

using CloudFiles = std::vector<ComPtr<CSweeperDetail>>;

LONGLONG TotalSize(const CloudFiles& files);
size_t CountChecked(const CloudFiles& files);

class CCloudEntries {
 public:
  // Paths are told apart by case and ordered by code unit. A group is never empty, and stays where it is until it goes.
  using Groups = std::map<std::wstring, CloudFiles>;

  void Load(IItem* item);

  Groups& ByPath() { return m_groups; }
  // Of the files that are not trusted. A file without a path counts here, but belongs to no group.
  int Count() const { return m_count; }
  LONGLONG Size() const { return m_size; }

  size_t GroupedCount() const;
  size_t CheckedCount() const;
  void CheckAll(bool checked);
  void CheckSafeOnly();

  // The files that are kept out of every clean, in the item's order.
  CloudFiles Trusted() const;
  // Takes the file out of its group. False when the group went with it.
  bool Trust(CSweeperDetail& file);

 private:
  CloudFiles m_files;
  Groups m_groups;
  int m_count = 0;
  LONGLONG m_size = 0;
};

}  // namespace tidex
