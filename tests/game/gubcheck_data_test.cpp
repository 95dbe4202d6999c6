// The shipped syntax table: every order code the turn reads has a line, every
// line is well formed, and orders written as the order generator writes them
// pass the syntax test.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "game/check.h"
#include "game/dekl.h"
#include "platform/files.h"
#include "support/game_world.h"
#include "support/scratch_dir.h"
#include "ui/bastool.h"
#include "ui/inp.h"

namespace gub {
namespace {

// The order codes of a turn: those the phases hand to their handlers and
// those the phase routines read from the order list themselves.
const char* const kTurnCodes[] = {
    "ZZ", "SR", "GG", "PT", "SU", "KL", "SV", "ZU", "BB", "BK", "VK", "AV", "GB", "AL", "PL",
    "ZW", "ZN", "FS", "EB", "MO", "GO", "KO", "ZB", "ZS", "HB", "SM", "BM", "VW", "VM", "VS",
    "AR", "UL", "BX", "WX", "SX", "KX", "BS", "IN", "KS", "AS", "XP", "XR", "LA", "KV", "RB",
    "TP", "PH", "MR", "AN", "PJ", "ES", "RP", "GR", "GM", "VP", "ST", "KG", "EX", "DZ", "FU",
    "FA", "DS", "TE", "TD", "AC", "KW", "KA", "HI", "UW", "VB", "OH", "HV", "KR", "TF", "TS",
    "LU", "DJ", "DR", "DT", "SG", "CH", "WZ", "ED", "AZ", "EM", "HK", "RU", "SW", "XL", "ZF",
    "ZK", "SP",
};

const std::set<std::string> kTags = {"&NR0", "&NR1", "&LS", "&LS0", "&LSE", "&LSF", "&SAMBOPT",
                                     "&P",   "&P0",  "&PSA", "&RB", "&SM",  "&PS",  "&ST",
                                     "&DZ",  "&TE",  "&TE0", "&FZ", "&KW",  "&ZZ",  "&PH",  "&WZ",
                                     "-"};  // "-": any value, for a parameter that may be left out

// The data lines of the shipped table, split into words.
std::vector<std::vector<std::string>> ShippedTable() {
  platform::TextFile f;
  platform::Assign(f, std::string(GUB_SOURCE_DIR) + "/data/GUBCHECK");
  platform::Reset(f);
  EXPECT_EQ(platform::IOResult(), 0);
  std::vector<std::vector<std::string>> lines;
  while (!platform::Eof(f)) {
    const std::string l = TrimStr(RNC(f));
    if (l.empty()) continue;
    std::vector<std::string> words;
    for (uint16_t i = 1; i <= AnzTeile(l); ++i) words.push_back(MittelTeil(l, static_cast<uint8_t>(i)));
    lines.push_back(words);
  }
  platform::Close(f);
  return lines;
}

TEST(GubcheckData, EveryOrderCodeOfTheTurnHasOneWellFormedLine) {
  std::set<std::string> codes;
  for (const std::vector<std::string>& words : ShippedTable()) {
    ASSERT_GE(words.size(), 3u);
    const std::string& code = words[0];
    EXPECT_EQ(code.size(), 2u) << code;
    EXPECT_EQ(UpString(code), code);
    EXPECT_TRUE(codes.insert(code).second) << code << " twice";
    const int32_t perBlock = StringWert(words[1]);
    const int32_t perFirst = StringWert(words[2]);
    EXPECT_GE(perBlock, 1) << code;
    EXPECT_LE(perBlock, BefOg) << code;
    EXPECT_GE(perFirst, 1) << code;
    EXPECT_LE(perFirst, perBlock) << code;
    for (std::size_t i = 3; i < words.size(); ++i) EXPECT_TRUE(kTags.count(words[i])) << code << " " << words[i];
  }
  for (const char* code : kTurnCodes) EXPECT_TRUE(codes.count(code)) << code << " has no line";
}

// The codes the sources hand to the dispatcher (the phase table) or search
// in the order list themselves.
std::set<std::string> CodesInSources() {
  const std::regex call(R"re((?:\bProc|SuchBefehl)\("([A-Z]{2})")re");
  std::set<std::string> codes;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(std::string(GUB_SOURCE_DIR) + "/src")) {
    if (entry.path().extension() != ".cpp") continue;
    const std::string text = test::ScratchDir::Read(entry.path().string());
    for (std::sregex_iterator m(text.begin(), text.end(), call), end; m != end; ++m)
      codes.insert((*m)[1].str());
  }
  return codes;
}

TEST(GubcheckData, EveryCodeTheSourcesDispatchHasALine) {
  std::set<std::string> table;
  for (const std::vector<std::string>& words : ShippedTable()) table.insert(words[0]);
  const std::set<std::string> used = CodesInSources();
  EXPECT_GE(used.size(), 60u);  // the phase table alone dispatches more
  for (const std::string& code : used) EXPECT_TRUE(table.count(code)) << code << " has no line";
}

// Orders in the form the order generator writes them pass the shipped table.
class GubcheckOrders : public test::GameTest {};

TEST_F(GubcheckOrders, GeneratedOrdersPass) {
  GubProgrammPfad = std::string(GUB_SOURCE_DIR) + "/data";
  all.Spielnr = 5;
  all.Zugnr = 8;
  Kfg.MaxZuege = 50;
  spi[1].Kaufleute = 1000;
  feld[2].Kontrolleur = 1;
  feld[2].Burgklasse = 1;
  Zaubi[1].Nummer = 3;
  Spellanzahl = 1;
  test::ScratchDir dir;
  dir.Put("S005Z009.BEF",
          "#CMP 5 9 1\n"
          "SU\nPT\nKL 200\nSV 10\nVK 1 100\nVK 2 50\nPL 20\nZW\nEB 1\nEB 2 0\nMO 1\n"
          "ZB 1 100\nZB 2 50\nSM 3 5000\nVW 2000\nVS 1 100 10 10 10\nAR 1 5 5 5\nBX 30\n"
          "BS 10\nKS 40 4000\nAS 20 400\nXP 6 0 500 0\nXP 6 3 20 10\nKV 5\nRB 2\nPH 11 5\n"
          "PH 12 5\nRP 1 2 3\nRP 2 9 1\nST 20\nFU 6 100\nDS 500\nTD 10\nHB 1 0 0 1 5 6\n"
          "HB 2 10 0 0 6 3 7 6\nKW 6 1000 0\nKA 6 16\nVB 350\nHV 2 1 100\nDR 6 500\n"
          "ZZ 3 6\nSR 3 6\nTS 6\nSG 3 100\nWZ 1234\nED 6 0 0\nEM 500\n"
          "#BEF 5 9 2\nTE 1000\nZN 3\nIN 2\nXR 6 3\nSP 1 1000\n");
  int16_t code = -1;
  int32_t line = -1;
  FileTesting(dir.Path("S005Z009.BEF"), code, line);
  EXPECT_EQ(code, 0) << "line " << line;
}

}  // namespace
}  // namespace gub
