// Tables of cases for an order handler of tribe 1: per case the world
// anew, a preparation, the order's numbers, the exact message lines and a
// check of the records after it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/economy_world.h"

namespace gub::test {

struct HandlerCase {
  const char* what;
  std::function<void()> prepare;
  std::string order;
  std::vector<std::string> lines;
  std::function<void()> check = nullptr;
};

class HandlerCaseTest : public EconomyTest {
 protected:
  void Run(void (*handler)(int16_t, std::string), const std::vector<HandlerCase>& table) {
    for (const HandlerCase& c : table) {
      SCOPED_TRACE(c.what);
      BuildWorld();
      if (c.prepare) c.prepare();
      handler(1, c.order);
      EXPECT_EQ(TakeLines(), c.lines);
      if (c.check) c.check();
    }
  }
};

}  // namespace gub::test
