/*
 * Checks the base for COM objects through an object with two interfaces, and the guards that turn
 * exceptions into return values.
 */
#include "win/Com.h"

#include <gtest/gtest.h>

#include "win/Guard.h"

namespace win {
namespace {

// Its two interfaces each derive from IUnknown, so one object can be reached through different
// pointer values.
class CTwoFaced : public CComObject<IPersist, IOleWindow> {
 public:
  explicit CTwoFaced(bool& destroyed) : m_destroyed(destroyed) {}
  ~CTwoFaced() override { m_destroyed = true; }

  STDMETHODIMP GetClassID(CLSID*) override { return E_NOTIMPL; }
  STDMETHODIMP GetWindow(HWND*) override { return E_NOTIMPL; }
  STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

 private:
  // Refers to the test's own flag, which has to outlive the object because the destructor writes
  // to it.
  bool& m_destroyed;
};

TEST(ComObject, HasOneIdentityAndEndsWithItsLastReference) {
  bool destroyed = false;
  bool otherDestroyed = false;
  ComPtr<IPersist> first = MakeCom<CTwoFaced>(destroyed);
  ComPtr<IOleWindow> second = QueryAs<IOleWindow>(first.Get());
  // Identity is compared through IUnknown, the one interface whose pointer COM requires to be the
  // same for an object.
  EXPECT_TRUE(QueryAs<IUnknown>(first.Get()) == QueryAs<IUnknown>(second.Get()));
  EXPECT_FALSE(first == ComPtr<IPersist>(MakeCom<CTwoFaced>(otherDestroyed)));
  EXPECT_FALSE(QueryAs<IDispatch>(first.Get()));
  first.Reset();
  EXPECT_FALSE(destroyed);
  second.Reset();
  EXPECT_TRUE(destroyed);
}

TEST(Guard, TurnsExceptionsIntoAnswers) {
  EXPECT_EQ(GuardHResult([]() -> HRESULT { ThrowHResult(E_POINTER); }), E_POINTER);
  EXPECT_EQ(GuardHResult([]() -> HRESULT { throw std::bad_alloc(); }), E_OUTOFMEMORY);
  // An int is thrown to show that the guard does not depend on std::exception.
  EXPECT_EQ(Guard(-1, []() -> int { throw 0; }), -1);
}

}  // namespace
}  // namespace win
