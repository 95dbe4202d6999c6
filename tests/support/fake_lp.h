// An `lp` of the test's own, the only one in PATH while held: it keeps its
// arguments (one a line) and the job it is fed, the last call's, and ends
// with the status it was given.
#pragma once

#include <filesystem>
#include <string>

#include "platform/scoped_env.h"
#include "support/scratch_dir.h"

namespace gub::test {

class FakeLp {
 public:
  explicit FakeLp(const ScratchDir& scratch, int status = 0) : scratch_(scratch) {
    scratch.Put("lpbin/lp", "#!/bin/sh\n"
                            "printf '%s\\n' \"$@\" > '" + scratch.Path("lp.args") + "'\n"
                            "cat > '" + scratch.Path("lp.job") + "'\n"
                            "exit " + std::to_string(status) + "\n");
    std::filesystem::permissions(scratch.Path("lpbin/lp"), std::filesystem::perms(0755));
    env_.Set("GUB_PRINTER", std::nullopt);
    env_.Set("PATH", scratch.Path("lpbin") + ":/usr/bin:/bin");
  }

  std::string Arguments() const { return scratch_.Get("lp.args"); }
  // The word after -t, the job's title; empty without one.
  std::string Title() const {
    const std::string args = "\n" + Arguments();
    const std::size_t at = args.find("\n-t\n");
    if (at == std::string::npos) return "";
    const std::size_t from = at + 4;
    return args.substr(from, args.find('\n', from) - from);
  }
  std::string Job() const { return scratch_.Get("lp.job"); }

 private:
  const ScratchDir& scratch_;
  ScopedEnv env_;
};

}  // namespace gub::test
