// A detail row. The component that makes it fills it once; after that any thread may read it.
#pragma once

#include <tidex/Item.h>

#include <string>

#include "win/Com.h"

namespace tidex {

struct DetailFields {
  std::wstring text;
  int flag = 0;
  int categoryId = -1;
  int appId = -1;
  int index = -1;
  LONGLONG size = 0;
  bool inRecycleBin = false;
  DetailKind kind = DetailKind::None;
};

class CDetailBase : public win::CComObject<IDetail> {
 public:
  explicit CDetailBase(DetailFields fields = {}) : m_fields(std::move(fields)) {}

  // IDetail
  const wchar_t* STDMETHODCALLTYPE GetText() override { return m_fields.text.c_str(); }
  int STDMETHODCALLTYPE GetFlag() override { return m_fields.flag; }
  int STDMETHODCALLTYPE GetCategoryId() override { return m_fields.categoryId; }
  int STDMETHODCALLTYPE GetAppId() override { return m_fields.appId; }
  int STDMETHODCALLTYPE GetIndex() override { return m_fields.index; }
  BOOL STDMETHODCALLTYPE IsRecycleBinEntry() override { return m_fields.inRecycleBin; }
  LONGLONG STDMETHODCALLTYPE GetSize() override { return m_fields.size; }
  DetailKind STDMETHODCALLTYPE GetKind() override { return m_fields.kind; }
  int STDMETHODCALLTYPE Reserved11(int, int) override { return 0; }
  void STDMETHODCALLTYPE Destroy(UINT flags) override {
    if (flags & kDestroyFrees) delete this;
  }

  // Only while the row is being made. A null text empties it.
  void SetDetailName(const wchar_t* text) { m_fields.text = text ? text : L""; }

 private:
  DetailFields m_fields;
};

}  // namespace tidex
