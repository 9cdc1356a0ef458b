// The methods that a web page may call on window.external. Their arguments are the page's, so untrusted. UI thread.
#pragma once

#include <string_view>

#include "win/Dispatch.h"

namespace tidex {

class IExpandFuncBase {
 public:
  virtual ~IExpandFuncBase() = default;

  // Unique in the process.
  DISPID Id() const { return m_id; }
  virtual std::wstring_view Name() const = 0;
  // Each method answers the page with a VT_BOOL, whose "true" is 1.
  virtual VARIANT_BOOL Call(const win::CDispatchArguments& arguments) = 0;

 private:
  static inline DISPID s_nextId = 500;

  const DISPID m_id = s_nextId++;
};

// Opens a web address in the user's browser; nothing but http and https.
class COpenUrl final : public IExpandFuncBase {
 public:
  std::wstring_view Name() const override { return L"LowOpenUrl"; }
  VARIANT_BOOL Call(const win::CDispatchArguments& arguments) override;
};

class COpenLoginDlg final : public IExpandFuncBase {
 public:
  std::wstring_view Name() const override { return L"ShowLoginWindow"; }
  VARIANT_BOOL Call(const win::CDispatchArguments& arguments) override;
};

class CLoginStatus final : public IExpandFuncBase {
 public:
  std::wstring_view Name() const override { return L"GetLoginStatus"; }
  VARIANT_BOOL Call(const win::CDispatchArguments& arguments) override;
};

}  // namespace tidex
