// Defers a message to the next turn of the UI thread's loop, so that a control's own handling of a click is over
// before its owner reacts. UI thread.
#pragma once

#include <windows.h>

#include "core/threads/CallTarget.h"

namespace tidex {

class CUIThreadWindow;

inline constexpr UINT kPostedMessageCode = 1000;

class IPostMsgCallback : public CCallTarget {
 public:
  virtual void OnPostMsg(UINT code, void* data) = 0;

 protected:
  ~IPostMsgCallback() = default;
};

class CPostMsgHelper {
 public:
  static CPostMsgHelper& GetInstance();

  // The receiver hears (kPostedMessageCode, data) unless it is null or gone by then. Always true.
  bool Post(void* data, IPostMsgCallback* receiver);

 private:
  CPostMsgHelper();

  CUIThreadWindow& m_window;
};

}  // namespace tidex
