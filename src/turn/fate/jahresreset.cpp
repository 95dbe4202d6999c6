/*
 * Ends the one-year state of a turn: TempZurueck runs Stammzurueck over every tribe slot, then
 * Feldzurueck over every field, then clears two game-wide report switches. It then keeps this
 * year's Vodarevu controller as last year's and announces the price reform while GanzePreise is
 * unset. In Stammzurueck the added magic level lapses before the archmage check, and the mission
 * check comes last.
 */
#include "turn/fate/jahresreset.h"

#include <cstdint>

#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/md.h"
#include "game/rout1.h"
#include "game/vasall.h"
#include "platform/runtime.h"
#include "ui/bastool.h"

namespace gub {

namespace {

// Tribe switches that hold for one year only (the SU mark 15 and the CH
// block 38 are cleared on their own, earlier in the tribe's turn).
// clang-format off
const TribeSwitch kEinjaehrig[] = {
    FUSch, ByeSchalter, HelloSchalter, DjihadVerfolgt, DjihadFrisch, GolemIstFrisch, NMRSchalter,
    RPBefohlenSch, RPProblemSch, MindestensEinGuterRPSch, SchonzweiGuteRPSch, Laehmung, Gluecksbringer};
// clang-format on

void Handelsfreundweg(int32_t p) {
  SpielerTyp& t = spi[p];
  const int32_t z = t.RP3AuftragZsp;
  // Only a friend who no longer exists ends the request. A set RP3Sch, or no friend recorded,
  // leaves it untouched.
  if (LiesSpSch(p, RP3Sch) || z <= 0 || Existenz(z)) return;
  // A number beyond the tribe slots (an edited record) is named bare.
  const std::string Freund = IsTribeNumber(z) ? Sbn(z, Nominativ) : Strg(z);
  MdZeile(p, " Euer Freund " + Freund + " ist nicht mehr. Seine Bitte hat sich damit erledigt.");
  t.RP3AuftragZsp = 0;
  t.RP3AuftragWare = 0;
}

void Bestechungweiter(int32_t p) {
  SpielerTyp& t = spi[p];
  if (t.Bestecher <= 0) return;
  // A bribe lapses in two steps: WarenMitgeteilt becomes WarenMuessenRollen this year, and only
  // the next call clears the bribe. Testing WarenMuessenRollen first keeps both steps out of one
  // call.
  if (LiesSpSch(p, WarenMuessenRollen)) {
    LoescheSpSch(p, WarenMuessenRollen);
    t.Bestecher = 0;
    t.Bestechware = 0;
    t.Bestechmenge = 0;
  }
  if (LiesSpSch(p, WarenMitgeteilt)) {
    LoescheSpSch(p, WarenMitgeteilt);
    SetzeSpSch(p, WarenMuessenRollen);
  }
}

void Auftragsablauf(int32_t p) {
  const int32_t Art = SpielerAuftrag(p);
  if (Art == 0) return;
  // The number is drawn for every tribe with a mission, whether or not it expires. Example: a
  // mission of year 10 with d = 2 expires once Zugnr exceeds 18.
  const int32_t d = Random(6);
  const int32_t Jahr = AuftrPar(Art, 3);
  if (static_cast<int64_t>(all.Zugnr) - Jahr > 6 + d) {
    MdZeile(p, " Euren Auftrag, den Euch Davova Darizorovudada im Jahr " + Strg(Jahr) +
                   " erteilt hat, habt Ihr immer noch nicht erfüllt.");
    MdZeile(p, " Ging wohl über Eure Kräfte, wie?");
    Auftragloeschen(Art, p);
  }
  // Asked again because the expiry above may have just removed the mission.
  if (SpielerAuftrag(p) != AuftrToeteElben) return;
  const int32_t f = AuftrPar(AuftrToeteElben, 5);
  // The elf mission ends once its field has a castle or is no longer forest.
  if (!IsFieldNumber(f) || (feld[f].Burgklasse <= 0 && feld[f].Terrainart == Wald)) return;
  Auftragloeschen(AuftrToeteElben, p);
  Explanation(p, "Elben ziehen weg", Underscore(Fbn(f, Dativ)));
}

void Stammzurueck(int32_t p) {
  SpielerTyp& t = spi[p];
  Handelsfreundweg(p);
  LoescheSpSch(p, Unverletzlich);
  // The magic level gained for the year is taken back, not below 0: MN 12 with ZusatzMN 5 leaves
  // 7.
  if (t.ZusatzMN > 0) {
    t.MN = static_cast<int16_t>(Max(0, t.MN - t.ZusatzMN));
    t.ZusatzMN = 0;
  }
  LoescheSpSch(p, DiesesJahrKeinChSch);
  if (t.MN < Erzmagiergrenze) Erzmagierloeschen(p);
  if (LiesSpSch(p, LetzterDuellantIstFrisch))
    LoescheSpSch(p, LetzterDuellantIstFrisch);
  else
    t.LetzterDuellant = 0;
  Bestechungweiter(p);
  for (TribeSwitch s : kEinjaehrig) LoescheSpSch(p, s);
  Auftragsablauf(p);
}

void Feldzurueck(int32_t f) {
  FeldTyp& F = feld[f];
  LoescheFeldSch(f, LanzenSchalter);
  LoescheFeldSch(f, Wassermysteriumaktiv);
  LoescheFeldSch(f, ProjektilSchalter);
  if (F.Soldaten <= 0) {
    F.Moral = 50;
    F.Erfahrung = 0;
    F.Ruestung = 0;
    F.Waffen = 0;
    LoescheMonsterUndMystik(f);
  }
  if (F.Burgklasse == 0) F.Durchzugstatus = 0;
  if (F.Gubhortstaerke == 0) {
    F.Gubhortbesitzer = 0;
    F.Gubhortqualitaet = 0;
  }
  const int32_t c = F.Kontrolleur;
  // Runs after the empty-army reset, so a tribe with ImmerScharfSch has weapons 99 on each field
  // it controls with soldiers.
  if (c > 0 && IsTribeNumber(c) && F.Soldaten > 0 && LiesSpSch(c, ImmerScharfSch)) F.Waffen = 99;
  if (F.GoldMine == 0) {
    LoescheFeldSch(f, Minendiamantengefunden);
    LoescheFeldSch(f, Minenringgefunden);
    LoescheFeldSch(f, Minenarkaneumgefunden);
  }
}

}  // namespace

void TempZurueck() {
  for (int32_t p = 1; p <= Kfg.SpielerOg; ++p) Stammzurueck(p);
  for (int32_t f = 1; f <= Kfg.FeldOg; ++f) Feldzurueck(f);
  LoescheAllSch(GoldminenMeldungSch);
  LoescheAllSch(SchlangengrubenMeldungSch);
  all.VodarevuLastKontrolleur = all.VodarevuKontrolleur;
  if (!LiesAllSch(GanzePreise)) {
    SetzeAllSch(GanzePreise);
    MdZeile(AllCode, " " + Fettein + "Preisreform:" + Fettaus +
                         " Von nun an sind alle Produktpreise ganzzahlig.");
  }
}

}  // namespace gub
