/*
 * Order handlers that turn a tribe's peasants, scientists, soldiers or merchants into slaves, free
 * slaves back into peasants, and run the Vodarevu island actions. Each handler reads its amount
 * through NextOrderAmount, cuts it to what the tribe holds, reports, and then changes the counts.
 * BX, WX and KX also lower the economy index through SenkeWI. INProc checks the controller, the
 * option range and the VodarevuDa bit before InselOption dispatches. Several island events are
 * one-shot bits in all.VodarevuSch that the matching option clears for every tribe.
 */
#include "turn/economy/sklaven.h"

#include <algorithm>
#include <cmath>

#include "game/comptool.h"
#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/md.h"
#include "game/rout1.h"
#include "platform/runtime.h"
#include "turn/economy/econtool.h"
#include "ui/bastool.h"

namespace gub {

namespace {

// A count as a cut takes it: a negative record value is none.
int64_t Held(int64_t v) { return std::max<int64_t>(0, v); }

void AddSklaven(int32_t sp, int64_t n) {
  // Widened before adding so that large enslavements saturate at the int32 limit.
  spi[sp].Sklaven = Saturate<int32_t>(static_cast<int64_t>(spi[sp].Sklaven) + n);
}

void Pellinbrief(int32_t sp) {
  // XRSch is set only once, so a second letter only brings the report line.
  if (LiesSpSch(sp, XRSch)) {
    MdZeile(sp, std::string(" In dem Brief steht nichts neues drin, ") +
                    "versichern Eure wesentlich lesekundigeren Berater.");
    return;
  }
  SetzeSpSch(sp, XRSch);
  MdZeile(sp, std::string(" Eure Berater stellen fest, daß in dem Brief ") +
                  "beschrieben ist, wie man Spruchrollen so haltbar " +
                  "schreibt, daß man sie exportieren kann.");
  Explanation(sp, "XR-Befehl", "");
}

void InselOption(int32_t sp, int64_t opt) {
  // H is the tribe's Feldnr; options 1 to 3 act on that field.
  const int32_t H = spi[sp].Feldnr;
  switch (opt) {
    case 1:
      // The Schwuhda bit is not cleared here, so the audience can be repeated while the queen
      // lives.
      if (GetBit(all.VodarevuSch, Schwuhda)) {
        Explanation(sp, "Wassermysterium", "");
        SetzeFeldSch(H, Wassermysterium);
      } else {
        MdZeile(sp, std::string(" Audienz bei Königin Schwuh: Leider ist sie ") +
                        "bereits verstorben, wie Ihr dem strengen Geruch entnehmt, " +
                        "der aus ihrem Haus dringt.");
      }
      break;
    case 2:
      if (GetBit(all.VodarevuSch, Schwuhda)) {
        Explanation(sp, "Schwuhschändung", "");
        // Clearing Schwuhda makes both option 1 and option 2 fail for every tribe afterwards.
        DelBit(all.VodarevuSch, Schwuhda);
        feld[H].Moral = 99;
        // Experience rises by 3 but is held at 99; morale is set to 99 outright.
        feld[H].Erfahrung = static_cast<uint8_t>(std::min(99, feld[H].Erfahrung + 3));
      } else {
        MdZeile(sp, std::string(" Schänden der Königin: Leider ist sie bereits ") +
                        "einem anderen Gub zum Opfer gefallen.");
      }
      break;
    case 3:
      if (GetBit(all.VodarevuSch, DruufelbatzDa)) {
        Explanation(sp, "Druufelbatz", "");
        SetzeFeldSch(H, Druufelbatz);
      } else {
        MdZeile(sp, std::string(" Einbruch in das Haus des Briefträgers: Viel ") +
                        "findet Ihr nicht; irgendwie werdet Ihr das Gefühl nicht " +
                        "los, daß schon jemand vor Euch da war.");
      }
      break;
    case 4:
      if (GetBit(all.VodarevuSch, PellinDa)) {
        Explanation(sp, "Pellinbrief", "");
        // PellinDa is cleared before the letter is read, so only the first tribe gets it.
        DelBit(all.VodarevuSch, PellinDa);
        Pellinbrief(sp);
      } else {
        MdZeile(sp, std::string(" Gespräch mit dem Briefträger Pellin: Leider ") +
                        "ist dieser tapfere Streiter für die Gerechtigkeit " +
                        "und den Transport von Papier inzwischen verstorben.");
      }
      break;
    case 5:
      Explanation(sp, "Napfkuchen", "");
      SetzeSpSch(sp, Gluecksbringer);
      break;
    // Only option 6 reaches here, because INProc rejects other values. All five island bits are
    // cleared, including VodarevuDa, so later IN orders stop at the burnt-island check.
    default:
      Explanation(sp, "VodarevuBrennt", "");
      // The smoke is announced to all only if VodarevuOrt is a valid field.
      if (CheckOrderField(sp, "IN", all.VodarevuOrt))
        MdZeile(AllCode, " In " + Fbn(all.VodarevuOrt, Dativ) +
                             " steigen schwarzbraune Rauchsäulen auf.");
      for (const int b : {VodarevuDa, SpechtelDa, PellinDa, DruufelbatzDa, Schwuhda})
        DelBit(all.VodarevuSch, b);
      break;
  }
}

}  // namespace

void BXProc(int16_t sp, std::string c) {
  SpielerTyp& tribe = spi[sp];
  int64_t n = 0;
  if (!NextOrderAmount(sp, "BX", c, n)) return;
  // Half the peasants, with a negative count taken as 0; for example, 101 peasants allow 50.
  const int64_t Haelfte = Held(tribe.Bauern) / 2;
  if (n > Haelfte) {
    n = Haelfte;
    MdZeile(sp, " Ihr schafft es nicht, mehr als " + StrInt(n) + " Bauern in Sklavenketten zu legen.");
  } else {
    MdZeile(sp, " Ihr versklavt " + Plural(static_cast<int32_t>(n), "niemanden so richtig.",
                                             "einen Bauern.", "# Bauern."));
  }
  AddSklaven(sp, n);
  tribe.Bauern = static_cast<int32_t>(tribe.Bauern - n);
  // The economy index drops even when nobody is enslaved.
  SenkeWI(sp, 20);
}

void WXProc(int16_t sp, std::string c) {
  SpielerTyp& tribe = spi[sp];
  int64_t n = 0;
  if (!NextOrderAmount(sp, "WX", c, n)) return;
  const int64_t Vorher = Held(tribe.Wissenschaftler);
  if (n > Vorher) {
    n = Vorher;
    MdZeile(sp, std::string(" Ihr könnt nicht mehr als alle ") + "Wissenschaftler versklaven.");
  } else {
    MdZeile(sp, " Ihr versklavt " + StrInt(n) + " Wissenschaftler.");
  }
  AddSklaven(sp, n);
  // The +1 keeps the division defined when there are no scientists. For example, 3 of 9 scientists
  // with WN 40 give 3*40/10 = 12.
  const double Anteil = static_cast<double>(n) * Held(tribe.WN) / static_cast<double>(Vorher + 1);
  const int64_t Verlust =
      std::min<int64_t>(std::max<int64_t>(MaxWN(sp), n), static_cast<int64_t>(std::trunc(Anteil)));
  if (Verlust > 0) {
    MdZeile(sp, " Euer WN sinkt um " + StrInt(Verlust) + ".");
    tribe.WN = static_cast<int16_t>(tribe.WN - Verlust);
    SenkeWI(sp, static_cast<int32_t>(Verlust));
  }
  // Vorher has already been held at 0, so a negative record ends as 0 minus 0.
  tribe.Wissenschaftler = static_cast<int32_t>(Vorher - n);
}

void SXProc(int16_t sp, std::string c) {
  const int64_t F = NextNumber(c);
  if (!CheckOrderField(sp, "SX", F)) return;
  int64_t n = 0;
  if (!NextOrderAmount(sp, "SX", c, n)) return;
  const int32_t f = static_cast<int32_t>(F);
  FeldTyp& army = feld[f];
  const std::string F3 = Fbn(f, Dativ);
  // Requires an army the tribe controls that has at least one soldier.
  if (army.Kontrolleur != sp || army.Soldaten <= 0) {
    MdZeile(sp, " SX: In " + F3 + " lebt kein Soldat von Euch.");
    return;
  }
  if (n > army.Soldaten) {
    MdZeile(sp, " Ihr könnt nicht mehr als alle Soldaten in " + F3 + " versklaven.");
    n = army.Soldaten;
  }
  army.Soldaten = static_cast<int32_t>(army.Soldaten - n);
  AddSklaven(sp, n);
  MdZeile(sp, " " + Plural(static_cast<int32_t>(n), "", "Ein Soldat aus " + F3 + " wird versklavt.",
                           "# Soldaten aus " + F3 +
                               " staunen nicht schlecht, als sie nach dem Frühstück " +
                               "statt zum Morgenappell beim Grobschmied zum " +
                               "Ketten anpassen antreten müssen."));
  const int32_t Zufall = Random(10);
  // Morale becomes the smaller of half the old morale and a random draw; morale 30 with a draw of
  // 7 gives 7.
  army.Moral = static_cast<uint8_t>(std::min<int32_t>(army.Moral / 2, Zufall));
  MdZeile(sp, " Die Moral unter Euren Soldaten in " + F3 + " ist nicht gerade die beste (" +
                  Strg(army.Moral) + ").");
}

void KXProc(int16_t sp, std::string c) {
  SpielerTyp& tribe = spi[sp];
  int64_t n = 0;
  if (!NextOrderAmount(sp, "KX", c, n)) return;
  const int64_t Vorher = Held(tribe.Kaufleute);
  if (n > Vorher) {
    n = Vorher;
    MdZeile(sp, std::string(" KX: Ihr könnt nicht mehr als alle Kaufleute ") + "versklaven.");
  } else {
    MdZeile(sp, " KX: Ihr versklavt " +
                    Plural(static_cast<int32_t>(n), "", "einen Händler", "# Kaufleute."));
    if (n < Vorher) MdZeile(sp, " Der Rest flieht.");
    // The economy index drop of 100 applies only when the amount did not exceed the merchants.
    SenkeWI(sp, 100);
  }
  AddSklaven(sp, n);
  // Every merchant is gone afterwards: those not enslaved flee.
  tribe.Kaufleute = 0;
}

void BSProc(int16_t sp, std::string c) {
  SpielerTyp& tribe = spi[sp];
  int64_t n = 0;
  if (!NextOrderAmount(sp, "BS", c, n)) return;
  // The amount is cut in turn by slaves, LE (PV[7]) and gold. For example, 30 ordered with 20
  // slaves, 12 LE and 40 gold gives 20, then 12, then 40 / 5 = 8.
  n = std::min(n, Held(tribe.Sklaven));
  if (tribe.PV[7] < n) {
    MdZeile(sp, " BS: Ihr habt nur " + Strg(tribe.PV[7]) + " LE statt der " + StrInt(n) +
                    " erforderlichen.");
    n = Held(tribe.PV[7]);
  }
  const int64_t Kosten = BSGold * n;
  if (tribe.Gold < Kosten) {
    MdZeile(sp, " BS: Ihr habt nur " + Strg(tribe.Gold) + " G statt der " + StrInt(Kosten) +
                    " erforderlichen.");
    n = Held(tribe.Gold) / BSGold;
  }
  tribe.Bauern = Saturate<int32_t>(static_cast<int64_t>(tribe.Bauern) + n);
  tribe.Sklaven = static_cast<int32_t>(tribe.Sklaven - n);
  // Gold is charged for the final n, so the cuts above keep gold and LE from going negative.
  tribe.Gold = static_cast<int32_t>(tribe.Gold - BSGold * n);
  tribe.PV[7] = static_cast<int32_t>(tribe.PV[7] - n);
  if (n > 0) MdZeile(sp, " Ihr habt " + StrInt(n) + " Sklaven befreit.");
}

void INProc(int16_t sp, std::string c) {
  const int64_t opt = NextNumber(c);
  // The report header repeats the option number as it was read, even if it is out of range.
  const std::string Kopf = " IN " + StrInt(opt) + ": ";
  if (sp != all.VodarevuKontrolleur) {
    MdZeile(sp, Kopf + "Ihr seid derzeit nicht in Vodarevu.");
    return;
  }
  if (opt < 1 || opt > 6) {
    MdZeile(sp, Kopf + "Unzulässige Option.");
    return;
  }
  if (!GetBit(all.VodarevuSch, VodarevuDa)) {
    MdZeile(sp, Kopf + "Vodarevu ist nur noch ein " + "verkohltes Eiland.");
    return;
  }
  // A blank line and these fixed report lines bracket the option's text.
  MdZeile(sp, " ");
  MdZeile(sp, " .pa 5");
  MdZeile(sp, " .RC -");
  InselOption(sp, opt);
  MdZeile(sp, " .RC -");
}

}  // namespace gub
