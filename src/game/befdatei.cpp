/*
 * The file is read into memory, the generated tail is joined to it, and the result is handed to
 * the turn as a readable file or written back into the commit group. I/O codes are read once and
 * put back pending so that callers see them.
 */
#include "game/befdatei.h"

#include <utility>

#include "game/extrt.h"

namespace gub {

// Constant-initialised: the start values of dekl.cpp clear it during static
// initialisation, maybe before this file's.
constinit std::string Computeranhang;

std::string BefehlsdateiMitAnhang() {
  std::string inhalt = platform::ReadAllBytes(GibBefehlsdateinamen());
  if (Computeranhang.empty()) return inhalt;
  // The ^Z is dropped and a missing line end added only when a tail follows: "x^Z" with tail "A\n"
  // becomes "x\nA\n".
  if (!inhalt.empty() && inhalt.back() == '\x1A') inhalt.pop_back();
  if (!inhalt.empty() && inhalt.back() != '\n' && inhalt.back() != '\r') inhalt += '\n';
  return inhalt + Computeranhang;
}

void BefehlsdateiOeffnen(platform::TextFile& f) {
  platform::Assign(f, GibBefehlsdateinamen());
  std::string inhalt = BefehlsdateiMitAnhang();
  // The read's code is taken at once and set pending again, so that a failure leaves f unopened.
  const uint16_t code = platform::IOResult();
  if (code != 0) {
    platform::SetIOResult(code);
    return;
  }
  platform::ResetFromBytes(f, std::move(inhalt));
}

bool AnhangVormerken() {
  if (Computeranhang.empty()) return true;
  const std::string inhalt = BefehlsdateiMitAnhang();
  const uint16_t code = platform::IOResult();
  if (code != 0) {
    platform::SetIOResult(code);
    return false;
  }
  platform::TextFile f;
  platform::Assign(f, GibBefehlsdateinamen());
  f.joinGroup = true;
  platform::Rewrite(f);
  // A failed Rewrite leaves f out of Output mode, and nothing is written.
  if (f.mode != platform::TextFile::Mode::Output) return false;
  platform::Write(f, inhalt);
  platform::Close(f);
  const uint16_t fehler = platform::IOResult();
  platform::SetIOResult(fehler);
  return fehler == 0;
}

}  // namespace gub
