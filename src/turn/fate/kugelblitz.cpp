/*
 * Ball lightnings exist only as the field switch Kugelblitz, which Kugelblitzzauber toggles on a
 * field. KugelblitzeAusfuehren first lets every lightning on a field with an existing controller
 * do its damage, then moves each lightning once, in a random order of fields. Wandern marks every
 * target with ZugewanderterBlitz so that a lightning arriving at a field later in that order is
 * not moved again in the same year. The marks stay until the next year's call clears them.
 */
#include "turn/fate/kugelblitz.h"

#include <algorithm>
#include <cstdint>

#include "game/dekl.h"
#include "game/md.h"
#include "game/rout1.h"
#include "ui/bastool.h"
#include "ui/inp.h"

namespace gub {

// Example: field 10 gives index 3, so the message reads "grellroter".
const RangeArray<std::string, 0, 6> Kugelblitzfarbe = {
    {"weißer", "gelber", "oranger", "roter", "grüner", "rosa", "purpurner"}};

namespace {

const std::string kKugelblitz = Fettein + "Kugelblitz" + Fettaus;

// Sites of kinds 1..5, 8 and 9 (kinds 6 and 7 are never touched).
constexpr int kSitekinds[] = {1, 2, 3, 4, 5, 8, 9};

void Kugelblitzerklaerung(int32_t sp) {
  // Set first, so each tribe gets the explanation only once.
  SetzeSpSch(sp, KenntKugelBlitz);
  MdZeile(sp, " ");
  MdZeile(sp,
          " Eure Magier berichten Euch nach langem Forschen folgendes über das Phänomen des "
          "Kugelblitzes:");
  MdZeile(sp, " Der Kugelblitz wird durch den Zauberspruch " + Strg(KugelblitzZ) +
                  " in die Welt gesetzt und auch wieder gelöscht.");
  MdZeile(sp,
          " Wenn in einem Feld noch kein Kugelblitz vorhanden ist, wird er durch den "
          "Zauberspruch geschaffen, sonst vernichtet.");
  MdZeile(sp,
          " Ein Kugelblitz richtet in dem Landstrich, in dem er wirkt, Schaden in "
          "unterschiedlicher Höhe an und wandert dann in einen Nachbarlandstrich. Gelegentlich "
          "verlöscht er auch einfach.");
  MdZeile(sp, " Falls ein Kugelblitz in ein Seefeld wandert, verschwindet er.");
  MdZeile(sp, " ");
}

// The losses of a lightning's year: Trunc(Bestand × Anteil), at most
// Trunc(30 × Rnd) + Zugnr × 10 (the two draws in this order).
int32_t Blitzverlust(int32_t Bestand, double Grund, double Spanne) {
  const double r1 = Random();
  const int64_t a = static_cast<int64_t>(Bestand * (Spanne * r1 + Grund));
  const double r2 = Random();
  const int64_t b = static_cast<int64_t>(30 * r2) + int64_t{all.Zugnr} * 10;
  // Example: 1000 soldiers with Grund 0.1, Spanne 0.15 and a first draw of 0.4 give a = 160. A
  // second draw of 0.5 in year 5 gives b = 15 + 50 = 65, so 65 die.
  return Saturate<int32_t>(std::min(a, b));
}

// The damage on field f of controller K.
void Verheeren(int32_t f, int32_t K) {
  FeldTyp& F = feld[f];
  MdZeile(K, " Ein Kugelblitz verheert Euren Landstrich in " + Fbn(f, Dativ) + ".");
  if (!LiesSpSch(K, KenntKugelBlitz)) Kugelblitzerklaerung(K);
  // Without both a castle and soldiers, only production sites suffer: each site above its level
  // limit is brought halfway down to it, so 10 with a limit of 4 becomes 7. Soldiers, wood and
  // peasants are spared.
  if (F.Burgklasse <= 0 || F.Soldaten <= 0) {
    bool reduziert = false;
    for (int p : kSitekinds) {
      const int32_t grenze = RPErtrOg[Ebene][p];
      if (F.Prodstaette[p] <= grenze) continue;
      F.Prodstaette[p] = static_cast<int16_t>((F.Prodstaette[p] + grenze) / 2);
      reduziert = true;
    }
    if (reduziert) MdZeile(K, " Eure Produktionsstätten wurden in Mitleidenschaft gezogen.");
    return;
  }
  bool verlust = false;
  const int32_t s = Blitzverlust(F.Soldaten, 0.1, 0.15);
  if (s > 0) {
    MdZeile(K, " " + Plural(s, "", "Ein Soldat kommt", "# Soldaten kommen") +
                   " im gleißenden Feuer des Blitzes um.");
    F.Soldaten -= s;
    verlust = true;
  }
  // Wood and peasants are taken from the tribe in Spielernr, while the report goes to the
  // controller K.
  const int32_t H = F.Spielernr;
  if (H > 0 && IsTribeNumber(H)) {
    SpielerTyp& h = spi[H];
    // Half, rounded down, burns: 7 wood loses 3.
    const int32_t holz = h.PV[HolzCode] / 2;
    if (holz > 0) {
      MdZeile(K, " Eure Holzvorräte verbrennen.");
      h.PV[HolzCode] -= holz;
      verlust = true;
    }
    const int32_t b = Blitzverlust(h.Bauern, 0.1, 0.1);
    if (b > 0) {
      MdZeile(K, " Schreiende Gubs künden von den vielen toten Bauern, die der Kugelblitz "
                 "gefordert hat (" +
                     Strg(b) + " Bauern verscheiden).");
      h.Bauern -= b;
      verlust = true;
    }
  }
  if (!verlust)
    MdZeile(K, " Ihr habt allerdings alles von Wert rechtzeitig in Sicherheit bringen können.");
}

// The lightning on field f moves to a random neighbour.
void Wandern(int32_t f) {
  LoescheFeldSch(f, Kugelblitz);
  // On a one-field map the lightning just disappears, its switch already cleared.
  if (Kfg.FeldOg <= 1) return;
  int32_t n = 0;
  while (n == 0) {
    // Directions 1..9 are drawn until Nachbar returns a field.
    const int32_t d = static_cast<int32_t>(9 * Random()) + 1;
    n = Nachbar(f, static_cast<uint8_t>(d), Kfg.Breit, Kfg.Hoch);
  }
  const std::string weg = " Der " + kKugelblitz + " in " + Fbn(f, Dativ) + " wandert nach " + Fbn(n, Dativ);
  if (feld[n].Terrainart == See) {
    MdZeile(AllCode, weg + " und verlöscht dort.");
    return;
  }
  MdZeile(AllCode, weg + ".");
  SetzeFeldSch(n, Kugelblitz);
  SetzeFeldSch(n, ZugewanderterBlitz);
}

}  // namespace

void Kugelblitzzauber(int32_t sp, int32_t f) {
  if (LiesFeldSch(f, Kugelblitz)) {
    LoescheFeldSch(f, Kugelblitz);
    MdZeile(AllCode, " In " + Fbn(f, Dativ) + " verlöscht ein " + kKugelblitz + " kläglich.");
  } else if (feld[f].Terrainart == See) {
    MdZeile(sp,
            " Eure Magier produzieren einen wunderschönen Kugelblitz, der bedauerlicherweise "
            "sofort wieder erlischt.");
  } else {
    SetzeFeldSch(f, Kugelblitz);
    MdZeile(AllCode, " In " + Fbn(f, Dativ) + " entsteht ein grell" + Kugelblitzfarbe[f % 7] + " " +
                         kKugelblitz + ".");
  }
}

void KugelblitzeAusfuehren() {
  for (int32_t f = 1; f <= Kfg.FeldOg; ++f) {
    if (!LiesFeldSch(f, Kugelblitz)) continue;
    const int32_t K = feld[f].Kontrolleur;
    // A lightning on a field without an existing controller does no damage but still moves.
    if (Existenz(K)) Verheeren(f, K);
  }
  for (int32_t f = 1; f <= Kfg.FeldOg; ++f) LoescheFeldSch(f, ZugewanderterBlitz);
  // RndZahl now holds the fields in random order for the moves.
  Zufall(Kfg.FeldOg);
  for (int32_t i = 1; i <= Kfg.FeldOg; ++i) {
    const int32_t f = RndZahl[i];
    if (LiesFeldSch(f, Kugelblitz) && !LiesFeldSch(f, ZugewanderterBlitz)) Wandern(f);
  }
}

}  // namespace gub
