// The switches with which a customised edition of the suite hides features. Any thread.
#pragma once

#include <map>
#include <mutex>

struct IZelkCustomizine;

namespace tidex {

enum class CustomSwitch {
  SysClean,      // the link to the system-clean tool
  LargeFileMgr,  // the link to the large-file manager
  CleanWeChat,   // the link to the WeChat-clean tool
  CloudItem,     // the cloud items of the trash component
};

class CCustomizeHolder {
 public:
  // The object may be null.
  explicit CCustomizeHolder(IZelkCustomizine* customization);

  // On unless a customisation in force says otherwise. A switch that has an entry is read only once.
  bool GetCustomSwitch(CustomSwitch which);

 private:
  IZelkCustomizine* const m_customization;  // null unless a customisation is in force
  std::mutex m_lock;
  std::map<CustomSwitch, bool> m_values;
};

// Filled from the skin bridge on first use.
CCustomizeHolder& GetCustomizeHolder();

inline bool IsCustomSwitchOn(CustomSwitch which) {
  return GetCustomizeHolder().GetCustomSwitch(which);
}

}  // namespace tidex
