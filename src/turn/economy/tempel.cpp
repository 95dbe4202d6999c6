/*
 * Temple donations and their effect on faith and priests. TempelGespendet records whether each
 * tribe gave this turn. Goldspenden (called by TE and by Dauerspenden for standing DS orders) and
 * TDProc set it, and Tempelstrafe punishes every existing tribe without it, so donations must run
 * before Tempelstrafe; TempelarrayIni or ResetTempel clears the flags. Gold and diamond gifts
 * raise faith by the square root of the increase over the tribe's previous gift, so repeating the
 * same amount earns 1 point.
 */
#include "turn/economy/tempel.h"

#include <algorithm>
#include <cmath>

#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/md.h"
#include "game/rout1.h"
#include "platform/runtime.h"
#include "turn/economy/econtool.h"
#include "ui/bastool.h"

namespace gub {

RangeArray<bool, 1, MaxspielerOg> TempelGespendet{};

namespace {

void MehrPriester(SpielerTyp& tribe, long long n) {
  tribe.Priester = Saturate<int32_t>(static_cast<long long>(tribe.Priester) + n);
}

// The faith a donation raises, at least 1 and at most up to 99.
int32_t Glaubensanstieg(const SpielerTyp& tribe, double Wurzel) {
  // Callers reach this only with Glaube below 99, so the result is at least 1; for example, Glaube
  // 97 with root 4.3 gives min(2, 5) = 2.
  return std::min<int32_t>(99 - tribe.Glaube, Trunc(Wurzel) + 1);
}

}  // namespace

void TempelarrayIni() {
  for (int i = 1; i <= Kfg.SpielerOg; ++i) TempelGespendet[i] = false;
}

void Goldspenden(int16_t sp, int32_t Einsatz) {
  SpielerTyp& tribe = spi[sp];
  if (Einsatz > tribe.Gold) {
    const int32_t held = std::max<int32_t>(0, tribe.Gold);
    MdZeile(sp, " Tempelspende: Ihr habt nur " + Strg(held) + " G für den Tempel.");
    Einsatz = held;
  }
  // The gold is taken even when the gift is too small to count.
  tribe.Gold -= Einsatz;
  if (Einsatz < MinTEGold) {
    // A gift below MinTEGold is not counted as donated, and the remembered gift is reset, so the
    // next one is measured from 0.
    tribe.LetzteTempelspendeGold = 0;
    TempelGespendet[sp] = false;
    return;
  }
  // Set before the full-faith check, so a tribe at 99 still escapes Tempelstrafe.
  TempelGespendet[sp] = true;
  if (tribe.Glaube >= 99) {
    MdZeile(sp, " Tempelspende: \"Danke für das Gold!\"");
    return;
  }
  // A smaller gift than last time leaves LetzteTempelspendeGold unchanged and brings one priest.
  if (Einsatz < tribe.LetzteTempelspendeGold) {
    MdZeile(sp, std::string(" Eure knickrige Tempelspende lockt zwar einen ") +
                    "Priester an, aber das Glaubensniveau steigt nicht.");
    MehrPriester(tribe, 1);
    return;
  }
  const double R = Random();
  const double Mehr = static_cast<double>(Einsatz) - tribe.LetzteTempelspendeGold;
  // The divisor lies between 80 and 120. For example, 1000 gold after 200 with R = 0.5 gives
  // sqrt(800/100) ≈ 2.83, which is truncated and raised to 3.
  const int32_t Anstieg = Glaubensanstieg(tribe, std::sqrt(Mehr / (80 + 40 * R)));
  if (Anstieg > 1) {
    MdZeile(sp, " Eure Priester bedanken sich für die " + Strg(Einsatz) +
                    " Goldohren; Euer Glaubensniveau steigt um " + Strg(Anstieg) + " Punkte.");
    const double R2 = Random();
    // The chance of a mage converting grows with the gift and exists only with more than one mage
    // and MN of at least 10.
    if (40000 * R2 < Einsatz && tribe.Magier > 1 && tribe.MN >= 10) {
      MdZeile(sp, std::string(" Eure Magier sehen mit Neid, wie Ihr den ") +
                      "Tempel bedenkt. Einer von ihnen konvertiert; das " + "Magieniveau sinkt um 1.");
      tribe.Magier -= 1;
      tribe.MN -= 1;
    }
  } else {
    MdZeile(sp, std::string(" Eure Priester nehmen hochmütig Eure Tempelspende ") + "von " +
                    Strg(Einsatz) + " Goldohren hin. Euer Glaubensniveau " + "steigt um einen Punkt.");
  }
  tribe.Glaube = static_cast<uint8_t>(tribe.Glaube + Anstieg);
  const int32_t Zufallspriester = Random(Einsatz / 400);
  // For example, 1000 gold brings Random(2) + 5 + 1 priests.
  MehrPriester(tribe, static_cast<long long>(Zufallspriester) + Einsatz / 200 + 1);
  tribe.LetzteTempelspendeGold = Einsatz;
}

void DSProc(int16_t sp, std::string c) {
  const int32_t Betrag = StringWert(c);
  if (!CheckOrderNumber(sp, "DS", Betrag, 0, INT32_MAX)) return;
  SpielerTyp& tribe = spi[sp];
  tribe.Dauerspende = MinMax(MinTEGold, MaxTEGold, Betrag);
  MdZeile(sp, std::string(" Ihr habt Eurem Schatzkanzler die Anweisung gegeben, ") + "jährlich " +
                  Strg(tribe.Dauerspende) + " Goldohren an die Priester " + "auszuzahlen.");
}

void TEProc(int16_t sp, std::string c) {
  const int32_t Betrag = StringWert(c);
  if (!CheckOrderNumber(sp, "TE", Betrag, 0, INT32_MAX)) return;
  // TE is cut to MaxTEGold and cancels any standing DS order.
  Goldspenden(sp, std::min(Betrag, MaxTEGold));
  SpielerTyp& tribe = spi[sp];
  if (tribe.Dauerspende > 0) {
    MdZeile(sp, " Euer DS-Befehl ist gelöscht.");
    tribe.Dauerspende = 0;
  }
}

void Dauerspenden() {
  for (int i = 1; i <= Kfg.SpielerOg; ++i)
    if (Existenz(i) && spi[i].Dauerspende > 0)
      Goldspenden(static_cast<int16_t>(i), spi[i].Dauerspende);
}

void TDProc(int16_t sp, std::string c) {
  SpielerTyp& tribe = spi[sp];
  if (!LiesSpSch(sp, TDSchalter)) {
    MdZeile(sp, " TD? TD? Hm. Interessante Idee.");
    return;
  }
  int32_t Einsatz = StringWert(c);
  if (!CheckOrderNumber(sp, "TD", Einsatz, 0, INT32_MAX)) return;
  // Diamonds are cut to the stock, and a negative stock gives 0.
  if (Einsatz > tribe.PV[DiamantCode]) {
    const int32_t held = std::max<int32_t>(0, tribe.PV[DiamantCode]);
    FullExplanation(sp, "TD - wenig Diamanten", held, "");
    Einsatz = held;
  }
  tribe.PV[DiamantCode] -= Einsatz;
  if (Einsatz < 1) {
    // A diamond gift of 0 resets the remembered gift but does not mark the tribe as having
    // donated.
    tribe.LetzteTempelspendeDiamanten = 0;
    return;
  }
  TempelGespendet[sp] = true;
  if (tribe.Glaube >= 99) {
    MdZeile(sp, " TD: \"Danke für die Diamanten!\"");
    MehrPriester(tribe, Einsatz / 2);
    return;
  }
  if (Einsatz < tribe.LetzteTempelspendeDiamanten) {
    MdZeile(sp, std::string(" TD: Die Priester stellen eifersüchtig fest, ") +
                    "daß Ihr schon mal mehr geboten habt. Zwei neue " +
                    "Priester warten mit den bisherigen Pfaffen auf " + "bessere Zeiten...");
    MehrPriester(tribe, 2);
    return;
  }
  const int32_t f = 30 + Random(30);
  const double Mehr = static_cast<double>(Einsatz) * f -
                      static_cast<double>(tribe.LetzteTempelspendeDiamanten) * f;
  // The factor f is 30 plus a random draw. For example, 10 diamonds after none with f = 40 give
  // sqrt(400/100) = 2, so faith rises by 3.
  const int32_t Anstieg = Glaubensanstieg(tribe, std::sqrt(Mehr / 100));
  FullExplanation(sp, "Diamanten erfreuen Priester", Einsatz, "");
  if (Anstieg > 1)
    MdZeile(sp, " Euer Glaubensniveau steigt um " + Strg(Anstieg) + ".");
  else
    MdZeile(sp, std::string(" So richtig riesig war die Freude Eurer ") +
                    "Priester allerdings auch nicht - Euer Glaubensniveau " + "steigt um einen Punkt.");
  tribe.Glaube = static_cast<uint8_t>(tribe.Glaube + Anstieg);
  const double R = Random();
  // A turn number below 0 (an edited record) must not divide by zero.
  const int32_t Teiler = Max(1, Trunc(all.Zugnr * R + 4));
  // The divisor grows with the turn number, so later turns give fewer priests per diamond.
  MehrPriester(tribe, Einsatz / Teiler + 1);
  tribe.LetzteTempelspendeDiamanten = Einsatz;
  // Only the first diamond gift a tribe ever makes grants a Gunstbeweis.
  if (!LiesSpSch(sp, SchonDiamantenGespendet)) {
    MdZeile(sp, std::string(" Davova Darizorovudada ist begeistert und ") +
                    "erweist Euch seine Gunst.");
    tribe.Gunstbeweise = Saturate<int16_t>(static_cast<long long>(tribe.Gunstbeweise) + 1);
    SetzeSpSch(sp, SchonDiamantenGespendet);
  }
}

void Tempelstrafe() {
  for (int i = 1; i <= Kfg.SpielerOg; ++i) {
    // Only existing tribes that gave nothing this turn lose a point of faith, which never goes
    // below 0, and gain five priests.
    if (!Existenz(i) || TempelGespendet[i]) continue;
    SpielerTyp& tribe = spi[i];
    Explanation(i, "Tempelstrafe", "");
    if (tribe.Glaube > 0) {
      tribe.Glaube -= 1;
      MdZeile(i, " Euer Glaube sinkt um einen Punkt.");
    }
    MehrPriester(tribe, 5);
    MdZeile(i, std::string(" Davova Darizorovudada schickt Euch fünf ") + "Missionare.");
  }
}

void ResetTempel() { TempelGespendet = {}; }

}  // namespace gub
