// The world of the fate tests: the economy world (6 x 6 fields of Ebene,
// tribes 1..5 at home on fields 1, 8, 15, 22 and 36, year 10) with the
// shipped spell table and name syllables, new names accepted unseen, and
// an explanation file whose topics show their keyword and parameters.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/handler_cases.h"
#include "turn/fate/zaub.h"

namespace gub::test {

// One cast of tribe 1 in a table: the world anew, a preparation (draws
// included), the spell, its field and level, the exact message lines and a
// check of the records after it.
struct CastCase {
  const char* what;
  std::function<void()> prepare;
  int spell;
  int ziel;
  int spmn;
  std::vector<std::string> lines;
  std::function<void()> check = nullptr;
};

class FateTest : public HandlerCaseTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  void BuildWorld() override;

  // The cast context of spell `spell` of tribe sp on field ziel at level
  // spmn, as the spell phase makes it after a successful test.
  static Zauberkontext Context(int spell, int ziel, int spmn, int sp = 1);

  // Zauberwirkung of that context.
  static void Cast(int spell, int ziel, int spmn, int sp = 1);

  // The draws of the next routine, then the default all-zero draws beyond
  // them (n zeros), so that a count of the draws used can be checked.
  static void Draws(std::vector<double> draws, std::size_t zeros = 0);

  // A preparation that scripts the draws (then zeros) and then does more.
  static std::function<void()> With(std::vector<double> draws, std::function<void()> more = nullptr);

  void RunCasts(const std::vector<CastCase>& table);

 private:
  std::unique_ptr<ExplanationFile> topics_;
  std::string topicDir_;
};

// A topic of a generated explanation file: its keyword and how many
// parameters its line shows.
struct Topic {
  const char* keyword;
  int parameters;
};

// The file's text: per topic "@keyword", then a line of the keyword (in
// square brackets when bracketed) and " &1" .. " &n".
std::string TopicsText(const std::vector<Topic>& topics, bool bracketed);

// The thirteen grins and frowns as the message lines of tribe sp.
std::string GrinLine(int sp);
std::string FrownLine(int sp);

}  // namespace gub::test
