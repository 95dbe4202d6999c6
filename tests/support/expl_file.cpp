/*
 * Writes a test's explanation topics into a scratch directory with CR LF line ends and makes it
 * the program directory while the object lives. The constructor and destructor each call
 * ResetExplanations after switching the directory, so lookups read the file that is current.
 */
#include "support/expl_file.h"

#include "game/dekl.h"
#include "game/erklaer.h"

namespace gub::test {

namespace {

std::string CrLf(const std::string& text) {
  std::string out;
  for (char c : text) {
    // "@Orden\nText\n" becomes "@Orden\r\nText\r\n".
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

}  // namespace

const char* const kRuleTopics =
    "@Orden\nOrden-Text\n"
    "@Ordensverleihung\nOrden: &1\n"
    "@Rute\nRute-Text\n"
    "@Kriegstrommel\nTrommel-Text\n"
    "@Zombiemeister\nZombies &1\n"
    "@Killfaktor\nKillfaktor-Text\n"
    "@Kurzkillfaktor\nFaktor &1\n";

ExplanationFile::ExplanationFile(const std::string& topics)
    : oldProgramDir_(GubProgrammPfad) {
  Rewrite(topics);
  GubProgrammPfad = dir_.dir();
  ResetExplanations();
}

ExplanationFile::~ExplanationFile() {
  // Restores the program directory that was saved in the constructor.
  GubProgrammPfad = oldProgramDir_;
  ResetExplanations();
}

void ExplanationFile::Rewrite(const std::string& topics) const {
  dir_.Put("GUBEXPL.PHR", CrLf(topics));
}

}  // namespace gub::test
