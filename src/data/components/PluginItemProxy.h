// A plug-in of the plug-in control as an item of the tree. Without an entry it serves as the plug-in category or one of
// its groups, and counts its children. Threads: as CItemBase.
#pragma once

#include <suite/Adshield.h>

#include <string>

#include "data/items/ItemBase.h"

namespace tidex {

// Empty when the plug-in has no such attribute.
std::wstring QueryPluginAttribute(IPluginEntry& entry, const wchar_t* name);
PluginCleanType QueryPluginCleanType(IPluginEntry& entry);

// The control's score from -100 to 100 as a level from 0 to 10: liked plug-ins get 6 and more, disliked ones less.
float LegacyScoreToLevel(int score);

class CPluginItemProxy final : public CItemBase {
 public:
  CPluginItemProxy() = default;
  // The entry becomes the engine handle, which the component releases.
  explicit CPluginItemProxy(IPluginEntry& entry);

  // IItem
  BOOL STDMETHODCALLTYPE NeedsReboot() override;
  void STDMETHODCALLTYPE AddChild(IItem* const& child) override;
  HRESULT STDMETHODCALLTYPE GetProperty(ItemProperty id, VARIANT* value) override;

 private:
  std::wstring m_company;
  std::wstring m_queryId;
  std::wstring m_boxText;
  float m_scoreLevel = 0;
  int m_cleanRatio = 0;
  int m_legacyId = 0;
  bool m_votable = false;
  bool m_isCleanType4 = false;
};

}  // namespace tidex
