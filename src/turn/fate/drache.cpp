/*
 * Runs the yearly dragon. Until all.Drachenstatus reaches Drachengrenze, it only counts the years
 * up. After that, Gebote reads the DR bids (field and gold) and then the DT bids, treating each
 * tribe's DR gold as already bound. Bezahlen charges the winner its bid and every other bidder a
 * fee. The top DR bid picks the field; without one, the field is random. If the top DT bidder
 * controls that field, the hoard goes to it and the count resets. Otherwise the dragon ravages the
 * field: hermits, forest, castle losses and the home tribe's stocks. A DR winner holding the
 * dragon mission against the home tribe gets its reward.
 */
#include "turn/fate/drache.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/comptool.h"
#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/md.h"
#include "game/rout1.h"
#include "game/vasall.h"
#include "platform/runtime.h"
#include "turn/economy/econtool.h"
#include "turn/fate/neid.h"
#include "ui/bastool.h"

namespace gub {

namespace {

// One bid; Z is the target field of a DR bid.
struct Gebot {
  // Bidding tribe; a default Gebot (S 0, G 0) marks a tribe that did not bid.
  int16_t S = 0;
  // Gold offered after it was cut to what the tribe can afford.
  int32_t G = 0;
  // Target field of a DR bid; 0 for DT bids.
  int16_t Z = 0;
};

// The bid g cut to the gold the tribe holds less what it has bid already
// (a debt counts as none).
bool Zuviel(int32_t t, int64_t gebunden, int64_t& g) {
  // Example: with 300 G and 100 G bound by a DR bid, 200 G remain, so a DT bid of 250 is cut to
  // 200 and Zuviel returns true. A debt leaves 0, and the caller then drops the bid.
  const int64_t gold = std::max<int64_t>(0, spi[t].Gold - gebunden);
  if (gold >= g) return false;
  g = gold;
  return true;
}

// The year's bids of Code (DR reads a field before the gold), by tribe
// number, sorted by falling gold. Vorher are the bids read before, whose
// gold a tribe cannot bid again.
std::vector<Gebot> Gebote(const std::string& Code, const std::vector<Gebot>& Vorher) {
  // Gold each tribe already bid in Vorher; for DR, Vorher is empty, so nothing is bound.
  std::vector<int64_t> gebunden(static_cast<std::size_t>(Kfg.SpielerOg) + 1, 0);
  for (const Gebot& b : Vorher) gebunden[static_cast<std::size_t>(b.S)] += b.G;
  // One slot per tribe at index t - 1. If a tribe gives a second order of the same code, it
  // replaces the first in that slot. Slots of tribes without a valid bid keep G 0.
  std::vector<Gebot> tab(static_cast<std::size_t>(Kfg.SpielerOg));
  EachOrder(Code, [&tab, &Code, &gebunden](int32_t t, std::string c) {
    const int64_t schon = gebunden[static_cast<std::size_t>(t)];
    Gebot b;
    b.S = static_cast<int16_t>(t);
    if (Code == "DR") {
      // Both numbers are read before any check, so the order string is consumed the same way
      // whether or not the bid is refused.
      const int64_t f = NextNumber(c);
      int64_t g = NextNumber(c);
      // The field is checked before the Laehmung switch, so a field off the map never produces the
      // paralysis lines.
      if (!CheckOrderField(t, Code, f)) return;
      if (LiesSpSch(t, Laehmung)) {
        MdZeile(t, std::string(" Irgendwer in Eurer Burgverwaltung hat ") +
                       "den Auftrag an den Drachen verbaselt.");
        MdZeile(t, " Euer DR-Befehl wird ignoriert.");
        return;
      }
      if (Zuviel(t, schon, g)) MdZeile(t, " DR: Ihr habt nur " + StrInt(g) + " G für den Drachen.");
      if (g <= 0) return;
      b.G = static_cast<int32_t>(g);
      b.Z = static_cast<int16_t>(f);
      // Only a controlled field (k > 0) calls BereinigeHitliste for the bidder and that
      // controller.
      const int32_t k = feld[f].Kontrolleur;
      if (k > 0) BereinigeHitliste(t, k);
    } else {
      int64_t g = NextNumber(c);
      if (Zuviel(t, schon, g)) MdZeile(t, " Ihr könnt für den Drachentöter nur " + StrInt(g) + " G bieten.");
      if (g <= 0) return;
      b.G = static_cast<int32_t>(g);
    }
    tab[static_cast<std::size_t>(t - 1)] = b;
  });
  // Drache and Bezahlen take front() as the winning bid and stop at the first bid of 0, so they
  // depend on this sort putting the largest G first and empty slots last.
  Tauschsortierung(std::span<Gebot>(tab), [](const Gebot& i, const Gebot& j) { return i.G < j.G; });
  return tab;
}

// The winner pays its bid (with its line); every other bidder pays the fee.
void Bezahlen(const std::vector<Gebot>& tab, const std::string& Sieger, const std::string& Gebuehr) {
  const Gebot& erster = tab.front();
  // The winner pays exactly its (possibly cut) bid.
  MdZeile(erster.S, Sieger + Strg(erster.G) + " G.");
  spi[erster.S].Gold -= erster.G;
  // The fee loop stops at the first slot with G 0, so tribes that did not bid pay nothing.
  for (std::size_t i = 1; i < tab.size() && tab[i].G > 0; ++i) {
    const int32_t fee = Bietgebuehr(erster.G, tab[i].G);
    MdZeile(tab[i].S, " Ihr zahlt " + Strg(fee) + " G Bietgebühr für " + Gebuehr);
    spi[tab[i].S].Gold -= fee;
  }
}

// Mission 4 of W against V fulfilled: the hoard, maybe Arkaneum, and the
// first gift W lacks.
void Drachenauftrag(int32_t W, int32_t V) {
  // Only a dragon mission whose parameter 4 names the tribe living on the ravaged field counts.
  if (SpielerAuftrag(W) != AuftrSendeDracheZuSp || AuftrPar(AuftrSendeDracheZuSp, 4) != V) return;
  SpielerTyp& w = spi[W];
  MdZeile(W, " ");
  MdZeile(W, " .RC -");
  MdZeile(W, std::string(" Davova Darizorovudada ist sehr erfreut, ") + "daß Ihr es geschafft habt, den Drachen zu " +
                 Sbn(V, Dativ) + " zu schicken.");
  MdZeile(W, std::string(" Zelvorn selbst gibt Euch die Belohnung: ") + "den Drachenschatz!");
  MdZeile(W, " Es sind immerhin " + Strg(all.Drachenschatz) + " G.");
  IncGold(W, all.Drachenschatz);
  // Arkaneum comes only with a small hoard. For example, in year 10 the limit is 10 × 1000 + 5000
  // = 15000, so a hoard of 12000 adds one unit and a hoard of 20000 does not.
  if (all.Drachenschatz < int64_t{all.Zugnr} * 1000 + 5000) {
    MdZeile(W, " Außerdem bekommt Ihr eine Einheit Arkaneum.");
    w.PV[ArkaneumCode] = Saturate<int32_t>(int64_t{w.PV[ArkaneumCode]} + 1);
    if (!LiesSpSch(W, CProduktSch))
      MdZeile(W, std::string(" Ihr wißt zwar noch nicht, was Ihr damit ") +
                     "anfangen könnt, aber immerhin könnt Ihr es verkaufen " +
                     "und damit einen schönen Gewinn einstecken.");
  }
  // The hoard is emptied after it is paid, so the slayer and later missions start from 0.
  all.Drachenschatz = 0;
  // Only one gift per fulfilment, in a fixed order: the mirror first, then the caskets, then
  // Zombiesetzen. A tribe that already holds Zombiemeister gets nothing extra.
  if (!LiesSpSch(W, MagischerSpiegel)) {
    MdZeile(W, std::string(" Der wirklich ziemlich begeisterte Erzpriester ") +
                   "schenkt Euch für den erfüllten Auftrag einen Magischen " + "Spiegel.");
    MdZeile(W, std::string(" Von nun an erfahrt Ihr, wer der Urheber ") +
                   "feindlicher Zaubersprüche ist, und zwar ohne, daß Ihr " +
                   "dafür noch etwas tun müßtet.");
    SetzeSpSch(W, MagischerSpiegel);
  } else if (!LiesSpSch(W, SchatullenSch)) {
    MdZeile(W, std::string(" Der Erzpriester überlegt lange, wie er es ") +
                   "Euch vergelten soll. Schließlich gibt er Euch ein altes " +
                   "Pergament, in der eine Liste von weisen Männern " + "aufgeführt ist.");
    MdZeile(W, std::string(" Jeder dieser Männer hält Wache über eine ") +
                   "Schatulle voller Schätze. In jedem Zug wird einer dieser " +
                   "Weisen Euch einen gewissen Betrag daraus automatisch " +
                   "zukommen lassen, ohne daß Ihr etwas dafür tun müßt.");
    SetzeSpSch(W, SchatullenSch);
  } else if (!LiesSpSch(W, Zombiemeister)) {
    Zombiesetzen(W);
  }
  MdZeile(W, " .RC -");
  // The mission is cleared, so it pays out only once.
  Auftragloeschen(AuftrSendeDracheZuSp, W);
}

// The hermits of field G meet the dragon.
void Einsiedler(int32_t G) {
  // Each hermit whose field switch is set dies or leaves, and its switch is cleared. The armoured
  // one (MystikfeldRue) is only reported and keeps its switch.
  if (LiesFeldSch(G, MystikfeldMor)) {
    MdZeile(AllCode, std::string(" Dabei kommt ein einsamer Streiter für ") +
                         "Gerechtigkeit und Freiheit ums Leben.");
    LoescheFeldSch(G, MystikfeldMor);
  }
  if (LiesFeldSch(G, MystikfeldErf)) {
    MdZeile(AllCode, std::string(" Bereits kurz vorher hat sich ein ") + "Einsiedler abgesetzt.");
    LoescheFeldSch(G, MystikfeldErf);
  }
  if (LiesFeldSch(G, MystikfeldWa)) {
    MdZeile(AllCode, std::string(" Ein dort ansässiger Einsiedler verscheidet ") +
                         "nach tapferem Kampf gegen das Reptil.");
    LoescheFeldSch(G, MystikfeldWa);
  }
  if (LiesFeldSch(G, MystikfeldRue))
    MdZeile(AllCode, std::string(" Ein dort ansässiger Einsiedler überlebt ") +
                         "durch seine ausgezeichnete Plattenrüstung, ohne die " +
                         "er noch nicht einmal zu Bett geht.");
  if (LiesFeldSch(G, MystikfeldSchn)) {
    MdZeile(AllCode, std::string(" Ein dort ansässiger Einsiedler ") + "verbrennt in einer Feuersäule.");
    LoescheFeldSch(G, MystikfeldSchn);
  }
}

// A stock loss Trunc(a + stock × R × b) of the home tribe, never below 0.
int32_t Verlust(int32_t Bestand, int32_t Teiler, double Anteil) {
  // Negative stocks count as 0, so the loss is never negative.
  const int32_t b = std::max(0, Bestand);
  const double r = Random();
  // Integer division first, then a random share. Example: 1000 peasants with Teiler 20 and Anteil
  // 0.05, at R = 0.5, lose 50 + 25 = 75.
  return Trunc(b / Teiler + b * r * Anteil);
}

// The stocks of tribe H, whose home the dragon ravages.
void Heimatverluste(int32_t H) {
  SpielerTyp& h = spi[H];
  int32_t l = Verlust(h.Bauern, 20, 0.05);
  MdZeile(H, " " + Strg(l) + " Bauern kommen im Feueratem " + "des Drachens um.");
  h.Bauern -= l;
  l = Verlust(h.Sklaven, 6, 0.15);
  if (l > 0) {
    MdZeile(H, " " + Plural(l, "", "Ein Sklave läßt sein", "# Sklaven lassen ihr") +
                   " Leben im Angesicht des Drachens.");
    h.Sklaven -= l;
  }
  // Multiplying three draws makes large bazaar losses rare. With 10 bazaars and all draws at 0.8:
  // 10 × 0.5 × 0.512 = 2.56, so 2 are lost.
  const double r1 = Random();
  const double r2 = Random();
  const double r3 = Random();
  l = Trunc(std::max<int16_t>(0, h.Bazare) * 0.5 * r1 * r2 * r3);
  if (l > 0) {
    MdZeile(H, " " + Plural(l, "", "Ein Bazar geht", "# Bazare gehen") + " in Flammen auf.");
    h.Bazare = static_cast<int16_t>(h.Bazare - l);
  }
  l = Verlust(h.PV[HolzCode], 2, 0.25);
  if (l > 0) {
    MdZeile(H, " Ihr verliert " + Strg(l) + " e Holz.");
    h.PV[HolzCode] -= l;
  }
  const double gold = std::max(0, h.Gold);
  const double rg = Random();
  // The dragon takes 20 % to 40 % of the gold. Example: 1000 G at rg = 0.5 loses 300 G, and 150 G
  // of it go to the hoard. Losses of 10 G or less are ignored.
  l = Trunc(gold * 0.2 + gold * rg * 0.2);
  if (l > 10) {
    MdZeile(H, " Der Drache raubt Euch " + Strg(l) + " G.");
    all.Drachenschatz = Saturate<int32_t>(int64_t{all.Drachenschatz} + l / 2);
    h.Gold -= l;
  }
  const int32_t w = Random(5);
  const double rf = Random();
  // The faith loss is capped by a Random(5) draw and by the current faith, and is applied only
  // when it is at least 2.
  l = std::min<int32_t>(h.Glaube, std::min(w, Trunc(h.Glaube * rf * 0.2)));
  if (l >= 2) {
    MdZeile(H, std::string(" Eure Priester wenden sich enttäuscht ") +
                   "von Euch ab - daß Ihr bei Zelvorn so unbeliebt " +
                   "seid, daß er einen Drachenüberfall zuläßt, " +
                   "hätten sie nicht gedacht. Euer Glaubensniveau " + "sinkt um " + Strg(l) +
                   " Punkte.");
    h.Glaube = static_cast<uint8_t>(h.Glaube - l);
  }
}

// The castle field G and its controller K (0 or no tribe: nobody told).
void Burgverluste(int32_t G, int32_t K) {
  FeldTyp& F = feld[G];
  // Losses still apply to a field whose controller is no tribe; only the messages are dropped.
  const bool melden = IsTribeNumber(K);
  const int32_t P = F.Prodstaette[HolzCode];
  if (P > 0) {
    // The forestry loses half its level plus Random(P)/4. Example: at level 20 it loses 10 plus
    // Random(20)/4.
    const int32_t l = Random(P) / 4 + P / 2;
    F.Prodstaette[HolzCode] = static_cast<int16_t>(P - l);
    if (melden)
      MdZeile(K, " Eure Försterei in " + Fbn(G, Dativ) + " leidet sehr unter dem Atem des " +
                     "Drachens (DE sinkt um " + Strg(l) + ").");
  }
  const int32_t S = F.Soldaten;
  if (S > 0) {
    // Soldiers lose a sixth plus a random further sixth of at most S/6. For example, 6 soldiers
    // lose 1 or, with a high draw, more.
    const int32_t l = S / 6 + Random(S) / 6;
    if (l > 0) {
      F.Soldaten -= l;
      if (melden)
        MdZeile(K, " Ihr verliert " + Strg(l) + " Soldatengubs in Eurer Burg in " + Fbn(G, Dativ) + ".");
    }
  }
  // The stocks lost belong to the tribe whose home is this field (Spielernr), which may differ
  // from the controller told above.
  const int32_t H = F.Spielernr;
  if (IsTribeNumber(H)) Heimatverluste(H);
}

}  // namespace

void Drache() {
  // Drachenstatus counts the years since the start or since the last slaying. The dragon comes
  // once it reaches Drachengrenze, and the count stays there until a slaying sets it to 0.
  if (all.Drachenstatus < Drachengrenze) {
    MdZeile(AllCode, " Kein Drache weit und breit zu sehen.");
    if (all.Drachenstatus == Drachengrenze - 1)
      MdZeile(AllCode, std::string(" Für das nächste Jahr wird allerdings einer ") + "erwartet.");
    all.Drachenstatus = Saturate<uint8_t>(int64_t{all.Drachenstatus} + 1);
    return;
  }
  // DR is read first with nothing bound. DT then treats each tribe's DR gold as spent, so one
  // tribe cannot pledge the same gold twice.
  const std::vector<Gebot> DR = Gebote("DR", {});
  const std::vector<Gebot> DT = Gebote("DT", DR);
  int32_t Ziel = 0, W = 0, D = 0;
  // Without a positive DR bid the target is a random field in 1..FeldOg. W stays 0, so no mission
  // is checked and nobody pays for the target.
  if (DR.empty() || DR.front().G <= 0) {
    Ziel = Random(Kfg.FeldOg) + 1;
  } else {
    Ziel = DR.front().Z;
    W = DR.front().S;
    Bezahlen(DR, " Der Drache folgt Eurem Wunsch für ", "die Drachenwerbung.");
  }
  // The slayer's hirer pays even when the slayer misses the dragon.
  if (!DT.empty() && DT.front().G > 0) {
    D = DT.front().S;
    Bezahlen(DT, " Der Drachentöter kommt zu Euch für ",
             std::string("die mißgeglückte Anwerbung ") + "des Drachentöters.");
  }
  FeldTyp& F = feld[Ziel];
  // The slayer kills the dragon only when its hirer controls the chosen field. Then nothing is
  // ravaged and the mission check is skipped.
  if (D > 0 && F.Kontrolleur == D) {
    MdZeile(D, " Der Drachentöter erlegt den Drachen in " + Fbn(Ziel, Dativ) + ".");
    MdZeile(D, " Der Drachenschatz (" + Strg(all.Drachenschatz) + " G) ist Euer!");
    IncGold(D, all.Drachenschatz);
    all.Drachenschatz = 0;
    all.Drachenstatus = 0;
    MdZeile(AllCode, " Der " + Fettein + "Drache" + Fettaus + " wurde in " + Fbn(Ziel, Dativ) + " erschlagen.");
    return;
  }
  MdZeile(AllCode, " Der " + Fettein + "Drache" + Fettaus + " brandschatzt in " + Fbn(Ziel, Dativ) + ".");
  Einsiedler(Ziel);
  // The mission reward is checked against the home tribe before any losses are applied.
  if (W > 0 && IsTribeNumber(F.Spielernr)) Drachenauftrag(W, F.Spielernr);
  // A field without a castle loses only its forest, which turns to plain; the castle and stock
  // losses are skipped.
  if (F.Burgklasse <= 0) {
    if (F.Terrainart == Wald) {
      F.Terrainart = Ebene;
      if (IsTribeNumber(F.Kontrolleur))
        MdZeile(F.Kontrolleur, std::string(" Der Drache verbrennt alle Bäume ") + "in " + Fbn(Ziel, Dativ) +
                                   " zu Asche.");
    }
    return;
  }
  Burgverluste(Ziel, F.Kontrolleur);
}

}  // namespace gub
