/*
 * Keeps the 16-entry pick list in memory and converts it to and from fixed 619-byte records for
 * the pick file. Pickladen first fills every entry with empty defaults that carry the current
 * print settings, then overwrites them from the file. Pickspeichern serialises the list with
 * PicklistBytes and writes it. Insertpick and Toppick keep entry 1 as the current text, UpdatePick
 * refreshes that entry's cursor, and the menu helpers read the leading named entries. All
 * functions share the global Picklist array and the print settings in EdKfg.
 */
#include "editor/pickliste.h"

#include <algorithm>

#include "editor/glob.h"
#include "editor/konf.h"
#include "editor/lad.h"
#include "platform/crt.h"
#include "platform/files.h"
#include "ui/bastool.h"
#include "ui/windows.h"

namespace gub {

std::array<Picklistentyp, kPickEintraege> Picklist;
bool NoPicklist = false;

namespace {

// A record's text: a length byte, then the characters, padded to size.
void PutText(std::string& out, const std::string& s, std::size_t size) {
  out += static_cast<char>(s.size());
  out += s;
  out.append(size - 1 - s.size(), '\0');
}
// The value goes through Saturate into 16 bits and is written low byte first, so 300 becomes the
// bytes 44, 1.
void PutWord(std::string& out, int32_t v) {
  const uint16_t w = Saturate<uint16_t>(v);
  out += static_cast<char>(w & 0xFF);
  out += static_cast<char>(w >> 8);
}
std::string GetText(const std::string& rec, std::size_t at, std::size_t size) {
  // The stored length byte is capped at size - 1, so a length byte of 200 in the 15-byte name
  // field yields at most 14 characters.
  const std::size_t n = std::min<std::size_t>(static_cast<unsigned char>(rec[at]), size - 1);
  return rec.substr(at + 1, n);
}
int32_t GetWord(const std::string& rec, std::size_t at) {
  return static_cast<unsigned char>(rec[at]) | (static_cast<unsigned char>(rec[at + 1]) << 8);
}

// New entries thereby inherit the header, footer and lengths in force when they are created.
void Druckwerte(Picklistentyp& e) {
  const EdKfgTyp& k = EdKfg;
  e.KZ = k.Kopfzeile;
  e.FZ = k.Fusszeile;
  e.KL = k.Kopflaenge;
  e.FL = k.Fusslaenge;
  e.SL = k.Seitenlaenge;
}

Picklistentyp LeererEintrag() {
  Picklistentyp e;
  Druckwerte(e);
  return e;
}

// Directory (with its '/') and name of a full path; false when they do not
// fit an entry.
bool Teile(const std::string& Name, std::string& dir, std::string& datei) {
  // Rejects names that would not fit the Name (14) and Pfad (79) fields, since PutText allots one
  // length byte plus those characters.
  const platform::PathParts p = platform::SplitPath(Name);
  dir = p.dir;
  datei = p.name + p.ext;
  return !datei.empty() && datei.size() <= 14 && dir.size() <= 79;
}

}  // namespace

std::string PicklistBytes() {
  std::string out;
  // The field sizes 15 + 80 + 3×2 + 256 + 256 + 3×2 add up to kPickSatz = 619; the offsets in
  // PicklistAusBytes follow the same order.
  out.reserve(kPickSatz * kPickEintraege);
  for (const Picklistentyp& e : Picklist) {
    PutText(out, e.Name.str(), 15);
    PutText(out, e.Pfad.str(), 80);
    PutWord(out, e.xk);
    PutWord(out, e.yk);
    PutWord(out, e.zk);
    PutText(out, e.KZ.str(), 256);
    PutText(out, e.FZ.str(), 256);
    PutWord(out, e.KL);
    PutWord(out, e.FL);
    PutWord(out, e.SL);
  }
  return out;
}

void PicklistAusBytes(const std::string& bytes) {
  // Only whole records are read: a 1300-byte input fills entries 1 and 2 (1238 bytes) and leaves
  // the rest as they were.
  for (std::size_t i = 0; i < Picklist.size() && (i + 1) * kPickSatz <= bytes.size(); ++i) {
    const std::string rec = bytes.substr(i * kPickSatz, kPickSatz);
    Picklistentyp& e = Picklist[i];
    e.Name = GetText(rec, 0, 15);
    e.Pfad = GetText(rec, 15, 80);
    e.xk = GetWord(rec, 95);
    e.yk = GetWord(rec, 97);
    e.zk = GetWord(rec, 99);
    e.KZ = GetText(rec, 101, 256);
    e.FZ = GetText(rec, 357, 256);
    e.KL = GetWord(rec, 613);
    e.FL = GetWord(rec, 615);
    e.SL = GetWord(rec, 617);
  }
}

void Pickladen() {
  // Defaults come first so that entries missing from the file still carry the current print
  // settings.
  Picklist.fill(LeererEintrag());
  std::string name = EdKfg.Pickdatei.str();
  std::string bytes;
  bool passt = ReadTextBytes(name, bytes);
  // The configured file is tried first; an I/O error switches to QX.PCK in EnvPfad, and a second
  // error leaves the defaults.
  if (platform::IOResult() != 0) {
    name = EnvPfad.str() + "QX.PCK";
    passt = ReadTextBytes(name, bytes);
    if (platform::IOResult() != 0) return;
  }
  if (!passt) return;
  OpenWindow(10, 10, 70, 13);
  platform::Write("Pickliste " + platform::UpperFileName(name) + " wird geladen.");
  PicklistAusBytes(bytes);
  CloseWindow();
}

bool Pickspeichern() {
  if (NoPicklist) return true;
  if (EdKfg.Pickquestion) {
    OpenWindow(20, 10, 60, 12);
    platform::Write("Pickliste abspeichern (J/n)?");
    const bool ja = YesSir("JY\r", "N");
    const bool esc = EscPressed();
    CloseWindow();
    // Answering n returns true with nothing written; Esc returns false so the caller stays in the
    // editor.
    if (!ja) return !esc;
  }
  const std::string bytes = PicklistBytes();
  platform::WriteAllBytes(EdKfg.Pickdatei.str(), bytes);
  if (platform::IOResult() != 0) {
    platform::WriteAllBytes(EnvPfad.str() + "QX.PCK", bytes);
    // The fallback write's result is read and dropped, so quitting goes on even when neither file
    // could be written.
    platform::IOResult();  // skipped silently
  }
  return true;
}

void UpdatePick(int32_t x, int32_t y, int32_t z) {
  Picklist[0].xk = x;
  Picklist[0].yk = y;
  Picklist[0].zk = z;
}

void Toppick(const std::string& Name, int32_t x, int32_t y, int32_t z) {
  std::string dir, datei;
  if (!Teile(Name, dir, datei)) return;
  Picklistentyp& e = Picklist[0];
  e.Name = datei;
  e.Pfad = dir;
  UpdatePick(x, y, z);
  Druckwerte(e);
}

void Insertpick(const std::string& Name) {
  std::string dir, datei;
  if (!Teile(Name, dir, datei)) return;
  int a = -1;
  for (int i = 0; i < kPickEintraege; ++i) {
    // The scan keeps the last matching index.
    if (Picklist[i].Name.str() == datei && Picklist[i].Pfad.str() == dir) a = i;
  }
  if (a >= 0) {
    // Rotating [0, a+1) brings entry a to the front and shifts entries 0..a-1 down by one: for a =
    // 3 the old entries 1, 2, 3, 4 (1-based) become 4, 1, 2, 3.
    std::rotate(Picklist.begin(), Picklist.begin() + a, Picklist.begin() + a + 1);
    return;
  }
  // Rotating right by one moves every entry down; the old entry 16 lands at the front and is then
  // replaced, so it drops out of the list.
  std::rotate(Picklist.begin(), Picklist.end() - 1, Picklist.end());
  Picklistentyp e = LeererEintrag();
  e.Name = datei;
  e.Pfad = dir;
  Picklist[0] = e;
}

void Deletepick(int n) {
  // Rotating left from entry n moves that entry to the end, where the next line clears it.
  if (n >= 1 && n <= 15) std::rotate(Picklist.begin() + (n - 1), Picklist.begin() + n, Picklist.end());
  Picklist[kPickEintraege - 1] = Picklistentyp{};
}

std::string PickName(int i) {
  // i is 1-based.
  const Picklistentyp& e = Picklist[static_cast<std::size_t>(i - 1)];
  return e.Pfad.str() + e.Name.str();
}

void PickDruckwerte(int i) {
  const Picklistentyp& e = Picklist[static_cast<std::size_t>(i - 1)];
  EdKfgTyp& k = EdKfg;
  k.Kopfzeile = e.KZ;
  k.Fusszeile = e.FZ;
  k.Kopflaenge = e.KL;
  k.Fusslaenge = e.FL;
  k.Seitenlaenge = e.SL;
}

std::string ShortenPath(const std::string& Pfad, std::size_t Breite) {
  if (Pfad.size() <= Breite) return Pfad;
  const platform::PathParts p = platform::SplitPath(Pfad);
  std::string teil = "/" + p.name + p.ext;
  std::string dir = p.dir;
  while (!dir.empty() && dir.back() == '/') dir.pop_back();
  // Directories are prepended from the innermost outward while ".." plus the result still fits:
  // "/A/B/C/D/E/NAME.TXT" at width 16 gives "/NAME.TXT", then "/E/NAME.TXT" (13 with ".."), then
  // "/D/E/NAME.TXT" (15). It stops at C because 17 exceeds 16 and returns "../D/E/NAME.TXT".
  while (!dir.empty()) {
    const std::size_t cut = dir.rfind('/');
    const std::string letzte = cut == std::string::npos ? dir : dir.substr(cut + 1);
    if (2 + letzte.size() + 1 + teil.size() > Breite) break;
    teil = "/" + letzte + teil;
    dir = cut == std::string::npos ? std::string() : dir.substr(0, cut);
  }
  return ".." + teil;
}

int PickAnzahl() {
  // Counting stops at the first empty name, so named entries after a gap are not counted.
  int n = 0;
  while (n < kPickEintraege && !Picklist[static_cast<std::size_t>(n)].Name.empty()) ++n;
  return n;
}

std::vector<std::string> BuildPickMenue() {
  std::vector<std::string> items;
  const int n = PickAnzahl();
  for (int i = 1; i <= n; ++i) {
    // Letters start at 'A' (64 + 1); with three entries the items are A to C, then D for other
    // files and E for loading the pick list.
    items.push_back(Str40Typ(std::string(1, static_cast<char>(64 + i)) + "   " +
                             ShortenPath(PickName(i), 35)).str());
  }
  items.push_back(std::string(1, static_cast<char>(65 + n)) + "   Sonstige Dateien");
  items.push_back(std::string(1, static_cast<char>(66 + n)) + "   Pickliste laden");
  return items;
}

void ResetPickliste() {
  Picklist.fill(Picklistentyp{});
  NoPicklist = false;
}

}  // namespace gub
