/*
 * Changes a field's terrain by magic. Terraformdurchfuehren takes the spell context z and picks a
 * new habitable terrain other than the current one. It then damages castle, fortification, sites,
 * gold mine, snake pit and soldiers, and on a home field it calls Menschenverluste for the
 * controller's people. TFProc serves ring holders: it picks any terrain but the current one and
 * Vulkan, turns the field into a lake through MacheZumSee, or halves the sites and lowers the
 * castle. AnKontrolleur and Verlust are shared helpers that send lines and apply losses.
 */
#include "turn/fate/terraform.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/comptool.h"
#include "game/dekl.h"
#include "game/md.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "game/rout2.h"
#include "turn/economy/econtool.h"
#include "ui/bastool.h"

namespace gub {

namespace {

// Sites of kinds 1..5, 8 and 9 (kinds 6 and 7 have none).
constexpr int kSitekinds[] = {1, 2, 3, 4, 5, 8, 9};

// A line for the field's controller; none for a field without one.
void AnKontrolleur(int32_t K, const std::string& Text) {
  // A controller of 0 or below gets no line.
  if (K > 0) MdZeile(K, Text);
}

// A loss of at least 2 taken from a count, with its line.
bool Verlust(int32_t& Bestand, int64_t n) {
  // Losses of 0 or 1 are neither applied nor reported; callers print their line only on true.
  if (n < 2) return false;
  // The subtraction runs in 64 bits and is held within 32.
  Bestand = Saturate<int32_t>(Bestand - n);
  return true;
}

void Menschenverluste(int32_t K) {
  SpielerTyp& t = spi[K];
  const double r1 = Random();
  // Peasants lose the larger of a random quarter and half their excess over 200·Zugnr + 2000. In
  // year 10 with 10000 peasants, the excess is 6000, so at least 3000 die.
  const int64_t n1 = std::max<int64_t>(static_cast<int64_t>(t.Bauern * r1 * 0.25),
                                       (t.Bauern - (int64_t{all.Zugnr} * 200 + 2000)) / 2);
  if (Verlust(t.Bauern, n1))
    MdZeile(K, " " + Strg(Saturate<int32_t>(n1)) + " Bauern kommen in den Beben um.");
  const int64_t n2 = static_cast<int64_t>(t.Kaufleute * Random() * 0.5);
  if (Verlust(t.Kaufleute, n2))
    MdZeile(K, " " + Strg(static_cast<int32_t>(n2)) + " Kaufleute versuchen ihr Glück woanders.");
  const int64_t n3 = static_cast<int64_t>(t.Sklaven * Random());
  if (Verlust(t.Sklaven, n3))
    MdZeile(K, " Von Euren Sklaven sterben " + Strg(static_cast<int32_t>(n3)) + " Kreaturen.");
  // A drawn loss below 2 leaves the bazaars untouched.
  const int32_t n4 = Random(t.Bazare / 2);
  if (n4 >= 2) {
    t.Bazare = static_cast<int16_t>(t.Bazare - n4);
    MdZeile(K, " Eure Bazare werden teilweise vernichtet.");
  }
}

}  // namespace

void Terraformdurchfuehren(const Zauberkontext& z) {
  FeldTyp& F = feld[z.Ziel];
  const int32_t K = z.Zsp;
  int32_t neu = 0;
  // Random(6) + 1 is drawn again until it differs from the current terrain and Bewohnbar accepts
  // it.
  do {
    neu = Random(6) + 1;
  } while (neu == F.Terrainart || !Bewohnbar(neu));
  F.Terrainart = static_cast<uint8_t>(neu);
  MdZeile(AllCode, " Ein TERRAFORM-Spruch hat in " + Fbn(z.Ziel, Dativ) + " gewirkt.");
  CryExistenz(z.Ziel);
  AnKontrolleur(K, " Ein TERRAFORM-Spruch trifft Euren Landstrich in " + Fbn(z.Ziel, Dativ) + ".");
  // Castles of class 3 or more lose Random(Burgklasse) levels; smaller castles are spared.
  if (F.Burgklasse >= 3) {
    const int32_t n = Random(F.Burgklasse);
    if (n > 0) {
      AnKontrolleur(K, " Die Burg fällt ein wenig in sich zusammen.");
      F.Burgklasse = static_cast<int16_t>(F.Burgklasse - n);
      MdZeile(AllCode, " Die Burgklasse in " + Fbn(z.Ziel, Dativ) + " sinkt auf " +
                           Strg(F.Burgklasse) + ".");
    }
  }
  if (LiesFeldSch(z.Ziel, FestungSch)) {
    LoescheFeldSch(z.Ziel, FestungSch);
    AnKontrolleur(K, " Die Befestigung Eurer Burg wird vernichtet.");
  }
  AnKontrolleur(K,
                " Das Erdbeben, das mit der Umwandlung des Landstrichs verbunden ist, richtet "
                "gewaltige Schäden an.");
  // Each site is capped at Random(20), so small sites may survive unchanged.
  for (int16_t& p : F.Prodstaette) p = static_cast<int16_t>(std::min<int32_t>(p, Random(20)));
  F.GoldMine = 0;
  F.Schlangengrube = 0;
  if (F.Soldaten > 0) {
    const int64_t n = static_cast<int64_t>(Random() * F.Soldaten * 0.5);
    if (Verlust(F.Soldaten, n))
      AnKontrolleur(K, " " + Strg(static_cast<int32_t>(n)) +
                           " Eurer Soldaten in dem heimgesuchten Landstrich sterben.");
  }
  // People are lost only when the target is a home field, and from the record of controller K.
  if (z.Stammziel) Menschenverluste(K);
}

void MacheZumSee(int32_t f) {
  FeldTyp& F = feld[f];
  F.Burgklasse = 0;
  F.Soldaten = 0;
  F.Terrainart = See;
  F.HeerKlasse = 0;
  for (int16_t& p : F.Prodstaette) p = 0;
  F.Schlangengrube = 0;
  F.GoldMine = 0;
}

void TFProc(int16_t sp, std::string c) {
  // Without the ring, TF counts as an unknown order.
  if (!LiesSpSch(sp, ErdenformerSch)) {
    KeinensolchenBefehl(sp, "TF");
    return;
  }
  const int64_t nr = NextNumber(c);
  if (!IsFieldNumber(nr)) {
    MdZeile(sp, " TF: Kein gültiger Landstrich angegeben.");
    return;
  }
  const int32_t n = static_cast<int32_t>(nr);
  FeldTyp& F = feld[n];
  // A field with a Spielernr above 0 is a tribe's home.
  if (F.Spielernr > 0) {
    MdZeile(sp,
            " TF: Das Ziel ist ein Stammeslandstrich; dort ist Euer Ring Erdenformer nicht "
            "wirksam.");
    return;
  }
  // Only a controller that is a tribe number is informed, and only when it is not sp.
  const int32_t Z = IsTribeNumber(F.Kontrolleur) ? F.Kontrolleur : 0;
  int32_t neu = 0;
  // Vulkan is excluded but See can be drawn, which takes the lake branch.
  do {
    neu = Random(6) + 1;
  } while (neu == F.Terrainart || neu == Vulkan);
  if (Z != sp && Z > 0) {
    MdZeile(Z, " In " + Fbn(n, Dativ) + " wirkt " + Sbn(sp, Nominativ) +
                   " mit seinem magischen Ring Erdenformer.");
    // The old terrain index is clamped at Vulkan before the TerrainName lookup.
    MdZeile(Z, " Statt des Landstrichtyps " + TerrainName[std::min<int>(F.Terrainart, Vulkan)] +
                   " ist der Landstrich fortan vom Typ " + TerrainName[neu] + ".");
    MdZeile(Z, " Daß das nicht ganz ohne Verluste abgeht, ist Euch klar.");
  }
  MdZeile(sp, " Mit Eurem Ring Erdenformer transformiert Ihr das Terrain in " + Fbn(n, Dativ) +
                  " zu dem Typ " + TerrainName[neu] + ".");
  // A lake returns early, so neither the site halving nor the castle step applies.
  if (neu == See) {
    MacheZumSee(n);
    MdZeile(AllCode, " In " + Fbn(n, Dativ) + " entsteht ein neuer See.");
    return;
  }
  F.Terrainart = static_cast<uint8_t>(neu);
  // Each site kind is halved and capped by RPErtrMax for the new terrain, so 30 with a cap of 12
  // becomes 12.
  for (int p : kSitekinds)
    F.Prodstaette[p] = static_cast<int16_t>(std::min<int32_t>(F.Prodstaette[p] / 2, RPErtrMax(n, p)));
  // Castles of class 1 or 0 keep their class.
  if (F.Burgklasse > 1) {
    F.Burgklasse = static_cast<int16_t>(F.Burgklasse - 1);
    MdZeile(AllCode, " Die Burgklasse in " + Fbn(n, Dativ) + " sinkt auf " + Strg(F.Burgklasse) + ".");
    CryExistenz(n);
  }
}

}  // namespace gub
