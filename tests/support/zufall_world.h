// The world of the tests of the random events (phase 104): the fate world
// with an explanation file whose topics show their keyword and parameters
// ("Pagode &1 &2"), the tally forgotten with every new world, and a table
// runner that scripts exactly the draws an event takes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/fate_world.h"

namespace gub::test {

// One event of tribe 1 in a table: a preparation, the draws it must take
// (no more, no fewer), the exact message lines and a check of the records.
struct EventCase {
  const char* what;
  std::function<void()> prepare;
  std::vector<double> draws;
  std::vector<std::string> lines;
  std::function<void()> check = nullptr;
};

class ZufallTest : public FateTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  void BuildWorld() override;

  // Per case: the world anew, the preparation, the draws scripted, the
  // event, then its lines, its draws and the check.
  void RunEvents(const std::function<void()>& event, const std::vector<EventCase>& table);

 private:
  std::unique_ptr<ExplanationFile> topics_;
  std::string topicDir_;
};

}  // namespace gub::test
