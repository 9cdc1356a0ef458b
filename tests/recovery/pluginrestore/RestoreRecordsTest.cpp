#include "recovery/pluginrestore/RestoreRecords.h"

#include <gmock/gmock.h>

namespace tidex::test {
namespace {

TEST(RestoreRecords, Base64BreaksAfterEveryWholeLineOf76) {
  const std::string line57(57, 'a');  // 57 bytes make exactly one line
  std::string encoded57;
  for (int group = 0; group < 19; ++group) encoded57 += "YWFh";
  const struct {
    std::string bytes;
    std::string encoded;
  } cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"\xFF\xFE\x80", "//6A"},
      {line57, encoded57 + "\r\n"},
      {line57 + "ab", encoded57 + "\r\nYWI="},
  };
  for (const auto& test : cases) EXPECT_EQ(EncodeBase64Lines(test.bytes), test.encoded) << test.bytes.size();
}

TEST(RestoreRecords, FeedbackRecordCarriesTheReasonsTheTextAndHowItClosed) {
  EXPECT_EQ(FormatFeedbackRecord(L"1.2.3.4", L"助手", 5, L"abc", FeedbackSubmit::Submitted),
            L"<combo=plugin><ver=1.2.3.4><type=RecoveryData><name=助手><level=2><data=5><datades=YWJj><submit=1>");
  EXPECT_EQ(FormatFeedbackRecord(L"0.0.0.0", L"x", 0, L"", FeedbackSubmit::Cancelled),
            L"<combo=plugin><ver=0.0.0.0><type=RecoveryData><name=x><level=2><data=0><datades=><submit=3>");
}

TEST(RestoreRecords, LevelsRestoreRecordsAndFailures) {
  EXPECT_EQ(GetLevelValue(L"建议保留"), 1);
  EXPECT_EQ(GetLevelValue(L"可以修复"), 2);
  EXPECT_EQ(GetLevelValue(L"建议修复"), 4);
  EXPECT_EQ(GetLevelValue(L"可以"), 0);
  EXPECT_EQ(FormatRestoreRecord(L"1.0.0.1", L"a", 1, true, 0),
            L"<combo=plugin><ver=1.0.0.1><type=RecoveryData><name=a><level=1><retype=1><allcheck=0>");
  EXPECT_EQ(FormatRestoreRecord(L"1.0.0.1", L"a", 4, false, 2),
            L"<combo=plugin><ver=1.0.0.1><type=RecoveryData><name=a><level=4><retype=2><allcheck=2>");

  EXPECT_EQ(FormatRestoreFailures({L"A"}), L"以下 1 个插件恢复失败: \nA");
  EXPECT_EQ(FormatRestoreFailures({L"A", L"B", L"C"}), L"以下 3 个插件恢复失败: \nA、B、C\n");
  EXPECT_EQ(FormatRestoreFailures({L"A", L"B", L"C", L"D"}), L"以下 4 个插件恢复失败: \nA、B、C\nD");
}

}  // namespace
}  // namespace tidex::test
