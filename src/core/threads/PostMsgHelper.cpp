#include "core/threads/PostMsgHelper.h"

#include "core/threads/UIThreadWindow.h"

namespace tidex {

CPostMsgHelper& CPostMsgHelper::GetInstance() {
  static CPostMsgHelper helper;
  return helper;
}

CPostMsgHelper::CPostMsgHelper() : m_window(CUIThreadWindow::GetInstance()) {}

bool CPostMsgHelper::Post(void* data, IPostMsgCallback* receiver) {
  // Mends a message reaching a receiver that is gone by the next turn of the loop: the call watches it.
  m_window.Post([data, target = WeakTarget(receiver)] {
    if (target) target->OnPostMsg(kPostedMessageCode, data);
  });
  return true;
}

}  // namespace tidex
