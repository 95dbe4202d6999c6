/*
 * Burns the targets of marching armies that carry a moloch, and repairs castles after catapult
 * fire. Molochbratzung walks the fields in the order built by ErfahrungsOrdnung into ErfRang, and
 * lets each qualifying army fire Moloch at its movement target. Moloch spends grenades, turns
 * their number into a loss degree, and burns defenders and production sites; it calls Heimsuchung
 * when the target is the victim's home field. Burgreparatur separately prices the gap between
 * Kampfburgklasse and Burgklasse in gold and stone. It repairs as far as the stocks allow, and can
 * lower or destroy the castle.
 */
#include "turn/warfare/moloch.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/md.h"
#include "game/rout1.h"
#include "game/vasall.h"
#include "platform/crt.h"
#include "platform/runtime.h"
#include "turn/warfare/staerke.h"
#include "turn/warfare/verluste.h"
#include "ui/bastool.h"
#include "ui/inp.h"

namespace gub {

namespace {

using platform::Write;
using platform::WriteLn;

const std::string kLaecheln = ":-) :-) :-) :-) :-) :-) :-) :-) :-) :-) :-) :-) :-)";
const std::string kStirnrunzeln = ":-( :-( :-( :-( :-( :-( :-( :-( :-( :-( :-( :-( :-(";

// One line to the victim, then the same to the moloch's tribe.
void Beiden(int32_t Zsp, int32_t sp, const std::string& Zeile) {
  MdZeile(Zsp, Zeile);
  MdZeile(sp, Zeile);
}

// Trunc of a loss of a count held at 0..x.
int32_t Verbrannt(int32_t x, double Anteil) {
  // Empty or negative counts lose nothing, and the clamp keeps the loss within 0..x even for a
  // share above 1.
  if (x <= 0) return 0;
  return std::clamp(Trunc(x * Anteil), 0, x);
}

// At the home of Zsp: people, goods and bazaars burn.
void Heimsuchung(int32_t sp, int32_t Zsp, double Verlustgrad) {
  SpielerTyp& z = spi[Zsp];
  // Farmers lose at half the loss degree, slaves and pigs at the full degree, and merchants at 0.4
  // to 0.8 of it, depending on one random draw.
  const int32_t Bauern = Verbrannt(z.Bauern, Verlustgrad * 0.5);
  z.Bauern -= Bauern;
  if (Bauern > 0) Beiden(Zsp, sp, " " + Strg(Bauern) + " Bauern verbrennen schreiend.");
  const int32_t Sklaven = Verbrannt(z.Sklaven, Verlustgrad);
  z.Sklaven -= Sklaven;
  if (Sklaven > 0) Beiden(Zsp, sp, " Das flüssige brennende Schwefel nimmt " + Strg(Sklaven) + " Sklaven das Leben.");
  const int32_t Schweine = Verbrannt(z.Schweine, Verlustgrad);
  z.Schweine -= Schweine;
  if (Schweine > 0) Beiden(Zsp, sp, " Schrill quiekend werden " + Strg(Schweine) + " Schweine zu Asche.");
  const double R = Random();
  const int32_t Kaufleute = Verbrannt(z.Kaufleute, Verlustgrad * (0.4 + 0.4 * R));
  z.Kaufleute -= Kaufleute;
  if (Kaufleute > 0)
    Beiden(Zsp, sp, " Von den Kaufleuten haben sich " + Strg(Kaufleute) + " nicht rechtzeitig in Sicherheit bringen " +
                        "können.");
  std::string Text;
  for (int32_t p = 1; p <= 10; ++p) {
    const double r = Random();
    const int32_t V = Verbrannt(z.PV[p], Verlustgrad * (0.5 + 0.5 * r));
    if (V <= 0) continue;
    z.PV[p] -= V;
    const std::string Posten = Strg(V) + " e " + ProdName[p];
    // Products 1..10 are gathered into one sentence. Once it passes 220 characters it is sent with
    // a trailing comma, and the next item starts a new line.
    if (Text.empty()) {
      Text = "Der Moloch verbrennt, zerschmilzt und zerstört " + Posten;
    } else if (Text.size() > 220) {
      Beiden(Zsp, sp, " " + Text + ",");
      Text = Posten;
    } else {
      Text += ", " + Posten;
    }
  }
  if (!Text.empty()) Beiden(Zsp, sp, " " + Text + ".");
  const double Rb = Random();
  const int32_t Bazare = Verbrannt(z.Bazare, Verlustgrad * (0.6 + 0.4 * Rb));
  z.Bazare = static_cast<int16_t>(z.Bazare - Bazare);
  if (Bazare > 0) {
    MdZeile(Zsp, " Eure Bazare sind nicht feuerfest (-" + Strg(Bazare) + ").");
    MdZeile(sp, " Auch die Bazare sind nicht feuerfest (-" + Strg(Bazare) + ").");
  }
}

// The moloch of army f (tribe sp) burns its target.
void Moloch(int32_t f, int32_t sp) {
  const int32_t Ziel = feld[f].Bewegungsziel;
  const int32_t Zsp = feld[Ziel].Kontrolleur;
  SpielerTyp& s = spi[sp];
  // Grenades are limited to half the stock and to a tenth of the army: 30 grenades and 150
  // attackers give min(15, 15) = 15.
  const int32_t GZ = std::min(s.PV[14] / 2, Angreifer(f) / 10);
  Write("  Moloch in " + Strg(Ziel) + ": ");
  // A target held by the moloch's own tribe is spared, and no grenade is spent.
  if (Zsp == sp) {
    MdZeile(sp, " Gerade will Euer Moloch Eures Heeres aus " + Fbn(f, Dativ) + " anfangen, mit seiner schrecklichen Arbeit zu " +
                    "beginnen, als den Gubs, die ihn bedienen, etwas " + "auffällt:");
    MdZeile(sp, std::string(" Ihr hättet beinahe Euren eigenen Landstrich ") + "heimsuchen lassen!");
    WriteLn("eigener Landstrich");
    return;
  }
  if (GZ <= 0) {
    MdZeile(sp, " Euer Moloch in " + Fbn(Ziel, Dativ) + " hat keine Granaten, mit denen er für Unterhaltung " +
                    "sorgen könnte.");
    WriteLn("keine Granaten");
    return;
  }
  s.PV[14] -= GZ;
  MdZeile(sp, " ");
  MdZeile(sp, " .pa 7");
  MdZeile(sp, " " + kLaecheln);
  MdZeile(sp, " Der Moloch verbraucht " + Strg(GZ) + " Granaten, " + "um in " + Fbn(Ziel, Dativ) +
                  " flüssiges Feuer zu verspritzen.");
  // Loss degree is 1 - 0.93^ln(GZ). A single grenade gives ln 1 = 0 and a degree of 0, so that
  // grenade is spent and nothing burns. 100 grenades give about 0.284.
  const double Intensitaet = Potenz(0.93, std::log(static_cast<double>(GZ)));
  const double Verlustgrad = 1 - Intensitaet;
  Write("Verlustgrad " + StrReal(Verlustgrad, 5, 3));
  if (Intensitaet > 1 || Intensitaet < 0) Fehlermeldung("Fehler bei der Berechnung der Molochintensität.");
  FeldTyp& Z = feld[Ziel];
  if (LiesFeldSch(Ziel, KolossSchalter))
    MdZeile(sp, " Der Koloß in " + Fbn(Ziel, Dativ) + " macht sich zu dem Versuch bereit, Euren Moloch zu " +
                    "vernichten, aber er hält ihn nicht " + "davon ab, Unheil anzurichten.");
  MdZeile(Zsp, " .pa 7");
  MdZeile(Zsp, " " + kStirnrunzeln);
  MdZeile(Zsp, " In " + Fbn(Ziel, Dativ) + " wütet ein Moloch.");
  // Defenders lose at half the degree: 200 defenders at 0.284 lose trunc(28.4) = 28, split into
  // soldiers and mercenaries by Verlustverteilung.
  const int32_t V = Verbrannt(Z.Verteidiger, Verlustgrad * 0.5);
  if (V > 0) {
    BlutzollErhoehen(sp, V);
    int32_t sol = 0;
    int32_t soe = 0;
    Verlustverteilung(Ziel, 0, V, sol, soe);
    const std::string Tote = Verluststring(sol, soe);
    MdZeile(Zsp, " Ihr verliert " + Tote + ".");
    MdZeile(sp, " Euer Opfer verliert " + Tote + ".");
  }
  for (const int32_t p : {1, 2, 3, 4, 5, 8, 9}) {
    const int32_t W = Verbrannt(Z.Prodstaette[p], Verlustgrad);
    Z.Prodstaette[p] = static_cast<int16_t>(Z.Prodstaette[p] - W);
    if (W <= 0) continue;
    MdZeile(Zsp, " Euer/Eure " + ProdStName[p] + " verliert " + Strg(W) + " e vom Durchschnittsertrag.");
    MdZeile(sp, " Bei Eurem Feind verliert der/die " + ProdStName[p] + " " + Strg(W) + " e vom Durchschnittsertrag.");
  }
  // People, goods and bazaars burn only when the target is the home field of an existing tribe.
  if (Existenz(Zsp) && spi[Zsp].Feldnr == Ziel) Heimsuchung(sp, Zsp, Verlustgrad);
  MdZeile(Zsp, " " + kStirnrunzeln);
  MdZeile(sp, " " + kLaecheln);
  WriteLn();
}

}  // namespace

void Molochbratzung() {
  ErfahrungsOrdnung();
  for (int32_t i = 1; i <= Kfg.FeldOg; ++i) {
    // Fields are visited by experience rank, not by field number.
    const int16_t f = ErfRang[static_cast<std::size_t>(i)];
    const FeldTyp& F = feld[f];
    if (!LiesFeldSch(f, MolochSchalter) || F.Bewegungsziel <= 0 || F.Bewegungsziel == f || Angreifer(f) <= 0 ||
        !Existenz(F.Kontrolleur))
      continue;
    Moloch(f, F.Kontrolleur);
  }
}

void Burgreparatur(int32_t B) {
  FeldTyp& F = feld[B];
  const double K = F.Kampfburgklasse;
  const int64_t C = F.Burgklasse;
  // A gap of 0.005 or less counts as no damage and costs nothing.
  if (!(K + 0.005 < static_cast<double>(C))) return;
  constexpr int64_t kGrenze = 2147483647;
  // For class 5 shot down to 4.29, stone is trunc(0.71 * 50) = 35 and gold is trunc(500 * (125 -
  // 78.953589)) / 5 + 1 = 4605, capped at the int32 maximum.
  int64_t Steinkosten = static_cast<int64_t>(std::trunc((static_cast<double>(C) - K) * 50));
  const double Differenz = static_cast<double>(500 * C * C * C) - 500 * (K * K * K);
  int64_t Goldkosten = std::min(kGrenze, static_cast<int64_t>(std::trunc(Differenz)) / 5 + 1);
  double Reparatur = static_cast<double>(C) - K;
  const int32_t sp = F.Kontrolleur;
  // A castle held by nobody is restored in full without cost.
  if (!IsTribeNumber(sp)) {
    F.Kampfburgklasse = static_cast<double>(C);
    return;
  }
  SpielerTyp& s = spi[sp];
  MdZeile(sp, " ");
  MdZeile(sp, " Für die Reparaturen Eurer Burg in " + Fbn(B, Dativ) + " sind " + StrInt(Goldkosten) +
                  " Goldohren erforderlich.");
  const int64_t Gold = std::max(0, s.Gold);
  if (Gold < Goldkosten) {
    MdZeile(sp, " Leider habt Ihr nur " + StrInt(Gold) + " für die Reparatur...");
    // Short gold scales repair and stone alike: 921 of 4605 gold gives repair 0.142 and stone 7. A
    // short stone stock then scales both again.
    Reparatur = Reparatur * static_cast<double>(Gold) / static_cast<double>(Goldkosten);
    Steinkosten = static_cast<int64_t>(
        std::trunc(static_cast<double>(Gold * Steinkosten) / static_cast<double>(Goldkosten)));
    Goldkosten = Gold;
  }
  MdZeile(sp, " Außerdem braucht Ihr " + StrInt(Steinkosten) + " e Stein.");
  const int64_t Stein = std::max(0, s.PV[2]);
  if (Stein < Steinkosten) {
    MdZeile(sp, std::string(" Aber Euer Vorrat reicht nicht ganz; ") + "Ihr habt nur " + StrInt(Stein) + " e Stein.");
    Reparatur = Reparatur * static_cast<double>(Stein) / static_cast<double>(Steinkosten);
    Goldkosten = static_cast<int64_t>(
        std::trunc(static_cast<double>(Stein * Goldkosten) / static_cast<double>(Steinkosten)));
    Steinkosten = Stein;
  }
  int64_t Neu = static_cast<int64_t>(std::trunc(K + Reparatur));
  // Guards against a float sum such as 4.9999 for a full repair, which would otherwise truncate to
  // 4.
  if ((K + Reparatur) - static_cast<double>(Neu) > 0.999) ++Neu;
  // A tribe's home castle never drops below class 1.
  if (F.Spielernr > 0 && Neu == 0) Neu = 1;
  if (Neu < C) {
    if (Neu >= 1) {
      MdZeile(AllCode, " Die Klasse der Burg in " + Fbn(B, Dativ) + " sinkt durch Katapultbeschuß auf " + StrInt(Neu) +
                           ".");
      MdZeile(sp, " Eure Burg in " + Fbn(B, Dativ) + " sinkt auf Burgklasse " + StrInt(Neu) + ".");
      F.Burgklasse = static_cast<int16_t>(Neu);
    } else {
      MdZeile(AllCode, " Die Burg in " + Fbn(B, Dativ) + " wurde durch Katapultbeschuß völlig vernichtet.");
      MdZeile(sp, " Eure Burg in " + Fbn(B, Dativ) + " ist vernichtet.");
      F.Burgklasse = 0;
      F.Durchzugstatus = 0;
      LoescheMonsterUndMystik(B);
      if (F.Soldaten > 0) Explanation(sp, "Soldaten verstreuen sich", Underscore(Fbn(B, Dativ)));
      F.Soldaten = 0;
      F.Soeldner = 0;
      F.Katapulte = 0;
      F.Brandpfeile = 0;
      F.Moral = 0;
      F.Erfahrung = 0;
      F.Waffen = 0;
      F.Ruestung = 0;
    }
  }
  // The spent gold and stone are charged even when the class drops or the castle is destroyed; the
  // battle class then returns to the new castle class.
  s.Gold = static_cast<int32_t>(s.Gold - Goldkosten);
  s.PV[2] = static_cast<int32_t>(s.PV[2] - Steinkosten);
  F.Kampfburgklasse = F.Burgklasse;
}

}  // namespace gub
