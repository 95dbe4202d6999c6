// The world of the tests of the late phases (faith, late orders, interest,
// army status, year-end resets): the economy world, an order list, and an
// explanation file whose topics show their parameters.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/befliste.h"
#include "game/dekl.h"
#include "game/erklaer.h"
#include "support/expl_file.h"
#include "support/handler_cases.h"

namespace gub::test {

class SpaetjahrTest : public HandlerCaseTest {
 protected:
  void SetUp() override {
    HandlerCaseTest::SetUp();
    topics_ = std::make_unique<ExplanationFile>(
        "@Billiges Militär\nBanner\n"
        "@Rute\nRute-Text\n"
        "@Zinsgold auszahlen\nZinsen &1\n"
        "@Veteranen\nVeteranen\n"
        "@Elben ziehen weg\nElben weg aus &1\n"
        "@Vermodernder Goldschatz\nModer &1\n"
        "@Burgkeller\nKeller &1\n");
    BuildWorld();
  }
  void TearDown() override {
    topics_.reset();
    HandlerCaseTest::TearDown();
  }
  void BuildWorld() override {
    EconomyTest::BuildWorld();
    InitCmd();
    if (!topics_) return;
    GubProgrammPfad = std::filesystem::path(topics_->Path()).parent_path().string();
    ResetExplanations();
  }
  // The year's order list: lines of tribe, code and numbers.
  static void Orders(const std::vector<std::string>& lines) {
    for (const std::string& l : lines) StoreCmd(Befehlszahl, l);
  }

 private:
  std::unique_ptr<ExplanationFile> topics_;
};

}  // namespace gub::test
