// A screen test with a fresh directory of its own, removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/scratch_dir.h"
#include "support/screen_fixture.h"

namespace gub::test {

// A ScreenTest that owns a ScratchDir; dir_ keeps a copy of its path for the tests.
class TempDirTest : public ScreenTest {
 protected:
  // The screen fixture is set up first and the directory second.
  void SetUp() override {
    ScreenTest::SetUp();
    scratch_ = std::make_unique<ScratchDir>();
    dir_ = scratch_->dir();
  }
  void TearDown() override {
    // The directory is removed before the screen fixture ends, the reverse order of SetUp.
    scratch_.reset();
    ScreenTest::TearDown();
  }

  std::string Path(const std::string& name) const { return scratch_->Path(name); }
  void Put(const std::string& name, const std::string& bytes) const { scratch_->Put(name, bytes); }
  std::string Get(const std::string& name) const { return scratch_->Get(name); }
  bool Exists(const std::string& name) const { return scratch_->Exists(name); }
  std::string Listing() const { return scratch_->Listing(); }

  std::unique_ptr<ScratchDir> scratch_;
  std::string dir_;
};

}  // namespace gub::test
