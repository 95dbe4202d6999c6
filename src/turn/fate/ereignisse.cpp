/*
 * Runs the yearly random events for every living tribe. EinzelneZufallsereignisse clears the tally
 * and reports the average gold to the game master. For each tribe it then gets the good and bad
 * chances from Chancen. It runs all 36 good events of GuteListe in list order, then
 * BedingteEreignisse and Missgeschicke, and ends with Weltereignisse. Each good event receives a
 * Los that bundles the tribe number, its chance and references to the tribe and its home field,
 * and changes them in place. Because the events run in order, stocks changed by one event are seen
 * by the events after it.
 */
#include "turn/fate/ereignisse.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/md.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "game/tally.h"
#include "game/zaubslot.h"
#include "turn/economy/econtool.h"
#include "turn/fate/unglueck.h"
#include "turn/fate/zaub.h"
#include "ui/bastool.h"

namespace gub {

namespace {

// The tribe of an event, its good chance and its home field.
struct Los {
  // Tribe number.
  int32_t p;
  // Chance of each Glueck draw, from Chancen.Zw.
  double Zw;
  // References into spi and feld; valid only for the call that receives the Los.
  SpielerTyp& T;
  // Home field number, used for reports and production limits.
  int32_t heim;
  FeldTyp& H;
};

// Each call makes one fresh draw, so every event decides on its own.
bool Glueck(const Los& l) { return Random() < l.Zw; }

int64_t Zug() { return all.Zugnr; }

// Random(n) for a count that a large year may take beyond 32 bits.
int32_t RandomBis(int64_t n) { return Random(Saturate<int32_t>(n)); }

// Clamps the sum into the range of uint8_t instead of wrapping around.
void Wert(uint8_t& x, int64_t plus) { x = Saturate<uint8_t>(x + plus); }

// ---- 1-8: gold, iron, rumours, pigs, peasants, slaves, merchants ----

void Knipphals(const Los& l) {
  if (!Glueck(l)) return;
  const double R = Random();
  // Example: in year 10, 1500 × 11 + 4000 to 5000 gives 20500 to 21500 G.
  const int32_t g = SaturatedTrunc(1500.0 * (Zug() + 1) + (1000 * R + 4000));
  // The first find gives the full explanation between .RC lines; later finds get the short text.
  if (!LiesSpSch(l.p, KenntKnipphals)) {
    SetzeSpSch(l.p, KenntKnipphals);
    MdZeile(l.p, " .RC *");
    Explanation(l.p, "Knipphals", Strg(g));
    MdZeile(l.p, " .RC *");
  } else {
    Explanation(l.p, "Wieder Knipphals", Strg(g));
  }
  IncGold(l.p, g);
}

void Pflugscharen(const Los& l) {
  if (!Glueck(l)) return;
  const int32_t r = RandomBis(10 * Zug());
  // Example: in year 5, 50 plus Random(50) iron; a sum of 1 or less tells nothing.
  const int64_t n = 10 * Zug() + r;
  if (n <= 1) return;
  Explanation(l.p, "Pflugscharen zu Schwertern", StrInt(n));
  AddSaturated(l.T.PV[EisenCode], n);
}

void Vodarevugeruecht(const Los& l) {
  // Needs an existing island with a valid field, and a tribe that knows neither the island nor its
  // place.
  if (!Glueck(l) || LiesSpSch(l.p, KenntVodarevu) || LiesSpSch(l.p, KenntVodarevuOrt) ||
      !GetBit(all.VodarevuSch, VodarevuDa) || !IsFieldNumber(all.VodarevuOrt))
    return;
  SetzeSpSch(l.p, KenntVodarevuOrt);
  MdZeile(l.p, " Ein einbeiniger Seemann berichtet von einer ekelhaft idyllischen Insel, die in " +
                   Fbn(all.VodarevuOrt, Dativ) + " liegen soll.");
}

// The hermits and the gold exchange of field f, each one set in this order.
bool Einsiedlerzeilen(int32_t p, int32_t f) {
  const bool mor = LiesFeldSch(f, MystikfeldMor), erf = LiesFeldSch(f, MystikfeldErf),
             rue = LiesFeldSch(f, MystikfeldRue), wa = LiesFeldSch(f, MystikfeldWa),
             schn = LiesFeldSch(f, MystikfeldSchn), gold = LiesFeldSch(f, GoldboersenSch);
  // Returns false for a field with none of these, so Einsiedlergeruecht moves on; only the first
  // matching field in random order is reported.
  if (!(mor || erf || rue || wa || schn || gold)) return false;
  const std::string name = Fbn(f, Dativ);
  if (mor)
    MdZeile(p, " Ein Reisender von weither berichtet Euch von einem Einsiedler in " + name +
                   ", der die Moral wie kein zweiter erforscht hat.");
  if (erf)
    MdZeile(p, " Ein abgerissener Kobold mit wettergegerbtem Gesicht berichtet Euch von einem "
               "erfahrenen Einsiedler in " +
                   name + ".");
  if (rue)
    MdZeile(p, " Ihr schnappt Gerüchte von einem in schweren Plattenpanzern einherwackelnden "
               "Einsiedler in " +
                   name + " auf.");
  if (wa)
    MdZeile(p, " Eure Berater haben aus dunklen Quellen aufgetan, daß es in " + name +
                   " einen Einsiedler gibt, der besonderes Geschick im Umgang mit Waffen hat.");
  if (schn)
    MdZeile(p, " Auf einem Schnapsfaß entdeckt Ihr den Stempel einer kleinen Destille aus " + name +
                   ": \"Schnaps, Mystik, Einsiedler & Co. KG\".");
  if (gold) Explanation(p, "Goldgeruch", Underscore(name));
  return true;
}

void Einsiedlergeruecht(const Los& l) {
  if (!Glueck(l)) return;
  Zufall(Kfg.FeldOg);
  for (int32_t i = 1; i <= Kfg.FeldOg; ++i)
    if (Einsiedlerzeilen(l.p, RndZahl[i])) return;
}

void Wildschweine(const Los& l) {
  if (!Glueck(l)) return;
  const int64_t n = Random(50) + 10 * Zug();
  MdZeile(l.p, " Eure Untertanen fangen eine Herde von " + StrInt(n) + " wilden Schweinen ein.");
  AddSaturated(l.T.Schweine, n);
}

void Siedler(const Los& l) {
  const bool g = Glueck(l);
  // Without luck, settlers still come in every fourth year while peasants are below 75 × year +
  // 200. Example: in year 8 that means below 800.
  if (!g && !(Zug() > 0 && Zug() % 4 == 0 && l.T.Bauern < 75 * Zug() + 200)) return;
  const int64_t n = Random(50) + 10 * Zug();
  MdZeile(l.p, " " + StrInt(n) + " zwielichtige Elemente lassen sich bei Euch als Bauern nieder.");
  AddSaturated(l.T.Bauern, n);
}

void Verwandte(const Los& l) {
  if (!Glueck(l)) return;
  const int64_t n = RandomBis(20 * Zug()) + 10;
  MdZeile(l.p, " Ihr könnt bei einem unbedeutenden Streit mit einem noch unbedeutenderen Teil Eurer "
               "Sippe " +
                   StrInt(n) + " \"Verwandte\" versklaven.");
  AddSaturated(l.T.Sklaven, n);
}

void Steuerparadies(const Los& l) {
  // Ignores Zw. Example: at a tax rate of 30 the chance is about 0.69 × 0.1.
  if (!(l.T.Steuersatz < Random(100) && Random() < 0.1)) return;
  const int64_t n = Random(10) + 5 * Zug() + 10;
  MdZeile(l.p, " Ihr versprecht ein Steuerparadies: " + StrInt(n) + " Kaufleute lassen sich bei Euch nieder.");
  AddSaturated(l.T.Kaufleute, n);
}

// ---- 9-16: science, magic, favour, gold, bazaar, warning, goods, sites ----

void Entdeckung(const Los& l) {
  if (!Glueck(l)) return;
  const int32_t r = Random(5);
  // Capped at the room below MaxWN; a gain of 1 or less, or none at all, is dropped.
  const int32_t n = std::min(MaxWN(l.p) - l.T.WN, r + 5);
  if (n <= 1) return;
  MdZeile(l.p, " Eine zufällige Entdeckung läßt Euer WN um " + Strg(n) + " Punkte steigen.");
  AddSaturated(l.T.WN, n);
}

void Daemon(const Los& l) {
  // Skipped once MN has reached MaxMN.
  if (!Glueck(l) || MaxMN(l.p) <= l.T.MN) return;
  MdZeile(l.p, " Euch besucht ein Dämon aus der Tiefe. Euer Magieniveau steigt um 1 Punkt.");
  AddSaturated(l.T.MN, 1);
}

void Davovabesuch(const Los& l) {
  if (!Glueck(l)) return;
  MdZeile(l.p, " Ihr wißt auch nicht genau, wie Ihr dazu kommt, aber Davova Darizorovudada erweist "
               "Euch seine Gunst durch seinen Besuch.");
  AddSaturated(l.T.Gunstbeweise, 1);
}

void Minister(const Los& l) {
  if (!Glueck(l)) return;
  const double R = Random();
  const int32_t g = Saturate<int32_t>(Trunc(1000 * R) + 500 * Zug());
  Explanation(l.p, "Minister tauchen", Strg(g));
  IncGold(l.p, g);
}

void Bazar(const Los& l) {
  if (!Glueck(l)) return;
  MdZeile(l.p, " Fremde Kaufleute richten einen Bazar ein.");
  AddSaturated(l.T.Bazare, 1);
}

// The count of warnings stops at 255, and then nothing is told.
void Warnung(const Los& l) {
  if (!Glueck(l) || l.T.Warnungen == 255) return;
  MdZeile(l.p, " Ihr könnt Euer Heer einmal mehr warnen.");
  l.T.Warnungen += 1;
}

void Elbenkauffrau(const Los& l) {
  if (!Glueck(l)) return;
  const int32_t k = Random(9) + 1;
  const double R = Random();
  // Example: in year 10 with R = 0.5, 0.5 × 40 + 10 gives 30 units of a random product among 1..9.
  // The merchant also becomes a slave.
  const int32_t n = SaturatedTrunc(R * (2.0 * Zug() + 20) + 10);
  MdZeile(l.p, " Einer Elbenkauffrau, die in echtem Unternehmergeist sogar mit Euch Handel treiben "
               "wollte, könnt Ihr " +
                   Strg(n) + " e " + ProdName[k] +
                   " abnehmen - gegen das selbstverständlich nicht eingehaltene Versprechen, sie "
                   "freizulassen.");
  AddSaturated(l.T.Sklaven, 1);
  AddSaturated(l.T.PV[k], n);
}

void IllegaleStaette(const Los& l) {
  if (!Glueck(l)) return;
  const int32_t k = Random(9) + 1;
  // Products 6 and 7 never get a site, and sites already at 70 or more are left alone.
  if (k == 6 || k == 7 || l.H.Prodstaette[k] >= 70) return;
  const int32_t n = Random(9) + 2;
  MdZeile(l.p, " Eure Berater entdecken eine illegal betriebene Produktionsstätte (" + ProdStName[k] +
                   "); der DE steigt im Stammeslandstrich um " + Strg(n) + " e.");
  AddSaturated(l.H.Prodstaette[k], n);
}

// ---- 17-24: snake blood, diamonds and the first made products ----

void Riesennatter(const Los& l) {
  // Needs at least 3 magicians and costs one of them.
  if (l.T.Magier < 3 || !Glueck(l)) return;
  Explanation(l.p, "Riesennatter", "");
  AddSaturated(l.T.PV[NatternblutCode], 10);
  AddSaturated(l.T.Magier, -1);
}

void Modellguillotine(const Los& l) {
  if (!Glueck(l)) return;
  Explanation(l.p, "Modellguillotinengub", "");
  AddSaturated(l.T.PV[NatternblutCode], 1);
}

void GierigePriester(const Los& l) {
  if (!Glueck(l) || l.T.Priester < 5) return;
  const double R = Random();
  const int32_t n = SaturatedTrunc(R * Zug() * 3 + 5);
  Explanation(l.p, "Gierige Priester", Strg(n));
  AddSaturated(l.T.PV[DiamantCode], n);
  AddSaturated(l.T.Priester, -2);
}

void Zufallsglibber(const Los& l) {
  // Only before the B products, and only with more than 20 LE and salt and more than 2 scientists;
  // it costs 20 of each.
  if (!Glueck(l) || LiesSpSch(l.p, BProduktSch) || l.T.PV[LECode] <= 20 || l.T.PV[SalzCode] <= 20 ||
      l.T.Wissenschaftler <= 2)
    return;
  Explanation(l.p, "Zufallsglibber", "");
  l.T.PV[LECode] -= 20;
  l.T.PV[SalzCode] -= 20;
  AddSaturated(l.T.PV[GlibberCode], 1);
}

void Extramagier(const Los& l) {
  if (!Glueck(l) || l.T.Magier <= 1) return;
  MdZeile(l.p, " Ein Magier hat von den Euren gehört, daß Ihr ihnen freitags eine Extra-Ration "
               "Schnaps gönnt (+1 Magier).");
  AddSaturated(l.T.Magier, 1);
}

void Kaftantraeger(const Los& l) {
  if (!Glueck(l) || LiesSpSch(l.p, BProduktSch)) return;
  Explanation(l.p, "Kaftanträgers Expensium", "");
  AddSaturated(l.T.PV[ExpensiumCode], 1);
}

void Harem(const Los& l) {
  // Only for a tribe that has the B products but not yet the C products.
  if (!Glueck(l) || LiesSpSch(l.p, CProduktSch) || !LiesSpSch(l.p, BProduktSch)) return;
  Explanation(l.p, "Haremsgubins Arkaneum", "");
  AddSaturated(l.T.PV[ArkaneumCode], 1);
}

void Scheinwein(const Los& l) {
  if (!Glueck(l) || LiesSpSch(l.p, BProduktSch) || l.T.Magier < 2) return;
  Explanation(l.p, "Scheinwein", "");
  AddSaturated(l.T.PV[TinkturCode], 1);
}

// ---- 25-28: sulphur, faith, economy, mercenaries ----

void FahrendeHaendler(const Los& l) {
  // Needs room for 10 more below the field's maximum yield of sulphur.
  if (!Glueck(l) || l.H.Prodstaette[SchwefelCode] + 10 > RPErtrMax(l.heim, SchwefelCode)) return;
  const double R = Random();
  const int32_t n = SaturatedTrunc(R * 10 + 5 + Zug());
  Explanation(l.p, "Fahrende Händler", Underscore(Fbn(l.heim, Dativ)) + " " + Strg(n));
  AddSaturated(l.H.Prodstaette[SchwefelCode], 10);
  AddSaturated(l.T.PV[SchwefelCode], n);
}

void Opfer(const Los& l) {
  // Needs more than 50 slaves and faith below 60. Faith rises by 5 to 14, through Wert.
  if (!Glueck(l) || l.T.Sklaven <= 50 || l.T.Glaube >= 60) return;
  const double R1 = Random();
  const int32_t f = Trunc(R1 * 10 + 5);
  const double R2 = Random();
  const int32_t m = SaturatedTrunc(R2 * l.T.Sklaven / 2 + 20);
  MdZeile(l.p, " In einem Anfall von Verschwendungssucht erlaubt Ihr Euren Priestern, " + Strg(m) +
                   " Sklaven Zelvorn zu opfern.");
  MdZeile(l.p, " Euer Glaubensniveau steigt daher um " + Strg(f) + " Punkte.");
  Wert(l.T.Glaube, f);
  AddSaturated(l.T.Sklaven, -int64_t{m});
}

void Zuversicht(const Los& l) {
  if (!Glueck(l) || l.T.Wirtschaftsindex >= 50 || l.T.Kaufleute <= 0) return;
  const double R = Random();
  const int32_t n = Trunc(R * 30 + 10);
  MdZeile(l.p, " Eure Berater überzeugen Eure Kaufleute, daß die Wirtschaftslage gar nicht so "
               "katastrophal ist, wie sie in Wirklichkeit doch ist.");
  // Starting below 50 and adding at most 39, the index stays below 89.
  l.T.Wirtschaftsindex = static_cast<uint8_t>(l.T.Wirtschaftsindex + n);
}

void Soeldner(const Los& l) {
  if (!Glueck(l)) return;
  const double R = Random();
  const int64_t n = SaturatedTrunc(R * Zug() * Zug()) + Zug() + 10;
  MdZeile(l.p, " Ein paar arbeitslose Söldner beschließen, in Eure Dienste zu treten (Soldaten im "
               "Stammesheer +" +
                   StrInt(n) + ").");
  AddSaturated(l.H.Soldaten, n);
}

// ---- 29-36: the home army, gold, stone, catapults, schnapps, scrolls ----

void Heldenschwerter(const Los& l) {
  if (!Glueck(l) || l.H.Waffen >= 90 || l.H.Soldaten <= 50) return;
  const double R = Random();
  // Example: 200 soldiers with weapons at 50 and R = 0.5 give 49 swords. That raises weapons by
  // 100 × 49 / 200 = 24, to 74, capped at 99.
  const int64_t n = SaturatedTrunc(l.H.Soldaten * (R * (99 - l.H.Waffen) / 100));
  if (n <= 1) return;
  MdZeile(l.p, " Roravoz, der Barbar, stellt Euch " + StrInt(n) +
                   " ausgediente Heldenschwerter zur Verfügung.");
  l.H.Waffen = static_cast<uint8_t>(std::min<int64_t>(99, l.H.Waffen + 100 * n / l.H.Soldaten));
}

void Riesen(const Los& l) {
  if (!Glueck(l) || l.H.Moral >= 99) return;
  Explanation(l.p, "Verlierende Reisende Riesen", "");
  l.H.Moral = 99;
}

void Schweineaufblasen(const Los& l) {
  if (!Glueck(l)) return;
  const double R = Random();
  const int32_t g = Saturate<int32_t>(200 * Zug() + Trunc(5000 * R));
  Explanation(l.p, "Roravoz beim Schweineaufblasen", Strg(g));
  IncGold(l.p, g);
}

void Training(const Los& l) {
  if (!Glueck(l) || l.H.Soldaten < 100 || l.H.Erfahrung >= 70) return;
  const double R1 = Random();
  // The experience gain is capped so experience stops at 99. The training costs 5 % to 10 % of the
  // soldiers.
  const int64_t e = std::min<int64_t>(99 - l.H.Erfahrung, Zug() / 2 + Trunc(10 * R1));
  const double R2 = Random();
  const int32_t v = SaturatedTrunc(l.H.Soldaten * (R2 * 0.05 + 0.05));
  Explanation(l.p, "Roravozs Training", StrInt(e) + " " + Strg(v));
  Wert(l.H.Erfahrung, e);
  l.H.Soldaten -= v;
}

void Pagode(const Los& l) {
  // Only for a tribe holding 200 stone and 20000 G whose last temple gift was 200 or less.
  if (!Glueck(l) || l.T.PV[SteinCode] < 200 || l.T.Gold < 20000 || l.T.LetzteTempelspendeGold > 200)
    return;
  const double R1 = Random();
  const int32_t s = Trunc((R1 + 1) * 50);
  const double R2 = Random();
  // Costs 50 to 99 stone and 30 % to 50 % of the gold plus 2000. Example: 20000 G at R2 = 0 costs
  // 8000.
  const int32_t c = SaturatedTrunc(l.T.Gold * (R2 * 0.2 + 0.3) + 2000);
  Explanation(l.p, "Pagode", Strg(s) + " " + Strg(c));
  if (c > 30000) Explanation(l.p, "Pagodenzusatz", "");
  MdZeile(l.p, " Dafür erwarten Eure Priester aber nur noch 100 Goldohren als jährliche Spende.");
  l.T.PV[SteinCode] -= s;
  l.T.Gold -= c;
  l.T.LetzteTempelspendeGold = 100;
  // Faith rises by a quarter of the room below 99, e.g. from 59 by 10. A rise of 1 or less is
  // skipped.
  const int32_t f = (99 - l.T.Glaube) / 4;
  if (f > 1) {
    MdZeile(l.p, " Außerdem steigt Euer Glaubensniveau um " + Strg(f) + " Punkte.");
    Wert(l.T.Glaube, f);
  }
}

void Katapulte(const Los& l) {
  if (!Glueck(l) || l.H.Katapulte >= l.H.Soldaten || l.H.Soldaten < 200) return;
  const double R = Random();
  // Catapults never exceed the soldier count, and a gain of 10 or less is dropped.
  const int64_t n = std::min<int64_t>(int64_t{l.H.Soldaten} - l.H.Katapulte,
                                      SaturatedTrunc(R * 2.5 * Zug() + 10));
  if (n <= 10) return;
  Explanation(l.p, "Gnomische Katapulte", StrInt(n));
  AddSaturated(l.H.Katapulte, n);
}

void Schnapskarawane(const Los& l) {
  if (!Glueck(l)) return;
  const double R = Random();
  const int32_t s = SaturatedTrunc(R * (Zug() + 5) * 5 + 20);
  const int64_t g = 3 * Zug();
  Explanation(l.p, "Illegale Schnapskarawane", Strg(s) + " " + StrInt(g));
  AddSaturated(l.T.Sklaven, g);
  AddSaturated(l.T.PV[SchnapsCode], s);
}

void Konkubine(const Los& l) {
  if (!Glueck(l) || l.T.MN < 30 || Spruchrollenzahl(l.p) >= 20) return;
  // Draws one of entries 1..5 of Konkubinenrolle; a spell without an index gives nothing.
  const int32_t z = Konkubinenrolle[Random(5) + 1];
  const int16_t i = ZaubiIndex(z);
  if (i <= 0) return;
  Explanation(l.p, "Experimentierende Konkubine", Underscore(Zaubi[i].Name.str()));
  AddARoll(l.p, z);
}

using Ereignis = void (*)(const Los&);

// The good events in their order, index Nr - 1.
constexpr std::array<Ereignis, 36> GuteListe = {
    Knipphals,       Pflugscharen,     Vodarevugeruecht,  Einsiedlergeruecht, Wildschweine,
    Siedler,         Verwandte,        Steuerparadies,    Entdeckung,         Daemon,
    Davovabesuch,    Minister,         Bazar,             Warnung,            Elbenkauffrau,
    IllegaleStaette, Riesennatter,     Modellguillotine,  GierigePriester,    Zufallsglibber,
    Extramagier,     Kaftantraeger,    Harem,             Scheinwein,         FahrendeHaendler,
    Opfer,           Zuversicht,       Soeldner,          Heldenschwerter,    Riesen,
    Schweineaufblasen, Training,       Pagode,            Katapulte,          Schnapskarawane,
    Konkubine};

}  // namespace

Glueckschancen Chancen(int32_t p) {
  const SpielerTyp& T = spi[p];
  Glueckschancen c;
  // Example: 2 favours and faith 40 give 0.01 + 0.02 + 0.03 = 0.06. A Gluecksbringer adds a tenth
  // of the rest: 0.06 + 0.094 = 0.154.
  c.Zw = T.Gunstbeweise / 200.0 + (T.Glaube / 2000.0 + 0.03);
  if (LiesSpSch(p, Gluecksbringer)) c.Zw = c.Zw + (1 - c.Zw) / 10;
  // Bad luck starts after year 5 and not for Gluecksbringer holders. Example: faith 40 gives 60 ×
  // 18 / 100000 = 0.0108.
  if (all.Zugnr > 5 && !LiesSpSch(p, Gluecksbringer))
    c.NegZw = (100 - T.Glaube) * ((100 - T.Glaube) * 0.3) / 100000;
  // The bad-luck switch works once: it is cleared here and adds a third of the remaining chance.
  if (LiesSpSch(p, PechSchalter)) {
    LoescheSpSch(p, PechSchalter);
    c.NegZw = c.NegZw + (1 - c.NegZw) / 3;
  }
  return c;
}

void GutesEreignis(int32_t Nr, int32_t p, double Zw) {
  // Numbers outside 1..36 and tribes that no longer exist are ignored.
  if (Nr < 1 || Nr > static_cast<int32_t>(GuteListe.size()) || !Existenz(p)) return;
  const int32_t heim = spi[p].Feldnr;
  GuteListe[static_cast<std::size_t>(Nr - 1)](Los{p, Zw, spi[p], heim, feld[heim]});
}

void GuteEreignisse(int32_t p, double Zw) {
  for (int32_t Nr = 1; Nr <= static_cast<int32_t>(GuteListe.size()); ++Nr) GutesEreignis(Nr, p, Zw);
}

void EinzelneZufallsereignisse() {
  ForgetTally();
  BerechneDurchschnittsgold();
  // The average is reported to the game master before any event changes the gold.
  MdZeile(GMCode, " Durchschnittliches Gold vor den Zufallsereignissen: " + Strg(all.Durchschnittsgold));
  for (int32_t p = 1; p <= Kfg.SpielerOg; ++p) {
    if (!Existenz(p)) continue;
    const Glueckschancen c = Chancen(p);
    GuteEreignisse(p, c.Zw);
    BedingteEreignisse(p);
    Missgeschicke(p, c.NegZw);
  }
  // World events run once, after every tribe's own events.
  Weltereignisse();
}

}  // namespace gub
