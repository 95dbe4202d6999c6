// The demo game after its first year, ready to print: its saved state,
// message, orders, page-head and accounts files (golden/demo_year/, as the
// turn left them; a dispatch list without packers), the shipped set-up and
// configuration, every section on, every tribe printed. And the golden
// files its print runs are held to.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "support/console_fixture.h"

namespace gub::test {

// Keys for a print run: the script, then blanks; every key wait keeps the
// screen. No key is ever waiting, so a run is never stopped by one.
class ScreenKeys : public platform::KeySource {
 public:
  ScreenKeys();
  ~ScreenKeys() override;
  ScreenKeys(const ScreenKeys&) = delete;
  ScreenKeys& operator=(const ScreenKeys&) = delete;

  void Push(const std::vector<platform::DosKey>& keys);
  bool KeyWaiting() override { return false; }
  platform::DosKey NextKey() override;

  std::size_t Waits() const { return waits_; }
  std::size_t Unused() const { return keys_.size() - std::min(next_, keys_.size()); }
  // The screens of every wait, each as Screen() gives it.
  const std::string& Screens() const { return screens_; }
  // The screen now: each row's characters, then its attributes as runs
  // "<hex attribute>*<count>".
  static std::string Screen();

 private:
  std::vector<platform::DosKey> keys_;
  std::size_t next_ = 0;
  std::size_t waits_ = 0;
  std::string screens_;
};

class DemoYearTest : public ConsoleTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // One print run of every tribe on the medium (mail report files with
  // mail set), the disk file under its offered name.
  void Run(int medium, bool mail);
  // The files the last mail run wrote, each behind a line "=== <name>",
  // the game directory's path written "<spiel>"; the files are removed.
  std::string MailFiles();
  // The bytes are those of golden file name; otherwise they are written
  // into <build>/golden_actual/name for a look.
  static void ExpectGolden(const std::string& name, const std::string& bytes);

  std::unique_ptr<ScreenKeys> keys_;

 private:
  std::set<std::string> inputs_;
};

}  // namespace gub::test
