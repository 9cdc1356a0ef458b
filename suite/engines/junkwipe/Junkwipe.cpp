// Stands in for the suite's trash engine. It knows the items that have a folder in the sample, and puts them all into
// one group.
#include <suite/Junkwipe.h>

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "JunkItem.h"
#include "win/Guard.h"
#include "win/Strings.h"

namespace junkwipe {
namespace {

constexpr int kOnlyGroup = 1;

// The ids of the process that name an item, numbered as they are first found. Every engine numbers its items so.
class CJunkIds {
 public:
  int Number(const std::wstring& id) {
    std::scoped_lock lock(m_lock);
    const auto [known, isNew] = m_numbers.try_emplace(id, static_cast<int>(m_ids.size()));
    if (isNew) m_ids.push_back({id, kit::junk::FolderOf(id), kit::junk::ManifestOf(id)});
    return known->second;
  }

  const JunkId& At(int number) {
    std::scoped_lock lock(m_lock);
    return m_ids[number];
  }

 private:
  win::CCriticalSection m_lock;
  std::map<std::wstring, int> m_numbers;
  std::deque<JunkId> m_ids;  // a deque keeps their addresses
};

// Never freed: the items of engines, which stay until the process ends, refer to them.
CJunkIds& Ids() {
  static CJunkIds* const ids = new CJunkIds;
  return *ids;
}

class CJunkEngine final : public ITrashEngine, private ITrashEngineGroup {
 public:
  HRESULT STDMETHODCALLTYPE FindItem(const char* id, int* groupNumber, int* itemNumber) override {
    *groupNumber = 0;
    *itemNumber = kNoTrashItem;
    return win::GuardHResult([&] {
      const std::wstring name = win::FromCodePage(id, CP_THREAD_ACP);
      if (name.find(L'\\') != name.npos || !kit::IsPlainSampleFolder(kit::junk::FolderOf(name))) return S_FALSE;

      const int number = Ids().Number(name);
      std::scoped_lock lock(m_lock);
      if (number >= std::ssize(m_items)) m_items.resize(number + 1);
      if (!m_items[number]) m_items[number] = std::make_unique<CJunkItem>(Ids().At(number), m_lock);
      *groupNumber = kOnlyGroup;
      *itemNumber = number;
      return S_OK;
    });
  }

  HRESULT STDMETHODCALLTYPE GetGroup(int groupNumber, ITrashEngineGroup** group) override {
    *group = groupNumber == kOnlyGroup ? this : nullptr;
    return *group ? S_OK : E_INVALIDARG;
  }

 private:
  HRESULT STDMETHODCALLTYPE GetItem(int itemNumber, ITrashEngineItem** item) override {
    std::scoped_lock lock(m_lock);
    *item = itemNumber >= 0 && itemNumber < std::ssize(m_items) ? m_items[itemNumber].get() : nullptr;
    return *item ? S_OK : E_INVALIDARG;
  }

  // An engine stays until the process ends, one for each life of a component, so it keeps only the items that were
  // asked for, by the number of their id, and one lock for them all.
  win::CCriticalSection m_lock;
  std::vector<std::unique_ptr<CJunkItem>> m_items;
};

}  // namespace
}  // namespace junkwipe

// The interface has no way to give an engine back, so each one stays.
extern "C" ITrashEngine* WINAPI CreateTrashCleanInterface() {
  return win::Guard(nullptr, []() -> ITrashEngine* { return new junkwipe::CJunkEngine; });
}

// The name of a helper module, which the stand-in does without.
extern "C" void WINAPI SetSweeperNewName(const wchar_t*) {}
