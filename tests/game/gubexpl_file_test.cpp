// The shipped explanation file: CR LF lines, and a topic for every
// explanation keyword that the program's sources write. And the shipped
// texts that reach a report line by line fit the print width.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/extrt.h"
#include "game/prvar.h"
#include "game/texttab.h"
#include "platform/cp437.h"
#include "support/list_texts.h"
#include "support/scratch_dir.h"
#include "support/screen_fixture.h"
#include "ui/bastool.h"
#include "ui/help.h"
#include "ui/listtool.h"
#include "ui/stztool.h"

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

// The width a topic's text can take in a report: "&1".."&9" as a word of
// 12 characters, "&" and any other character as a number of 5.
std::size_t PlaceholderRoom(std::string_view text) {
  std::size_t room = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&' || i + 1 == text.size()) {
      ++room;
      continue;
    }
    const char digit = text[++i];
    room += digit >= '1' && digit <= '9' ? 12 : 5;
  }
  return room;
}

// The same for a topic line, each "{a|b|c}" at its longest alternative.
std::size_t TopicLineRoom(const std::string& line) {
  std::size_t room = 0;
  for (std::size_t i = 0; i < line.size();) {
    const std::size_t open = line.find('{', i);
    const std::size_t close = open == std::string::npos ? open : line.find('}', open + 1);
    if (close == std::string::npos) return room + PlaceholderRoom(std::string_view(line).substr(i));
    room += PlaceholderRoom(std::string_view(line).substr(i, open - i));
    std::size_t longest = 0;
    for (std::size_t from = open + 1; from <= close;) {
      const std::size_t bar = std::min(line.find('|', from), close);
      longest = std::max(longest, PlaceholderRoom(std::string_view(line).substr(from, bar - from)));
      from = bar + 1;
    }
    room += longest;
    i = close + 1;
  }
  return room;
}

// The text lines of every topic, a paragraph each (the file's head before
// the first keyword line is no topic's).
std::vector<std::vector<std::string>> TopicTexts(const std::string& path) {
  const std::string bytes = test::ScratchDir::Read(path);
  std::vector<std::vector<std::string>> topics;
  for (std::size_t at = 0, end; (end = bytes.find("\r\n", at)) != std::string::npos; at = end + 2) {
    const std::string line = bytes.substr(at, end - at);
    if (!line.empty() && line[0] == '@') {
      topics.emplace_back();
    } else if (!topics.empty()) {
      topics.back().push_back(line);
    }
  }
  return topics;
}

// The lines of a page head, as start-up reads them: one block.
std::vector<std::vector<std::string>> HeadTexts(const std::string& path) {
  TextListe T = nullptr;
  int16_t count = 0;
  bool ok = false;
  Vonseinlesen(path, T, count, ok);
  EXPECT_TRUE(ok) << path;
  std::vector<std::string> lines = test::ListTexts(T);
  EraseList(T);
  return {lines};
}

// The words of a topic line: runs without blanks, a brace with its blanks
// being one.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  int depth = 0;
  for (char c : line) {
    depth += c == '{' ? 1 : c == '}' ? -1 : 0;
    if (c != ' ' || depth > 0) {
      word += c;
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

std::string Joined(std::vector<std::string>::const_iterator from,
                   std::vector<std::string>::const_iterator to) {
  std::string line;
  for (; from != to; ++from) line += (line.empty() ? "" : " ") + *from;
  return line;
}

// Whether a paragraph ends in one or two words where its last two lines can
// share their words so that the last has three or more and both fit.
bool EndsInALoneWord(const std::vector<std::string>& paragraph, std::size_t width) {
  if (paragraph.size() < 2 || Words(paragraph.back()).size() > 2) return false;
  std::vector<std::string> words = Words(paragraph[paragraph.size() - 2]);
  for (const std::string& word : Words(paragraph.back())) words.push_back(word);
  for (auto last = words.begin() + 1; last + 3 <= words.end(); ++last)
    if (TopicLineRoom(Joined(words.begin(), last)) <= width &&
        TopicLineRoom(Joined(last, words.end())) <= width)
      return true;
  return false;
}

// Every line of a message or a page head is printed on its own, so each
// line of a paragraph must fit the width that paper and mail both leave
// (with the shipped margins), with room for the words its placeholders
// put in; else a paragraph prints as long and short lines by turns. And no
// topic ends in a word or two where its last two lines could share their
// words so that both fit.
class ShippedReportTextsTest : public test::ScreenTest {
 protected:
  void TearDown() override {
    StzToolUnitInit();
    ResetGameTables();
    ScreenTest::TearDown();
  }
};

TEST_F(ShippedReportTextsTest, LinesFitThePrintWidthAndParagraphsEndInThreeWords) {
  struct Text {
    const char* file;
    std::vector<std::vector<std::string>> (*paragraphs)(const std::string& path);
    std::size_t (*room)(const std::string& line);
    bool filled;  // its paragraphs' lines are broken to fit
  };
  const Text texts[] = {
      {"data/GUBEXPL.PHR", TopicTexts, TopicLineRoom, true},
      // A page head is printed as it stands.
      {"data/GUBKOPF", HeadTexts, [](const std::string& l) { return l.size(); }, false},
      {"demo/GUBKOPF", HeadTexts, [](const std::string& l) { return l.size(); }, false},
  };
  const std::string source = std::string(GUB_SOURCE_DIR) + "/";
  GubProgrammPfad = source + "data";
  bool ok = false;
  PrintKfgLesen(source + "data/GUBPRT", ok);
  ASSERT_TRUE(ok);
  const std::size_t width = static_cast<std::size_t>(MindestDruckbreite());
  for (const Text& text : texts) {
    std::size_t lines = 0;
    for (const std::vector<std::string>& paragraph : text.paragraphs(source + text.file)) {
      lines += paragraph.size();
      for (const std::string& line : paragraph)
        EXPECT_LE(text.room(line), width) << text.file << ": " << platform::Cp437ToUtf8(line);
      EXPECT_FALSE(text.filled && EndsInALoneWord(paragraph, width))
          << text.file << " ends a paragraph in a lone word: "
          << platform::Cp437ToUtf8(paragraph[paragraph.size() - 2]) << " / "
          << platform::Cp437ToUtf8(paragraph.back());
    }
    EXPECT_GT(lines, 1u) << text.file;
  }
}

}  // namespace
}  // namespace gub
