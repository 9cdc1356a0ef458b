// The base of the controls that draw themselves. Each aggregates a site of the UI engine, which makes it an element
// like any other, and lives as long as its parent or its maker holds it. UI thread only.
#pragma once

#include <suite/Vistrel.h>

#include "core/ui/Element.h"
#include "win/Com.h"

namespace tidex {

// The element behind an object; empty for null and for an object that is none.
CElement QuerySiteInterface(IUnknown* source);

// Where a new control goes among its parent's children; later ones are drawn on top.
enum class SitePlace { First, Last };

class CCustomSite : public win::CComObject<Isite_outer> {
 public:
  // Gives the control its site. False when the UI engine cannot make one.
  bool AggregateSite();
  void JoinParent(const RECT& rect, const CElement& parent, SitePlace place);

  CElement GetSite() { return QuerySiteInterface(GetControllingUnknown()); }

  STDMETHODIMP QueryInterface(REFIID iid, void** object) override;

 protected:
  // `rect` is the control's, in the coordinates of the device context.
  virtual void Paint(HDC dc, const RECT& rect) = 0;
  virtual void OnAttached() {}
  virtual void OnState(DWORD /*added*/, DWORD /*removed*/) {}
  virtual void OnShow(bool /*shown*/) {}

  void Redraw() { GetSite().Redraw(); }

 private:
  STDMETHODIMP Draw(HDC dc, LPARAM reserved) override;
  STDMETHODIMP OnAttach(LPARAM reserved) override;
  STDMETHODIMP OnStateChange(DWORD added, DWORD removed) override;
  STDMETHODIMP OnStyleChange(DWORD added, DWORD removed) override;
  STDMETHODIMP_(IUnknown*) GetControllingUnknown() override { return this; }
  STDMETHODIMP Reserved3() override { return S_OK; }
  STDMETHODIMP Reserved4() override { return S_OK; }
  STDMETHODIMP Reserved6() override { return S_OK; }
  STDMETHODIMP Reserved9() override { return S_OK; }
  STDMETHODIMP Reserved10() override { return S_OK; }
  STDMETHODIMP Reserved12() override { return S_OK; }

  ComPtr<IUnknown> m_innerSite;
};

// A new control in the parent; null without a parent or when the UI engine refuses.
template <class Control, class... Args>
ComPtr<Control> CreateCustomControl(const RECT& rect, const CElement& parent, SitePlace place, Args&&... args) {
  if (!parent) return nullptr;
  auto control = win::MakeCom<Control>(std::forward<Args>(args)...);
  if (!control->AggregateSite()) return nullptr;
  control->JoinParent(rect, parent, place);
  return control;
}

}  // namespace tidex
