// Engines for the tests that link the data layer. Set the sample up first (support/SampleState.h).
#pragma once

#include <gtest/gtest.h>

#include "data/engine/DataEngineHolder.h"
#include "support/ReportRecorder.h"

namespace tidex::test {

// An initialised engine of the test's own. Its operations run synchronously and answer what was reported.
class CTestEngine {
 public:
  CTestEngine() { EXPECT_TRUE(m_engine->Init(nullptr)); }
  ~CTestEngine() { m_engine->Uninit(); }

  CDataEngine* operator->() const { return m_engine.Get(); }
  CDataEngine& operator*() const { return *m_engine.Get(); }
  IItem* Find(std::wstring_view id) const { return FindItem(**this, id); }

  ComPtr<CReportRecorder> Scan() const {
    auto recorder = win::MakeCom<CReportRecorder>();
    EXPECT_TRUE(m_engine->Scan(FALSE, recorder.Get()));
    return recorder;
  }
  ComPtr<CReportRecorder> Clean(const std::vector<IItem*>& items) const { return Run(&CDataEngine::Clean, items); }
  ComPtr<CReportRecorder> CleanAll() const { return Clean(AllCategories(**this)); }
  ComPtr<CReportRecorder> TerminateAndClean(const std::vector<IItem*>& items) const {
    return Run(&CDataEngine::TerminateAndClean, items);
  }
  ComPtr<CReportRecorder> CleanSelection(const std::vector<IItem*>& items) const {
    return Run(&CDataEngine::CleanSelection, items);
  }

 private:
  ComPtr<CReportRecorder> Run(decltype(&CDataEngine::Clean) operation, const std::vector<IItem*>& items) const {
    auto recorder = win::MakeCom<CReportRecorder>();
    EXPECT_TRUE(((**this).*operation)(items.data(), static_cast<int>(items.size()), FALSE, recorder.Get()));
    return recorder;
  }

  const ComPtr<CDataEngine> m_engine = win::MakeCom<CDataEngine>();
};

// Gives the holder its engine, as the page does, for the length of a test.
class ScopedPageEngine {
 public:
  ScopedPageEngine() { EXPECT_TRUE(GetDataEngineHolder().CreateDataEngine()); }
  ~ScopedPageEngine() { GetDataEngineHolder().CloseDataEngine(); }

  CDataEngine* operator->() const { return GetDataEngineHolder().GetEngine().Get(); }
  IItem* Find(std::wstring_view id) const { return FindItem(*operator->(), id); }
};

}  // namespace tidex::test
