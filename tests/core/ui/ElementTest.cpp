#include "core/ui/Element.h"

#include <functional>

#include "core/ui/AtlAdviser.h"
#include "core/ui/ElementFactory.h"
#include "core/ui/ElementHelpers.h"
#include "support/ThemeEnvironment.h"
#include "support/WindowDriver.h"

namespace tidex {
namespace {

enum class Id : WORD { Button = 10, Row = 20, RowName = 21, Absent = 99 };

constexpr char kPage[] = R"(<page><frame>
  <button id="10" x="10" y="10" w="80" h="30" text="button"/>
  <frame id="20" y="50" h="30" visible="false"><text id="21" text="template"/></frame>
</frame></page>)";

class CListener : public CSiteEventSink {
 public:
  HRESULT OnSiteCommand(ElementId id, const CElement& sender) override {
    EXPECT_EQ(id, sender.Id());
    ++commands;
    if (const auto action = onCommand) action();
    return E_ABORT;
  }

  int commands = 0;
  std::function<void()> onCommand;
};

class CElementTest : public test::CThemedTest {
 protected:
  void SetUp() override {
    CThemedTest::SetUp();
    m_root = LoadPageText(kPage);
    m_button = m_root.Require(Id::Button);
  }

  // Calls the sink as the engine does, and answers its result.
  HRESULT SendCommand(const CListener& listener, WORD code) const {
    _variant_t reversed[] = {static_cast<IUnknown*>(m_button.Get()), 0L, MAKELONG(Id::Button, code), LONG{WM_COMMAND}};
    DISPPARAMS parameters{.rgvarg = reversed, .cArgs = std::size(reversed)};
    _variant_t result;
    const HRESULT called = listener.EventInterface()->Invoke(vistrel::kEventMessage, IID_NULL, 0, DISPATCH_METHOD,
                                                             &parameters, &result, nullptr, nullptr);
    return FAILED(called) ? called : V_I4(&result);
  }

  CElement m_root;
  CElement m_button;
  CWindowDriver m_driver;
};

TEST_F(CElementTest, OnlySearchesAndHelpersAcceptAnEmptyElement) {
  const CElement absent = m_root.Find(Id::Absent).Find(Id::Button);
  EXPECT_FALSE(absent);
  EXPECT_THROW(absent.Show(), _com_error);
  EXPECT_THROW(m_root.Require(Id::Absent), _com_error);

  ShowElement(absent, true);
  SetElementText(absent, L"text");
  EXPECT_FALSE(CloneElement(absent));
  EXPECT_FALSE(FindChildElement(Id::RowName, m_root));
  EXPECT_TRUE(FindChildElementEx(Id::RowName, m_root, true));
}

TEST_F(CElementTest, ACloneIsAFreshCopyBesideItsTemplate) {
  const CElement row = m_root.Require(Id::Row);
  row.Require(Id::RowName).SetText(L"changed");

  const CElement clone = CloneElement(row);
  EXPECT_NE(clone, row);
  EXPECT_EQ(clone.Parent(), row.Parent());
  EXPECT_EQ(clone.Require(Id::RowName).Text(), L"template");
}

TEST_F(CElementTest, OnlyPlainClicksAreCommandsAndExceptionsStopAtTheSink) {
  CListener listener;
  EXPECT_EQ(SendCommand(listener, vistrel::kCommandDoubleClicked), S_OK);
  EXPECT_EQ(listener.commands, 0);
  EXPECT_EQ(SendCommand(listener, vistrel::kCommandClicked), E_ABORT);

  listener.onCommand = [] { CElement().Show(); };
  EXPECT_EQ(SendCommand(listener, vistrel::kCommandClicked), E_POINTER);
}

TEST_F(CElementTest, AListenerMayDieInItsHandlerWithItsConnectionStanding) {
  auto listener = std::make_unique<CListener>();
  listener->onCommand = [&listener] { listener.reset(); };
  m_button.SetData(7);
  EXPECT_NE(AdviseElement(m_button, *listener), 0u);
  EXPECT_EQ(m_button.Data(), 7u);

  m_driver.Click(m_button.Get());
  EXPECT_EQ(listener, nullptr);
  m_driver.Click(m_button.Get());
}

TEST_F(CElementTest, ConnectionsEndWhenTheyAreUndone) {
  CListener listener;
  CAtlAdviser adviser;
  EXPECT_EQ(adviser.Advise({}, listener), E_INVALIDARG);
  EXPECT_EQ(adviser.Advise(m_button, listener), S_OK);
  m_button.SetData(AdviseElement(m_button, listener));
  m_driver.Click(m_button.Get());
  EXPECT_EQ(listener.commands, 2);

  adviser.UnadviseAll();
  UnadviseElement(m_button);
  m_driver.ClickAt(m_button.Get());
  EXPECT_EQ(listener.commands, 2);
  EXPECT_EQ(m_button.Data(), 0u);
}

// Pins a mend: each connection holds its source.
TEST_F(CElementTest, TheAdviserKeepsASourceThatEverybodyElseHasDropped) {
  CListener listener;
  CAtlAdviser adviser;
  CElement clone = CloneElement(m_button);
  adviser.Advise(clone, listener);
  m_root.Remove(clone);

  clone->AddRef();
  EXPECT_EQ(clone->Release(), 2u);
  clone = {};
  adviser.UnadviseAll();
}

}  // namespace
}  // namespace tidex
