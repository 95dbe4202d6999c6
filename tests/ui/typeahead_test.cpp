// The type-ahead: where pushed keys go, and a change the heap fails in the
// middle of made whole or not at all, every key taken with its origin.
#include "ui/typeahead.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "platform/system.h"

namespace gub::test {
namespace {

// Keys as they are taken: each with the run it came from (null: typed).
using Taken = std::vector<std::pair<char, const MacroRun*>>;

Taken Each(const std::string& keys, const KeyOrigin& origin) {
  Taken t;
  for (char c : keys) t.emplace_back(c, origin.get());
  return t;
}

Taken operator+(Taken a, const Taken& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Taken TakeAll(TypeAhead& t) {
  Taken taken;
  while (!t.empty()) {
    KeyOrigin origin;
    const char key = t.Take(origin);
    taken.emplace_back(key, origin.get());
  }
  return taken;
}

class TypeAheadTest : public ::testing::Test {
 protected:
  void TearDown() override { platform::FailAllocationAfter(-1); }

  const KeyOrigin typed_ = nullptr;
  const KeyOrigin macro_ = std::make_shared<const MacroRun>(MacroRun{"1", nullptr});
  const std::string sixteen_ = std::string(16, 'a');
  const std::string forty_ = std::string(40, 'b');
};

// Each allocation of the change fails in turn, until the change needs no more.
TEST_F(TypeAheadTest, APushTheHeapCannotServeLeavesEveryKeyWithItsOrigin) {
  struct Case {
    const char* what;
    std::function<void(TypeAhead&)> push;
    Taken whole;
  };
  const std::vector<Case> cases = {
      {"behind", [this](TypeAhead& t) { t.Push(forty_, macro_); },
       Each(sixteen_, typed_) + Each(forty_, macro_)},
      {"in front", [this](TypeAhead& t) { t.PrependTyped(forty_); },
       Each(forty_, typed_) + Each(sixteen_, typed_)},
  };
  for (const Case& c : cases) {
    for (long fault = 0;; ++fault) {
      TypeAhead t;
      t.Push(sixteen_, typed_);
      platform::FailAllocationAfter(fault);
      bool failed = false;
      try {
        c.push(t);
      } catch (const std::bad_alloc&) {
        failed = true;
      }
      platform::FailAllocationAfter(-1);
      EXPECT_EQ(TakeAll(t), failed ? Each(sixteen_, typed_) : c.whole) << c.what << ", " << fault;
      if (!failed) {
        EXPECT_GT(fault, 0) << c.what;  // the push did allocate
        break;
      }
    }
  }
}

TEST_F(TypeAheadTest, ASavedTypeAheadPutBackIsWholeOrNotAtAll) {
  TypeAhead saved;
  saved.Push(sixteen_, typed_);
  saved.Push(forty_, macro_);
  const KeyOrigin other = std::make_shared<const MacroRun>(MacroRun{"2", nullptr});
  for (long fault = 0;; ++fault) {
    TypeAhead t;
    t.Push("xy", other);
    platform::FailAllocationAfter(fault);
    bool failed = false;
    try {
      t = saved;
    } catch (const std::bad_alloc&) {
      failed = true;
    }
    platform::FailAllocationAfter(-1);
    EXPECT_EQ(TakeAll(t), failed ? Each("xy", other) : Each(sixteen_, typed_) + Each(forty_, macro_))
        << fault;
    if (!failed) {
      EXPECT_GT(fault, 0);  // the copy did allocate
      break;
    }
  }
  EXPECT_EQ(TakeAll(saved), Each(sixteen_, typed_) + Each(forty_, macro_));
}

// Typed keys stay in their order, whatever was pushed between them; pushed
// keys go, in front of typed ones or behind them.
TEST_F(TypeAheadTest, DroppingThePushedKeysKeepsTheTypedOnesInOrder) {
  TypeAhead t;
  t.PrependTyped("c");
  t.insert(0, "xy");
  t.PrependTyped("ab");
  t.insert(0, "p");
  t.Push(std::string("\0\x3c", 2), nullptr);
  t.DropPushed();
  EXPECT_EQ(TakeAll(t), Each("abc", typed_));
}

// What a command pushes runs in the order it is pushed, in front of the keys
// that were waiting when the key that ran it was taken; a take makes all
// that is left waiting. The typed second half of a key stays first; a drop,
// a cut and a copy put back keep what was pushed since the take in front.
TEST_F(TypeAheadTest, PushesRunInTheirOrderInFrontOfTheKeysWaitingAtTheTake) {
  struct Case {
    const char* what;
    std::function<void(TypeAhead&)> change;
    Taken taken;
  };
  const auto take = [](TypeAhead& t) {
    KeyOrigin origin;
    t.Take(origin);
  };
  // A macro's abc, its a taken: b and c wait.
  const auto macroRunning = [&](TypeAhead& t) {
    t.Push("abc", macro_);
    take(t);
  };
  const std::vector<Case> cases = {
      {"two pushes after a take",
       [&](TypeAhead& t) {
         macroRunning(t);
         t.Push("x", nullptr);
         t.Push("y", nullptr);
       },
       Each("xy", typed_) + Each("bc", macro_)},
      {"a typed half first, a push behind the earlier one",
       [&](TypeAhead& t) {
         macroRunning(t);
         t.Push("x", nullptr);
         t.PrependTyped("T");
         t.Push("y", nullptr);
       },
       Each("Txy", typed_) + Each("bc", macro_)},
      {"a second take",
       [&](TypeAhead& t) {
         macroRunning(t);
         t.Push("x", nullptr);
         take(t);
         t.Push("y", nullptr);
       },
       Each("y", typed_) + Each("bc", macro_)},
      {"after the pushed keys are dropped",
       [&](TypeAhead& t) {
         t.Push("ab", macro_);
         t.PrependTyped("T");
         t.DropPushed();
         t.Push("x", nullptr);
       },
       Each("Tx", typed_)},
      {"after a cut",
       [&](TypeAhead& t) {
         t.Push("abcd", macro_);
         t.Cut(2);
         t.Push("x", nullptr);
       },
       Each("ab", macro_) + Each("x", typed_)},
      {"a copy put back",
       [&](TypeAhead& t) {
         macroRunning(t);
         t.Push("x", nullptr);
         const TypeAhead saved = t;
         t.clear();
         t = saved;
         t.Push("y", nullptr);
       },
       Each("xy", typed_) + Each("bc", macro_)},
  };
  for (const Case& c : cases) {
    TypeAhead t;
    c.change(t);
    EXPECT_EQ(TakeAll(t), c.taken) << c.what;
  }
}

}  // namespace
}  // namespace gub::test
