#include "data/cloud/CloudAnswer.h"

#include <json/reader.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "win/Guard.h"
#include "win/Strings.h"

namespace tidex {
namespace {

// JsonCpp throws on a document that is nested too deeply.
bool ParseJson(const std::vector<uint8_t>& bytes, Json::Value& root) {
  return win::Guard(false, [&] {
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    const char* const text = reinterpret_cast<const char*>(bytes.data());
    return reader->parse(text, text + bytes.size(), &root, nullptr);
  });
}

int ReadErrorNumber(const Json::Value& value) {
  if (value.isString()) return win::ToInt(win::FromUtf8(value.asString()));
  if (!value.isBool() && !value.isNumeric()) return 0;
  return static_cast<int>(std::clamp<double>(value.asDouble(), INT_MIN, INT_MAX));
}

}  // namespace

CloudAnswer DecodeCloudAnswer(std::string_view body) {
  if (body.empty()) return {kCloudAnswerEmpty};
  const std::vector<uint8_t> json = DecodeLenientBase64(RemoveAnswerFiller(body.substr(0, body.find('\0'))));
  Json::Value root;
  if (!ParseJson(json, root)) return {kCloudAnswerNotJson};
  if (!root.isObject()) return {kCloudAnswerNotObject};
  const int error = ReadErrorNumber(FindJsonMember(root, {"errno"}));
  return {error, std::move(root)};
}

std::string RemoveAnswerFiller(std::string_view text) {
  constexpr size_t kRunLength = 10;
  std::string kept;
  for (size_t start = 0; start < text.size(); start += kRunLength + 1) {
    const std::string_view run = text.substr(start, kRunLength);
    // A lone character after the last filler goes with it.
    if (start == 0 || run.size() > 1) kept += run;
  }
  return kept;
}

std::vector<uint8_t> DecodeLenientBase64(std::string_view text) {
  constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::vector<uint8_t> bytes;
  uint32_t bits = 0;
  int bitCount = 0;  // 0 between two groups of four digits
  for (const char character : text) {
    if (character == '\0' && bitCount == 0) break;
    const size_t digit = kDigits.find(character);
    if (digit == kDigits.npos) continue;
    bits = bits << 6 | digit;
    bitCount += 6;
    if (bitCount >= 8) {
      bitCount -= 8;
      bytes.push_back(static_cast<uint8_t>(bits >> bitCount));
    }
  }
  return bytes;
}

const Json::Value& FindJsonMember(const Json::Value& root, std::initializer_list<const char*> path) {
  const Json::Value* value = &root;
  for (const char* name : path) value = value->isObject() ? &(*value)[name] : &Json::Value::nullSingleton();
  return *value;
}

}  // namespace tidex
