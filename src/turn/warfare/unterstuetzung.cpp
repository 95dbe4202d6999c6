/*
 * Checks support campaigns and rewards marching armies at their targets.
 * EchtspielerunterstuetzungKontrollieren runs Unterstuetzungsfall for each army with Feldzugart 1.
 * That call writes the army's lines and may clear Unterstuetzter, and the caller reads that field
 * afterwards to total idle foreign soldiers per target, which a second pass reports.
 * Mysterienverteilen sends the other marching armies through Mysterien, which teaches the
 * mysteries listed in kMysterien and hands out gold purses.
 */
#include "turn/warfare/unterstuetzung.h"

#include <array>
#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/md.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "platform/runtime.h"
#include "turn/warfare/kampf.h"
#include "turn/warfare/staerke.h"
#include "ui/bastool.h"

namespace gub {

namespace {

bool Menschlich(int32_t sp) { return IsTribeNumber(sp) && LiesSpSch(sp, Menschschalter); }

// The support check of army i: its lines; true when it may take control
// of the field it stands in.
bool Unterstuetzungsfall(int32_t i, int32_t sp, int32_t j, int32_t Z, int32_t Zielsp) {
  // The first check that applies decides the outcome. Only the no-army and self-support outcomes
  // return true, and the no-army, own-tribe and no-teamwork outcomes clear Unterstuetzter, which
  // the caller reads afterwards.
  const std::string Heer = " Euer Heer aus " + Fbn(i, Dativ);
  if (Z <= 0) {
    MdZeile(sp, Heer + " kann zuhause niemanden " + "unterstützen.");
    return false;
  }
  // There is nothing to support unless j's army heads to Z, or Z is j itself with a Burgklasse
  // other than 0.
  if (!IsFieldNumber(j) || (feld[j].Bewegungsziel != Z && (Z != j || feld[j].Burgklasse == 0))) {
    MdZeile(sp, Heer + " findet kein Heer aus " + Fbn(j, Dativ) + ".");
    SetzeUnterstuetzter(i, 0);
    return true;
  }
  // Support is refused when the target Z is also the field in sp's own tribe record.
  if (feld[j].Bewegungsziel == GelesenerStamm(sp).Feldnr && feld[j].Bewegungsziel == Z) {
    MdZeile(sp, " Mit Eurem Heer aus " + Fbn(i, Dativ) + " könnt Ihr nicht das Heer aus " + Fbn(j, Dativ) +
                    " bei einem Angriff auf Euren Stamm unterstützen.");
    SetzeUnterstuetzter(i, 0);
    return false;
  }
  // Self-support keeps Unterstuetzter and returns true, so the army may take Z without being
  // counted as idle.
  if (i == j) {
    MdZeile(sp, Heer + " kann sich nicht selbst unterstützen und steht daher " + "ohne Aufgabe in " +
                    Fbn(Z, Dativ) + " herum.");
    return true;
  }
  if (LiesAllSch(KeinTeamwork) && Menschlich(sp) && Menschlich(Zielsp)) {
    MdZeile(sp, Heer + " kann das Heer aus " + Fbn(j, Dativ) + " nicht in " + Fbn(Z, Dativ) +
                    " unterstützen, da das Unterstützen von Echtspielern " + "in dieser Partie verboten ist.");
    SetzeUnterstuetzter(i, 0);
    return false;
  }
  MdZeile(sp, Heer + " unterstützt das Heer aus " + Fbn(j, Dativ) + " in " + Fbn(Z, Dativ) + ".");
  return false;
}

// Describes one mystery: the switch marking a target as its mystic field, the home-field switch
// recording that it was learned, and three texts passed on to MystikSpezial.
struct Mysterium {
  FieldSwitch Zielschalter;
  FieldSwitch Heimschalter;
  const char* a;
  const char* b;
  const char* c;
};

const std::array<Mysterium, 4> kMysterien = {{
    {MystikfeldWa, WaffenMystik, "Waffen", "Waffenstärke", "Waffenwert"},
    {MystikfeldRue, RuestungsMystik, "Rüstungen", "Rüstungsstärke", "Rüstungswert"},
    {MystikfeldMor, MoralMystik, "Moral", "Moral", "Moral"},
    {MystikfeldErf, ErfahrungsMystik, "Erfahrung", "Erfahrung", "Erfahrung"},
}};

// NothingNew turns false even when a lesson fails, because the hermit was still met.
void Mysterien(int32_t f, int32_t sp) {
  const int32_t Ziel = feld[f].Bewegungsziel;
  bool NothingNew = true;
  for (const Mysterium& m : kMysterien) {
    if (!LiesFeldSch(Ziel, m.Zielschalter) || LiesFeldSch(f, m.Heimschalter)) continue;
    MystikAllgemein(sp, f, Ziel);
    MystikSpezial(sp, f, m.a, m.b, m.c, m.Heimschalter);
    NothingNew = false;
  }
  // Schnaps is set without MystikSpezial's soldier condition.
  if (LiesFeldSch(Ziel, MystikfeldSchn) && !LiesFeldSch(f, SchnapsMystik)) {
    MystikAllgemein(sp, f, Ziel);
    SetzeFeldSch(f, SchnapsMystik);
    MdZeile(sp, " ");
    Explanation(sp, "Schnapsmystik", Underscore(Fettein + Fbn(f, Dativ) + Fettaus));
    NothingNew = false;
  }
  const bool Mystikfeld = LiesFeldSch(Ziel, MystikfeldWa) || LiesFeldSch(Ziel, MystikfeldRue) ||
                          LiesFeldSch(Ziel, MystikfeldMor) || LiesFeldSch(Ziel, MystikfeldErf) ||
                          LiesFeldSch(Ziel, MystikfeldSchn);
  if (Mystikfeld && NothingNew) {
    MdZeile(sp, " ");
    MdZeile(sp, " Euer Heer aus " + Fettein + Fbn(f, Dativ) + Fettaus + " scheucht den dort " +
                    "ansässigen Einsiedler auf.");
    MdZeile(sp, std::string(" Leider weiß er nichts, was für Eure Soldaten ") + "neu wäre.");
  }
  // Clearing the target's switch afterwards lets only the first army to arrive take the purse. The
  // tribe's Goldboerse is summed in 64 bits and saturated to 16.
  if (LiesFeldSch(Ziel, GoldboersenSch) && Freigabelevel >= 2 && !LahmesSpiel()) {
    if (!LiesSpSch(sp, KenntGoldboerse)) {
      Explanation(sp, "Magische Börse", "");
      SetzeSpSch(sp, KenntGoldboerse);
    } else {
      Explanation(sp, "Eine andere magische Börse", Underscore(Fbn(Ziel, Dativ)));
    }
    spi[sp].Goldboerse = Saturate<int16_t>(static_cast<int64_t>(spi[sp].Goldboerse) + GoldboersenGroesse);
    LoescheFeldSch(Ziel, GoldboersenSch);
  }
}

}  // namespace

void EchtspielerunterstuetzungKontrollieren() {
  std::vector<int64_t> Ziellos(static_cast<std::size_t>(Kfg.FeldOg) + 1, 0);
  for (int32_t i = 1; i <= Kfg.FeldOg; ++i) {
    if (feld[i].Feldzugart != 1) continue;
    const int32_t sp = feld[i].Kontrolleur;
    const int32_t j = feld[i].Unterstuetzter;
    const int32_t Z = feld[i].Bewegungsziel;
    const int32_t Zielsp = IsFieldNumber(Z) ? feld[Z].Kontrolleur : 0;
    MdZeile(sp, " ");
    const bool Kontrolluebergangmoeglich = Unterstuetzungsfall(i, sp, j, Z, Zielsp);
    // This is read after Unterstuetzungsfall, which may have cleared it. A failed supporter
    // heading for another tribe's field counts its marching troops as idle there.
    if (feld[i].Unterstuetzter == 0 && Z > 0 && Zielsp > 0 && Zielsp != sp)
      Ziellos[static_cast<std::size_t>(Z)] += Angreifer(i);
    if (Kontrolluebergangmoeglich && IsTribeNumber(sp)) Kontrolluebernahme(sp, Z);
  }
  for (int32_t f = 1; f <= Kfg.FeldOg; ++f) {
    const int64_t n = Ziellos[static_cast<std::size_t>(f)];
    if (n <= 0) continue;
    MdZeile(feld[f].Kontrolleur, " In " + Fbn(f, Dativ) + " stehen ungefähr " + Strg(UngefaehrSoldis(n)) +
                                     " unterstützungswillige fremde Soldatengubs " + "beschäftigungslos herum.");
  }
}

void Mysterienverteilen() {
  for (int32_t f = 1; f <= Kfg.FeldOg; ++f) {
    const FeldTyp& F = feld[f];
    if (F.Bewegungsziel <= 0 || F.Bewegungsziel == f || Angreifer(f) <= 0 || !Existenz(F.Kontrolleur) ||
        F.Feldzugart <= 1)
      continue;
    Mysterien(f, F.Kontrolleur);
  }
}

void MystikAllgemein(int32_t sp, int32_t /*f*/, int32_t /*Ziel*/) {
  if (LiesSpSch(sp, KenntMystik)) return;
  SetzeSpSch(sp, KenntMystik);
  MdZeile(sp, " ");
  Explanation(sp, "Mysterien vorstellen", Strg(MystikOg()));
}

void MystikSpezial(int32_t sp, int32_t f, const std::string& a, const std::string& b, const std::string& c,
                   FieldSwitch Sch) {
  MdZeile(sp, " ");
  Explanation(sp, "Herbeiklappernder Eremit", Underscore(Fettein + Fbn(f, Dativ) + Fettaus));
  // Success needs Soldaten to be at least twice Verteidiger: with 100 soldiers a garrison of 50
  // passes and 51 fails. Setting Sch makes Mysterien skip this mystery for f later.
  if (feld[f].Soldaten >= 2 * static_cast<int64_t>(feld[f].Verteidiger)) {
    Explanation(sp, "Mystische Einweihung", a);
    SetzeFeldSch(f, Sch);
  } else {
    Explanation(sp, "Erfolgloser Mysterienbesuch", a);
  }
  Explanation(sp, "Mystik-Formel", b + " " + c);
}

}  // namespace gub
