/*
 * Decides one battle between two armies and applies what follows it. Kampf resets B's battle class
 * and sends each side reports on its own force, its supporters and the enemy. It then applies the
 * first losses. In a castle assault (mode 0) only, B's fire arrows, A's catapults, the monster
 * notices and the fake frog then shape B's strength. Kampf compares the two strengths, reports the
 * winner and the luck, and leaves the losses to Verlustermittlung before returning ASieg. The
 * other public routines are follow-ups that callers apply to the result, all working on the shared
 * feld and spi tables.
 */
#include "turn/warfare/kampf.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/comptool.h"
#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/md.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "platform/runtime.h"
#include "turn/warfare/staerke.h"
#include "turn/warfare/verluste.h"
#include "ui/bastool.h"

namespace gub {

namespace {

// Reads a tribe switch only for a valid tribe number, so a field held by nobody reads as having no
// switch.
bool HatSchalter(int32_t sp, TribeSwitch s) { return IsTribeNumber(sp) && LiesSpSch(sp, s); }

// ---- The battle's reports ---------------------------------------------------------------

void WerMitDabeiWar(int32_t f, int32_t z) {
  // The controller hears of its own force: the castle garrison when f is itself the battle site,
  // otherwise the army marching out of f.
  const int32_t g = feld[f].Kontrolleur;
  const int32_t h = z == f ? feld[f].Verteidiger : Angreifer(f);
  MdZeile(g, " In Eurem Heer " +
                 Plural(h, "kämpfen sehr wenig Gubs", "kämpft ein Gub allein und tapfer",
                        "kämpfen # Gubs für Eure Farben") +
                 ".");
  const std::vector<int16_t> helfer = Unterstuetzer(f, z);
  for (const int16_t i : helfer) {
    const int32_t ungefaehr = UngefaehrSoldis(Angreifer(i));
    MdZeile(g, " Ihr werdet vom Heer aus " + Fbn(i, Dativ) + " mit ungefähr " + Strg(ungefaehr) +
                   " Gubs unterstützt.");
    // A supporter whose army exceeds 20 * Zugnr + 40 + 20 * Random() joins g's Liebesliste. For
    // example, in turn 5 with a draw of 0.5 the threshold is 150, so a helping army of 151 counts.
    const double r = Random();
    const int64_t schwelle =
        static_cast<int64_t>(std::trunc(20.0 * all.Zugnr + 40 + 20 * r));
    const int32_t k = feld[i].Kontrolleur;
    if (Angreifer(i) > schwelle && Existenz(k)) IndieLiebesliste(g, k);
  }
  if (helfer.empty()) MdZeile(g, " Ihr werdet nicht unterstützt.");
}

void WerGegenEinenWar(int32_t A, int32_t B, int32_t Ort) {
  const int32_t SpA = feld[A].Kontrolleur;
  const int32_t SpB = feld[B].Kontrolleur;
  const std::vector<int16_t> helfer = Unterstuetzer(B, Ort);
  // The opposing total is B's garrison if B is the site, otherwise its marching army, plus every
  // army supporting B at Ort; it is rounded by UngefaehrSoldis before it is told.
  int64_t t = Ort == B ? feld[B].Verteidiger : Angreifer(B);
  for (const int16_t i : helfer) t += Angreifer(i);
  const int32_t ungefaehr = UngefaehrSoldis(t);
  const int32_t n = static_cast<int32_t>(helfer.size());
  MdZeile(SpA, (Existenz(SpB) ? " Das Heer von " + Sbn(SpB, Dativ) + " wird " : std::string(" Der Gegner wird ")) +
                   Plural(n, "nicht unterstützt.", "von einem Heer unterstützt.",
                          "von # Heeren unterstützt."));
  MdZeile(SpA, " " + Plural(ungefaehr, "Es kämpft nahezu niemand gegen Euch.",
                            "Etwa ein Gub kämpft gegen Euch.",
                            "Insgesamt kämpfen ungefähr # Gubs gegen Euch."));
}

void Niederlagenhoehe(int32_t SpA, int32_t SpB, double Kampfquotient, double Angriffsquotient,
                      double ASieg, int32_t HeerstaerkeA, int32_t HeerstaerkeB) {
  const std::string Generaele = " Eure Generäle berichten vom Schlachtfeld:";
  MdZeile(SpA, Generaele);
  MdZeile(SpA, " Heeresstärken: Eure Seite " + Strg(HeerstaerkeA) + " - Gegenseite " +
                   Strg(HeerstaerkeB) + ".");
  MdZeile(SpB, Generaele);
  MdZeile(SpB, " Heeresstärken: Eure Seite " + Strg(HeerstaerkeB) + " - Gegenseite " +
                   Strg(HeerstaerkeA) + ".");
  const std::string Pech = " Das Schlachtenglück war nicht auf Eurer Seite.";
  const std::string Glueck = " Das Schlachtenglück war auf Eurer Seite.";
  // Luck is reported only when the outcome goes against the strength ratio. Kampf fixes
  // Kampfquotient at 0.5 for an assault, so neither branch can fire there. In modes 1 and 2,
  // Angriffsquotient 0.55 against a drawn 0.60 gives ASieg -0.05: A hears of bad luck and B of
  // good.
  if (Kampfquotient > 0.5 && ASieg < 0 && Angriffsquotient > 0.5) {
    MdZeile(SpA, Pech);
    MdZeile(SpB, Glueck);
  } else if (Kampfquotient < 0.5 && ASieg > 0 && Angriffsquotient < 0.5) {
    MdZeile(SpB, Pech);
    MdZeile(SpA, Glueck);
  }
}

void Golemmitteilung(int32_t Heer, int32_t Empfaenger) {
  // The opponent hears of a golem in army Heer; the colossus notice works the same way, and the
  // zombie notice reads a tribe switch of Heer's controller instead.
  if (LiesFeldSch(Heer, GolemSchalter))
    MdZeile(Empfaenger, std::string(" Den gegnerischen Gubs voran marschiert ") + "der Golem.");
}

void Kolossmitteilung(int32_t Heer, int32_t Empfaenger) {
  if (LiesFeldSch(Heer, KolossSchalter))
    MdZeile(Empfaenger, std::string(" Die gegnerischen Gubs haben einen ") + "Koloß auf ihrer Seite.");
}

void Zombiemitteilung(int32_t Heer, int32_t Empfaenger) {
  if (HatSchalter(feld[Heer].Kontrolleur, Zombiemeister))
    MdZeile(Empfaenger, std::string(" Aus der gegnerischen Burg seht Ihr ") +
                            "eine Gruppe verfaulender Zombies schlurfen.");
}

// ---- Castle defences ---------------------------------------------------------------------

void Brandpfeile(int32_t A, int32_t B, int32_t SpA, int32_t SpB) {
  FeldTyp& FB = feld[B];
  if (FB.Brandpfeile <= 0 || FB.Verteidiger <= 0) return;
  // Shooters are the smaller of defenders and arrows, and each of A's catapults draws at most two
  // shots; the doubling is done in 64 bits. Example: 30 defenders, 12 arrows and 4 catapults give
  // 8 shots.
  const int32_t Schuetzen = std::min(FB.Verteidiger, FB.Brandpfeile);
  int32_t c = feld[A].Katapulte;
  const int32_t e = static_cast<int32_t>(std::min<int64_t>(2 * static_cast<int64_t>(c), Schuetzen));
  if (e <= 0) {
    MdZeile(SpB, std::string(" Eure Brandpfeilschützen finden kein lohnendes ") + "Ziel.");
    return;
  }
  MdZeile(SpB, " Eure Soldaten versuchen, " +
                   Plural(e, "FATALER FEHLER", "einen Brandpfeil", "# Brandpfeile") + " auf " +
                   Plural(c, "FATALER FEHLER", "das eine Katapult abzuschießen, das nur darauf wartet,",
                          "die # Katapulte abzuschießen, die nur darauf warten,") +
                   " Eure Burgmauer zu demolieren.");
  int32_t Treffer = 0;
  // A shot hits when the roll is below B's experience plus 20 and a catapult remains. Each hit
  // destroys one of A's catapults and uses up one arrow; misses cost nothing.
  for (int32_t i = 0; i < e; ++i) {
    const int32_t wurf = Random(200);
    if (wurf < FB.Erfahrung + 20 && c > 0) {
      --c;
      ++Treffer;
    }
  }
  // Katapulte runs next in Kampf, so only the catapults that survive here fire.
  feld[A].Katapulte = c;
  if (Treffer > 0) {
    MdZeile(SpB, " " + Plural(Treffer, "", "Ein Katapult geht", "# Katapulte gehen") +
                     " in Flammen auf.");
    MdZeile(SpA, " " + Strg(Treffer) + " Eurer Katapulte " + Plural(Treffer, "", "geht", "gehen") +
                     " in Flammen auf.");
    FB.Brandpfeile -= Treffer;
  } else {
    MdZeile(SpB, " Aber sie versagen völlig.");
  }
}

void Katapulte(int32_t A, int32_t B, int32_t SpA, int32_t SpB) {
  const int32_t c = feld[A].Katapulte;
  if (c <= 0) return;
  FeldTyp& FB = feld[B];
  int64_t Treffer = 0;
  // Each hit cuts the battle class by 5 per cent, compounding: three hits on class 5 give 5 *
  // 0.95^3 = 4.286875.
  for (int32_t i = 0; i < c; ++i) {
    const int32_t wurf = Random(100);
    if (wurf < feld[A].Erfahrung && FB.Kampfburgklasse > 0) {
      FB.Kampfburgklasse *= 0.95;
      ++Treffer;
    }
  }
  if (Treffer >= MindestTrefferFuerKatapultOrden && IsTribeNumber(SpA))
    SetzeSonderOrden(SpA, KatapultOrd);
  // Rounds to two decimals, so 4.286875 becomes 4.29; Burgreparatur later charges for the gap left
  // to Burgklasse.
  FB.Kampfburgklasse = Round(FB.Kampfburgklasse * 100) / 100.0;
  if (FB.Kampfburgklasse < FB.Burgklasse) {
    const std::string Wert = StrReal(FB.Kampfburgklasse, 4, 2);
    MdZeile(SpB, std::string(" Durch Katapultbeschuß hat Eure Burgmauer ") + "arg gelitten.");
    MdZeile(SpB, " Eure Burgklasse im Kampf: " + Wert + ".");
    MdZeile(SpA, std::string(" Eure Katapulte haben Breschen in die ") + "gegnerische Burg geschlagen (gegnerische " +
                     "Kampfburgklasse: " + Wert + ").");
  } else {
    MdZeile(SpA, std::string(" Eure Katapultmannschaften haben völlig ") + "versagt.");
    MdZeile(SpB, std::string(" Die gegnerischen Katapultmannschaften ") + "treffen ausschließlich daneben.");
  }
}

// The castle's strength with the fake frog of A, when it carries one.
int32_t Frosch(int32_t A, int32_t B, int32_t SpA, int32_t SpB, int32_t Staerke) {
  if (!LiesFeldSch(A, Scheinfrosch)) return Staerke;
  // A tribe that already knows the trick is immune. Otherwise B's strength is taken again without
  // its castle, plus one, and KenntTPTrick is set so the next frog fails.
  if (!HatSchalter(SpB, KenntTPTrick)) {
    int64_t s = static_cast<int64_t>(GesamtstaerkeOhneBurg(B, 0)) + 1;
    const uint8_t Bes = feld[B].Besoffenheit;
    if (Bes > 0) {
      MdZeile(SpB, std::string(" Eure angetrunkenen Soldatengubs wirken ") +
                       "verwirrt, als aus den verschiedensten Winkeln " + "gegnerische Gubs hervorbrechen.");
      MdZeile(SpA, std::string(" Ein Fest! Ein Fest feierten die Soldaten ") +
                       "Eures Gegners offenbar, denn betrunken liegen sie " + "verstreut über das Gelände der Burg.");
      MdZeile(SpA, std::string(" Ein Fest! Ein Fest feiern Eure Soldatengubs; ") +
                       "jedenfalls im übertragenen Sinn, als sie einen " +
                       "nach dem anderen der Feinde aufspießen, ehe sich " + "zögernd die Abwehrkräfte formieren.");
      // Drunkenness weakens the defence twice. Strength 1001 with Bes 50 gives trunc(1001 / 1.5) =
      // 667, then trunc(667 * 0.75) = 500; from Bes 140 on, the second factor stays at 0.3.
      s = static_cast<int64_t>(std::trunc(static_cast<double>(s) / (1 + Bes / 100.0)));
      s = static_cast<int64_t>(std::trunc(static_cast<double>(s) * std::max(0.3, 1 - Bes / 200.0)));
    }
    MdZeile(SpB, std::string(" Ihr erkennt, daß in dem hölzernen Frosch ") +
                     "Feinde versteckt waren, die dem doch nicht abgezogenen " +
                     "Heer durch alle scheinbar geheimen Türen und Tore " + "Einlaß gewährten.");
    MdZeile(SpB, std::string(" Das merkt Ihr Euch natürlich; auf diese miese ") +
                     "Weise laßt Ihr Euch nie wieder reinlegen.");
    MdZeile(SpA, std::string(" Die Sache mit dem Scheinfrosch war ein voller ") + "Erfolg.");
    if (IsTribeNumber(SpB)) SetzeSpSch(SpB, KenntTPTrick);
    Staerke = Saturate<int32_t>(s);
  } else {
    MdZeile(SpA, std::string(" Schade, das Ding mit dem Holzfrosch kennen ") + "die Soldaten von " +
                     Sbn(SpB, Dativ) + " leider schon.");
  }
  // The frog is used up whether or not it worked.
  LoescheFeldSch(A, Scheinfrosch);
  return Staerke;
}

}  // namespace

double Kampf(int32_t A, int32_t B, int32_t Schlachtort, int32_t FZCode) {
  const int32_t SpA = feld[A].Kontrolleur;
  const int32_t SpB = feld[B].Kontrolleur;
  // Each battle starts from the full castle class, so catapult damage is per battle and
  // Burgreparatur can price the difference.
  feld[B].Kampfburgklasse = feld[B].Burgklasse;
  WerMitDabeiWar(A, Schlachtort);
  WerMitDabeiWar(B, Schlachtort);
  WerGegenEinenWar(A, B, Schlachtort);
  WerGegenEinenWar(B, A, Schlachtort);
  DruufelbatzOpfer(FZCode, SpB, SpA, B, A, Schlachtort);
  Projektilverluste(A, B, Schlachtort);

  int32_t StaerkeVonB = 0;
  if (FZCode == 0) {
    // Fire arrows come before catapults so burnt catapults no longer shoot. The frog comes after
    // B's castle strength is taken, because it replaces that strength when it works.
    Brandpfeile(A, B, SpA, SpB);
    Katapulte(A, B, SpA, SpB);
    Golemmitteilung(A, SpB);
    Kolossmitteilung(B, SpA);
    Zombiemitteilung(B, SpA);
    StaerkeVonB = Saturate<int32_t>(static_cast<int64_t>(Gesamtstaerke(B, 0)) + 1);
    StaerkeVonB = Frosch(A, B, SpA, SpB, StaerkeVonB);
    BeruecksichtigeWarnung(B, SpA, StaerkeVonB);
  }

  const int32_t GA = Gesamtstaerke(A, 1);
  // In an assault A wins exactly when its strength exceeds B's: 600 against 400 gives 0.6 and a
  // win, while 500 against 500 gives 0.5 and a loss.
  double Kampfquotient = 0.5;
  if (FZCode != 0) {
    const double r1 = Random();
    const double r2 = Random();
    const double r3 = Random();
    const double r4 = Random();
    // With draws between 0 and 1 this lies between 0.3 and 0.7. For example, draws 0.5, 0.5, 1 and
    // 0.8 give 0.5 + 0.16 - 0.05 = 0.61.
    Kampfquotient = 0.5 + 0.2 * r3 * r4 - 0.2 * r1 * r2;
    StaerkeVonB = FZCode == 1 ? GesamtstaerkeOhneBurg(B, 0) : Gesamtstaerke(B, 1);
  }
  const double Summe = static_cast<double>(GA) + static_cast<double>(StaerkeVonB);
  // When both strengths are 0 the quotient is 0, so ASieg is negative and B wins whenever
  // Kampfquotient is positive.
  const double Angriffsquotient = Summe == 0 ? 0 : GA / Summe;
  const double ASieg = Angriffsquotient - Kampfquotient;

  if (FZCode == 0) {
    if (ASieg > 0) {
      MdZeile(SpA, " Ihr gewinnt den Kampf um die Burg.");
      MdZeile(SpB, " Ihr verliert den Kampf um Eure Burg.");
      PruefeOrden(SpA, GA);
    } else {
      MdZeile(SpA, " Ihr verliert den Kampf um die Burg.");
      MdZeile(SpB, " Ihr gewinnt den Kampf um Eure Burg.");
    }
  } else {
    const int32_t Sieger = ASieg > 0 ? SpA : SpB;
    const int32_t Verlierer = ASieg > 0 ? SpB : SpA;
    MdZeile(Sieger, " Ihr gewinnt den Kampf.");
    MdZeile(Verlierer, " Ihr verliert den Kampf.");
    // A defending winner is checked for medals only in a field battle (mode 2); in modes 0 and 1
    // only a winning attacker is.
    if (ASieg > 0) PruefeOrden(SpA, GA);
    if (ASieg <= 0 && FZCode == 2) PruefeOrden(SpB, Gesamtstaerke(B, 1));
  }
  Niederlagenhoehe(SpA, SpB, Kampfquotient, Angriffsquotient, ASieg, GA, StaerkeVonB);
  Verlustermittlung(A, B, Schlachtort, ASieg, FZCode);
  return ASieg;
}

void MolochUndKoloss(int32_t SpA, int32_t SpB, int32_t A, int32_t B, double ASieg) {
  struct Monster {
    FieldSwitch Schalter;
    const char* Name;
    const char* Sieg;  // what A's monster did to B's colossus, told to all
    const char* Knie;  // told to SpB when it lost its colossus
  };
  static const Monster Angreifermonster[] = {
      {MolochSchalter, "Moloch", " hat ein Moloch einen Koloß in Flammen aufgehen lassen.",
       " Der feindliche Moloch hat Euren Koloß in die "},
      {GolemSchalter, "Golem", " hat ein Golem einen Koloß zerstampft.",
       " Der feindliche Golem hat Euren Koloß in die "},
  };
  // A's moloch is tried before its golem. If A won, the colossus is removed, so the second monster
  // finds none; if B won, each of A's monsters that faces it is destroyed.
  for (const Monster& m : Angreifermonster) {
    if (!LiesFeldSch(A, m.Schalter) || !LiesFeldSch(B, KolossSchalter)) continue;
    if (ASieg > 0) {
      MdZeile(SpA, " Ihr habt den gegnerischen Koloß vernichtet.");
      MdZeile(SpB, std::string(m.Knie) + "Knie gezwungen.");
      MdZeile(AllCode, " In " + Fbn(B, Dativ) + m.Sieg);
      LoescheFeldSch(B, KolossSchalter);
    } else {
      MdZeile(SpB, std::string(" Ihr habt den gegnerischen ") + m.Name + " vernichtet.");
      MdZeile(SpA, std::string(" Der feindliche Koloß hat Euren ") + m.Name + " in die " + "Knie gezwungen.");
      Explanation(AllCode, "Koloß hat Monster zerlegt", Underscore(Fbn(B, Dativ)) + " " + m.Name);
      LoescheFeldSch(A, m.Schalter);
    }
  }
  // Only when B won and its colossus still stands do the armies supporting A lose their golems and
  // molochs too, whether or not A had a monster. Each loss is explained to the supporter, to all
  // and to SpB.
  if (!LiesFeldSch(B, KolossSchalter) || ASieg > 0) return;
  for (const int16_t i : Unterstuetzer(A, B)) {
    for (const Monster& m : {Angreifermonster[1], Angreifermonster[0]}) {
      if (!LiesFeldSch(i, m.Schalter)) continue;
      const std::string Name = Underscore(Fbn(i, Dativ));
      Explanation(feld[i].Kontrolleur, "Euer Monster niedergekämpft", std::string(m.Name) + " " + Name);
      Explanation(AllCode, "Koloß hat Monster zerlegt", Name + " " + m.Name);
      Explanation(SpB, "Unterstützermonster niedergekämpft", std::string(m.Name) + " " + Name);
      LoescheFeldSch(i, m.Schalter);
    }
  }
}

void Vureridkontrolle(int32_t SpA, int32_t SpB) {
  if (!IsTribeNumber(SpA) || !IsTribeNumber(SpB) || LiesSpSch(SpA, VureridSch)) return;
  const std::string Name = UpString(TrimStr(spi[SpB].Spielername));
  // Prefix test on the trimmed, upper-cased name; a target with Menschschalter set does not count.
  // VureridSch limits the explanation to once per attacker.
  if (Name.rfind("DIVOZU VURERID", 0) != 0 || LiesSpSch(SpB, Menschschalter)) return;
  Explanation(SpA, "Divozu Vurerid schützen", "");
  SetzeSpSch(SpA, VureridSch);
}

void AusbeuterKontrolle(int32_t SpA, int32_t SpB) {
  if (!IsTribeNumber(SpB) || !LiesSpSch(SpB, FUSch)) return;
  SpielerTyp& b = spi[SpB];
  if (b.Oberherr == b.FUAusnutzer) return;
  // An overlord attacking its own sub-chief is recorded as exploiter at once. Any other attacker
  // matters only when it equals the stored Fiesgub: if tribe 7 attacks twice in a row, the second
  // attack informs the overlord and records the overlord.
  if (SpA == b.Oberherr) {
    b.FUAusnutzer = static_cast<int16_t>(SpA);
    Explanation(SpA, "Bitgub ausgenutzt", Underscore(Sbn(SpB, Nominativ)));
  } else if (SpA == b.Fiesgub && Existenz(b.Oberherr)) {
    MdZeile(b.Oberherr, " ");
    Explanation(b.Oberherr, "Bitgub fies ausgenutzt",
                Underscore(Sbn(SpB, Nominativ)) + " " + Underscore(Sbn(SpA, Dativ)));
    b.FUAusnutzer = b.Oberherr;
  }
  // Each call that passes the checks stores the attacker for the next comparison.
  b.Fiesgub = Narrow<int16_t>(SpA, "Fiesgub");
}

void Kontrolluebernahme(int32_t sp, int32_t f) {
  FeldTyp& F = feld[f];
  const int32_t prev = F.Kontrolleur;
  // Nothing happens when sp already controls f, when f has a castle, or when its terrain is not
  // habitable.
  if (prev == sp || F.Burgklasse != 0 || !Bewohnbar(F.Terrainart)) return;
  F.Kontrolleur = Narrow<int16_t>(sp, "Kontrolleur");
  MdZeile(prev, " ");
  MdZeile(prev, " Ihr verliert die Kontrolle über " + Fettein + Fbn(f, Akkusativ) + Fettaus + " an " +
                    Sbn(sp, Akkusativ) + ".");
  MdZeile(sp, " Ihr übernehmt die Kontrolle über " + Fettein + Fbn(f, Akkusativ) + Fettaus +
                  (IsTribeNumber(prev) ? " von " + Sbn(prev, Dativ) : std::string()) + ".");
}

void Boersenuebertragen(int32_t Quelle, int32_t Ziel) {
  if (!IsTribeNumber(Quelle) || !IsTribeNumber(Ziel) || spi[Quelle].Goldboerse < 1) return;
  // With 5 purses and a size of 3, Ziel gains 3 and Quelle keeps 2; Ziel's sum goes through
  // Saturate<int16_t>.
  const int16_t u = static_cast<int16_t>(std::min<int32_t>(spi[Quelle].Goldboerse, GoldboersenGroesse));
  spi[Ziel].Goldboerse = Saturate<int16_t>(static_cast<int64_t>(spi[Ziel].Goldboerse) + u);
  spi[Quelle].Goldboerse = static_cast<int16_t>(spi[Quelle].Goldboerse - u);
  Explanation(Quelle, "Ihr verliert Goldbörse", Underscore(Sbn(Ziel, Akkusativ)));
  Explanation(Ziel, "Ihr erhaltet Goldbörse", Underscore(Sbn(Quelle, Dativ)));
  if (!LiesSpSch(Ziel, KenntGoldboerse)) {
    Explanation(Ziel, "Magische Börse", "");
    SetzeSpSch(Ziel, KenntGoldboerse);
  }
  MdZeile(GMCode, " Börsenübertragung von Spieler " + Strg(Quelle) + " an Spieler " + Strg(Ziel) + ".");
  MdZeile(GMCode, " Börsen von " + Strg(Quelle) + ": " + Strg(spi[Quelle].Goldboerse) + "; von " +
                      Strg(Ziel) + ": " + Strg(spi[Ziel].Goldboerse) + ".");
}

}  // namespace gub
