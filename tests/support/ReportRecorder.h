// An engine callback that writes down what it hears, and lookups in an engine's tree. They know only the public
// interfaces, so they serve the built library too.
#pragma once

#include <tidex/DataEngine.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "win/Com.h"
#include "win/Sync.h"

namespace tidex::test {

class CReportRecorder : public win::CComObject<IDataCallback> {
 public:
  struct Report {
    bool begin;
    DATA_CALLBACK_TYPE kind;
    std::wstring itemId;
    LONGLONG value1;
  };

  std::vector<Report> Reports() const;
  std::vector<DataNotice> Notices() const;
  // Such as "+200 +201:a -201:a -200".
  std::wstring Trace() const;
  // Value 1 of the item's latest end report of that kind.
  std::optional<LONGLONG> ResultOf(std::wstring_view itemId,
                                   DATA_CALLBACK_TYPE kind = DATA_CALLBACK_TYPE::CleanItem) const;

  // Waits for the end of one whole operation, without running a message loop.
  bool WaitForEnd(DWORD milliseconds = 60000) const { return m_ended.Wait(milliseconds); }

  // IDataCallback
  int STDMETHODCALLTYPE OnBegin(DATA_CALLBACK_TYPE kind, IItem* item, LONGLONG value1, LONGLONG value2) override;
  int STDMETHODCALLTYPE OnEnd(DATA_CALLBACK_TYPE kind, IItem* item, LONGLONG value1, LONGLONG value2) override;
  int STDMETHODCALLTYPE OnNotify(DataNotice code, LONGLONG value1, LONGLONG value2) override;

 private:
  void Record(bool begin, DATA_CALLBACK_TYPE kind, IItem* item, LONGLONG value1);

  mutable win::CCriticalSection m_lock;
  std::vector<Report> m_reports;
  std::vector<DataNotice> m_notices;
  win::CEvent m_ended;
};

// The first item of that id at or below a category; null when there is none.
IItem* FindItem(IDataEngine& engine, std::wstring_view id);
std::vector<IItem*> AllCategories(IDataEngine& engine);

}  // namespace tidex::test
