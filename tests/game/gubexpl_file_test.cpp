// The shipped explanation file: CR LF lines, and a topic for every
// explanation keyword that the program's sources write.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/erklaer.h"
#include "platform/cp437.h"
#include "support/scratch_dir.h"
#include "support/screen_fixture.h"
#include "ui/bastool.h"
#include "ui/help.h"
#include "ui/listtool.h"

namespace gub {
namespace {

// Every keyword passed as a literal to Explanation or FullExplanation in
// the sources (code page 437).
std::set<std::string> KeywordsInSources() {
  const std::regex call(R"re(\b(?:Full)?Explanation\s*\(\s*[^,;()]*,\s*"((?:[^"\\]|\\.)*)")re");
  std::set<std::string> keywords;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(std::string(GUB_SOURCE_DIR) + "/src")) {
    if (!entry.is_regular_file() || entry.path().extension() != ".cpp") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    for (std::sregex_iterator m(source.begin(), source.end(), call), end; m != end; ++m)
      keywords.insert(platform::Utf8ToCp437((*m)[1].str()));
  }
  return keywords;
}

class ShippedExplanationsTest : public test::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    bytes_ = test::ScratchDir::Read(std::string(GUB_SOURCE_DIR) + "/data/GUBEXPL.PHR");
    dir_.Put("GUBEXPL.PHR", bytes_);
  }

  std::string bytes_;
  test::ScratchDir dir_;
};

TEST_F(ShippedExplanationsTest, EveryLineEndsWithCrLf) {
  ASSERT_GE(bytes_.size(), 2u);
  EXPECT_EQ(bytes_.substr(bytes_.size() - 2), "\r\n");
  for (std::size_t i = 0; i < bytes_.size(); ++i) {
    const bool lf = bytes_[i] == '\n', cr = bytes_[i] == '\r';
    EXPECT_TRUE(!lf || (i > 0 && bytes_[i - 1] == '\r')) << "a bare LF at " << i;
    EXPECT_TRUE(!cr || (i + 1 < bytes_.size() && bytes_[i + 1] == '\n')) << "a bare CR at " << i;
  }
}

TEST_F(ShippedExplanationsTest, EveryKeywordOfTheSourcesHasATopic) {
  const std::set<std::string> keywords = KeywordsInSources();
  // The scan finds the rules library's own keywords (a scan that found
  // nothing would prove nothing).
  for (const char* known : {"Orden", "Ordensverleihung", "Kriegstrommel", "Killfaktor",
                            "Kurzkillfaktor", "Zombiemeister", "Rute"})
    EXPECT_EQ(keywords.count(known), 1u) << known;
  bool ok = false;
  const std::string index = dir_.Path("GUBEXPL.PHX");
  ZwangsIndiziere(dir_.Path("GUBEXPL.PHR"), index, ok);
  ASSERT_TRUE(ok);
  for (const std::string& keyword : keywords) {
    int32_t position = 0;
    IndexTyp entry;
    GibIndexDaten(index, keyword, position, entry);
    EXPECT_NE(position, 0) << "no topic for " << platform::Cp437ToUtf8(keyword);
  }
}

// A topic's lines for an explanation number, as the message file gets them.
TEST_F(ShippedExplanationsTest, TopicsReadAsGermanForEveryNumber) {
  struct Case {
    const char* keyword;
    int32_t number;
    const char* parameter;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      // A purchase of none.
      {"Abb: Kaufleute Mangelversorgung", 0, "0",
       {"Für Eure Kaufleute gibt es nicht genug LE. Sie finden",
        "keine LE im Land und zahlen nichts;", "alles besorgen sie sich im Ausland."}},
      {"Abb: Kaufleute Mangelversorgung", 1, "12",
       {"Für Eure Kaufleute gibt es nicht genug LE. Sie kaufen",
        "die eine LE, die da ist, und zahlen dafür 12 G;",
        "den Rest besorgen sie sich im Ausland."}},
      {"Abb: Kaufleute Mangelversorgung", 7, "84",
       {"Für Eure Kaufleute gibt es nicht genug LE. Sie kaufen",
        "die 7 LE, die da sind, und zahlen dafür 84 G;", "den Rest besorgen sie sich im Ausland."}},
  };
  bool ok = false;
  const std::string index = dir_.Path("GUBEXPL.PHX");
  ZwangsIndiziere(dir_.Path("GUBEXPL.PHR"), index, ok);
  ASSERT_TRUE(ok);
  for (const Case& c : cases) {
    TextListe T = nullptr;
    GibPhrase(dir_.Path("GUBEXPL.PHR"), index, UpString(c.keyword), T, ok);
    ASSERT_TRUE(ok) << c.keyword;
    std::vector<std::string> lines;
    SetupTextListe(T);
    for (int32_t n = CountLines(T); n > 0; --n)
      lines.push_back(ExplanationLine(ReadLine(T), c.number, c.parameter));
    EraseList(T);
    EXPECT_EQ(lines, c.lines) << c.keyword << " " << c.number;
  }
}

}  // namespace
}  // namespace gub
