// The demo game's reports after its first year, every section, in every
// medium: the screen (each screen a key wait shows), the printer (through a
// printer file), one disk file, and mail report files in each format
// letter (with every line echoed on the screen for one of them). They stay
// byte for byte the golden files under golden/, which were made from the
// print step before its speed work: faster printing changes no byte.
// The printer through the real spooler compares with the same golden file
// in spooler_test.cpp.
#include "demo_year.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dekl.h"
#include "platform/files.h"
#include "platform/scoped_env.h"
#include "reports/print.h"

namespace gub {
namespace {

class GoldenTest : public test::DemoYearTest {};

TEST_F(GoldenTest, ScreenShowsTheSameScreensAtEveryKey) {
  Run(Bildschirm, false);
  EXPECT_GT(keys_->Waits(), 50u);
  ExpectGolden("screen.txt", keys_->Screens());
}

TEST_F(GoldenTest, PrinterGetsTheSameBytes) {
  const std::string datei = Path("drucker.prn");
  test::ScopedEnv env;
  env.Set("GUB_PRINTER", datei);
  Run(Drucker, false);
  EXPECT_FALSE(Druckbreak);
  ExpectGolden("printer.prn", platform::ReadAllBytes(datei));
}

TEST_F(GoldenTest, OneDiskFileHoldsTheSameReports) {
  Run(Disk, false);
  ExpectGolden("disk.txt", platform::ReadAllBytes(Spiel(Kfg.AusName.str())));
}

// Each format letter in its own run: the report, administration and mail
// job files of every tribe.
TEST_F(GoldenTest, MailFilesOfEveryFormatLetter) {
  for (const char format : {'A', 'I', 'R', 'K'}) {
    SCOPED_TRACE(format);
    for (int sp = 1; sp <= Kfg.SpielerOg; ++sp) spi[sp].Modemformat = std::string(1, format);
    Run(Disk, true);
    ExpectGolden(std::string("mail_") + format + ".txt", MailFiles());
  }
}

// With every line echoed, the screen after the run is the line-by-line
// echo's.
TEST_F(GoldenTest, EchoedMailRunEndsOnTheSameScreen) {
  for (int sp = 1; sp <= Kfg.SpielerOg; ++sp) spi[sp].Modemformat = "K";
  Monitoring = true;
  Run(Disk, true);
  Monitoring = false;
  ExpectGolden("mail_K.txt", MailFiles());
  ExpectGolden("mail_echo.txt", test::ScreenKeys::Screen());
}

}  // namespace
}  // namespace gub
