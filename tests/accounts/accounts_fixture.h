// A scratch program directory for the accounts file, today fixed at
// 15 December 2026, and the account manager's state reset on both ends.
#pragma once

#include <string>

#include "accounts/kvglb.h"
#include "game/dekl.h"
#include "platform/clock.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"

namespace gub::test {

// Two accounts of game 12: Hans with 5.00, Grete with 30.00.
inline constexpr const char* kZweiKonten =
    "Hans Meier\n"
    "#1 Hans Meier; 12/3\n"
    "1.12.26 Einzahlung +5.00:   5.00\n"
    "*\n"
    "Grete Huber\n"
    "#2 Grete Huber; 12/4\n"
    "1.12.26 Einzahlung +30.00:  30.00\n"
    "*\n";

class AccountsTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    ResetKvGlb();
    GubProgrammPfad = dir_;
    platform::DateTime today;
    today.year = 2026;
    today.month = 12;
    today.day = 15;
    today.hour = 10;
    platform::SetTestTime(today);
  }
  void TearDown() override {
    ResetKvGlb();
    ResetGameTables();
    platform::SetTestTime(std::nullopt);
    TempDirTest::TearDown();
  }

  // GUBKV.LOG of the program directory, with Kin open on it as the manager has it.
  void PutAccounts(const std::string& bytes) {
    Put("GUBKV.LOG", bytes);
    KinOeffnen();
  }
  std::string Accounts() const { return Get("GUBKV.LOG"); }
  std::string Backup() const { return Get("GUBKV.BAK"); }
};

}  // namespace gub::test
