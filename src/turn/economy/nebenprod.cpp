/*
 * Handles orders that turn stock, gold and people into buildings, products, rings and field
 * switches. Each handler takes tribe sp and its order line and checks the needed tribe switch and
 * stocks. It tells the tribe of any shortfall with MdZeile and then either refuses the order or
 * cuts the amount. PHProc alone walks the order list itself: it reads every PH line through
 * PHPaar, which spends ingredients at once but records the units made in a per-tribe table. These
 * units reach the stocks only after all lines, so nothing made in this phase can serve as an
 * ingredient in it.
 */
#include "turn/economy/nebenprod.h"

#include <algorithm>
#include <vector>

#include "game/comptool.h"
#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/md.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "game/rout2.h"
#include "game/vokabel.h"
#include "platform/runtime.h"
#include "turn/economy/econtool.h"
#include "ui/bastool.h"

namespace gub {

namespace {

// A stock as a count for Plural and for cuts: an edited record's negative
// stock counts as none.
int64_t Held(int32_t Bestand) { return std::max<int32_t>(0, Bestand); }

// The tribe switch that allows making product P (11..20).
TribeSwitch ProduktSchalter(int64_t P) {
  if (P <= GlibberCode) return BProduktSch;
  if (P <= KolossCode) return CProduktSch;
  return KarrenSch;
}

// The explanation of a new ring; the brownies' one names what VP costs.
void RingErklaeren(int32_t sp, TribeSwitch Ring) {
  // Any switch not listed, Erdenformer's among them, falls to the default text.
  switch (Ring) {
    case AllWissendSch: Explanation(sp, "Ring Allwissend", ""); break;
    case EvermageSch: Explanation(sp, "Ring Evermage", ""); break;
    case GoldnatterSch: Explanation(sp, "Ring Goldnatter", ""); break;
    case HeinzelmannSch:
      Explanation(sp, "Ring Heinzelmann",
                  Strg(VPGold) + " " + Strg(VPBauern) + " " + Strg(VPSklaven));
      break;
    case ImmerScharfSch: Explanation(sp, "Ring Immerscharf", ""); break;
    default: Explanation(sp, "Ring Erdenformer", ""); break;
  }
}

// The amounts PHProc made, per tribe and product, until the phase ends.
using PHProdTyp = std::vector<RangeArray<int32_t, ExpensiumCode, AnkhCode>>;

// One pair of a PH line: M units of product P. Ok turns false at the first
// faulty pair; after that the line makes nothing more.
void PHPaar(int32_t sp, int64_t P, int64_t M, bool& Ok, PHProdTyp& PHProd) {
  const std::string Paar = " PH " + StrInt(P) + " " + StrInt(M) + ": ";
  // An amount out of range stops at once, with only CheckOrderNumber's line.
  if (!CheckOrderNumber(sp, "PH", M, 0, INT32_MAX)) {
    Ok = false;
    return;
  }
  // A zero amount and a bad product number are both reported, and the checks go on, so one pair
  // may give both lines. The switch check runs only while Ok still holds.
  if (M == 0) {
    MdZeile(sp, Paar + "Dieser Teil des PH-Befehls hätte weggelassen werden " + "können.");
    Ok = false;
  }
  if (P < ExpensiumCode || P > KarrenCode) {
    MdZeile(sp, Paar + "Die Produktnummer ist falsch.");
    Ok = false;
  }
  if (Ok && !LiesSpSch(sp, ProduktSchalter(P))) {
    MdZeile(sp, Paar + "Ihr könnt noch nicht das Produkt " + ProdName[static_cast<int>(P)] +
                    " herstellen.");
    Ok = false;
  }
  if (!Ok) return;
  const int Produkt = static_cast<int>(P);
  // Each of the three recipe rows holds an ingredient code in column 1 and the units per product
  // in column 2; code 0 marks an unused row.
  const auto& Rezept = KompositionsTab[Produkt];
  SpielerTyp& tribe = spi[sp];
  RangeArray<int64_t, 1, 3> need{};
  for (int i = 1; i <= 3; ++i) need[i] = M * Rezept[i][2];
  for (int i = 1; i <= 3; ++i) {
    const int Code = Rezept[i][1];
    // A short ingredient recuts M to what it covers and recomputes every need, so later rows are
    // checked against the smaller amount. For example, 10 units at 2 Holz and 3 Stein with 15 Holz
    // become 7, needing 14 Holz and 21 Stein.
    if (need[i] > 0 && need[i] > tribe.PV[Code]) {
      MdZeile(sp, " Ihr habt zuwenig " + ProdName[Code] + ", " + "um " + StrInt(M) + " e " +
                      ProdName[Produkt] + " herstellen zu können.");
      M = Held(tribe.PV[Code]) / Rezept[i][2];
      for (int j = 1; j <= 3; ++j) need[j] = M * Rezept[j][2];
    }
  }
  // Ingredients leave the stock now, so a later pair of this line, or a later line, sees the
  // reduced stock.
  for (int i = 1; i <= 3; ++i)
    if (Rezept[i][1] > 0) tribe.PV[Rezept[i][1]] -= static_cast<int32_t>(need[i]);
  int32_t& made = PHProd[static_cast<std::size_t>(sp)][Produkt];
  made = Saturate<int32_t>(made + M);
}

}  // namespace

void LAProc(int16_t sp, std::string) {
  if (!LiesSpSch(sp, KenntLabyrinthSch)) {
    KeinensolchenBefehl(sp, "LA");
    return;
  }
  SpielerTyp& tribe = spi[sp];
  if (LiesSpSch(sp, LabyrinthSch)) {
    MdZeile(sp, " Ihr habt schon ein Labyrinth gebaut.");
    return;
  }
  if (tribe.PV[SteinCode] < LAStein) {
    MdZeile(sp, " LA: Ihr habt " +
                    Plural(static_cast<int32_t>(Held(tribe.PV[SteinCode])), "keine e", "nur eine e",
                           "nur # e") +
                    " Stein statt der " + Strg(LAStein) + " e, die erforderlich gewesen " +
                    "wären.");
    return;
  }
  // Missing slaves are taken from the peasants only if the peasants divided by 3 (integer) cover
  // them; 20 slaves short needs at least 60 peasants. Stone is checked first, so a tribe short of
  // stone loses no peasants.
  if (tribe.Sklaven < LASklaven) {
    const int64_t F = static_cast<int64_t>(LASklaven) - tribe.Sklaven;
    if (tribe.Bauern / 3 < F) {
      MdZeile(sp, " LA: Ihr habt " + StrInt(F) + " Sklaven zu wenig. " +
                      "Als Euer Sklavenmeister mit seinem Brandeisen durch die " +
                      "Scharen Eurer Bauern strolcht, findet er nicht genügend, " +
                      "um sie noch schnell zu versklaven.");
      return;
    }
    tribe.Sklaven += static_cast<int32_t>(F);
    tribe.Bauern -= static_cast<int32_t>(F);
    MdZeile(sp, " LA: Ihr versklavt schnell vorher " + StrInt(F) + " Bauern.");
  }
  tribe.Sklaven -= LASklaven;
  tribe.PV[SteinCode] -= LAStein;
  SetzeSpSch(sp, LabyrinthSch);
  Explanation(sp, "Labyrinth gebaut", "");
}

void KVProc(int16_t sp, std::string c) {
  int64_t n = StringWert(c);
  if (!CheckOrderNumber(sp, "KV", n, 0, INT32_MAX)) return;
  SpielerTyp& tribe = spi[sp];
  // Each pig costs Schweinepreis gold and one LE. The count is cut first to the gold and then to
  // the LE, and a negative holding counts as none.
  if (tribe.Gold < Schweinepreis * n) {
    MdZeile(sp, " KV: Ihr habt nur " + Strg(tribe.Gold) + " G - " + StrInt(Schweinepreis * n) +
                    " wären erforderlich.");
    n = Held(tribe.Gold) / Schweinepreis;
  }
  if (tribe.PV[LECode] < n) {
    MdZeile(sp, " KV: Ihr habt nur " + Strg(tribe.PV[LECode]) + " LE.");
    n = Held(tribe.PV[LECode]);
  }
  if (n <= 0) return;
  MdZeile(sp, " Ihr kauft " + Plural(static_cast<int32_t>(n), "", "ein Schwein.", "# Schweine."));
  tribe.Schweine = Saturate<int32_t>(tribe.Schweine + n);
  tribe.Gold -= static_cast<int32_t>(Schweinepreis * n);
  tribe.PV[LECode] -= static_cast<int32_t>(n);
}

void RBProc(int16_t sp, std::string c) {
  SpielerTyp& tribe = spi[sp];
  const int64_t Anzahl = StringWert(c);
  // The upper bound keeps Bazare + n within int16.
  if (!CheckOrderNumber(sp, "RB", Anzahl, 0, INT16_MAX - std::max<int64_t>(0, tribe.Bazare)))
    return;
  const int32_t n = static_cast<int32_t>(Anzahl);
  int32_t G = 0, K = 0, H = 0;
  // BerechneBazarKosten fills G with gold, K with merchants and H with wood, working from the
  // present count and n. Any shortfall refuses the whole order with no cut.
  BerechneBazarKosten(tribe.Bazare, n, G, K, H);
  const std::string RB = " RB " + Strg(n) + ": Ihr habt nicht die erforderlichen ";
  if (tribe.PV[HolzCode] < H) {
    MdZeile(sp, RB + Strg(H) + " e Holz, um die Bazare zu bauen.");
    return;
  }
  if (tribe.Kaufleute < K) {
    MdZeile(sp, RB + Strg(K) + " Kaufleute, um die Bazare zu beschicken.");
    return;
  }
  if (tribe.Gold < G) {
    MdZeile(sp, " RB: " + Strg(n) + ": Ihr habt nicht die erforderlichen " + Strg(G) +
                    " G, um die Bazare zu errichten.");
    return;
  }
  tribe.Bazare = static_cast<int16_t>(tribe.Bazare + n);
  tribe.Kaufleute -= K;
  tribe.Gold -= G;
  tribe.PV[HolzCode] -= H;
  MdZeile(sp, " Ihr baut " + Plural(n, "# neue Bazare", "einen neuen Bazar", "# neue Bazare") +
                  " und gebt dafür " + Strg(H) + " e Holz und " + Strg(G) + " G her.");
  MdZeile(sp, " Außerdem wandern " + Strg(K) + " Händler in die Bazare ab.");
  // ErhoeheWI gets n capped at 50.
  ErhoeheWI(sp, Min(n, 50));
}

void TPProc(int16_t sp, std::string c) {
  const int64_t Nr = StringWert(c);
  if (!CheckOrderField(sp, "TP", Nr)) return;
  const int32_t F = static_cast<int32_t>(Nr);
  FeldTyp& field = feld[F];
  SpielerTyp& tribe = spi[sp];
  const std::string TP = " TP " + Strg(F) + ": ";
  if (field.Kontrolleur != sp) {
    MdZeile(sp, TP + "Ihr kontrolliert " + Fbn(F, 4) + " nicht.");
    return;
  }
  if (field.Burgklasse <= 0) {
    MdZeile(sp, TP + "In " + Fbn(F, 3) + " steht keine Burg.");
    return;
  }
  // TP300Sch switches to the larger costs; the soldiers come from the field and the wood from the
  // tribe's stock.
  const bool gross = LiesSpSch(sp, TP300Sch);
  const int32_t N = gross ? TP300Soldaten : TPSoldaten;
  const int32_t W = gross ? TP300Holz : TPHolz;
  if (field.Soldaten < N) {
    MdZeile(sp, TP + "Ihr habt in " + Fbn(F, 3) + " weniger als die benötigten " + Strg(N) +
                    " Soldaten.");
    return;
  }
  if (tribe.PV[HolzCode] < W) {
    MdZeile(sp, TP + "Ihr habt nur " + Strg(tribe.PV[HolzCode]) + " e Holz; " + Strg(W) +
                    " e wären aber nötig gewesen.");
    return;
  }
  SetzeFeldSch(F, Scheinfrosch);
  field.Soldaten -= N;
  tribe.PV[HolzCode] -= W;
  MdZeile(sp, " Ihr laßt in " + Fbn(F, 3) + " einen Scheinfrosch " + "erbauen.");
}

void PHProc() {
  PHProdTyp PHProd(static_cast<std::size_t>(Kfg.SpielerOg) + 1);
  EachOrder("PH", [&PHProd](int32_t sp, std::string c) {
    std::vector<int64_t> words;
    // At most six numbers are read, that is three pairs. An odd count leaves the last product with
    // amount 0, which PHPaar reports as faulty.
    for (; !c.empty() && words.size() < 6; c = RechterTeil(c)) words.push_back(StringWert(c));
    // Ok is kept per line: after a faulty pair, the rest of that line makes nothing.
    bool Ok = true;
    for (std::size_t i = 0; i < words.size(); i += 2)
      PHPaar(sp, words[i], i + 1 < words.size() ? words[i + 1] : 0, Ok, PHProd);
  });
  // Units made are added to the stocks only after all lines, with saturation.
  for (int sp = 1; sp <= Kfg.SpielerOg; ++sp) {
    for (int P = ExpensiumCode; P <= AnkhCode; ++P) {
      const int32_t made = PHProd[static_cast<std::size_t>(sp)][P];
      if (made <= 0) continue;
      spi[sp].PV[P] = Saturate<int32_t>(static_cast<long long>(spi[sp].PV[P]) + made);
      MdZeile(sp, " Ihr habt " + Strg(made) + " e " + ProdName[P] + " hergestellt.");
    }
  }
}

void MRProc(int16_t sp, std::string) {
  if (!LiesSpSch(sp, MRSch)) {
    KeinensolchenBefehl(sp, "MR");
    return;
  }
  SpielerTyp& tribe = spi[sp];
  // A missing ring, Arkaneum or Erzmagier switch, MN below 60 or WN below 99 ends the order with
  // no line to the tribe.
  if (tribe.PV[RingCode] < 1 || tribe.PV[ArkaneumCode] < 1 || !LiesSpSch(sp, ErzmagierSch) ||
      tribe.MN < 60 || tribe.WN < 99)
    return;
  // Zufall(6) fills RndZahl[1..6]; the first entry whose ring the tribe lacks becomes the new
  // ring.
  Zufall(6);
  int neu = 0;
  for (int i = 1; i <= 6 && neu == 0; ++i)
    if (!LiesSpSch(sp, Ringschalter[RndZahl[i]])) neu = RndZahl[i];
  if (neu == 0) {
    MdZeile(sp, " Ihr habt bereits alle magischen Ringe " + std::string("entdeckt, die es gibt."));
    return;
  }
  // The ring and the Arkaneum are spent only when a new ring is found.
  tribe.PV[RingCode] -= 1;
  tribe.PV[ArkaneumCode] -= 1;
  SetzeSpSch(sp, Ringschalter[neu]);
  RingErklaeren(sp, Ringschalter[neu]);
}

void ANProc(int16_t sp, std::string c) {
  const int64_t Nr = StringWert(c);
  if (!CheckOrderField(sp, "AN", Nr)) return;
  const int32_t F = static_cast<int32_t>(Nr);
  FeldTyp& field = feld[F];
  SpielerTyp& tribe = spi[sp];
  if (tribe.PV[AnkhCode] <= 0) {
    MdZeile(sp, " AN: Ihr habt keine Ankhs zum Zuteilen.");
    return;
  }
  if (field.Soldaten <= 0) {
    MdZeile(sp, " AN " + Strg(F) + ": In " + Fbn(F, 3) + " stehen keine " +
                    "Soldaten, so daß es sich nicht lohnen würde, dort einen " +
                    "Ankh zu stationieren.");
    return;
  }
  // Checking Ankhs + 1 against INT16_MAX keeps the field's count within int16.
  if (!CheckOrderNumber(sp, "AN", static_cast<int64_t>(field.Ankhs) + 1, 1, INT16_MAX)) return;
  tribe.PV[AnkhCode] -= 1;
  field.Ankhs = static_cast<int16_t>(field.Ankhs + 1);
  MdZeile(sp, " Dem Heer in " + Fbn(F, 3) + " habt Ihr einen Ankh " + "gegeben.");
}

void PJProc(int16_t sp, std::string c) {
  const int64_t Nr = StringWert(c);
  if (!CheckOrderField(sp, "PJ", Nr)) return;
  const int32_t F = static_cast<int32_t>(Nr);
  const SpielerTyp& tribe = spi[sp];
  if (tribe.PV[ProjektilCode] <= 0) {
    MdZeile(sp, " PJ: Ihr habt keine Projektile, die Ihr zuteilen " + std::string("könntet."));
    return;
  }
  if (feld[F].Soldaten <= 0) {
    MdZeile(sp, " PJ: In " + Fbn(F, 3) + " stehen keine Soldaten, " +
                    "so daß Projektile dort nicht abgefeuert werden könnten.");
    return;
  }
  // Only the field switch is set; no projectile leaves the stock here, and the count named in the
  // line is the stock at this moment.
  SetzeFeldSch(F, ProjektilSchalter);
  MdZeile(sp, " Ihr habt Eurem Heer in " + Fbn(F, 3) +
                  " den Befehl gegeben, alle Eure Projektile (" +
                  Plural(tribe.PV[ProjektilCode], "", "eines", "# Stück") +
                  ") abzufeuern, wenn es in diesem Jahr Angriffsführer eines " + "Feldzuges ist.");
}

}  // namespace gub
