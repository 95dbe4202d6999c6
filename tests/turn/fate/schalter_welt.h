// The world of the tests of the feature unlocks, the riddle, the missions
// and the spies: the economy world (five human-led tribes on a 6 × 6 map)
// with an explanation file whose topics show their keyword in brackets and
// the parameters passed ("[ZK]", "[Erzmagier] Abc 60 12 9").
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "support/expl_file.h"
#include "support/handler_cases.h"

namespace gub {

// Message lines, and two lists of them one after the other.
using Lines = std::vector<std::string>;
inline Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace gub

namespace gub::test {

class SchalterWelt : public HandlerCaseTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  void BuildWorld() override;

 private:
  std::unique_ptr<ExplanationFile> topics_;
};

// The line "sp [Begriff]" (with " " and the parameters when given) that an
// explanation writes in this world.
std::string Expl(int sp, const std::string& Begriff, const std::string& Parameter = "");

}  // namespace gub::test
