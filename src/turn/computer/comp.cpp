/*
 * Generates orders for tribes that sent none and collects them as one text appended to
 * Computeranhang. Computerbefehle resets the state and marks every existing tribe. It then unmarks
 * those whose header for next year is in the orders file, keeping computer or human tribes as the
 * two flags allow. Next it sums soldiers per tribe and runs the three alliance steps. Each marked
 * tribe then gets a header and the 40 rule steps in Anhang, which share the accounts set by
 * KontenSetzen and the counter Befs.
 */
#include "turn/computer/comp.h"

#include <algorithm>
#include <vector>

#include "game/befdatei.h"
#include "game/check.h"
#include "game/erklaer.h"
#include "game/extrt.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "platform/crt.h"
#include "platform/files.h"
#include "turn/computer/compbund.h"
#include "turn/computer/compheer.h"
#include "turn/computer/compwirt.h"
#include "ui/bastool.h"
#include "ui/inp.h"

namespace gub {

RangeArray<bool, 1, MaxspielerOg> Befehlsempfaenger{};
RangeArray<RangeArray<int16_t, 1, 2>, 1, MaxspielerOg> BuendnisFZ{};
// Index 0 holds the gold and 1..Prodzahl the product stocks, filled by KontenSetzen.
RangeArray<int64_t, 0, Prodzahl> ProdKonto{};
int64_t Bauernkonto = 0;
int64_t Schweinekonto = 0;
int64_t Sklavenkonto = 0;
int64_t Soeldnerbudget = 0;
int32_t Goldkosten = 0;
int32_t LEKosten = 0;
bool NotEnoughGold = false;
bool NotEnoughToFressen = false;
int16_t Befs = 0;
int16_t Stammesland = 0;

namespace {

// The tail being generated; it goes to the orders file in one piece.
std::string Anhang;

int16_t Spielerzahl_ = 0;
std::vector<int32_t> Soldatensummen;  // by tribe number, [0] unused

// The generator state at its start value.
void ResetGenerator();

}  // namespace

void GenerationsWerteSetzen() {
  Spielerzahl_ = Spielerzahl();
  // Sums are built in 64 bits and then saturated to 32, so many large armies cannot overflow the
  // stored total.
  std::vector<long long> summe(static_cast<std::size_t>(Kfg.SpielerOg) + 1, 0);
  for (int32_t f = 1; f <= Kfg.FeldOg; ++f) {
    const int32_t k = feld[f].Kontrolleur;
    // Fields whose controller is outside 1..SpielerOg, such as 0, count for no tribe.
    if (k >= 1 && k <= Kfg.SpielerOg) summe[k] += feld[f].Soldaten;
  }
  Soldatensummen.assign(summe.size(), 0);
  for (std::size_t i = 1; i < summe.size(); ++i)
    Soldatensummen[i] = Saturate<int32_t>(summe[i]);
}

void KontenSetzen(int32_t sp) {
  const SpielerTyp& t = spi[sp];
  Bauernkonto = t.Bauern;
  Schweinekonto = t.Schweine;
  Sklavenkonto = t.Sklaven;
  for (int p = 1; p <= Prodzahl; ++p) ProdKonto[p] = t.PV[p];
  ProdKonto[0] = t.Gold;
  int32_t GoldNach = 0;
  int32_t LENach = 0;
  bool KaufleuteAusland = false;
  // Only the shortage flags are kept from this call; the gold and LE left after the bookings are
  // discarded.
  NachdenAbbuchungen(sp, GoldNach, LENach, NotEnoughGold, NotEnoughToFressen, KaufleuteAusland);
  Stammesland = t.Feldnr;
  Stammesversorgung(sp, Goldkosten, LEKosten);
  Soeldnerbudget = 0;
}

const std::string& Befehlsanhang() { return Anhang; }

namespace {

// The tribe's head lines, accounts and the 40 rules.
void Stammesblock(int16_t sp) {
  // A human tribe gets a "#M" line with its number and the configured NMR string before its
  // header.
  if (LiesSpSch(sp, Menschschalter)) {
    Anhang += "#M" + Strg(sp) + "\n";
    Anhang += std::string(Kfg.NMRString) + "\n";
  }
  platform::WriteLn("Spieler " + FullSbn(sp, 1) + ":");
  Anhang += GibBefehlseinleitung(sp, all.Zugnr + 1, true) + "\n";
  // Accounts are set after the header and before step 1, since the steps work on them.
  KontenSetzen(sp);

  Sphaere(sp);                 // 1
  Tempelpluendern(sp);         // 2
  NahrungKaufen(sp);           // 3
  SchweineSchlachten(sp);      // 4
  VerkaufeProdukte(sp);        // 5
  Soeldnerbudgetsetzen(sp);    // 6
  LederAusSchweinen(sp);       // 7
  NeueZauber(sp);              // 8
  BurgDaheim(sp);              // 9
  BurgAnderswo(sp);            // 10
  Monsterstationieren(sp);     // 11
  RekrutenDaheim(sp);          // 12
  RekrutenAnderswo(sp);        // 13
  Magielevel(sp);              // 14
  Wissenschaft(sp);            // 15
  Heeresversorgung(sp);        // 16
  Katapulte(sp);               // 17
  BauernVersklaven(sp);        // 18
  SklavenBefreien(sp);         // 19
  SklavenKaufen(sp);           // 20
  SklavenVerkaufen(sp);        // 21
  FeldzugBezahlen(sp);         // 22
  Partnergeschenke(sp);        // 23
  SchweineKaufen(sp);          // 24
  BazarBauen(sp);              // 25
  PHBefehle(sp);               // 26
  ProdstaettenGruenden(sp);    // 27
  Steuerfestsetzen(sp);        // 28
  VasallenUnterstuetzen(sp);   // 29
  Tempelspende(sp);            // 30
  Diamantenspende(sp);         // 31
  Heerzug(sp);                 // 32
  Karawanen(sp);               // 33
  BauernVerpflegen(sp);        // 34
  HeereHeimholen(sp);          // 35
  Drachengebot(sp);            // 36
  ZauberUndRolle(sp);          // 37
  Sonderbefehle(sp);           // 38
  Rebellion(sp);               // 39
  Gegnerschimpfe(Anhang, sp);  // 40
}

}  // namespace

// True while fewer than Kfg.MaxZuege orders have been written. Befs restarts at 0 for each tribe,
// so the limit applies per tribe.
bool Befehlsgrenze() { return Befs < Kfg.MaxZuege; }

bool Computerstamm(int32_t sp) { return !LiesSpSch(sp, Menschschalter); }

int16_t GenSpielerzahl() { return Spielerzahl_; }

int32_t GenSoldatensumme(int32_t sp) {
  // Gives 0 for a number out of range, and for every tribe before GenerationsWerteSetzen has
  // filled the sums.
  if (sp < 1 || static_cast<std::size_t>(sp) >= Soldatensummen.size()) return 0;
  return Soldatensummen[sp];
}

std::string Zahlwort(int64_t n) {
  // Caps the value at nine digits, so 1234567890 gives "999999999"; values below the cap,
  // negatives included, pass unchanged.
  constexpr int64_t kGroesste = 999999999;
  static_assert(kGroesste < 1000000000 && MaxZiffern == 9);
  return StrInt(std::min(n, kGroesste));
}

bool HeimatEigen(int32_t sp) {
  // False when Stammesland is no field number, for example 0 after a reset.
  return IsFieldNumber(Stammesland) && feld[Stammesland].Kontrolleur == sp;
}

void SchreibeBef(const std::string& a) {
  Anhang += a + "\n";
  platform::WriteLn(a);
  ++Befs;
}

void Befehlsempfaengerinitialisieren() {
  for (int32_t i = 1; i <= Kfg.SpielerOg; ++i) Befehlsempfaenger[i] = Existenz(i);
}

void Befehlsempfaengerkorrigieren(platform::TextFile& f, bool BitgubbefehleMachen,
                                  bool NMRBefehleMachen) {
  while (!platform::Eof(f)) {
    const std::string zeile = UpString(TrimStr(RNC(f)));
    const int16_t n = Befehlseinleitung(zeile, all.Zugnr + 1);
    // A valid header for next year means the tribe sent orders, so none are generated for it. A
    // negative result reports a wrong game or year, and 0 is ignored.
    if (n >= 1 && n <= Kfg.SpielerOg) {
      Befehlsempfaenger[n] = false;
    } else if (n < 0) {
      Fehlermeldung("Spieler " + Strg(BefehlseinleitungSpieler(zeile)) +
                    ": Befehle für falsches Spiel oder Jahr.");
    }
  }
  for (int32_t i = 1; i <= Kfg.SpielerOg; ++i) {
    if (!Befehlsempfaenger[i]) continue;
    // A tribe still marked keeps its mark only if its kind is enabled: computer tribes by
    // BitgubbefehleMachen, human tribes by NMRBefehleMachen.
    Befehlsempfaenger[i] = Computerstamm(i) ? BitgubbefehleMachen : NMRBefehleMachen;
  }
  platform::Close(f);
  // The I/O status is read and discarded after closing.
  platform::IOResult();
}

void Computerbefehle(bool BitgubbefehleMachen, bool NMRBefehleMachen) {
  platform::WriteLn();
  platform::WriteLn("Generiere Computerbefehle...");
  platform::WriteLn();
  if (!FeldImSpeicher) {
    Fehlermeldung("Kein Datensatz im Speicher!");
    return;
  }
  if (NurDerStartzug) {
    platform::WriteLn("Startzug -> keine Befehle generiert.");
    return;
  }
  ResetGenerator();
  Befehlsempfaengerinitialisieren();
  platform::TextFile f;
  BefehlsdateiOeffnen(f);
  if (platform::IOResult() != 0) {
    Fehlermeldung("Generierung von Computerbefehlen: Befehlsdatei nicht gefunden!");
    return;
  }
  Befehlsempfaengerkorrigieren(f, BitgubbefehleMachen, NMRBefehleMachen);
  bool jemand = false;
  // Stops at the first marked tribe. If there is none, nothing is generated and Anhang stays
  // empty.
  for (int32_t i = 1; i <= Kfg.SpielerOg && !jemand; ++i) jemand = Befehlsempfaenger[i];
  if (!jemand) {
    platform::WriteLn("Generieren von Befehlen überflüssig (jeder Stamm hat welche).");
    return;
  }
  GenerationsWerteSetzen();
  Anhang = "\n## COMPUTERSTÄMME\n";
  platform::WriteLn("Bündnisse bereinigen.");
  Buendnissebereinigen();
  platform::WriteLn("Bündnisse bilden.");
  Buendnissebilden();
  platform::WriteLn("Bündnisfeldzüge planen.");
  BuendnisfeldzuegePlanen();
  for (int16_t sp = 1; sp <= Kfg.SpielerOg; ++sp) {
    Befs = 0;
    // Existence is checked again here, and Befs is reset even for skipped tribes.
    if (Befehlsempfaenger[sp] && Existenz(sp)) Stammesblock(sp);
  }
  // The finished text is appended to Computeranhang, so successive runs accumulate until ResetComp
  // clears it.
  Computeranhang += Anhang;
  Anhang.clear();
}

void ResetComp() {
  ResetGenerator();
  Computeranhang.clear();
}

namespace {

// Returns every shared value of the generator to its start, including the alliance state through
// ResetCompBund.
void ResetGenerator() {
  for (auto& b : Befehlsempfaenger) b = false;
  for (auto& z : BuendnisFZ) z = RangeArray<int16_t, 1, 2>{};
  for (auto& k : ProdKonto) k = 0;
  Bauernkonto = Schweinekonto = Sklavenkonto = Soeldnerbudget = 0;
  Goldkosten = LEKosten = 0;
  NotEnoughGold = NotEnoughToFressen = false;
  Befs = 0;
  Stammesland = 0;
  Anhang.clear();
  Spielerzahl_ = 0;
  Soldatensummen.clear();
  ResetCompBund();
}

}  // namespace

}  // namespace gub
