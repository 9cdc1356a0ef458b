#include "core/store/IgnoreList.h"

#include <tidex/Item.h>

#include <vector>

#include "win/Strings.h"

namespace tidex {
namespace {

constexpr wchar_t kIgnoreKey[] = L"ignore";
constexpr wchar_t kSoftIgnoreKey[] = L"softignore";

std::wstring IdOf(IItem& item) {
  return std::wstring(win::ViewOrEmpty(item.GetId()));
}

bool IsOfType(IItem* item, ItemType type) {
  return item && item->GetType() == type;
}

// Gathered before the lock is taken, because items have locks of their own.
std::vector<std::wstring> IdsAffectedBy(IItem* item) {
  if (IsOfType(item, ItemType::Item)) return {IdOf(*item)};
  std::vector<std::wstring> ids;
  if (IsOfType(item, ItemType::Group)) {
    for (int index = 0, count = item->GetChildCount(); index < count; ++index) {
      if (IItem* const child = item->GetChild(index)) ids.push_back(IdOf(*child));
    }
  }
  return ids;
}

// A null value deletes the key.
bool WriteRecord(const std::wstring& iniPath, const std::wstring& id, const wchar_t* key, const wchar_t* value) {
  return WritePrivateProfileStringW(id.c_str(), key, value, iniPath.c_str());
}

}  // namespace

void CIgnoreList::Reset(IIniReader* reader) {
  const std::scoped_lock lock(m_lock);
  m_ignoredIds.clear();
  m_reader = reader;
}

bool CIgnoreList::SetIgnored(IItem* item, bool ignore, const std::wstring& iniPath) {
  const std::vector<std::wstring> ids = IdsAffectedBy(item);
  const bool isGroup = IsOfType(item, ItemType::Group);
  const std::scoped_lock lock(m_lock);
  bool written = true;
  for (const std::wstring& id : ids) {
    if (!ignore) {
      m_ignoredIds.erase(id);
    } else if (const bool isNew = m_ignoredIds.insert(id).second; isGroup && !isNew) {
      continue;
    }
    written &= WriteRecord(iniPath, id, kIgnoreKey, ignore ? L"1" : L"0");
  }
  return written;
}

bool CIgnoreList::RemoveIgnored(IItem* item, const std::wstring& iniPath) {
  const std::vector<std::wstring> ids = IdsAffectedBy(item);
  const std::scoped_lock lock(m_lock);
  bool written = true;
  for (const std::wstring& id : ids) {
    m_ignoredIds.erase(id);
    written &= WriteRecord(iniPath, id, kIgnoreKey, nullptr);
  }
  return written;
}

void CIgnoreList::AddIgnored(IItem* item) {
  if (!IsOfType(item, ItemType::Item)) return;
  const std::scoped_lock lock(m_lock);
  m_ignoredIds.insert(IdOf(*item));
}

bool CIgnoreList::IsIgnored(IItem* item) const {
  const std::scoped_lock lock(m_lock);
  return item && m_ignoredIds.contains(IdOf(*item));
}

int CIgnoreList::LoadIgnoreState(IItem* item) {
  const std::scoped_lock lock(m_lock);
  const int state = ReadRecord(item, kIgnoreKey);
  if (state == 1) m_ignoredIds.insert(IdOf(*item));
  return state;
}

bool CIgnoreList::SetSoftIgnore(IItem* item, const std::wstring& iniPath, bool keep) {
  if (!IsOfType(item, ItemType::Item)) return true;
  const std::scoped_lock lock(m_lock);
  return WriteRecord(iniPath, IdOf(*item), kSoftIgnoreKey, keep ? L"1" : L"0");
}

int CIgnoreList::GetSoftIgnore(IItem* item) const {
  return ReadRecord(item, kSoftIgnoreKey);
}

int CIgnoreList::ReadRecord(IItem* item, const wchar_t* key) const {
  const std::scoped_lock lock(m_lock);
  return item && m_reader ? m_reader->ReadInt(IdOf(*item).c_str(), key, kNoRecord) : kNoRecord;
}

}  // namespace tidex
