// A small explanation file for the tests of rules that write explanations:
// the topics are written (lines ended CR LF) into a scratch directory,
// which becomes the program directory while the object lives.
#pragma once

#include <string>

#include "support/scratch_dir.h"

namespace gub::test {

class ExplanationFile {
 public:
  // topics: the file's text with '\n' line ends, e.g. "@Orden\nText\n".
  explicit ExplanationFile(const std::string& topics);
  ~ExplanationFile();
  ExplanationFile(const ExplanationFile&) = delete;
  ExplanationFile& operator=(const ExplanationFile&) = delete;

  // Replaces the file's text.
  void Rewrite(const std::string& topics) const;
  std::string Path() const { return dir_.Path("GUBEXPL.PHR"); }

 private:
  ScratchDir dir_;
  std::string oldProgramDir_;
};

// The topics most rule tests use: one short line per keyword of the rules
// library, "&1" where a parameter is passed.
extern const char* const kRuleTopics;

}  // namespace gub::test
