// The fixture of the detail dialogs: the real data engine over a sample of the test's own, the real theme, and an owner
// that writes down what it is told.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "details/kept/KeptPrograms.h"
#include "page/panels/PopUICallBack.h"
#include "support/TestEngine.h"
#include "support/ThemeEnvironment.h"
#include "support/WindowDriver.h"

namespace tidex::test {

class CRecordingOwner final : public IPopUICallBack {
 public:
  void OnPopUICommand(IItem* item, PopUICommand command, IItem* other) override;

  std::vector<std::wstring> calls;  // such as "g 100" and "t1 104 g"
};

// The kept programs that a test hands to the kept-programs dialog, and the programs that the dialog took back.
class CRecordingKeptPrograms : public IKeptPrograms, public IIgnoreSoftPanelCallback {
 public:
  ItemList Programs() const override { return m_kept; }
  void Restore(IItem* program) override { std::erase(m_kept, program); }
  void Remove(IItem* program) override { std::erase(m_kept, program); }
  void OnIgnoreListChanged(IItem* program) override { m_restored.push_back(program->GetId()); }

  ItemList m_kept;
  std::vector<std::wstring> m_restored;
};

class CDetailDialogTest : public CThemedTest {
 protected:
  void TearDown() override;

  // Once the rules and the sample are in place (support/SampleState.h). Reports go to the page's proxy.
  void Scan();
  IItem* Find(std::wstring_view id) const { return m_engine->Find(id); }
  // Keeps the engine busy with a clean of the junk item, which waits at its gate.
  void OccupyEngine(std::wstring_view gatedItemId) const;
  [[nodiscard]] bool WaitUntilEngineIdle();

  // Through the dispatcher; returns when the dialog is up.
  void Open(IItem* item, bool trusted = false);
  void Open(std::wstring_view id, bool trusted = false) { Open(Find(id), trusted); }
  // As Alt+F4 does.
  void CloseWindow();

  // The shown row or line, of the template with that id, in which `textId` holds the text.
  Isite::Ptr RowWith(vistrel::ElementId rowId, vistrel::ElementId textId, const std::wstring& text) const;
  std::vector<std::wstring> Texts(vistrel::ElementId id, Isite* parent = nullptr) const;
  [[nodiscard]] bool WaitUntilEnabled(vistrel::ElementId id);

  static std::vector<std::wstring> UsageRecords();
  static std::wstring CleanIniValue(const std::wstring& section, const std::wstring& key);

  std::optional<ScopedPageEngine> m_engine;
  CRecordingOwner m_owner;
  CWindowDriver m_driver;
};

}  // namespace tidex::test
