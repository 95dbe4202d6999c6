/*
 * Judges two missions at the year's end and applies the skull amulet's yearly gifts. Each check
 * reads the mission table through Auftragspieler and AuftrPar and ends the mission with
 * Auftragloeschen when it is fulfilled or can no longer be fulfilled. The blood toll reward sets
 * the Schaedelamulett switch, which SchaedelamulettKontrolle then reads for every tribe slot.
 */
#include "turn/fate/auftragskontrolle.h"

#include <cstdint>

#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/md.h"
#include "game/rout1.h"
#include "game/vasall.h"
#include "platform/runtime.h"
#include "turn/fate/zaub.h"
#include "ui/bastool.h"

namespace gub {

namespace {

template <typename T>
void Add(T& v, int64_t n) {
  v = Saturate<T>(static_cast<int64_t>(v) + n);
}

// Announces the census right to every tribe and sets ToedlicheVertreibung, the switch that later
// turns the reward into the zombie one.
void Zensus(int32_t h) {
  Explanation(h, "Zelvornischer Zensus", "");
  MdZeile(AllCode, " " + Sbn(h, Nominativ) + " hat das Recht des " + Fettein +
                       "Zelvornischen Zensus" + Fettaus + " erhalten.");
  MdZeile(AllCode,
          " Die nächste Vertreibung, die von diesem Stamm erfolgreich durchgeführt wird, "
          "endet für das Opfer so, als habe es keine Nebenburg - unabhängig davon, ob es "
          "sich tatsächlich so verhält.");
  SetzeSpSch(h, ToedlicheVertreibung);
}

}  // namespace

void AuftrUnterwAKontrolle() {
  if (!Auftragschonvergeben(AuftrUnterwA)) return;
  const int32_t h = Auftragspieler(AuftrUnterwA);
  // Value 4 of the row is the target tribe, stored as e4 when the mission was dealt.
  const int32_t t = AuftrPar(AuftrUnterwA, 4);
  if (!IsTribeNumber(h) || !IsTribeNumber(t)) return;
  bool erledigt = false;
  // The checks run in order: a dead target comes first and gets the holder a reproach, then a dead
  // holder, then success. In each of these three cases the row is freed. Otherwise the mission
  // stays.
  if (!Existenz(t)) {
    erledigt = true;
    MdZeile(h, " Ihr solltet erreichen, daß " + Sbn(t, Nominativ) +
                   " Euer Unterhäuptling wird, und zwar lebend!");
  } else if (!Existenz(h)) {
    erledigt = true;
  } else if (spi[t].Oberherr == h) {
    erledigt = true;
    // Value 3 of the row is the turn the mission was given.
    Explanation(h, "Ihr dachtet an Steintafel", Strg(AuftrPar(AuftrUnterwA, 3)));
    if (LiesSpSch(h, ToedlicheVertreibung)) {
      Zombiesetzen(h);
    } else {
      Zensus(h);
    }
  }
  if (erledigt) Auftragloeschen(AuftrUnterwA, h);
}

void AuftrBlutzollKontrolle() {
  if (!Auftragschonvergeben(AuftrBlutzoll)) return;
  const int32_t h = Auftragspieler(AuftrBlutzoll);
  if (!IsTribeNumber(h)) return;
  if (!Existenz(h)) {
    Auftragloeschen(AuftrBlutzoll, h);
    return;
  }
  SpielerTyp& t = spi[h];
  // The mission is fulfilled only with strictly more than Blutzollzahl kills. It stays open until
  // then.
  if (t.Blutzoll <= Blutzollzahl) return;
  MdZeile(h,
          " \"Das hat Zelvorn gut geschmeckt!\", berichtet Davova von seiner Audienz mit dem "
          "Schlangengott, nachdem Ihr tatsächlich 500 Feinden das Lebenslicht ausgeblasen habt.");
  if (LiesSpSch(h, Schaedelamulett)) {
    // A tribe that already owns the amulet gets the holy-war right instead, and only when it has
    // none yet.
    if (t.Djihad == 0) {
      t.Djihad = 1;
      MdZeile(h,
              " Die Priester Zelvorns beschwören Eure Soldaten, so daß sie noch fanatischer als "
              "ohnehin schon an Eure allerheiligste Sendung glauben. Ihr habt das Recht, einmal "
              "den Djihad auszurufen.");
      if (!LiesSpSch(h, DjihadExplained)) Explanation(h, "Djihad", "");
    }
  } else {
    MdZeile(h,
            " Die Gunst Zelvorns ist mit Euch, keine Frage! Ihr erhaltet daher von Davova das "
            "Schädelamulett überreicht.");
    MdZeile(h,
            " Es verleiht Euch Einsicht in die Wirkungsweise der Natur, des Alkohols und des "
            "Eischnees.");
    MdZeile(h, " Euer WN und Euer MN sowie Euer Glaube wird jeden Zug um eins erhöht.");
  }
  MdZeile(h,
          " Durch eine freundliche Beschwörung des Erzpriesters von nebenan, wie sich Davova ab "
          "und zu gerne tituliert, erscheinen 500 Bauern und Soldaten, die ihre LE gleich "
          "mitbringen.");
  // Peasants, LE and the soldiers on the home field are raised with saturation, so large stocks
  // cannot wrap around.
  AddSaturated(t.Bauern, 500);
  AddSaturated(t.PV[LECode], 1000);
  AddSaturated(feld[t.Feldnr].Soldaten, 500);
  SetzeSpSch(h, Schaedelamulett);
  Auftragloeschen(AuftrBlutzoll, h);
}

void SchaedelamulettKontrolle() {
  for (int32_t i = 1; i <= Kfg.SpielerOg; ++i) {
    if (!LiesSpSch(i, Schaedelamulett)) continue;
    SpielerTyp& t = spi[i];
    // Faith stops at 99. Magic and science stop at the caps given by MaxMN and MaxWN.
    if (t.Glaube < 99) {
      t.Glaube += 1;
      MdZeile(i, " Euer Schädelamulett schillert grünlich. Der Glaube steigt um 1.");
    } else {
      MdZeile(i,
              " Euer Schädelamulett verfärbt sich grünlich. Eure Priester durchströmt ein "
              "Glücksgefühl.");
    }
    if (t.MN < MaxMN(i)) {
      t.MN += 1;
      MdZeile(i, " Das Schädelamulett gibt einen schrillen Pfeifton von sich. Das MN steigt um 1.");
    } else {
      MdZeile(i,
              " Das Schädelamulett gibt ein leises Stöhnen von sich. Mehr kann das Magieniveau "
              "leider im Moment nicht steigen.");
    }
    if (t.WN < MaxWN(i)) {
      t.WN += 1;
      MdZeile(i, " Ihr seht, wie das Schädelamulett kurz vibriert. Das WN steigt um 1.");
    } else {
      MdZeile(i,
              " Ihr seht, wie das Schädelamulett kurz zuckt. Eure Wissenschaftler sind "
              "allerdings schon so dermaßen schlau, daß es sie nicht weiterbringt.");
    }
  }
}

}  // namespace gub
