/*
 * Runs once per turn as DataInit. It first runs two one-time conversions, each guarded by a game
 * switch that it sets afterwards: army classes and the WN level format. It then resets the field
 * counters, adds any missing special fields, resets every tribe's yearly counters and fills unset
 * price profiles and market factors. The generators share the global permutation RndZahl, which
 * each of them refills through Zufall before it walks it, so none relies on another's order. The
 * anti-bell switch depends on all tribes being reset first.
 */
#include "turn/economy/jahresinit.h"

#include <algorithm>
#include <cmath>

#include "game/dekl.h"
#include "game/md.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "ui/bastool.h"

namespace gub {

namespace {

// Army classes were brought in after the first games: every army starts as
// a normal one with army points from its quality and the game's age.
void HeeresklassenEinfuehren() {
  // Resets the mercenary price to its base value and clears the mercenary counters for every army
  // class 1..MaxHKlassen.
  for (int i = 1; i <= MaxHKlassen; ++i) {
    all.Soeldnerpreis[i] = SoeGrundpreis[i];
    all.LetzteSoeldner[i] = 0;
    all.AktSoeldner[i] = 0;
  }
  for (int f = 1; f <= Kfg.FeldOg; ++f) {
    FeldTyp& field = feld[f];
    field.HeerKlasse = Normalheer;
    // Only armies with soldiers get points; empty fields keep their HeerPunkte.
    if (field.Soldaten > 0) {
      // Held below 2^53 before the division, so no value converts out of range.
      const double whole = std::min(std::trunc(Soldatenqualitaet(f) * all.Zugnr), 1e15);
      // A quality of 2.5 in turn 10 gives 25, divided by 3 to 8 points. The minimum keeps every
      // starting value one below Veteranengrenze.
      const long long points = static_cast<long long>(whole) / 3;
      field.HeerPunkte = Saturate<int16_t>(std::min<long long>(Veteranengrenze - 1, points));
    }
  }
  // Setting this switch makes the conversion run only once per game.
  SetzeAllSch(HeeresklassenEingefuehrt);
}

void FelderZuruecksetzen() {
  for (int f = 1; f <= Kfg.FeldOg; ++f) {
    FeldTyp& field = feld[f];
    field.Soeldner = 0;
    field.Verteidiger = 0;
    field.NeuRekrus = 0;
    // A field whose class is still 0 gets Normalheer; a class already set is kept.
    if (field.HeerKlasse == 0) field.HeerKlasse = Normalheer;
  }
}

void Weltmerkmale() {
  int32_t mystic = 0, pits = 0, mines = 0, exchanges = 0;
  AnzSpezialfelder(mystic, pits, mines, exchanges);
  // Mystic fields are topped up to MystikOg() each turn. Pits and mines are generated only when
  // none exist at all.
  if (mystic < MystikOg()) GeneriereMystikfelder(MystikOg() - mystic);
  if (pits == 0) GeneriereSchlangengruben();
  if (mines == 0) GeneriereGoldminen();
  // The switch stops a second generation, so gold exchanges are made at most once per game even if
  // all of them later vanish.
  if (exchanges == 0 && !LiesAllSch(Goldboerseninitialisiert)) {
    GeneriereGoldboersen();
    SetzeAllSch(Goldboerseninitialisiert);
  }
}

// Resets tribe sp's counters of the year; true when the tribe knows the
// bell or the kohlrabi.
bool StammZuruecksetzen(int32_t sp) {
  SpielerTyp& tribe = spi[sp];
  // Counts the consecutive turns with RuteZelvorns set, saturating at the int16 limit; a turn
  // without the switch starts it again at 0.
  if (LiesSpSch(sp, RuteZelvorns))
    tribe.Rutenzaehler = Saturate<int16_t>(tribe.Rutenzaehler + 1LL);
  else
    tribe.Rutenzaehler = 0;
  const bool noted = LiesSpSch(sp, GlockeExplained) || LiesSpSch(sp, KenntKohlrabi);
  tribe.Gekillte = 0;
  tribe.RPGold = 0;
  tribe.RPBauern = 0;
  tribe.RPSklaven = 0;
  tribe.ZUFaktor = 0;
  tribe.Zinsgold = 0;
  // An MN above the tribe's cap is cut back to the cap, with a warning line for the game master.
  if (tribe.MN > MaxMN(sp)) {
    tribe.MN = MaxMN(sp);
    MdZeile(GMCode, " ACHTUNG: Spieler " + Strg(sp) + " hatte ein MN von " + "über " +
                        Strg(MaxMN(sp)) + "!");
  }
  for (int i = 1; i <= Prodzahl; ++i) {
    // Only unset entries get a draw. With a Profilschwankung of 20 and a draw of 7, the entry is 7
    // + 100 − 10 = 97.
    if (tribe.Preisprofil[i] != 0) continue;
    const int32_t draw = Random(Profilschwankung);
    tribe.Preisprofil[i] = Saturate<uint8_t>(draw + 100LL - Profilschwankung / 2);
  }
  return noted;
}

// Fields of the terrain.
int32_t TerrainFelder(int Terrain) {
  int32_t n = 0;
  for (int f = 1; f <= Kfg.FeldOg; ++f)
    if (feld[f].Terrainart == Terrain) ++n;
  return n;
}

// Walks a fresh permutation to its end: each field of the terrain that is
// nobody's home gets the switch while fewer than n were made.
void StreueAufTerrain(int Terrain, FieldSwitch Schalter, int32_t n) {
  // Unlike GeneriereMystikfelder, the walk does not stop at n; it continues to the end and makes
  // nothing more.
  Zufall(Kfg.FeldOg);
  int32_t made = 0;
  for (int i = 1; i <= Kfg.FeldOg; ++i) {
    const int f = RndZahl[i];
    if (feld[f].Terrainart == Terrain && feld[f].Spielernr == 0 && made < n) {
      SetzeFeldSch(f, Schalter);
      ++made;
    }
  }
}

}  // namespace

bool IsMystic(int32_t f) {
  // Relies on the mystic switches being consecutive enum values from MystikfeldWa to
  // MystikfeldSchn.
  for (int s = MystikfeldWa; s <= MystikfeldSchn; ++s)
    if (LiesFeldSch(f, static_cast<FieldSwitch>(s))) return true;
  return false;
}

void AnzSpezialfelder(int32_t& Mystikfelder, int32_t& Schlangengruben, int32_t& Goldminen,
                      int32_t& Goldboersen) {
  // The outputs are zeroed first. One field can add to several totals.
  Mystikfelder = Schlangengruben = Goldminen = Goldboersen = 0;
  for (int f = 1; f <= Kfg.FeldOg; ++f) {
    if (IsMystic(f)) ++Mystikfelder;
    if (LiesFeldSch(f, SchlangengrubenSch)) ++Schlangengruben;
    if (LiesFeldSch(f, GoldminenSch)) ++Goldminen;
    if (LiesFeldSch(f, GoldboersenSch)) ++Goldboersen;
  }
}

int32_t Waldfelder() { return TerrainFelder(Wald); }

int32_t Gebirgefelder() { return TerrainFelder(Gebirge); }

int16_t WNLevel(int32_t sp) {
  int leading = 0;
  while (leading < 5 && spi[sp].WNSchalter[leading + 1]) ++leading;
  return static_cast<int16_t>(std::min(20 * (1 + leading), 99));
}

void GeneriereMystikfelder(int32_t n) {
  Zufall(Kfg.FeldOg);
  int32_t made = 0;
  // Stops at n or at the end of the permutation, so fewer than n may be made; an n of 0 or less
  // makes none.
  for (int i = 1; i <= Kfg.FeldOg && made < n; ++i) {
    const int f = RndZahl[i];
    const FeldTyp& field = feld[f];
    if (Bewohnbar(field.Terrainart) && !IsMystic(f) && field.Spielernr == 0 &&
        field.Burgklasse == 0) {
      // The draw is added to MystikfeldWa to pick one of the mystic switches.
      const int32_t kind = Random(5);
      SetzeFeldSch(f, static_cast<FieldSwitch>(MystikfeldWa + kind));
      ++made;
    }
  }
}

void GeneriereSchlangengruben() {
  // With 17 forest fields, 0.3 × 17 = 5.1, so 5 pits are made.
  StreueAufTerrain(Wald, SchlangengrubenSch, Trunc(0.3 * Waldfelder()));
}

void GeneriereGoldminen() {
  StreueAufTerrain(Gebirge, GoldminenSch, Trunc(0.3 * Gebirgefelder()));
}

void GeneriereGoldboersen() {
  // With 200 fields, sqrt(100) is exactly 10, so 10 exchanges are made.
  const int32_t n = TruncUp(std::sqrt(Kfg.FeldOg / 2.0));
  Zufall(Kfg.FeldOg);
  int32_t made = 0;
  for (int i = 1; i <= Kfg.FeldOg && made < n; ++i) {
    const int f = RndZahl[i];
    if (Bewohnbar(feld[f].Terrainart) && feld[f].Spielernr == 0) {
      SetzeFeldSch(f, GoldboersenSch);
      ++made;
    }
  }
}

void MacheVodarevu() {
  Zufall(Kfg.FeldOg);
  for (int i = 1; i <= Kfg.FeldOg; ++i) {
    const int f = RndZahl[i];
    // Takes the first See field and returns at once. A map without See leaves VodarevuOrt at 0, so
    // DataInit tries again every turn.
    if (feld[f].Terrainart != See) continue;
    all.VodarevuOrt = static_cast<int16_t>(f);
    for (int bit = Schwuhda; bit <= VodarevuDa; ++bit) SetBit(all.VodarevuSch, bit);
    all.VodarevuKontrolleur = 0;
    return;
  }
}

void DataInit() {
  if (!LiesAllSch(HeeresklassenEingefuehrt)) HeeresklassenEinfuehren();
  FelderZuruecksetzen();
  Weltmerkmale();
  if (!LiesAllSch(NeuesWNLevelFormat)) {
    SetzeAllSch(NeuesWNLevelFormat);
    for (int sp = 1; sp <= Kfg.SpielerOg; ++sp) spi[sp].WNLevel = WNLevel(sp);
  }
  // Burn years count up each turn while the VodarevuDa bit is clear.
  if (!GetBit(all.VodarevuSch, VodarevuDa))
    all.VodarevuBrennJahre = Saturate<int16_t>(all.VodarevuBrennJahre + 1LL);
  bool anyNoted = false;
  // Every tribe is reset; the loop does not stop at the first tribe that knows the bell or the
  // kohlrabi.
  for (int sp = 1; sp <= Kfg.SpielerOg; ++sp) {
    if (StammZuruecksetzen(sp)) anyNoted = true;
  }
  // The switch is set once no tribe knows the bell or the kohlrabi; nothing here clears it again.
  if (!LiesAllSch(AntiGlockIstMoeglich) && !anyNoted) SetzeAllSch(AntiGlockIstMoeglich);
  for (int i = 1; i <= Prodzahl; ++i)
    if (all.MarktFaktor[i] == 0.0) all.MarktFaktor[i] = 1.0;
  if (all.VodarevuOrt == 0) MacheVodarevu();
  // GameSwitch19 is cleared every turn.
  LoescheAllSch(GameSwitch19);
}

}  // namespace gub
