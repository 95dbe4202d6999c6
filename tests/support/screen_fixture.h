// A fresh headless screen and an empty key script for every test.
#pragma once

#include <gtest/gtest.h>

namespace gub::test {

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace gub::test
