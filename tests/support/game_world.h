// Small game worlds for the tests of the game code.
#pragma once

#include "support/screen_fixture.h"

namespace gub::test {

// A fresh game of breit × hoch fields, all Ebene, with `tribes` tribe slots,
// no tribe placed yet. Everything else is at its start value.
void MakeWorld(int breit, int hoch, int tribes);

// Tribe sp takes field f as its home: it controls the field, is human-led
// and is named "Stamm <sp>", the field "Land <f>".
void PlaceTribe(int sp, int f);

// The world of most game tests: 4 × 4 fields, tribes 1, 2 and 3 at home on
// fields 1, 6 and 16.
void MakeSmallWorld();

// A fresh screen and window stack, an empty key script and the small world; the game tables
// are reset afterwards.
class GameTest : public ScreenTest {
 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace gub::test
