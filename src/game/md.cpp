#include "game/md.h"

#include "game/konst.h"
#include "ui/bastool.h"

namespace gub {

// Constant-initialised: the start values of dekl.cpp reset it during static
// initialisation, maybe before this file's.
constinit MeldungsDatei Md;

void MdOeffnen(const std::string& Name) {
  ResetMd();
  auto f = std::make_unique<platform::TextFile>();
  platform::Assign(*f, Name);
  platform::Rewrite(*f);
  if (f->mode != platform::TextFile::Mode::Output) return;  // the code is pending
  Md.datei = std::move(f);
}

void MdImSpeicherOeffnen() {
  ResetMd();
  Md.imSpeicher = true;
}

bool MdOffen() { return Md.datei != nullptr || Md.imSpeicher; }

void MdZeile(int32_t Empfaenger, std::string_view Text) {
  if (Md.datei) {
    // Straight into the file's buffer, without a line of its own.
    platform::Write(*Md.datei, Strg(Empfaenger));
    platform::Write(*Md.datei, Text);
    platform::WriteLn(*Md.datei, {});
  } else if (Md.imSpeicher) {
    std::string line = Strg(Empfaenger);
    line += Text;
    Md.zeilen.push_back(std::move(line));
  }
}

void MdErsteZeile(int32_t Zugnr) { MdZeile(VersionsCode, " " + Strg(Zugnr)); }

void MdSchliessen() {
  if (Md.datei) {
    platform::Close(*Md.datei);
    Md.datei.reset();
  }
  Md.imSpeicher = false;
}

void MdVormerken() {
  if (Md.datei) Md.datei->joinGroup = true;
  MdSchliessen();
}

void MdVerwerfen() {
  Md.datei.reset();  // an open output is thrown away, never committed
  Md.imSpeicher = false;
}

const std::vector<std::string>& MdZeilen() { return Md.zeilen; }

void ResetMd() {
  Md.datei.reset();
  Md.imSpeicher = false;
  Md.zeilen.clear();
}

}  // namespace gub
