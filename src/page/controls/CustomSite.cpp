#include "page/controls/CustomSite.h"

#include "core/ui/EngineModule.h"
#include "win/Guard.h"

namespace tidex {

CElement QuerySiteInterface(IUnknown* source) {
  ComPtr<Isite> site;
  if (source) {
    CheckSiteResult(source->QueryInterface(vistrel::kIidElementSite, reinterpret_cast<void**>(site.GetAddressOf())));
  }
  return site;
}

bool CCustomSite::AggregateSite() {
  const HRESULT result =
      CreateSiteEngineObject(vistrel::kClassCustomSite, __uuidof(IUnknown),
                             reinterpret_cast<void**>(m_innerSite.GetAddressOf()), GetControllingUnknown());
  return SUCCEEDED(result) && m_innerSite;
}

void CCustomSite::JoinParent(const RECT& rect, const CElement& parent, SitePlace place) {
  const CElement site = GetSite();
  site.SetRect(rect);
  if (place == SitePlace::First) {
    parent.Insert(0, site);
  } else {
    parent.Append(site);
  }
}

STDMETHODIMP CCustomSite::QueryInterface(REFIID iid, void** object) {
  const HRESULT result = CComObject::QueryInterface(iid, object);
  return result == E_NOINTERFACE && m_innerSite ? m_innerSite->QueryInterface(iid, object) : result;
}

STDMETHODIMP CCustomSite::Draw(HDC dc, LPARAM) {
  win::Guard([&] { Paint(dc, GetSite().Rect()); });
  return S_OK;
}

STDMETHODIMP CCustomSite::OnAttach(LPARAM) {
  win::Guard([&] { OnAttached(); });
  return S_OK;
}

STDMETHODIMP CCustomSite::OnStateChange(DWORD added, DWORD removed) {
  // The control's owner may take it out of the tree.
  const ComPtr<CCustomSite> keepAlive(this);
  win::Guard([&] { OnState(added, removed); });
  return S_OK;
}

STDMETHODIMP CCustomSite::OnStyleChange(DWORD added, DWORD removed) {
  if ((added | removed) & vistrel::kStyleVisible) win::Guard([&] { OnShow(added & vistrel::kStyleVisible); });
  return S_OK;
}

}  // namespace tidex
