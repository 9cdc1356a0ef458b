// The items of the quarantine over small entries of our own, and the counting of their age.
#include <gmock/gmock.h>

#include <map>

#include "recovery/quarantine/QuarItems.h"
#include "win/Com.h"

namespace tidex::test {
namespace {

class CFakeFile final : public win::CComObject<IQuarantFile> {
 public:
  explicit CFakeFile(std::wstring path) : m_path(std::move(path)) {}

  HRESULT STDMETHODCALLTYPE GetInfo(BSTR* path, uint64_t* size, BSTR* text) override {
    if (path) *path = SysAllocString(m_path.c_str());
    if (size) *size = 10;
    if (text) *text = nullptr;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE SetTargetPath(BSTR path) override {
    target = win::FromBstr(path);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetText(BSTR* text) override {
    *text = SysAllocString(L"about");
    return S_OK;
  }

  std::wstring target;

 private:
  const std::wstring m_path;
};

class CFakeInfo final : public win::CComObject<IQuarantEntryInfo> {
 public:
  explicit CFakeInfo(std::map<std::string, _variant_t> properties) : m_properties(std::move(properties)) {}

  HRESULT STDMETHODCALLTYPE GetText14(BSTR* text) override { return Text(text); }
  HRESULT STDMETHODCALLTYPE GetText15(BSTR* text) override { return Text(text); }
  HRESULT STDMETHODCALLTYPE GetState(LONG* state) override {
    *state = kQuarantEntryRestorable;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTitle(BSTR* text) override { return Text(text); }
  HRESULT STDMETHODCALLTYPE GetDescription(BSTR* text) override { return Text(text); }
  HRESULT STDMETHODCALLTYPE GetSortText(BSTR* text) override { return Text(text); }
  HRESULT STDMETHODCALLTYPE GetText20(BSTR* text) override { return Text(text); }
  HRESULT STDMETHODCALLTYPE GetTime(int64_t* time) override {
    *time = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE IsListed(LONG* listed) override {
    *listed = TRUE;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetPathText(BSTR* text) override {
    *text = SysAllocString(L"rel\\path");
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetProperty(const char* name, VARIANT* value) override {
    const auto found = m_properties.find(name);
    if (found == m_properties.end()) return E_INVALIDARG;
    return VariantCopy(value, const_cast<_variant_t*>(&found->second));
  }

 private:
  static HRESULT Text(BSTR* text) {
    *text = nullptr;
    return S_OK;
  }

  const std::map<std::string, _variant_t> m_properties;
};

class CFakeEntry final : public win::CComObject<IQuarantEntry> {
 public:
  CFakeEntry(std::vector<std::wstring> paths, std::map<std::string, _variant_t> properties = {})
      : m_info(win::MakeCom<CFakeInfo>(std::move(properties))) {
    for (std::wstring& path : paths) files.push_back(win::MakeCom<CFakeFile>(std::move(path)));
  }

  HRESULT STDMETHODCALLTYPE GetInfo(IQuarantEntryInfo** info) override { return m_info.CopyTo(info); }
  LONG STDMETHODCALLTYPE GetFileCount() override { return static_cast<LONG>(files.size()); }
  HRESULT STDMETHODCALLTYPE GetFile(LONG index, IUnknown** file) override {
    *file = static_cast<IQuarantFile*>(files.at(index).Get());
    (*file)->AddRef();
    return S_OK;
  }

  std::vector<ComPtr<CFakeFile>> files;

 private:
  const ComPtr<CFakeInfo> m_info;
};

TEST(QuarItems, RedirectsEveryFileIntoTheRestoreFolder) {
  struct Case {
    const wchar_t* file;
    const wchar_t* folder;
    const wchar_t* target;
  };
  for (const Case& check : {Case{L"D:\\x\\a.dll", L"C:\\Plugins\\", L"C:\\Plugins\\a.dll"},
                            Case{L"D:\\x\\a.dll", L"C:\\Plugins", L"C:\\Plugins\\a.dll"},
                            Case{L"D:/x/a.dll", L"C:\\Plugins", L"C:\\Plugins/a.dll"}}) {
    QuarantClient client;
    const auto entry = win::MakeCom<CFakeEntry>(std::vector<std::wstring>{check.file});
    CUnionQuarantItem item(client, entry.Get());
    EXPECT_TRUE(item.SetRestoreFolder(check.folder));
    EXPECT_EQ(entry->files[0]->target, check.target) << check.file << L" into " << check.folder;
  }

  QuarantClient client;
  const auto noFiles = win::MakeCom<CFakeEntry>(std::vector<std::wstring>{});
  EXPECT_FALSE(CUnionQuarantItem(client, noFiles.Get()).SetRestoreFolder(L"C:\\Plugins"));
  const auto bareName = win::MakeCom<CFakeEntry>(std::vector<std::wstring>{L"D:\\x\\a.dll", L"a.dll"});
  EXPECT_FALSE(CUnionQuarantItem(client, bareName.Get()).SetRestoreFolder(L"C:\\Plugins"));
}

TEST(QuarItems, AsksOnlyWithAStyleAndAText) {
  struct Case {
    std::map<std::string, _variant_t> properties;
    BOOL asks;
  };
  const Case cases[] = {
      {{{"6661", _variant_t(4L)}, {"6662", _variant_t(L"q")}}, TRUE},
      {{{"6661", _variant_t(0L)}, {"6662", _variant_t(L"q")}}, FALSE},
      {{{"6661", _variant_t(4L)}, {"6662", _variant_t(L"")}}, FALSE},
      {{{"6661", _variant_t(4L)}}, FALSE},
      {{{"6662", _variant_t(L"q")}}, FALSE},
  };
  for (const Case& check : cases) {
    QuarantClient client;
    const auto entry = win::MakeCom<CFakeEntry>(std::vector<std::wstring>{L"D:\\a.dll"}, check.properties);
    int style = 0;
    std::wstring question;
    EXPECT_EQ(CUnionQuarantItem(client, entry.Get()).GetAttributes(&style, &question), check.asks);
    if (check.asks) {
      EXPECT_EQ(style, 4);
      EXPECT_EQ(question, L"q");
    }
  }
}

TEST(QuarItems, ReadsFilesAndTellsAbsolutePaths) {
  QuarantClient client;
  const auto entry = win::MakeCom<CFakeEntry>(std::vector<std::wstring>{L"D:\\x\\a.dll", L"D:\\x\\b.dll"});
  CUnionQuarantItem item(client, entry.Get());
  EXPECT_EQ(item.GetSize(), 20u);
  EXPECT_TRUE(item.AreAllFiles());
  EXPECT_EQ(item.GetPath(), L"D:\\x\\a.dll");
  std::wstring path;
  std::wstring text = L"old";
  EXPECT_TRUE(item.GetFileInfo(1, &path, &text));
  EXPECT_EQ(path + L"|" + text, L"D:\\x\\b.dll|about");
  EXPECT_FALSE(item.GetFileInfo(2, &path, &text));
  EXPECT_EQ(text, L"");
  EXPECT_TRUE(item.IsPathAbsolute());

  // Without files the entry's own path text decides, and "rel\path" is relative.
  const auto noFiles = win::MakeCom<CFakeEntry>(std::vector<std::wstring>{});
  CUnionQuarantItem bare(client, noFiles.Get());
  EXPECT_FALSE(bare.IsPathAbsolute());
  EXPECT_EQ(bare.GetPath(), L"rel\\path");
  EXPECT_FALSE(bare.AreAllFiles());
  // Without an open quarantine nothing can be restored or deleted.
  uint64_t size = 7;
  BOOL reboot = FALSE;
  EXPECT_FALSE(item.Restore(&size, &reboot));
  EXPECT_FALSE(item.Delete(&size));
  EXPECT_EQ(size, 7u);
}

TEST(QuarItems, CountsAgeByTheDayFromTheEndOfToday) {
  const auto at = [](WORD month, WORD day, WORD hour, WORD minute, WORD second) {
    const SYSTEMTIME time{
        .wYear = 2026, .wMonth = month, .wDay = day, .wHour = hour, .wMinute = minute, .wSecond = second};
    FILETIME converted{};
    SystemTimeToFileTime(&time, &converted);
    return std::bit_cast<int64_t>(converted);
  };
  const SYSTEMTIME today{.wYear = 2026, .wMonth = 3, .wDay = 1, .wHour = 15, .wMinute = 20};
  struct Case {
    int64_t time;
    int age;
  };
  for (const Case& check : {Case{at(3, 1, 0, 0, 0), 1}, Case{at(3, 1, 23, 59, 59), 1}, Case{at(2, 28, 23, 59, 59), 2},
                            Case{at(2, 28, 0, 0, 0), 2}, Case{at(2, 27, 12, 0, 0), 3}, Case{at(1, 30, 8, 0, 0), 31}}) {
    EXPECT_EQ(ComputeAgeDays(check.time, today), check.age) << check.time;
  }
}

}  // namespace
}  // namespace tidex::test
