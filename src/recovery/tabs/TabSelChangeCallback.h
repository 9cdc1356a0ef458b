// A tab page, as the window that hosts it sees it. UI thread.
#pragma once

namespace tidex {

class ITabSelChangeCallback {
 public:
  virtual ~ITabSelChangeCallback() = default;

  // The page's tab became current, or its window was shown or hidden: it creates or reloads what it shows. It may be
  // told several times in a row.
  virtual void OnTabSelected() = 0;
  virtual void OnTabUnselected() {}
};

}  // namespace tidex
