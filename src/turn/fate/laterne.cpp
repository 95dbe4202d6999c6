/*
 * Handles the LU order: LUProc reads the field and soldier count from the order text and applies
 * the checks in the header's order. It then either punishes a repeated parade or runs it, lowering
 * the field's morale and setting KenntLU.
 */
#include "turn/fate/laterne.h"

#include "game/dekl.h"
#include "game/md.h"
#include "game/namgen.h"
#include "game/rout1.h"
#include "platform/runtime.h"
#include "turn/economy/econtool.h"
#include "ui/bastool.h"

namespace gub {

void LUProc(int16_t sp, std::string c) {
  const int64_t Ziel = NextNumber(c);
  int64_t n = NextNumber(c);
  if (!CheckOrderField(sp, "LU", Ziel)) return;
  FeldTyp& F = feld[Ziel];
  if (n <= 0) {
    MdZeile(sp, std::string(" LU: Ohne Soldaten kann man keinen zünftigen ") + "Laternenumzug machen.");
    return;
  }
  if (F.Kontrolleur != sp) {
    MdZeile(sp, " LU: Ihr kontrolliert " + Fbn(Ziel, Akkusativ) + " nicht.");
    return;
  }
  if (F.Soldaten <= 0) {
    MdZeile(sp, " LU: In " + Fbn(Ziel, Dativ) + " stehen keine Soldaten von Euch.");
    return;
  }
  if (LiesSpSch(sp, KenntLU)) {
    MdZeile(sp, " LU " + StrInt(Ziel) + ": Einmal haben es Eure Soldaten ja mit sich machen " +
                    "lassen. Aber genug ist genug - sie verweigern den Befehl.");
    MdZeile(sp, std::string(" Zur Herstellung Eurer Autorität dezimiert Ihr sie. ") +
                    "Trotzdem verzichtet Ihr letztendlich auf Euren Wunsch, die " +
                    "Soldaten einen herzigen Laternenumzug durchführen zu lassen.");
    // Example: 25 soldiers lose 3. This check comes before the asked count is compared with the
    // field's soldiers.
    F.Soldaten -= TruncUp(F.Soldaten / 10.0);
    return;
  }
  if (F.Soldaten < n) {
    n = F.Soldaten;
    MdZeile(sp, " LU: In " + Fbn(Ziel, Dativ) + " " +
                    Plural(static_cast<int32_t>(n), "", "steht Euch nur ein Soldat",
                           "stehen Euch nur # Soldaten") +
                    " zur Verfügung.");
  }
  // Also fails when the field's own soldiers cut the count below three.
  if (n < 3) {
    MdZeile(sp, " LU " + StrInt(Ziel) + ": Für einen Laternenumzug braucht Ihr wenigstens " +
                    "drei Soldaten, damit man von einem richtigen Umzug sprechen " + "kann.");
    return;
  }
  MdZeile(sp, " Ihr feiert in " + Fbn(Ziel, Dativ) + " mit " + StrInt(n) +
                  " Soldaten einen Laternenumzug.");
  const std::string vorn = ZufallsName(10, AnfangsBuchstabeGross);
  const std::string hinten = ZufallsName(10, AnfangsBuchstabeGross);
  MdZeile(sp, " Voran marschiert der Markant Befrackte Obergefreite " + vorn +
                  ", am Ende der Trottelige " + "Laternenträger " + hinten + ".");
  MdZeile(sp, std::string(" Die Bevölkerung ist recht begeistert. Die Soldaten ") +
                  "nicht. Sie fühlen sich ein wenig auf den Arm genommen.");
  // The morale keeps the share of soldiers who did not march: morale 80 with 10 of 40 marching
  // gives 80 × 30 / 40 = 60, and all marching gives 0. F.Soldaten is above 0 here.
  const int32_t m = Trunc(F.Moral * static_cast<double>(F.Soldaten - n) / F.Soldaten);
  if (m < F.Moral) {
    F.Moral = static_cast<uint8_t>(m);
    MdZeile(sp, " Die Moral Eurer Truppe in " + Fbn(Ziel, Dativ) + " sinkt auf " + Strg(m) + "%.");
  }
  // Set only after a parade that took place, so refused orders do not count as the first parade.
  SetzeSpSch(sp, KenntLU);
}

}  // namespace gub
