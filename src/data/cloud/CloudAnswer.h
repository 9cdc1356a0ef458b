// Decodes the configuration service's answers: JSON in base64, with a filler after every ten characters. Any thread.
#pragma once

#include <json/value.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tidex {

inline constexpr int kCloudAnswerEmpty = 335500;
inline constexpr int kCloudAnswerNotJson = 336600;
inline constexpr int kCloudAnswerNotObject = 336611;

struct CloudAnswer {
  int error = 0;  // one of the above, or the server's "errno"
  Json::Value root;
};

CloudAnswer DecodeCloudAnswer(std::string_view body);

std::string RemoveAnswerFiller(std::string_view text);
// Skips whatever is no base64 digit, padding and line breaks included, and so cannot fail.
std::vector<uint8_t> DecodeLenientBase64(std::string_view text);

// The value at the end of a path of members; null unless every step on the way is an object that has the next.
const Json::Value& FindJsonMember(const Json::Value& root, std::initializer_list<const char*> path);

}  // namespace tidex
