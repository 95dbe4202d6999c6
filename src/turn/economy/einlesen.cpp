/*
 * Reads the orders file at the start of a turn. Einlesen clears the report switches and opens the
 * messages in memory when the message file is not open. Lesen then walks the file: a '#' line that
 * Befehlseinleitung accepts as a tribe opens a block, and each plain line in it is stored as
 * "tribe CODE numbers". Any other '#' line is a meta line for Namenauswerten, which goes on to
 * MitNummer or Allein. Messages given during the read are kept in gKept until
 * EinlesenMeldungenNachreichen replays them, and the stored orders are then shuffled. Umtaufen
 * reads the file again for renames, and SpielerVerabschieden applies the bye and hello switches.
 */
#include "turn/economy/einlesen.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/befdatei.h"
#include "game/befliste.h"
#include "game/check.h"
#include "game/dekl.h"
#include "game/md.h"
#include "game/namgen.h"
#include "game/rout1.h"
#include "game/rout2.h"
#include "game/erklaer.h"
#include "platform/crt.h"
#include "platform/files.h"
#include "ui/bastool.h"
#include "ui/inp.h"
#include "ui/windows.h"

namespace gub {

namespace {

// The meta keywords, numbered from 1 in this order.
constexpr std::array<std::string_view, 21> MetaKommando = {
    "#N",     "#NQ",    "#L",     "#LQ",  "#DS",   "#ST", "#SN",  "#SZ",  "#MS",  "#BYE",  "#C",
    "#HELLO", "#FRAU",  "#MANN",  "#LAHM", "#LEBHAFT", "#ROH", "#IBM", "#QX", "#DSZ", "#DRUMF"};

// The rename keywords of the second pass.
constexpr std::array<std::string_view, 5> Umtaufkommando = {"#UMS", "#UML", "#UMB", "#UMC",
                                                             "#UME"};

// Compared against lines already upper-cased by Lesen and Umtaufen, and against upper-cased stored
// names.
const std::string kDivozu = "DIVOZU VURERID";

// Message lines given while the message file was not open yet.
std::vector<std::string> gKept;

bool Contains(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

// Both ends are inclusive.
bool InRange(int64_t v, int64_t lo, int64_t hi) { return v >= lo && v <= hi; }

// A name or title as the orders file gives it: without bytes below 32 and
// 127 (no player writes control sequences into another's report) and
// without a leading comment mark (the state file holds it on a line of its
// own), trimmed.
std::string OrdersName(const std::string& text) {
  std::string kept;
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 32 && c != 127) kept += c;
  }
  // The inner trim brings a comment mark to the front; the outer trim removes the blanks it leaves
  // behind.
  return TrimStr(WithoutCommentMark(TrimStr(kept)));
}

// ---- Meta lines ----------------------------------------------------------------------

// A name of the orders file, put through the name check (shown to the game
// master unless names are accepted blindly).
void NameEintragen(String& d, const std::string& name, const std::string& prompt) {
  Nameneintragen(d, name, true, prompt, AutoName);
}

void DruckschalterSetzen(int sp, const std::string& x) {
  // On for a leading 1 or a '+' anywhere in the text; any other text turns the switch off.
  if (LeadingInteger(x) == 1 || Contains(x, "+"))
    SetzeSpSch(sp, Druckschalter);
  else
    LoescheSpSch(sp, Druckschalter);
}

void MenschschalterSetzen(int sp, const std::string& x) {
  // The same rule as for Druckschalter, applied to both switches: a human tribe is also printed,
  // and turning the human switch off turns printing off too.
  const bool an = LeadingInteger(x) == 1 || Contains(x, "+");
  for (TribeSwitch s : {Menschschalter, Druckschalter}) {
    if (an)
      SetzeSpSch(sp, s);
    else
      LoescheSpSch(sp, s);
  }
}

// The report switches of "#DRUMF n K,SV".
void DruckumfangSetzen(int sp, const std::string& liste) {
  // Only sets switches; Einlesen clears DUKarte and DUStammesverzeichnis before the file is read,
  // so only this turn's #DRUMF counts. For example, "K,SV" sets both.
  std::string words = liste;
  std::replace(words.begin(), words.end(), ',', ' ');
  for (uint16_t i = 1; i <= AnzTeile(words); ++i) {
    // MittelTeil takes a uint8 index, so the word number is held to 255.
    const std::string w = MittelTeil(words, static_cast<uint8_t>(std::min<int>(i, 255)));
    if (w == "K") SetzeSpSch(sp, DUKarte);
    if (w == "SV") SetzeSpSch(sp, DUStammesverzeichnis);
  }
}

void Modemformat(int sp, const char* format) { spi[sp].Modemformat = format; }

// A keyword with a number (and maybe a name or a text behind it).
void MitNummer(int16_t k, const std::string& line, const std::string& keyword, int64_t n,
               const std::string& name) {
  const bool tribe = InRange(n, 1, Kfg.SpielerOg);
  const bool field = InRange(n, 1, Kfg.FeldOg);
  // i is used only after a range check; the clamp keeps the conversion within int for any n.
  const int i = static_cast<int>(std::clamp<int64_t>(n, -1, 1 << 20));
  const std::string neu = OrdersName(name);  // for the keywords that name
  switch (k) {
    case 1:  // #N
    case 2:  // #NQ
      if (!tribe) return;
      // The Q variants only fill a name that is still empty.
      if (k == 2 && !spi[i].Spielername.empty()) return;
      // Tested on the filtered name, so control bytes cannot hide the forbidden name.
      if (LiesSpSch(i, Menschschalter) && Contains(neu, kDivozu)) {
        Fehlermeldung("Ein Menschenspieler kann keinen Namen wählen, der DIVOZU VURERID enthält.");
        return;
      }
      NameEintragen(spi[i].Spielername, neu, "Name für Spieler " + Strg(i) + ":");
      return;
    case 3:  // #L
    case 4:  // #LQ
      if (!field) return;
      if (k == 4 && !feld[i].Landname.empty()) return;
      NameEintragen(feld[i].Landname, neu, "Name für Landstrich " + Strg(i) + ":");
      return;
    case 5:  // #DS
      if (tribe) DruckschalterSetzen(i, name);
      return;
    case 6:  // #ST
      // Takes everything behind the keyword on the whole line, so blanks and digits in the title
      // are kept.
      all.Spielname = OrdersName(line.substr(keyword.size()));
      return;
    case 7:  // #SN: whatever fits the game number
      // A number outside int16 leaves the game number unchanged.
      if (InRange(n, INT16_MIN, INT16_MAX)) all.Spielnr = static_cast<int16_t>(n);
      return;
    case 9:  // #MS
      if (tribe) MenschschalterSetzen(i, name);
      return;
    case 10:  // #BYE
      if (!tribe) return;
      // Each flag is confirmed in a warning window that waits for Esc.
      SetzeSpSch(i, ByeSchalter);
      Warnung(Sbn(i, 1), "Bye-Schalter gesetzt!");
      return;
    case 11:  // #C
      if (InRange(n, 1, Kfg.SippenOg))
        NameEintragen(all.ClanName[i], neu, "Name für Clan " + Strg(i) + ":");
      return;
    case 12:  // #HELLO
      if (!tribe) return;
      SetzeSpSch(i, HelloSchalter);
      Warnung(Sbn(i, 1), "Hello-Schalter gesetzt!");
      return;
    case 13:  // #FRAU
      if (tribe) SetzeSpSch(i, Weiblich);
      return;
    case 14:  // #MANN
      if (tribe) LoescheSpSch(i, Weiblich);
      return;
    // #ROH, #IBM, #QX and #DSZ each store a fixed one-letter format code in the tribe's record.
    case 17:  // #ROH
      if (tribe) Modemformat(i, "A");
      return;
    case 18:  // #IBM
      if (tribe) Modemformat(i, "R");
      return;
    case 19:  // #QX
      if (tribe) Modemformat(i, "K");
      return;
    case 20:  // #DSZ
      if (tribe) Modemformat(i, "I");
      return;
    case 21:  // #DRUMF
      if (tribe) DruckumfangSetzen(i, name);
      return;
    // Keywords of Allein, unknown keywords and 0 from Kommandonummer do nothing here.
    default:
      return;
  }
}

// A keyword alone on its line.
void Allein(int16_t k) {
  switch (k) {
    case 8:  // #SZ
      NurDerStartzug = true;
      return;
    case 15: {  // #LAHM
      // The old state is read first, so the explanation goes out only when the state actually
      // changes; a repeated #LAHM stays silent.
      const bool war = LiesAllSch(SpielistLahm);
      SetzeAllSch(SpielistLahm);
      if (!war) Explanation(AllCode, "Lahmes Spiel", "");
      return;
    }
    case 16: {  // #LEBHAFT
      const bool war = LiesAllSch(SpielistLahm);
      LoescheAllSch(SpielistLahm);
      if (war) Explanation(AllCode, "Unlahmes Spiel", "");
      return;
    }
    default:
      return;
  }
}

// ---- Renames -------------------------------------------------------------------------

// "#UMS n name" and "#UMB f name": tribe n takes a new name, announced to all.
void SpielerUmtaufen(int n, const std::string& name) {
  // Built before the rename, so the announcement names the tribe as it was before.
  const std::string head = " " + FullSbn(n, 1) + " gibt sich einen " + "neuen Namen: ";
  NameEintragen(spi[n].Spielername, name, "Name für Spieler " + Strg(n) + ":");
  MdZeile(AllCode, head + Fettein + Sbn(n, 1) + Fettaus + ".");
}

void UMS(int64_t n, const std::string& name) {
  if (!InRange(n, 1, Kfg.SpielerOg)) return;
  const int sp = static_cast<int>(n);
  // A rename needs a non-empty name, a name without the reserved one, a current name without it,
  // and an existing tribe. The refusal lines still go to sp.
  bool remains = !name.empty();
  if (Contains(name, kDivozu)) {
    MdZeile(sp, std::string(" #UMS: Ein Spieler darf sich nicht so ") +
                    "benennen, daß er mit Divozu Vurerid verwechselt " + "werden kann.");
    remains = false;
  }
  // The stored name is upper-cased first, while the new name already arrives upper-cased from
  // Umtaufen.
  if (Contains(UpString(spi[sp].Spielername), kDivozu)) {
    MdZeile(sp, std::string(" #UMS: Divozu Vurerid kann nicht umbenannt ") + "werden.");
    remains = false;
  }
  if (Existenz(sp) && remains) SpielerUmtaufen(sp, name);
}

void UML(int64_t f, const std::string& name) {
  if (!InRange(f, 1, Kfg.FeldOg) || name.empty()) return;
  const int i = static_cast<int>(f);
  const std::string head = " Der Landstrich " + Fbn(i, 1) + " erhält den " + "neuen Namen ";
  NameEintragen(feld[i].Landname, name, "Name für Landstrich " + Strg(i) + ":");
  MdZeile(AllCode, head + Fettein + FbnOhneNr(i, 1) + Fettaus + ".");
}

void UMB(int64_t f, const std::string& name) {
  if (!InRange(f, 1, Kfg.FeldOg) || name.empty()) return;
  // The home tribe of field f is renamed. A field without one (0), or with a number outside the
  // tribe range, does nothing.
  const int p = feld[static_cast<int>(f)].Spielernr;
  if (p > 0 && p <= Kfg.SpielerOg) SpielerUmtaufen(p, name);
}

void UMC(int64_t c, const std::string& name) {
  if (!InRange(c, 1, Kfg.SippenOg) || name.empty() || Contains(name, kDivozu)) return;
  const int i = static_cast<int>(c);
  // A clan without any tribe keeps its name.
  if (Sippenspielerzahl(i) < 1) return;
  const std::string head =
      " Der Clan \"" + Sibn(i, 1, true) + "\" gibt sich einen neuen Namen: ";
  NameEintragen(all.ClanName[i], name, "Name für Clan " + Strg(i) + ":");
  MdZeile(AllCode, head + Fettein + Sibn(i, 1, false) + Fettaus + ".");
}

// Only an existing tribe with ErzmagierSch renames its archmage. The name is stored as filtered by
// OrdersName, without the name check.
void UME(int64_t n, const std::string& name) {
  if (!InRange(n, 1, Kfg.SpielerOg) || name.empty()) return;
  const int sp = static_cast<int>(n);
  if (!Existenz(sp) || !LiesSpSch(sp, ErzmagierSch)) return;
  MdZeile(AllCode, " Der Erzmagier von " + Sbn(sp, 3) + " nennt sich ab jetzt " + name + ".");
  spi[sp].Erzmagier.Name = name;
}

// A '#' line of the second pass made ready: commas as blanks, a blank before
// a number glued to the keyword.
std::string UmtaufZeile(std::string line) {
  std::replace(line.begin(), line.end(), ',', ' ');
  const int16_t p = FindeErsteZiffer(line);
  if (p > 1 && line[static_cast<std::size_t>(p - 2)] != ' ')
    line.insert(static_cast<std::size_t>(p - 1), 1, ' ');
  return line;
}

// ---- Phase 2 --------------------------------------------------------------------------

// The shuffle: position i changes with one of the positions behind it.
void Mischen() {
  // Example with three orders: position 0 swaps with 1 + Random(2), then position 1 swaps with 2 +
  // Random(1).
  if (Befehlszahl <= 1) return;
  for (int32_t i = 0; i <= Befehlszahl - 2; ++i) {
    const int32_t r = Random(Befehlszahl - 1 - i);
    ExchangeCmd(i, i + 1 + r);
  }
}

// Lines are trimmed and upper-cased, and "##" lines are skipped everywhere. Inside a block, a '#'
// line closes the block and is then read as a new header or a meta line. A plain line is cut at
// ';', and if anything is left it is echoed with its index n (from 0) and stored.
void Lesen(platform::TextFile& f) {
  int32_t tribe = 0;  // the open block's tribe, 0 none
  int32_t n = 0;
  while (!platform::Eof(f)) {
    const std::string line = UpString(TrimStr(platform::ReadLn(f)));
    if (line.rfind("##", 0) == 0) continue;
    if (tribe != 0) {
      if (!line.empty() && line[0] == '#') {
        tribe = 0;
      } else {
        std::string order = line;
        const std::size_t semi = order.find(';');
        if (semi != std::string::npos) order.erase(semi);
        order = TrimStr(order);
        if (order.empty()) continue;
        // Example for tribe 3: "BB 120 ; NOTE" is cut to "BB 120" and stored as "3 BB 120".
        const std::string text = Strg(tribe) + " " + OrdinaryBef(order);
        platform::WriteLn(LeadingBlanks(Strg(n), 4) + ": " + text);
        StoreCmd(n, text);
        ++n;
        continue;
      }
    }
    if (line.empty() || line[0] != '#') continue;
    // Given the coming turn number. A result in 1..SpielerOg opens that tribe's block; anything
    // else makes the line a meta line.
    const int16_t p = Befehlseinleitung(line, all.Zugnr + 1);
    if (p >= 1 && p <= Kfg.SpielerOg) {
      tribe = p;
    } else {
      platform::WriteLn("META: " + line);
      Namenauswerten(line);
    }
  }
}

}  // namespace

// ---- Interfaces -------------------------------------------------------------------------

int16_t Kommandonummer(const std::string& a) {
  // Exact match only; the number is 1-based and 0 means unknown.
  for (std::size_t i = 0; i < MetaKommando.size(); ++i)
    if (a == MetaKommando[i]) return static_cast<int16_t>(i + 1);
  return 0;
}

// The 1-based position of the first digit, capped at 255; 0 when there is none. "#N12" gives 3.
int16_t FindeErsteZiffer(const std::string& a) {
  const std::size_t p = a.find_first_of("0123456789");
  return p == std::string::npos ? 0 : static_cast<int16_t>(std::min<std::size_t>(p + 1, 255));
}

// The code keeps only the digits and blanks that follow it: "EB 5 3 X 7" becomes "EB 5 3". Without
// any other character the whole rest is kept.
std::string OrdinaryBef(const std::string& c) {
  const std::string s = StripColons(c);
  const std::string code = LinkerTeil(s);
  const std::string rest = RechterTeil(s);
  const std::size_t end = rest.find_first_not_of("0123456789 ");
  return TrimStr(code + " " + rest.substr(0, end));
}

void Warnung(const std::string& a, const std::string& b) {
  // One column more than the longer line, so that no line ends in the last cell.
  const std::size_t inner = std::clamp<std::size_t>(std::max(a.size(), b.size()) + 1, 20, 76);
  // The box of inner + 2 columns is centred on 80. Example: a 30-character line gives inner 31, x1
  // = (80 - 33) / 2 + 1 = 24 and x2 = 56.
  const int x1 = static_cast<int>((80 - (inner + 2)) / 2) + 1;
  const int x2 = x1 + static_cast<int>(inner) + 1;
  OpenWindowHF(static_cast<uint8_t>(x1), 10, static_cast<uint8_t>(x2), 13, "Warnung",
               "<Esc> drücken");
  // Texts are cut to inner - 1 so they stay inside the box.
  platform::Write(Cut(a, inner - 1));
  platform::GotoXY(1, 2);
  platform::Write(Cut(b, inner - 1));
  WarteAufGetipptesEsc();
  CloseWindow();
}

void Namenauswerten(const std::string& line) {
  // A line with several words or any digit carries a number and goes to MitNummer; a single word
  // without a digit goes to Allein.
  if (AnzTeile(line) > 1 || FindeErsteZiffer(line) > 0) {
    const std::string first = LinkerTeil(line);
    const int16_t d = FindeErsteZiffer(first);
    std::string keyword, number, name;
    // A number glued to the keyword is split at its first digit, so "#N5 HANS" and "#N 5 HANS"
    // both give "#N", "5" and "HANS".
    if (d > 0) {
      keyword = first.substr(0, static_cast<std::size_t>(d - 1));
      number = first.substr(static_cast<std::size_t>(d - 1));
      name = RechterTeil(line);
    } else {
      keyword = first;
      const std::string rest = RechterTeil(line);
      number = LinkerTeil(rest);
      name = RechterTeil(rest);
    }
    // The whole line and the keyword travel along because #ST takes its title from the line
    // itself.
    MitNummer(Kommandonummer(keyword), line, keyword, LeadingInteger(number), name);
  } else {
    Allein(Kommandonummer(line));
  }
}

void Einlesen() {
  gKept.clear();
  // Cleared here so only a #DRUMF of this file sets the report switches.
  for (int sp = 1; sp <= Kfg.SpielerOg; ++sp) {
    LoescheSpSch(sp, DUKarte);
    LoescheSpSch(sp, DUStammesverzeichnis);
  }
  const bool mdOffen = MdOffen();
  // Opened in memory so that messages given while reading, such as name checks and explanations,
  // are caught; they are moved into gKept and the memory is discarded.
  if (!mdOffen) MdImSpeicherOeffnen();
  platform::TextFile f;
  BefehlsdateiOeffnen(f);
  // When the file cannot be opened nothing is read, but the shuffle still runs.
  if (platform::IOResult() == 0) {
    Lesen(f);
    platform::Close(f);
    platform::IOResult();
  }
  if (!mdOffen) {
    // Copied before MdVerwerfen discards the lines.
    gKept.insert(gKept.end(), MdZeilen().begin(), MdZeilen().end());
    MdVerwerfen();
  }
  platform::WriteLn("- Mischen der Befehle");
  Mischen();
}

void EinlesenMeldungenNachreichen() {
  for (const std::string& line : gKept) {
    // Each kept line begins with its recipient's number. The digits are split off and the rest
    // goes to that recipient, so "9999 text" sends " text" to 9999.
    const std::size_t end = line.find_first_not_of("0123456789");
    const std::string rest = end == std::string::npos ? std::string() : line.substr(end);
    MdZeile(Saturate<int32_t>(LeadingInteger(line.substr(0, end))), rest);
  }
  gKept.clear();
}

void SpielerVerabschieden() {
  for (int i = 1; i <= Kfg.SpielerOg; ++i) {
    // Only existing tribes are handled, and bye wins when both switches are set.
    const bool bye = LiesSpSch(i, ByeSchalter) && Existenz(i);
    const bool hello = !bye && LiesSpSch(i, HelloSchalter) && Existenz(i);
    if (!bye && !hello) continue;
    std::string P = Underscore(Fbn(spi[i].Feldnr, 3)) + " " + Underscore(Sbn(i, 1));
    if (bye) {
      std::string name = ZufallsName(10, 2);
      // A second random part is added, with chance one half, only to a first part of at most 8
      // characters.
      if (name.size() <= 8) {
        const double chance = Random();
        if (chance < 0.5) name += " " + ZufallsName(10, 2);
      }
      NameEintragen(spi[i].Spielername, name, "Name für Nachfolge-Bitgub " + Strg(i) + ":");
      P += " " + Underscore(spi[i].Spielername);
      Explanation(AllCode, "Rücktritt", P);
      // The retired tribe stops being human and printed; its bye switch is cleared so this runs
      // once.
      LoescheSpSch(i, ByeSchalter);
      LoescheSpSch(i, Menschschalter);
      LoescheSpSch(i, Druckschalter);
    } else {
      Explanation(AllCode, "Neuer Stammesführer", P);
      SetzeSpSch(i, Menschschalter);
      SetzeSpSch(i, Druckschalter);
      LoescheSpSch(i, HelloSchalter);
    }
  }
}

// Second pass over the orders file. Only lines beginning with '#' and longer than one character
// count, and only the five rename keywords act. The first word after the keyword gives the number,
// and the rest, filtered by OrdersName, gives the name.
void Umtaufen() {
  platform::TextFile f;
  BefehlsdateiOeffnen(f);
  if (platform::IOResult() != 0) {
    Fehlermeldung("Befehlsdatei nicht gefunden!");
    return;
  }
  while (!platform::Eof(f)) {
    std::string line = UpString(TrimStr(platform::ReadLn(f)));
    if (line.size() <= 1 || line[0] != '#') continue;
    line = UmtaufZeile(line);
    const std::string keyword = LinkerTeil(line);
    const auto k = std::find(Umtaufkommando.begin(), Umtaufkommando.end(), keyword);
    if (k == Umtaufkommando.end()) continue;
    const std::string rest = RechterTeil(line);
    const int64_t n = LeadingInteger(LinkerTeil(rest));
    const std::string name = OrdersName(RechterTeil(rest));
    switch (k - Umtaufkommando.begin()) {
      case 0: UMS(n, name); break;
      case 1: UML(n, name); break;
      case 2: UMB(n, name); break;
      case 3: UMC(n, name); break;
      default: UME(n, name); break;
    }
  }
  platform::Close(f);
  platform::IOResult();
}

// Drops kept messages so a new reading starts empty.
void ResetEinlesen() { gKept.clear(); }

}  // namespace gub
