/*
 * Runs the army march phase. Bewegung first resolves the four spells that mark fields or tribes
 * and resets each field's march state. It then numbers the lakes into seeteil and collects the HB
 * order lines for each field. After that it walks the fields in ErfRang order and moves each army
 * at most once through Einzelbewegung. Einzelbewegung reads the route from the order string and
 * steps field by field. Each step passes through Seeschritt or Landschritt and then the illusion,
 * horde, Moloch and passage checks, and any of these can set Bewegungshalt and Bewegungsziel.
 * seeteil and seenFest are shared with Seeverbindung, which numbers the lakes on demand when it is
 * called outside the phase.
 */
#include "turn/warfare/bewegung.h"

#include <algorithm>
#include <vector>

#include "game/befliste.h"
#include "game/comptool.h"
#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/md.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "game/zaubslot.h"
#include "platform/crt.h"
#include "platform/runtime.h"
#include "turn/economy/econtool.h"
#include "turn/warfare/durchzug.h"
#include "turn/warfare/heer.h"
#include "turn/warfare/kampf.h"
#include "turn/warfare/nachschub.h"
#include "turn/warfare/see.h"
#include "turn/warfare/staerke.h"
#include "ui/bastool.h"
#include "ui/inp.h"

namespace gub {

namespace {

// Per lake field its lake's number (0 for other fields), worked out once
// per march phase (terrain does not change in it).
std::vector<int32_t> seeteil;
// False outside Bewegung, so Seeverbindung then builds seeteil itself.
bool seenFest = false;

// Lake fields marked Quickseetrick in the march under way.
std::vector<int16_t> ueberquert;

// Per field f the HB lines of its army ("HB f " after the tribe number,
// f written without leading zeros and followed by a blank), in list order.
std::vector<std::vector<int32_t>> HBZeilenErfassen() {
  // Index 0 stays empty; the fields are 1..FeldOg.
  std::vector<std::vector<int32_t>> z(static_cast<std::size_t>(Kfg.FeldOg) + 1);
  BefCursor Cursor;
  int32_t Zaehler = 0;
  InitBrowseCmd(Cursor, Zaehler);
  for (int32_t n = 0; n < Befehlszahl; ++n) {
    const std::string Zeile = BrowseCmd(Cursor, Zaehler);
    const std::size_t p = Zeile.find(" HB ");
    if (p == std::string::npos) continue;
    std::size_t e = p + 4;
    int64_t f = 0;
    while (e < Zeile.size() && Zeile[e] >= '0' && Zeile[e] <= '9' && f <= Kfg.FeldOg) f = f * 10 + (Zeile[e++] - '0');
    // Rejected: no digits, a leading zero ("HB 012 "), digits running to the end of the line, no
    // blank after the digits, or no field number.
    if (e == p + 4 || Zeile[p + 4] == '0' || e >= Zeile.size() || Zeile[e] != ' ' || !IsFieldNumber(f)) continue;
    z[static_cast<std::size_t>(f)].push_back(n);
  }
  return z;
}

// The next number of the route; the rest stays in s.
int64_t Naechste(std::string& s) { return NextNumber(s); }

void Aufgerieben(int32_t sp, int32_t f, bool& Bewegungshalt) {
  MdZeile(sp, " Euer Heer ist aufgerieben.");
  Bewegungshalt = true;
  feld[f].Bewegungsziel = 0;
}

// The horde of Nachfeld falls upon the passing army of sp from f.
void Gubhortueberfall(int32_t sp, int32_t f, int32_t Nachfeld, bool& Bewegungshalt) {
  FeldTyp& N = feld[Nachfeld];
  const int32_t Besitzer = N.Gubhortbesitzer;
  if (N.Gubhortstaerke <= 0) return;
  if (Besitzer > 0 && sp > 0 && (Besitzer == sp || Clanfreunde(Besitzer, sp))) return;
  int32_t a = 0;
  const int32_t A = Angreifer(f);
  // Each horde soldier hits with chance Gubhortqualitaet/16, and the hits are capped at the army's
  // size; quality 8 gives about one hit in two.
  for (int32_t i = 0; i < N.Gubhortstaerke; ++i) {
    const double r = Random();
    if (r * 16 < N.Gubhortqualitaet && a < A) ++a;
  }
  const double q = Soldatenqualitaet(f);
  int32_t h = 0;
  // Each hit soldier kills a horde soldier with chance q/32 × 0.75, capped at the horde's
  // strength; h never exceeds a.
  for (int32_t i = 0; i < a; ++i) {
    const double r = Random();
    if (r * 32 < q && h < N.Gubhortstaerke) {
      const double r2 = Random();
      if (r2 < 0.75) ++h;
    }
  }
  // With no hits nothing is reported, and since h is then 0 the horde is also unchanged.
  if (a <= 0) return;
  if (Ausfuehrlich(Besitzer)) {
    MdZeile(Besitzer, " ");
    MdZeile(Besitzer, " Euer Gubhort in " + Fbn(Nachfeld, Dativ) + " raubt " +
                          Plural(a, "niemandem aus dem Heer ", "einem Soldaten des Heeres ", "# Soldaten des Heeres ") +
                          "aus " + Fbn(f, Dativ) + " das Leben.");
  }
  if (h > 0) {
    MdDetail(Besitzer, " " + Plural(h, "Eure Gubhortsoldaten überleben alle.", "Ein Gubhortsoldat stirbt dabei.",
                                    "# Gubhortsoldaten sterben dabei."));
    N.Gubhortstaerke -= h;
    if (N.Gubhortstaerke <= 0) {
      MdZeile(Besitzer, std::string(" Alle Soldaten des Gubhorts ") + "sind verstorben und der Gubhort damit " +
                            "vernichtet.");
      N.Gubhortbesitzer = 0;
    }
  }
  int32_t Sol = 0;
  int32_t Soe = 0;
  Verlustverteilung(f, 1, a, Sol, Soe);
  MdDetail(sp, std::string(" Durch einen Überfall aus einem ") + "Gubhort verliert Euer Heer " + Verluststring(Sol, Soe) +
                   ".");
  // The horde's losses can wipe the army out in the middle of the route.
  if (Angreifer(f) == 0) Aufgerieben(sp, f, Bewegungshalt);
}

// Step b on a lake: supplies, rafts and the lake itself.
void Seeschritt(int32_t sp, int32_t f, int32_t Vonfeld, int32_t Nachfeld, bool& Bewegungshalt) {
  // An empty army reaching a lake also loses its campaign kind.
  if (Angreifer(f) == 0) {
    Aufgerieben(sp, f, Bewegungshalt);
    feld[f].Feldzugart = 0;
    return;
  }
  // Supplies are paid before the wood check, so a halt for lack of wood comes after they are
  // spent.
  if (!Nachschubkosten(sp, f, Vonfeld, Nachfeld)) {
    Bewegungshalt = true;
    return;
  }
  // One unit of wood per ten soldiers, rounded up: 25 soldiers need 3 units and 10 soldiers need
  // 1.
  const int32_t w = (Angreifer(f) - 1) / 10 + 1;
  if (spi[sp].PV[HolzCode] < w) {
    MdZeile(sp, " In " + Fbn(Nachfeld, Dativ) + " bräuchtet Ihr " + Strg(w) + " e Holz für die Flöße, die Ihr nicht habt.");
    Bewegungshalt = true;
    // The army stops on the field it came from, not on the lake.
    feld[f].Bewegungsziel = static_cast<int16_t>(Vonfeld);
    return;
  }
  MdDetail(sp, " Euer Heer setzt in " + Fbn(Nachfeld, Dativ) + " über und verbraucht dabei " + Strg(w) +
                   " e Holz für die Flöße.");
  spi[sp].PV[HolzCode] -= w;
  if (!LiesFeldSch(Nachfeld, Quickseetrick)) ueberquert.push_back(static_cast<int16_t>(Nachfeld));
  GeheimnisvolleSee(f, Nachfeld);
}

// Step b on land: supplies and the terrain's losses.
void Landschritt(int32_t sp, int32_t f, int32_t Vonfeld, int32_t Nachfeld, bool& Bewegungshalt) {
  if (!Nachschubkosten(sp, f, Vonfeld, Nachfeld)) {
    Bewegungshalt = true;
    return;
  }
  Bewegungsverlust(feld[Nachfeld].Terrainart, f, Nachfeld);
  // Terrain losses can leave no soldiers; the march then stops and the target is cleared.
  if (Angreifer(f) == 0) Aufgerieben(sp, f, Bewegungshalt);
}

// Per tribe in number order the existing ones.
void Zaubernde(void (*w)(int32_t)) {
  for (int32_t sp = 1; sp <= Kfg.SpielerOg; ++sp)
    if (Existenz(sp)) w(sp);
}

// Tries tribe sp's queued spell Z; the cast is removed either way.
bool Gewirkt(int32_t sp, int32_t Z, int32_t& Ziel) {
  if (!GetTheSpell(sp, Z, Ziel)) return false;
  const bool ok = TryTheSpell(sp, Z, Ziel);
  // Erased even when the try fails, so a failed cast is not tried again.
  EraseFirstSpell(sp, Z);
  return ok;
}

// Numbers the lakes.
void SeenErfassen() {
  seeteil.assign(static_cast<std::size_t>(Kfg.FeldOg) + 1, 0);
  std::vector<int32_t> offen;
  int32_t Nummer = 0;
  for (int32_t s = 1; s <= Kfg.FeldOg; ++s) {
    // Each unnumbered lake field starts a new number; the depth-first fill below gives the same
    // number to every lake field reached through Nachbar directions 1..9.
    if (feld[s].Terrainart != See || seeteil[static_cast<std::size_t>(s)] != 0) continue;
    ++Nummer;
    seeteil[static_cast<std::size_t>(s)] = Nummer;
    offen.assign(1, s);
    while (!offen.empty()) {
      const int32_t x = offen.back();
      offen.pop_back();
      for (uint8_t r = 1; r <= 9; ++r) {
        const int32_t g = Nachbar(x, r, Kfg.Breit, Kfg.Hoch);
        if (g == 0 || feld[g].Terrainart != See || seeteil[static_cast<std::size_t>(g)] != 0) continue;
        seeteil[static_cast<std::size_t>(g)] = Nummer;
        offen.push_back(g);
      }
    }
  }
}

}  // namespace

void Illusionswirkung() {
  Zaubernde([](int32_t sp) {
    int32_t Ziel = 0;
    // The target is clamped into 1..FeldOg, so a target of 0 marks field 1.
    if (Gewirkt(sp, IllusionZ, Ziel)) SetzeFeldSch(std::clamp<int32_t>(Ziel, 1, Kfg.FeldOg), Illuschalter);
  });
}

void Schirmwirkung() {
  Zaubernde([](int32_t sp) {
    SpielerTyp& S = spi[sp];
    int32_t Ziel = 0;
    if (!GetTheSpell(sp, SchirmZ, Ziel)) return;
    const int64_t n = S.Schirmzaehler;
    // Extra blood x = n(n+1)/2 for n earlier shields: 0, 1, 3, 6, … The test demands Preis + x,
    // but only x is taken here.
    const int64_t x = n > 0 ? n * (n + 1) / 2 : 0;
    const int16_t k = ZaubiIndex(SchirmZ);
    const int64_t Preis = k > 0 ? Zaubi[k].Nattblut : 0;
    if (x > 0 && S.PV[NatternblutCode] < Preis + x) {
      MdZeile(sp, std::string(" Eure Magier haben sich versammelt, um einen ") +
                      "SCHIRM auszusprechen. Allein, es fehlt an Natternblut.");
      // The queued cast is erased, and Gewirkt below goes on only if GetTheSpell still finds one.
      EraseFirstSpell(sp, SchirmZ);
    }
    if (!Gewirkt(sp, SchirmZ, Ziel)) return;
    S.PV[NatternblutCode] = Saturate<int32_t>(S.PV[NatternblutCode] - x);
    SetzeFeldSch(S.Feldnr, Schirmschalter);
    // Only the tribe's first shield brings the explanation.
    if (S.Schirmzaehler == 0) {
      MdZeile(sp, " .RC x");
      Explanation(sp, "Zusatzschirm", "");
      MdZeile(sp, " .RC x");
    }
    S.Schirmzaehler = Saturate<int16_t>(S.Schirmzaehler + 1);
  });
}

void Glockenwirkung() {
  Zaubernde([](int32_t sp) {
    int32_t Ziel = 0;
    if (Gewirkt(sp, GlockenZ, Ziel)) SetzeFeldSch(spi[sp].Feldnr, Glockenschalter);
  });
}

void Hintertuerwirkung() {
  Zaubernde([](int32_t sp) {
    int32_t Ziel = 0;
    if (Gewirkt(sp, HintertuerZ, Ziel)) SetzeSpSch(sp, HintertuerSchalter);
  });
}

bool Seeverbindung(int32_t Vonfeld, int32_t Nachfeld) {
  if (feld[Vonfeld].Terrainart != See) return false;
  if (!seenFest) SeenErfassen();  // outside the phase: the map as it is
  const int32_t t = seeteil[static_cast<std::size_t>(Vonfeld)];
  // Nachfeld is reachable when any of its neighbours belongs to Vonfeld's lake.
  for (uint8_t r = 1; r <= 9; ++r) {
    const int32_t g = Nachbar(Nachfeld, r, Kfg.Breit, Kfg.Hoch);
    if (g != 0 && seeteil[static_cast<std::size_t>(g)] == t) return true;
  }
  return false;
}

void Bewegung() {
  Illusionswirkung();
  Schirmwirkung();
  Glockenwirkung();
  Hintertuerwirkung();
  // The per-field march state is reset before any move: moved flag, grenade count, fighting castle
  // class and Quickseetrick.
  for (int32_t f = 1; f <= Kfg.FeldOg; ++f) {
    FeldTyp& F = feld[f];
    schonbewegt[static_cast<std::size_t>(f)] = 0;
    F.Granatenzahl = 0;
    F.Kampfburgklasse = F.Burgklasse;
    LoescheFeldSch(f, Quickseetrick);
  }
  ueberquert.clear();
  ErfahrungsOrdnung();
  SeenErfassen();
  seenFest = true;
  const std::vector<std::vector<int32_t>> Zeilen = HBZeilenErfassen();
  for (int32_t j = 1; j <= Kfg.FeldOg; ++j) {
    // ErfRang, filled by ErfahrungsOrdnung, sets the order in which the armies move.
    const int32_t f = ErfRang[static_cast<std::size_t>(j)];
    for (const int32_t n : Zeilen[static_cast<std::size_t>(f)]) {
      std::string c = BefListe[static_cast<std::size_t>(n)];
      const int32_t sp = StringWert(c);
      // Only the field's controller may move its army; a line from anyone else is reported to its
      // sender and the next line is tried.
      if (sp != feld[f].Kontrolleur) {
        MdZeile(sp, " Heeresbewegung: In " + Fbn(f, Dativ) + " steht kein Heer von Euch.");
        continue;
      }
      if (!schonbewegt[static_cast<std::size_t>(f)]) {
        schonbewegt[static_cast<std::size_t>(f)] = 1;
        platform::WriteLn("Bewegung von " + Strg(f) + " (Erfahrung: " + Strg(feld[f].Erfahrung) + ")");
        for (int i = 0; i < 5; ++i) c = RechterTeil(c);  // tribe, code, field, defenders and pay
        Einzelbewegung(sp, f, c);
      }
      // Stops after the first line from the controller, so at most one HB line per field is
      // carried out.
      break;
    }
  }
  seeteil.clear();
  // Cleared, so a later Seeverbindung call numbers the lakes from the current map.
  seenFest = false;
}

void Einzelbewegung(int32_t sp, int32_t f, const std::string& HBString) {
  std::string s = HBString;
  const int64_t k = Naechste(s);
  // Kind k must be 0..4 and is stored as Feldzugart k + 1; kind 0 also reads the supported field
  // u.
  if (!CheckOrderNumber(sp, "HB", k, 0, 4)) return;
  int64_t u = 0;
  if (k == 0) {
    u = Naechste(s);
    if (!CheckOrderField(sp, "HB", u)) return;
  }
  // Quickseetrick marks left by the previous army's march are removed before this one starts.
  for (const int16_t g : ueberquert)
    if (IsFieldNumber(g)) LoescheFeldSch(g, Quickseetrick);
  ueberquert.clear();
  LoescheSpSch(sp, KassiertLeerzSch);
  MdZeile(sp, " ");
  MdZeile(sp, " " + Fettein + "Euer Heer aus " + Fbn(f, Dativ) + Fettaus + ":");
  FeldTyp& F = feld[f];
  F.Feldzugart = static_cast<uint8_t>(k + 1);
  if (k == 0) SetzeUnterstuetzter(f, static_cast<int32_t>(u));
  // The route's last number is the intended target; it becomes 0 when it is no field number.
  const int64_t Letzte = StringWert(LetzterTeil(s));
  const int32_t Zielfeld = IsFieldNumber(Letzte) ? static_cast<int32_t>(Letzte) : 0;
  // A successful teleport replaces the whole walk.
  if (Teleport(sp, f, Zielfeld)) return;
  bool Bewegungshalt = false;
  int32_t Vonfeld = f;
  Nachschubzaehler = 0;
  // The walk stops at the first number that is no field or at the first halt.
  for (int64_t n = Naechste(s); IsFieldNumber(n) && !Bewegungshalt; n = Naechste(s)) {
    const int32_t Nachfeld = static_cast<int32_t>(n);
    // A step needs adjacency or, when field f has Quicksee, a lake connection.
    if (!Benachbart(Vonfeld, Nachfeld) && !(LiesFeldSch(f, Quicksee) && Seeverbindung(Vonfeld, Nachfeld))) {
      MdZeile(sp, " " + Fbn(Vonfeld, Nominativ) + " und " + Fbn(Nachfeld, Nominativ) + " sind nicht benachbart.");
      Bewegungshalt = true;
      F.Bewegungsziel = static_cast<int16_t>(Vonfeld);
    } else {
      if (feld[Nachfeld].Terrainart == See) {
        Seeschritt(sp, f, Vonfeld, Nachfeld, Bewegungshalt);
      } else {
        Landschritt(sp, f, Vonfeld, Nachfeld, Bewegungshalt);
      }
      if (!Bewegungshalt && LiesFeldSch(Nachfeld, Illuschalter)) {
        MdZeile(sp, " Eine Illusion in " + Fbn(Nachfeld, Dativ) + " läßt Euer Heer innehalten.");
        Bewegungshalt = true;
        F.Bewegungsziel = static_cast<int16_t>(Nachfeld);
      }
      if (!Bewegungshalt) Gubhortueberfall(sp, f, Nachfeld, Bewegungshalt);
      Molochwirkung(sp, f, Nachfeld, Zielfeld, Bewegungshalt);
      const FeldTyp& N = feld[Nachfeld];
      if (!Bewegungshalt && N.Burgklasse > 0 && Nachfeld != Zielfeld && N.Kontrolleur != sp)
        Durchzug(sp, f, Nachfeld, Bewegungshalt);
    }
    // Checked after every step, whatever stopped or weakened the army.
    if (F.Bewegungsziel != 0 && Angreifer(f) == 0) Aufgerieben(sp, f, Bewegungshalt);
    // Weiter tells whether route numbers remain after this step.
    const bool Weiter = !TrimStr(s).empty();
    if (!Bewegungshalt) {
      Kontrolluebernahme(sp, Nachfeld);
      // Hermitages and gold purses are noticed only on fields passed through, not on the final
      // one.
      if (Weiter) Mysterienfelderkennung(sp, f, Nachfeld);
      if (Nachfeld == all.VodarevuOrt) {
        all.VodarevuKontrolleur = static_cast<int16_t>(sp);
        if (!LiesSpSch(sp, KenntVodarevu)) MdZeile(sp, std::string(" Euer Heer zieht an einer kleinen Insel ") + "vorbei.");
      }
    }
    Vonfeld = Nachfeld;
    // End of route: the last field reached becomes the target.
    if (!Weiter && !Bewegungshalt) {
      Bewegungshalt = true;
      F.Bewegungsziel = static_cast<int16_t>(Nachfeld);
    }
  }
}

bool Teleport(int32_t sp, int32_t f, int32_t AngestrebtesZiel) {
  int32_t Ziel = 0;
  if (!GetTheSpell(sp, TeleportZ, Ziel) || spi[sp].Feldnr != f || !TryTheSpell(sp, TeleportZ, Ziel)) return false;
  EraseFirstSpell(sp, TeleportZ);
  // A missing or invalid target falls back to f. When the route had a target, that target is used:
  // Ziel 0 with a route ending at 57 gives 57.
  if (!IsFieldNumber(Ziel)) Ziel = f;
  if (Ziel == f) {
    MdZeile(sp, std::string(" Eure Berater grübeln intensiv über Euren ") +
                    "Teleportzauber nach, dessen Ziel Ihr nicht korrekt " + "bzw. gar nicht angegeben habt.");
    if (AngestrebtesZiel != 0) {
      MdZeile(sp, std::string(" Sie haben eine Idee: Ihr meintet sicherlich ") + "einen Teleport nach " +
                      Fbn(AngestrebtesZiel, Dativ) + ".");
      Ziel = AngestrebtesZiel;
    }
  }
  MdZeile(sp, " Euer Stammesheer teleportiert nach " + Fbn(Ziel, Dativ) + ".");
  FeldTyp& F = feld[f];
  F.Bewegungsziel = static_cast<int16_t>(Ziel);
  // A teleport with no soldiers still uses up the spell but clears the target.
  if (Angreifer(f) == 0) {
    MdZeile(sp, std::string(" Allerdings habt Ihr zwar den TELEPORT-Spruch ") +
                    "erfolgreich aussprechen lassen, aber keine Soldaten " + "mitgeschickt.");
    F.Bewegungsziel = 0;
  }
  return true;
}

void Molochwirkung(int32_t sp, int32_t f, int32_t Nachfeld, int32_t Zielfeld, bool& Bewegungshalt) {
  // The Moloch stops the army only before the target, on a Koloss field held by a different
  // controller.
  if (Nachfeld == Zielfeld || !LiesFeldSch(f, MolochSchalter) || !LiesFeldSch(Nachfeld, KolossSchalter) ||
      feld[f].Kontrolleur == feld[Nachfeld].Kontrolleur)
    return;
  MdZeile(sp, std::string(" Euer Moloch spürt die Gegenwart eines ") + "Kolosses. Euer Heer hält an und versucht, den " +
                  "Feldzug in " + Fbn(Nachfeld, Dativ) + " auszuführen.");
  Bewegungshalt = true;
  feld[f].Bewegungsziel = static_cast<int16_t>(Nachfeld);
}

void Mysterienfelderkennung(int32_t sp, int32_t /*f*/, int32_t Nachfeld) {
  for (const FieldSwitch m : {MystikfeldWa, MystikfeldRue, MystikfeldErf, MystikfeldMor, MystikfeldSchn}) {
    if (!LiesFeldSch(Nachfeld, m)) continue;
    MdDetail(sp, " Das Heer zieht an einer " + Fettein + "Einsiedelei" + Fettaus + " vorüber.");
    if (!LiesSpSch(sp, KenntMystik))
      MdZeile(sp, std::string(" Eure Berater meinen, Ihr solltet diesen ") + "Landstrich mit möglichst vielen Eurer Soldaten " +
                      "belagern.");
    // The first mystic switch found reports once and returns, so a mystic field never reaches the
    // gold purse check.
    return;
  }
  if (LiesFeldSch(Nachfeld, GoldboersenSch) && Freigabelevel >= 2 && !LahmesSpiel())
    Explanation(sp, "Goldbörsenfeld", "");
}

}  // namespace gub
