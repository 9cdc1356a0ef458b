// For the tests that link the UI layer themselves: the engine with the module's theme, as a started page leaves it.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>

#include "core/ui/Element.h"
#include "support/SharedHost.h"

namespace tidex::test {

// Sets the process-wide engine context up and loads the common resource table.
void SetUpTheme();

// Writes a page file of the test's own among the module's, and answers its path. `xml` is UTF-8.
std::wstring WritePageFile(std::string_view xml);

// The attribute `id="N"` that gives an element of such a page the id of an element enum.
template <class ElementIdEnum>
std::string IdAttribute(ElementIdEnum id) {
  return "id=\"" + std::to_string(static_cast<int>(id)) + "\"";
}

class CThemedTest : public testing::Test {
 protected:
  void SetUp() override { SetUpTheme(); }
  void TearDown() override;

  // The host's window, as the owner of dialogs.
  static HWND Owner() { return SharedHost().Handle(); }

  // Each builds a page in the host's window until the test ends, and answers its root.
  static CElement LoadPageFile(const std::wstring& path);
  static CElement LoadPageText(std::string_view xml) { return LoadPageFile(WritePageFile(xml)); }
};

}  // namespace tidex::test
