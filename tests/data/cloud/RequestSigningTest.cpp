/*
 * Checks the MD5 code against known digests first, because the signing tests below express their
 * expectations through it. Signing splits the query into pieces, sorts them and hashes the result
 * together with the key.
 */
#include "data/cloud/RequestSigning.h"

#include <gmock/gmock.h>

namespace tidex::test {
namespace {

TEST(Md5, GivesTheDigestsOfRfc1321) {
  // 62 bytes leave no room for padding and length in one 64-byte block, and 80 bytes fill more
  // than one, so the last two rows need a second block.
  const std::pair<std::string, const wchar_t*> cases[] = {
      {"", L"d41d8cd98f00b204e9800998ecf8427e"},
      {"a", L"0cc175b9c0f1b6a831c399e269772661"},
      {"abc", L"900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", L"f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", L"c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", L"d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       L"57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& [bytes, digest] : cases) EXPECT_EQ(Md5ToHex(ComputeMd5(bytes)), digest);
}

TEST(RequestSigning, SignsTheSortedDecodedPiecesAndTheKey) {
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"b=2&a=%31", L"03998760569290dacba694b1a9ed8aee"},
      {L"&a=1&&b=2", L"03998760569290dacba694b1a9ed8aee"},
      {L"x=%ZZ", L"3f4a1fc114499be7175a10d015d3e3ef"},
      {L"q=%26r", L"8a95055231bd29c336ad5592718fc7aa"},
  };
  for (const auto& [text, token] : cases) {
    EXPECT_EQ(Md5ToHex(SignCloudQuery(text, L"0123456789abcdef0123456789abcdef")), token) << text;
  }
  // The pieces sort as z, z, zz, 中 and are joined without separators, duplicates included. With
  // signed bytes D6 would be negative and come first.
  EXPECT_EQ(SignCloudQuery(L"中&zz&z&z", L""), ComputeMd5("zzzz\xD6\xD0")) << "bytes sort as unsigned";
}

}  // namespace
}  // namespace tidex::test
