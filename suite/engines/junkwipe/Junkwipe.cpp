// Stands in for the suite's trash engine. It knows the items that have a folder in the sample, and puts them all into
// one group.
#include <suite/Junkwipe.h>

#include <deque>
#include <map>
#include <mutex>
#include <string>

#include "JunkItem.h"
#include "win/Guard.h"
#include "win/Strings.h"

namespace junkwipe {
namespace {

constexpr int kOnlyGroup = 1;

class CJunkEngine final : public ITrashEngine, private ITrashEngineGroup {
 public:
  HRESULT STDMETHODCALLTYPE FindItem(const char* id, int* groupNumber, int* itemNumber) override {
    *groupNumber = 0;
    *itemNumber = kNoTrashItem;
    return win::GuardHResult([&] {
      const std::wstring name = win::FromCodePage(id, CP_THREAD_ACP);
      if (name.find(L'\\') != name.npos || !kit::IsPlainSampleFolder(kit::junk::FolderOf(name))) return S_FALSE;

      std::scoped_lock lock(m_lock);
      const auto [known, isNew] = m_numbers.try_emplace(name, static_cast<int>(m_items.size()));
      if (isNew) m_items.emplace_back(name);
      *groupNumber = kOnlyGroup;
      *itemNumber = known->second;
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
    *item = itemNumber >= 0 && itemNumber < std::ssize(m_items) ? &m_items[itemNumber] : nullptr;
    return *item ? S_OK : E_INVALIDARG;
  }

  win::CCriticalSection m_lock;
  std::map<std::wstring, int> m_numbers;
  std::deque<CJunkItem> m_items;  // a deque keeps their addresses
};

}  // namespace
}  // namespace junkwipe

// The interface has no way to give an engine back, so each one stays.
extern "C" ITrashEngine* WINAPI CreateTrashCleanInterface() {
  return win::Guard(nullptr, []() -> ITrashEngine* { return new junkwipe::CJunkEngine; });
}

// The name of a helper module, which the stand-in does without.
extern "C" void WINAPI SetSweeperNewName(const wchar_t*) {}
