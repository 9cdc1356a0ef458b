// Feeds damaged input to every reader of outside data: the XML reader, the rules container and its archive, the
// cloud's answers, the INI files and the scrambled text files. None may crash or hang, and whatever reaches the rules
// file, a loadable rules file must stay.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/store/CleanIniStore.h"
#include "core/store/EncodeTextFile.h"
#include "core/xml/XmlDocument.h"
#include "core/xml/XmlEncodings.h"
#include "data/cloud/CloudTasks.h"
#include "data/cloud/SoftIconPackage.h"
#include "data/rules/DatContainer.h"
#include "data/rules/RulesFile.h"
#include "data/rules/RulesLoader.h"
#include "data/rules/ZipHandle.h"
#include "soak/Trial.h"
#include "support/CloudAnswers.h"
#include "support/FakeHttp.h"
#include "support/RulesPacker.h"
#include "support/ScratchFolder.h"
#include "win/Files.h"
#include "win/Handles.h"
#include "win/Strings.h"

namespace tidex::test {
namespace {

using Bytes = std::string;

// Pieces that readers treat specially, so that mutations reach their rarer paths.
constexpr std::array<std::string_view, 24> kTokens = {"<",
                                                      ">",
                                                      "</",
                                                      "/>",
                                                      "<?xml version='1.0' encoding='GB2312'?>",
                                                      "&amp;",
                                                      "&#x110000;",
                                                      "&#65;",
                                                      "&bogus;",
                                                      "<![CDATA[",
                                                      "]]>",
                                                      "<!--",
                                                      "-->",
                                                      "=\"",
                                                      "'",
                                                      "\xEF\xBB\xBF",
                                                      "\xFF\xFE",
                                                      "PK\x03\x04",
                                                      "PK\x01\x02",
                                                      "PK\x05\x06",
                                                      "{\"",
                                                      "[",
                                                      "\"value\":",
                                                      "\r\n[section]\r\n"};

// One to four changes of one kind or another: bytes flipped, cut, repeated, inserted or replaced by a token.
Bytes Mutate(Bytes input, CRandom& random) {
  // The changes pile up: each one works on what the last one left, so a token can land inside a
  // repeated stretch or after a cut.
  for (int changes = 1 + random.Below(4); changes > 0; --changes) {
    // The position may equal the size, which means the end of the input, and the length never runs
    // past it. With 10 bytes and a position of 7, the length is 0 to 3. The erasing, copying and
    // overwriting below rely on this to stay in range, also for an input that has become empty.
    const size_t at = random.Below(static_cast<uint32_t>(input.size() + 1));
    const size_t length = random.Below(static_cast<uint32_t>(std::min<size_t>(input.size() - at, 64) + 1));
    switch (random.Below(7)) {
      case 0:
        // At the end of the input there is no byte to flip, so this change then does nothing.
        if (at < input.size()) input[at] = static_cast<char>(input[at] ^ (1u << random.Below(8)));
        break;
      case 1:
        input.erase(at, length);
        break;
      case 2:
        // substr makes a copy first, so the string is not inserted from its own moving storage.
        input.insert(at, input.substr(at, length));
        break;
      case 3:
        input.insert(at, std::string(kTokens[random.Below(kTokens.size())]));
        break;
      case 4:
        for (size_t n = 0; n < length; ++n) input[at + n] = static_cast<char>(random.Next());
        break;
      case 5:
        input.resize(at);
        break;
      default: {
        // Deep nesting, which a recursive reader would not survive.
        const size_t depth = 1 + random.Below(20'000);
        std::string open, close;
        // Opening marks of XML and JSON are mixed and never closed, up to 20,000 of them in one
        // insertion.
        for (size_t n = 0; n < depth; ++n) open += random.OneIn(2) ? "<a>" : "[";
        input.insert(at, open);
        break;
      }
    }
  }
  return input;
}

// Visits every element, without recursion, as the rules loader may.
size_t WalkDocument(CXMLDocument& document) {
  size_t visited = 0;
  document.ResetPosition();
  if (!document.FindElement()) return 0;
  // The cap bounds the walk, so a reader that keeps finding elements in a damaged document ends
  // here instead of hanging the trial.
  while (visited < 200'000) {
    ++visited;
    document.GetAttributes();
    document.GetText();
    // Children come first, then siblings, then the climb back up. For <a><b/><c/></a> the walk
    // goes a, b, c, finds no sibling of c, leaves to a, finds no sibling there either, cannot
    // leave further and answers 3.
    if (document.FindChildElement() && document.EnterElement()) continue;
    while (!document.FindElement()) {
      if (!document.LeaveElement()) return visited;
    }
  }
  return visited;
}

// A file that cannot be read looks the same as an empty one.
Bytes ReadFileBytes(const std::wstring& path) {
  return win::ReadWholeFile(path).value_or("");
}

// Keeps the undamaged seeds and feeds mutations of them to one reader at a time. Most feeders
// check no result, since surviving the call is the test; those that can touch the installed rules
// file also check that it still loads.
class CInputs {
 public:
  CInputs() {
    // A constructor cannot hold a fatal assertion, so a missing sample is reported here and the
    // seeds stay empty. Both seeds are read before a feeder replaces the installed file, so damage
    // from one step never becomes the seed of the next.
    const auto document = ReadTidexDataFile(GetTidexDataFilePath());
    EXPECT_TRUE(document) << "the sample's rules file";
    m_rules = win::ToUtf8(document.value_or(L""));
    m_container = ReadFileBytes(GetTidexDataFilePath());
  }

  // Each takes one input and answers what it fed.
  std::vector<std::pair<const char*, std::function<void(CRandom&)>>> Readers() {
    // The functions capture this object, so the list must not be used after it is gone.
    return {
        {"xml", [this](CRandom& random) { FeedXml(random); }},
        {"rules", [this](CRandom& random) { FeedRules(random); }},
        {"container", [this](CRandom& random) { FeedContainer(random); }},
        {"archive", [this](CRandom& random) { FeedArchive(random); }},
        {"cloud", [this](CRandom& random) { FeedCloudAnswer(random); }},
        {"ini", [this](CRandom& random) { FeedIni(random); }},
        {"text file", [this](CRandom& random) { FeedEncodedText(random); }},
    };
  }

 private:
  const std::array<Bytes, 4>& XmlSeeds() {
    static const std::array<Bytes, 4> seeds = {
        m_rules,
        "<r z>&AMP;&#x41;&bogus;<![CDATA[<&amp;>]]><!--c--></r>",
        "<?xml version=\"1.0\" encoding=\"GB2312\"?><a t='\xD6\xD0'><b/><c>x</c></a>",
        "\xFF\xFE<\0a\0>\0<\0/\0a\0>\0",
    };
    return seeds;
  }

  void FeedXml(CRandom& random) {
    const Bytes bytes = Mutate(random.Pick(XmlSeeds()), random);
    // The same damaged bytes go to the bare document under either name rule, and then to the rules
    // loader below.
    CXMLDocument document(random.OneIn(2) ? XmlNameCase::Exact : XmlNameCase::IgnoreAsciiCase);
    document.Parse(DecodeDocument(bytes));
    WalkDocument(document);
    CRulesLoader(nullptr).Parse(DecodeDocument(bytes));
  }

  // Whatever the cloud sends as rules, the installed file stays loadable.
  void FeedRules(CRandom& random) {
    const std::vector<BYTE> packed = PackRules(Mutate(m_rules, random));
    // Packing damaged rules gives a well-formed container, so the damage reaches the document
    // inside; mutating the container itself stops many inputs earlier. The answer is not checked,
    // because refusing and accepting are both fine as long as the next line holds.
    ReplaceTidexDataFile(AsBytes(random.OneIn(2) ? Bytes(packed.begin(), packed.end()) : Mutate(m_container, random)));
    // A failed load and a load without a tree both fail here, as the fallback has an empty tree.
    ASSERT_TRUE(LoadTidexDataFile(nullptr).value_or(LoadedRules{}).tree) << "the rules file no longer loads";
  }

  void FeedContainer(CRandom& random) {
    const Bytes container = Mutate(m_container, random);
    const std::wstring path = m_scratch.Write(L"container.out", "");
    const win::UniqueHandle out(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    DescrambleDatBuffer(AsBytes(container));
    UnpackContainer(AsBytes(container), out.get());
  }

  void FeedArchive(CRandom& random) {
    static const std::vector<BYTE> archive =
        MakeZip({{"rules.xml", std::string(300, 'r')}, {"folder/", ""}, {"folder/b", "bb"}});
    const Bytes bytes = Mutate(Bytes(archive.begin(), archive.end()), random);
    const std::wstring path = m_scratch.Write(L"archive.out", "");
    const win::UniqueHandle out(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    // Declared after the bytes it opens, so it is destroyed before them.
    CZipHandle zip;
    if (zip.OpenFromMemory(AsBytes(bytes))) zip.ExtractFirstEntry(out.get());
  }

  // Only the package call does real work, passing the downloaded bytes on to the icon package's
  // replacement; the other answers are dropped.
  struct CIconOwner final : ICloudDataOwner {
    void SetVoteUrl(std::wstring) override {}
    void OnSoftIconVersion(const std::wstring&) override {}
    bool InstallSoftIconPackage(std::span<const uint8_t> package) override { return ReplaceSoftIconPackage(package); }
    void SetCloudRulesVersion(std::wstring) override {}
  };

  // A whole request of one of the five tasks, answered with a damaged body or a damaged JSON text.
  void FeedCloudAnswer(CRandom& random) {
    static constexpr std::pair<ZorqTaskType, const char*> kTasks[] = {
        {ZorqTaskType::SoftIconVersion, "softiconchg"},
        {ZorqTaskType::SoftIconData, "softiconval"},
        {ZorqTaskType::Advertisement, "ad"},
        {ZorqTaskType::RulesVersion, "ZelkTidexNewchgV2"},
        {ZorqTaskType::RulesData, "ZelkTidexNewvalV2"},
    };
    const auto& [type, name] = random.Pick(kTasks);
    const std::vector<BYTE> file = PackRules(Mutate(m_rules, random));
    // One node serves all five tasks, carrying attributes as well as a value. Base64 has no quotes
    // or backslashes, so damaged rules inside it leave the JSON intact.
    const std::string node = R"({"attributes":{"pluginvoteurl":"http://v/","ca_show":"1"},"value":")" +
                             EncodeBase64(std::string_view(reinterpret_cast<const char*>(file.data()), file.size())) +
                             R"("})";
    const std::string json = R"({"errno":0,"data":{"QL":{"cleansoft":{")" + std::string(name) + R"(":)" + node + "}}}}";
    // Damage to the encoded body tests the decoding; damage to the JSON before encoding gets past
    // that and tests the parsing.
    const Bytes body =
        random.OneIn(2) ? Mutate(EncodeCloudAnswer(json), random) : EncodeCloudAnswer(Mutate(json, random));

    // Lives outside the block below because the module and the task refer to it until they are
    // released.
    FakeHttp http;
    {
      // The block drops the test's own references to the module and the task before the wait,
      // which would otherwise hold the module alive while waiting for its end.
      const auto module = std::make_shared<CHttpModule>(win::UniqueModule(), http, &FakeHttp::Uninit);
      const auto task = CreateCloudTask(type, {module, L"http://cloud.example/client/query2?", L""}, m_iconOwner);
      ASSERT_EQ(task->Run(), S_OK);
      http.Complete({HttpState::Completed}, body);
    }
    // The rules are checked only after this, when the task is through with the module.
    ASSERT_TRUE(http.uninitialised.Wait(20'000));
    ASSERT_TRUE(LoadTidexDataFile(nullptr).value_or(LoadedRules{}).tree) << "the rules file no longer loads";
  }

  void FeedIni(CRandom& random) {
    // The accumulated size, 99999999999, is beyond 32 bits, whose largest value is 4294967295.
    static const Bytes seed =
        "[cleanrst]\r\nlastcleansize=1024\r\naccumcleansize=99999999999\r\nlastcleantime=1700000000\r\n"
        "[laststatus]\r\nscantimes=7\r\n[componentstate]\r\n1=1\r\n2=0\r\n[tidex]\r\nfirstrun=0\r\n"
        "[sys_recycle_bin]\r\nignore=1\r\ntime=1700000000\r\nsoftignore=1\r\n";
    CCleanIniStore store(m_scratch.Path());
    // The store names the path itself, so the damaged file is the one that LoadIni reads.
    const std::wstring path = store.GetIniPath();
    win::CreateFolders(win::ParentPath(path));
    ASSERT_TRUE(win::WriteWholeFile(path, Mutate(seed, random)));
    store.LoadIni();
    store.GetAccumCleanSize();
    store.GetScanTimes();
    store.GetComponentState(L"2");
    store.IsFirstRun();
    store.GetString(L"sys_recycle_bin", L"time");
  }

  void FeedEncodedText(CRandom& random) {
    const std::wstring path = m_scratch.Write(L"encoded.txt", Mutate(m_encodedSeed, random));
    const win::UniqueHandle file(CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    std::wstring text;
    // The seed was written with mode 1, and the reader gets 0, 1 or 2, so it often meets text of
    // another mode than it was told.
    util::CEncodeTextFile(file.get(), random.Below(3)).ReadText(text);
    ReadTextFile(path);
  }

  // The view owns nothing. A temporary passed here lives only to the end of the full expression,
  // which is enough for a direct argument but not for a stored span.
  static std::span<const BYTE> AsBytes(const Bytes& bytes) {
    return {reinterpret_cast<const BYTE*>(bytes.data()), bytes.size()};
  }

  Bytes MakeEncodedSeed() {
    const std::wstring path = m_scratch.Write(L"seed.txt", "");
    {
      // Opened without sharing, so the inner block must close the handle before the file can be
      // read back.
      const win::UniqueHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
      util::CEncodeTextFile(file.get(), 1).WriteText(L"中文 text of the tool lists\r\n<tools><tool id=\"1\"/></tools>");
    }
    return ReadFileBytes(path);
  }

  // Must stay above m_encodedSeed, whose initialiser already writes into this folder; members are
  // initialised in the order of declaration.
  CScratchFolder m_scratch;
  Bytes m_rules;
  Bytes m_container;
  Bytes m_encodedSeed = MakeEncodedSeed();
  std::shared_ptr<CIconOwner> m_iconOwner = std::make_shared<CIconOwner>();
};

TEST(Soak, DamagedInputs) {
  CInputs inputs;
  const auto readers = inputs.Readers();
  std::vector<int> fed(readers.size());

  CTrial trial("inputs", {.shortPass = 700, .fullPass = 100'000});
  while (trial.NextStep()) {
    const size_t reader = trial.Random().Below(static_cast<uint32_t>(readers.size()));
    // Noted before the feeding, so that a crash or hang can be traced to its reader.
    trial.Note(readers[reader].first);
    // A fatal assertion inside a feeder leaves only that feeder; the step still counts and the
    // loop goes on.
    readers[reader].second(trial.Random());
    ++fed[reader];
  }
  // Builds one line such as "xml 98, rules 103", with the comma before every name but the first.
  std::string figures;
  for (size_t n = 0; n < readers.size(); ++n)
    figures += std::string(n ? ", " : "") + readers[n].first + " " + std::to_string(fed[n]);
  trial.Report(figures);
  EXPECT_TRUE(LoadTidexDataFile(nullptr).value_or(LoadedRules{}).tree);
}

}  // namespace
}  // namespace tidex::test
