#include "details/cloud/CloudEntries.h"

#include <algorithm>
#include <iterator>

#include "data/items/ItemBase.h"
#include "data/items/TrashRows.h"

namespace tidex {

LONGLONG TotalSize(const CloudFiles& files) {
  LONGLONG size = 0;
  for (const auto& file : files) size += file->GetSize();
  return size;
}

size_t CountChecked(const CloudFiles& files) {
  return std::ranges::count_if(files, [](const auto& file) { return file->IsChecked(); });
}

void CCloudEntries::Load(IItem* item) {
  *this = {};
  for (const auto& child : GetItemChildren(item)) {
    ForEachOwnTrashRow(child.Get(), [this](CSweeperDetail& file) { m_files.emplace_back(&file); });
  }
  for (const auto& file : m_files) {
    if (file->IsExcluded()) continue;
    ++m_count;
    m_size += file->GetSize();
    if (const std::wstring path = file->GetPath(); !path.empty()) m_groups[path].push_back(file);
  }
}

size_t CCloudEntries::GroupedCount() const {
  size_t count = 0;
  for (const auto& [path, files] : m_groups) count += files.size();
  return count;
}

size_t CCloudEntries::CheckedCount() const {
  size_t count = 0;
  for (const auto& [path, files] : m_groups) count += CountChecked(files);
  return count;
}

void CCloudEntries::CheckAll(bool checked) {
  for (const auto& [path, files] : m_groups) {
    for (const auto& file : files) file->SetChecked(checked);
  }
}

void CCloudEntries::CheckSafeOnly() {
  for (const auto& [path, files] : m_groups) {
    for (const auto& file : files) file->SetChecked(file->IsSafe());
  }
}

CloudFiles CCloudEntries::Trusted() const {
  CloudFiles trusted;
  std::ranges::copy_if(m_files, std::back_inserter(trusted), [](const auto& file) { return file->IsExcluded(); });
  return trusted;
}

bool CCloudEntries::Trust(CSweeperDetail& file) {
  file.SetExcluded(true);
  --m_count;
  m_size -= file.GetSize();

  const auto group = m_groups.find(file.GetPath());
  if (group == m_groups.end()) return false;
  std::erase(group->second, &file);
  if (!group->second.empty()) return true;
  m_groups.erase(group);
  return false;
}

}  // namespace tidex
