// The type-ahead when the heap fails in the middle of a change: the change
// is made whole or not at all, and every key is taken with its origin.
#include "ui/typeahead.h"

#include <gtest/gtest.h>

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
    void (TypeAhead::*push)(std::string_view, const KeyOrigin&);
    Taken whole;
  };
  const std::vector<Case> cases = {
      {"behind", &TypeAhead::Append, Each(sixteen_, typed_) + Each(forty_, macro_)},
      {"in front", &TypeAhead::Prepend, Each(forty_, macro_) + Each(sixteen_, typed_)},
  };
  for (const Case& c : cases) {
    for (long fault = 0;; ++fault) {
      TypeAhead t;
      t.Append(sixteen_, typed_);
      platform::FailAllocationAfter(fault);
      bool failed = false;
      try {
        (t.*c.push)(forty_, macro_);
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
  saved.Append(sixteen_, typed_);
  saved.Append(forty_, macro_);
  const KeyOrigin other = std::make_shared<const MacroRun>(MacroRun{"2", nullptr});
  for (long fault = 0;; ++fault) {
    TypeAhead t;
    t.Append("xy", other);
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
// keys go, with an origin or without (pushed by a command of a typed key).
TEST_F(TypeAheadTest, DroppingThePushedKeysKeepsTheTypedOnesInOrder) {
  TypeAhead t;
  t.PrependTyped("c");
  t.Prepend("xy", macro_);
  t.PrependTyped("ab");
  t.Prepend("p", nullptr);
  t.Append(std::string("\0\x3c", 2), nullptr);
  t.DropPushed();
  EXPECT_EQ(TakeAll(t), Each("abc", typed_));
}

}  // namespace
}  // namespace gub::test
