#include "recovery/pluginrestore/RestoreRecords.h"

#include <algorithm>
#include <cstdint>

#include "core/text/CodePages.h"
#include "win/Format.h"

namespace tidex {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr size_t kLineLength = 76;

}  // namespace

std::string EncodeBase64Lines(std::string_view bytes) {
  std::string encoded;
  encoded.reserve((bytes.size() + 2) / 3 * 4 + bytes.size() / 57 * 2 + 2);
  size_t lineLength = 0;
  const auto put = [&](char character) {
    encoded += character;
    if (++lineLength == kLineLength) {
      encoded += "\r\n";
      lineLength = 0;
    }
  };
  for (size_t index = 0; index < bytes.size(); index += 3) {
    const size_t count = std::min<size_t>(3, bytes.size() - index);
    uint32_t group = 0;
    for (size_t part = 0; part < 3; ++part) {
      group = (group << 8) | (part < count ? static_cast<uint8_t>(bytes[index + part]) : 0);
    }
    put(kAlphabet[(group >> 18) & 0x3F]);
    put(kAlphabet[(group >> 12) & 0x3F]);
    put(count > 1 ? kAlphabet[(group >> 6) & 0x3F] : '=');
    put(count > 2 ? kAlphabet[group & 0x3F] : '=');
  }
  return encoded;
}

std::wstring FormatFeedbackRecord(const std::wstring& version, const std::wstring& pluginName, int reasonBits,
                                  const std::wstring& freeText, FeedbackSubmit submit) {
  const std::string encoded = freeText.empty() ? std::string() : EncodeBase64Lines(WideToNarrowString(freeText));
  const std::wstring description(encoded.begin(), encoded.end());  // only ASCII
  return win::Format(L"<combo=plugin><ver=%s><type=RecoveryData><name=%s><level=%d><data=%d><datades=%s><submit=%d>",
                     version, pluginName, 2, reasonBits, description, static_cast<int>(submit));
}

int GetLevelValue(std::wstring_view levelText) {
  if (levelText == L"建议保留") return 1;
  if (levelText == kRepairableLevel) return 2;
  if (levelText == L"建议修复") return 4;
  return 0;
}

std::wstring FormatRestoreRecord(const std::wstring& version, const std::wstring& pluginName, int level, bool single,
                                 int allCheck) {
  return win::Format(L"<combo=plugin><ver=%s><type=RecoveryData><name=%s><level=%d><retype=%d><allcheck=%d>", version,
                     pluginName, level, single ? 1 : 2, allCheck);
}

std::wstring FormatRestoreFailures(const std::vector<std::wstring>& titles) {
  std::wstring message = win::Format(L"以下 %d 个插件恢复失败: \n", static_cast<int>(titles.size()));
  for (size_t index = 0; index < titles.size(); ++index) {
    message += titles[index];
    if ((index + 1) % 3 == 0) {
      message += L'\n';
    } else if (index + 1 < titles.size()) {
      message += L"、";
    }
  }
  return message;
}

}  // namespace tidex
