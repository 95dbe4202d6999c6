/*
 * Carries out curses on the victim z.Zsp, and for three of them on the field z.Ziel. Fluchwirkung
 * looks the spell up first in a table whose effects run only after AufEinenStammGesprochen accepts
 * the cast, then in a switch for Charisma, Schleifer and Streik, which skip that check. Most
 * effects compute their amount with Anteil or Bruchteil, write the victim's line through MdZeile
 * and the caster's copy through Kopie or AnDenTaeter, and change the counts in spi or feld.
 */
#include "turn/fate/fluch.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/comptool.h"
#include "game/dekl.h"
#include "game/md.h"
#include "game/rout1.h"
#include "ui/bastool.h"

namespace gub {

namespace {

// The caster's copy of a curse: its line between two grin lines, only when
// the caster is not the victim.
void Kopie(const Zauberkontext& z, const std::string& Text) {
  // When a tribe curses itself, only the victim's lines are written, never the grin-framed copy.
  if (z.sp == z.Zsp) return;
  MdZeile(z.sp, " " + Grins);
  MdZeile(z.sp, Text);
  MdZeile(z.sp, " " + Grins);
}

// Trunc(Anteil × Bestand), never beyond the stock nor below 0.
int32_t Anteil(double Anteil, int32_t Bestand) {
  // std::clamp needs its upper bound Bestand to be at least 0, so an empty or negative stock
  // returns 0 before the clamp.
  if (Bestand <= 0) return 0;
  // The product is truncated toward zero, so 0.25 of 7 gives 1. A negative share gives 0, and a
  // share above 1 gives the whole stock.
  return std::clamp<int32_t>(static_cast<int32_t>(Anteil * Bestand), 0, Bestand);
}

// Zaehler / Nenner of the stock as a whole number, Zaehler × Bestand div
// Nenner: exact where the real share would fall just below a whole number.
int32_t Bruchteil(int64_t Zaehler, int64_t Nenner, int32_t Bestand) {
  if (Bestand <= 0) return 0;
  // The product is taken in 64 bits, so it does not overflow int32_t. For example 30, 100 and 7
  // give 210 / 100 = 2.
  return static_cast<int32_t>(std::clamp<int64_t>(Zaehler * Bestand / Nenner, 0, Bestand));
}

void MagieZerstoerer(const Zauberkontext& z) {
  SpielerTyp& V = spi[z.Zsp];
  // One level per full ten of spmn, plus one, but never more than the victim has. spmn 35 gives 4,
  // cut to 2 when MN is 2.
  const int32_t n = std::min<int32_t>(V.MN, z.spmn / 10 + 1);
  if (n <= 0) return;
  MdZeile(z.Zsp, " Ein MAGIE-ZERSTÖRER trifft Euch.");
  MdZeile(z.Zsp, " Ihr verliert " + Strg(n) + " von Eurem Magieniveau.");
  Kopie(z, " " + Sbn(z.Zsp, Nominativ) + " verliert " + Strg(n) + " von seinem Magieniveau.");
  V.MN = static_cast<int16_t>(V.MN - n);
}

// A loss of n from the victim's count Bestand with its two lines; nothing
// for n of 0.
void Schwund(const Zauberkontext& z, int32_t& Bestand, int32_t n, const std::string& Opfertext,
             const std::string& Kopietext) {
  if (n <= 0) return;
  MdZeile(z.Zsp, Opfertext);
  Kopie(z, Kopietext);
  Bestand -= n;
}

void Gammel(const Zauberkontext& z) {
  int32_t& LE = spi[z.Zsp].PV[LECode];
  // With Random() 0.5 and spmn 50 the share is (15 + 50) / 200 = 0.325, so 325 of 1000 units
  // spoil.
  const int32_t n = Anteil((30 * Random() + z.spmn) / 200, LE);
  const std::string text = " " + Strg(n) + " Lebensmitteleinheiten verGAMMELn.";
  // The same wording serves as the caster's copy because it names no owner.
  Schwund(z, LE, n, text, text);
}

void Viehpest(const Zauberkontext& z) {
  int32_t& S = spi[z.Zsp].Schweine;
  // This is spmn percent of the pigs, rounded down: spmn 40 and 55 pigs give 22.
  const int32_t n = Bruchteil(z.spmn, 100, S);
  const std::string text = " " + Strg(n) + " Schweine sterben an der VIEHPEST.";
  Schwund(z, S, n, text, text);
}

void ZelvornsZorn(const Zauberkontext& z) {
  uint8_t& G = spi[z.Zsp].Glaube;
  // Glaube is an unsigned byte widened for Bruchteil. Since n never exceeds it, the narrowing
  // subtraction below stays at or above 0.
  const int32_t n = Bruchteil(z.spmn, 100, G);
  if (n <= 0) return;
  MdZeile(z.Zsp, " ZELVORNS ZORN trifft Euch. Euer Glaubensniveau sinkt um " + Strg(n) + " Punkte.");
  Kopie(z, " ZELVORNS ZORN trifft Euer Opfer. Sein Glaubensniveau sinkt um " + Strg(n) + " Punkte.");
  G = static_cast<uint8_t>(G - n);
}

void Zerhirner(const Zauberkontext& z) {
  int16_t& WN = spi[z.Zsp].WN;
  const int32_t n = Bruchteil(z.spmn, 100, WN);
  if (n <= 0) return;
  MdZeile(z.Zsp,
          " Durch einen ZERHIRNER werden die Hirne Eurer Wissenschaftler teilweise zu Brei: "
          "Euer WN sinkt um " +
              Strg(n) + " Punkte.");
  Kopie(z,
        " Durch einen ZERHIRNER werden die Hirne der Wissenschaftler Eures Opfers teilweise zu "
        "Brei: sein WN sinkt um " +
            Strg(n) + " Punkte.");
  WN = static_cast<int16_t>(WN - n);
}

void Schweinepriester(const Zauberkontext& z) {
  SpielerTyp& V = spi[z.Zsp];
  // (spmn + 10) / 200 of the pigs: spmn 30 and 100 pigs give 20. The next line caps this at (3 ×
  // Rnd + 2) per priest, so Rnd 0.5 and 4 priests cut it to 14.
  int32_t n = Bruchteil(z.spmn + 10, 200, V.Schweine);
  const double Rnd = Random();
  n = static_cast<int32_t>(std::min<int64_t>(n, static_cast<int64_t>((3 * Rnd + 2) * V.Priester)));
  n = std::min(V.Schweine, n);
  // Fewer than two converted pigs changes nothing and writes nothing.
  if (n < 2) return;
  MdZeile(z.Zsp, " SCHWEINEPRIESTER: Eine wundersame Wandlung von " + Strg(n) +
                     " Eurer Schweine, die sich - so mächtig ist Zelvorn - in Priester verwandeln.");
  Kopie(z, " Eine wundersame Wandlung von " + Strg(n) +
               " der Schweine Eures Opfers, die sich - so mächtig ist Zelvorn - in Priester "
               "verwandeln.");
  V.Schweine -= n;
  AddSaturated(V.Priester, n);
}

void ForscherSchreck(const Zauberkontext& z) {
  // This curse takes the scientists from the caster z.sp and gives them to the victim z.Zsp.
  int32_t& W = spi[z.sp].Wissenschaftler;
  // Random() 0.5 and spmn 40 give (20 + 10 + 20) / 100 = 0.5, so 15 of 30 scientists move.
  const int32_t n = Anteil((20 + 20 * Random() + z.spmn / 2) / 100, W);
  if (n <= 0) return;
  MdZeile(z.Zsp, " " + Strg(n) +
                     " verschreckte Forscher lassen sich bei Euch nieder, tun nichts und speisen "
                     "gerne und oft.");
  // There is no Kopie here, so a self-cast sends both lines to the same tribe.
  MdZeile(z.sp, " " + Strg(n) + " Wissenschaftler lassen sich von dem Zauberspruch verschrecken.");
  AddSaturated(spi[z.Zsp].Wissenschaftler, n);
  W -= n;
}

void GubhortEx(const Zauberkontext& z) {
  bool getroffen = false;
  // Each hideout of the victim draws once for a hit, with chance (spmn + 100) / 200 (0.75 at spmn
  // 50). A hit draws again and loses all its strength with chance spmn / 100. Otherwise a third
  // draw sets the loss: spmn 50 and Random() 0.4 give 7.5 × 0.4 + 1 = 4, capped at the strength.
  for (int32_t f = 1; f <= Kfg.FeldOg; ++f) {
    FeldTyp& F = feld[f];
    if (F.Gubhortstaerke <= 0 || F.Gubhortbesitzer != z.Zsp) continue;
    if (!(Random() < (z.spmn + 100) / 200.0)) continue;
    int32_t Verlust = F.Gubhortstaerke;
    if (!(Random() < z.spmn / 100.0))
      Verlust = std::min(F.Gubhortstaerke,
                         static_cast<int32_t>((z.spmn / 20.0 + 5) * Random() + 1));
    if (Verlust <= 0) continue;
    F.Gubhortstaerke -= Verlust;
    getroffen = true;
    MdZeile(z.Zsp, " GUBHORT-EX trifft Euren Gubhort in " + Fbn(f, Dativ) + " (minus " +
                       Strg(Verlust) + ").");
  }
  // The caster's summary is written only if some hideout lost strength, and it is written even on
  // a self-cast.
  if (getroffen) MdZeile(z.sp, " Ihr reduziert alle Gubhorte von " + Sbn(z.Zsp, Dativ) + ".");
}

void Charisma(const Zauberkontext& z) {
  FeldTyp& F = feld[z.Ziel];
  const int32_t r = Random(20);
  // The share is (spmn / 2 + r) / 100 of the field's soldiers, so spmn 40 and r 10 take 30 of 100.
  const int32_t n = Bruchteil(z.spmn / 2 + r, 100, F.Soldaten);
  if (n <= 0) return;
  MdZeile(z.sp, " " + Strg(n) + " Soldatengubs des Heeres aus " + Fbn(z.Ziel, Dativ) +
                    " werden in Eurem Stammesheer aufgenommen.");
  // An unowned field has Zsp 0 and gets no line, but the soldiers still move.
  if (z.Zsp > 0)
    MdZeile(z.Zsp, " " + Strg(n) + " Soldatengubs Eures Heeres in " + Fbn(z.Ziel, Dativ) +
                       " lassen sich vom CHARISMA eines Dämonen weglocken.");
  F.Soldaten -= n;
  // The deserters join the army on the caster's home field, not the target field.
  AddSaturated(feld[spi[z.sp].Feldnr].Soldaten, n);
}

void MagischerRaubzug(const Zauberkontext& z) {
  int32_t& Gold = spi[z.Zsp].Gold;
  // spmn 60 and Random() 0.5 give 0.6 + 0.1 = 0.7, so 700 of 1000 gold. The next line caps any
  // result at nine tenths, 900 here.
  int32_t n = Anteil(z.spmn / 100.0 + 0.005 * Random() * (100 - z.spmn), Gold);
  n = std::min(n, Bruchteil(9, 10, Gold));
  // An empty purse or a zero amount informs only the caster; the victim sees nothing.
  if (n <= 0) {
    MdZeile(z.sp, " Leider hatte Euer Opfer überhaupt kein Gold.");
    return;
  }
  MdZeile(z.Zsp, " Ein MAGISCHER Raubzug raubt Euch " + Strg(n) + " Goldohren.");
  Gold -= n;
  IncGold(z.sp, n);
  MdZeile(z.sp, " Der Raubzug bringt Euch " + Strg(n) + " Goldohren.");
}

void AnimalFarm(const Zauberkontext& z) {
  SpielerTyp& V = spi[z.Zsp];
  FeldTyp& F = feld[z.Ziel];
  // spmn 40, Random() 0.5 and 50 pigs give 15. That is then capped at half the soldiers on z.Ziel,
  // so 20 soldiers cut it to 10.
  int32_t n = Anteil(z.spmn * (0.5 * Random() + 0.5) / 100, V.Schweine);
  n = std::min(n, std::max(0, F.Soldaten / 2));
  n = std::min(V.Schweine, n);
  if (n <= 0) return;
  MdZeile(z.Zsp, " Ein Aufstand der Schweine kostet " + Strg(n) +
                     " Eurer Soldatengubs (und derselben Zahl von Schweinen) das Leben.");
  Kopie(z, " Ein Aufstand der Schweine Eures Opfers kostet " + Strg(n) +
               " seiner Soldatengubs (und derselben Zahl von Schweinen) das Leben.");
  F.Soldaten -= n;
  V.Schweine -= n;
}

void Schleifer(const Zauberkontext& z) {
  int16_t& B = feld[z.Ziel].Burgklasse;
  // A castle of class 1 or lower is left unchanged, and only the caster is told.
  if (B <= 1) {
    MdZeile(z.sp, " SCHLEIFER hat in " + Fbn(z.Ziel, Dativ) + " nicht viel Sinn.");
    return;
  }
  B = static_cast<int16_t>(B - 1);
  MdZeile(AllCode, " Ein SCHLEIFER trifft die Burg in " + Fbn(z.Ziel, Dativ) + " - nur noch Klasse " +
                       Strg(B) + ".");
  // An unowned field stops after the public line, so CryExistenz runs only for an owner.
  if (z.Zsp == 0) return;
  MdZeile(z.Zsp, " Die Burgklasse Eurer Burg in " + Fbn(z.Ziel, Dativ) +
                     " sinkt durch einen SCHLEIFER um 1.");
  CryExistenz(-z.Zsp);
}

void Gubpest(const Zauberkontext& z) {
  int32_t& B = spi[z.Zsp].Bauern;
  // Half the Viehpest rate: spmn 50 and 300 peasants give 75.
  const int32_t n = Bruchteil(z.spmn, 200, B);
  Schwund(z, B, n, " " + Strg(n) + " Eurer Bauerngubs sterben an der GUBPEST.",
          " " + Strg(n) + " der Bauerngubs Eures Opfers sterben an der GUBPEST.");
}

// A caster's line of RIZOROVS FLUCH, only when it is not the victim.
void AnDenTaeter(const Zauberkontext& z, const std::string& Text) {
  // Unlike Kopie, this adds no grin lines, because RizorovsFluch writes them itself.
  if (z.sp != z.Zsp) MdZeile(z.sp, Text);
}

void RizorovsFluch(const Zauberkontext& z) {
  SpielerTyp& V = spi[z.Zsp];
  // The victim's block opens with a page directive, a howl line and a bold heading. The caster's
  // copy is framed by grin lines, which appear even when all three losses are 0.
  MdZeile(z.Zsp, " .pa 7");
  MdZeile(z.Zsp, " " + Heul);
  MdZeile(z.Zsp, " " + Fettein + "Euch trifft RIZOROVS FLUCH!" + Fettaus);
  AnDenTaeter(z, " " + Grins);
  // The three losses come in this order: magic level as in MagieZerstoerer, then faith and WN at
  // spmn / 200, half the rate of ZelvornsZorn and Zerhirner.
  int32_t n = std::min<int32_t>(V.MN, z.spmn / 10 + 1);
  if (n > 0) {
    MdZeile(z.Zsp, " Ihr verliert " + Strg(n) + " von Eurem Magieniveau.");
    AnDenTaeter(z, " Euer Opfer verliert " + Strg(n) + " von seinem Magieniveau.");
    V.MN = static_cast<int16_t>(V.MN - n);
  }
  n = Bruchteil(z.spmn, 200, V.Glaube);
  if (n > 0) {
    MdZeile(z.Zsp, " Zelvorn mag Euch nicht mehr. Euer Glaubensniveau sinkt um " + Strg(n) +
                       " Punkte.");
    AnDenTaeter(z, " Das Glaubensniveau Eures Opfers sinkt um " + Strg(n) + " Punkte.");
    V.Glaube = static_cast<uint8_t>(V.Glaube - n);
  }
  n = Bruchteil(z.spmn, 200, V.WN);
  if (n > 0) {
    MdZeile(z.Zsp, " RIZOROVS FLUCH wirkt auch auf die Hirne Eurer Wissenschaftler: Euer WN sinkt um " +
                       Strg(n) + " Punkte.");
    AnDenTaeter(z, " Das WN Eures Opfers sinkt um " + Strg(n) + " Punkte.");
    V.WN = static_cast<int16_t>(V.WN - n);
  }
  MdZeile(z.Zsp, " " + Heul);
  AnDenTaeter(z, " " + Grins);
}

void Steinzeit(const Zauberkontext& z) {
  SpielerTyp& V = spi[z.Zsp];
  // All science switches are cleared along with WN, and the caster gets no copy.
  for (bool& s : V.WNSchalter) s = false;
  V.WN = 0;
  MdZeile(z.Zsp,
          " STEINZEIT: Keiner Eurer Wissenschaftler kann mehr was - in diesem Bereich müßt Ihr "
          "ganz von vorne anfangen!");
}

void ZelvornsNull(const Zauberkontext& z) {
  spi[z.Zsp].Glaube = 0;
  MdZeile(z.Zsp, " Ihr seid ZELVORNS NULL geworden.");
}

void Brandstiftung(const Zauberkontext& z) {
  SpielerTyp& V = spi[z.Zsp];
  const int32_t r1 = Random(80);
  // Merchants and bazaars draw separately. spmn 60 and a draw of 30 give 60 / 150 = 0.4, so 10 of
  // 25 merchants die.
  const int32_t n = Anteil(z.spmn / (120.0 + r1), V.Kaufleute);
  if (n > 0) {
    MdZeile(z.Zsp, " " + Strg(n) +
                       " Eurer Kaufleute sterben in dem großen Brand, den eine BRANDSTIFTUNG "
                       "verursacht hat.");
    V.Kaufleute -= n;
  }
  const int32_t r2 = Random(80);
  const int32_t b = Anteil(z.spmn / (120.0 + r2), V.Bazare);
  if (b > 0) {
    MdZeile(z.Zsp, " " + Strg(b) + " Eurer Bazare gehen dabei in Flammen auf.");
    V.Bazare = static_cast<int16_t>(V.Bazare - b);
  }
  // The caster's copy needs losses in both stocks; a loss in only one leaves the caster without a
  // line.
  if (n > 0 && b > 0)
    Kopie(z, " " + Strg(n) + " Kaufleute und " + Strg(b) + " Bazare Eures Opfers verbrennen.");
}

void Streik(const Zauberkontext& z) {
  // Every production site of z.Ziel is zeroed whoever owns it, and the caster is told nothing.
  for (int16_t& p : feld[z.Ziel].Prodstaette) p = 0;
  if (z.Zsp > 0)
    MdZeile(z.Zsp, " Ein STREIK vernichtet alle Produktionsstätten in " + Fbn(z.Ziel, Dativ) + ".");
}

// A curse that must be cast on a home field, with its name for the check.
struct Heimfluch {
  // Spell is matched against z.CastedSpell, and Name is handed to AufEinenStammGesprochen.
  int32_t Spell;
  const char* Name;
  void (*Wirkung)(const Zauberkontext&);
};

const Heimfluch kHeimflueche[] = {
    {MagieZerstoererZ, "MAGIEZERSTÖRER", MagieZerstoerer},
    {GammelZ, "GAMMEL", Gammel},
    {ViehpestZ, "VIEHPEST", Viehpest},
    {ZelvornsZornZ, "ZELVORNS ZORN", ZelvornsZorn},
    {ZerhirnerZ, "ZERHIRNER", Zerhirner},
    {SchweinepriesterZ, "SCHWEINEPRIESTER", Schweinepriester},
    {ForscherSchreckZ, "FORSCHERSCHRECK", ForscherSchreck},
    {GubhortExZ, "GUBHORT-EX", GubhortEx},
    {MagischerRaubzugZ, "MAGISCHER RAUBZUG", MagischerRaubzug},
    {AnimalFarmZ, "ANIMAL FARM", AnimalFarm},
    {GubpestZ, "GUBPEST", Gubpest},
    {RizorovsFluchZ, "RIZOROVS FLUCH", RizorovsFluch},
    {SteinzeitZ, "STEINZEIT", Steinzeit},
    {ZelvornsNullZ, "ZELVORNS NULL", ZelvornsNull},
    {BrandstiftungZ, "BRANDSTIFTUNG", Brandstiftung},
};

}  // namespace

// A matched entry returns true even when the home-field check refuses the cast, so the caller
// treats the spell as handled either way.
bool Fluchwirkung(const Zauberkontext& z) {
  for (const Heimfluch& h : kHeimflueche) {
    if (h.Spell != z.CastedSpell) continue;
    if (AufEinenStammGesprochen(z, h.Name)) h.Wirkung(z);
    return true;
  }
  switch (z.CastedSpell) {
    case CharismaZ: Charisma(z); return true;
    case SchleiferZ: Schleifer(z); return true;
    case StreikZ: Streik(z); return true;
    default: return false;
  }
}

}  // namespace gub
