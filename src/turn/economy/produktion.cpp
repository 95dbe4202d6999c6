/*
 * Carries out the orders that build up the yield of the land: the harvest stick, production sites,
 * snake pits, gold mines and the full equipment of a field. Each handler reads its numbers from
 * the order line and runs its checks in a fixed order. A check that fails writes one refusal line
 * to the tribe; once all pass, the handler changes the tribe's stocks and the field's records. RP
 * orders go through Errichten, which adds each built order's costs to RPGold, RPBauern and
 * RPSklaven and sets the RP switches. RPMeldungen reads those totals and switches, so it must run
 * after the year's RPProc calls. GR and GM share the peasant, slave and room tests below, and the
 * slave test may enslave peasants before a later test refuses.
 */
#include "turn/economy/produktion.h"

#include <algorithm>

#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/md.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "game/rout2.h"
#include "platform/runtime.h"
#include "turn/economy/econtool.h"
#include "ui/bastool.h"

namespace gub {

namespace {

// A successful ES makes one Random draw and compares it with this; below it, the stick breaks.
constexpr double ESBruchChance = 0.2;
constexpr int SiteUnits = 10;          // units one production site adds
constexpr int PitOrMineUnits = 10;     // units one snake pit or gold mine adds
constexpr int VPBauernNachher = 1000;  // peasants that must stay when VP enslaves

// A stock or count as a cut takes it: a negative record value is none.
int64_t Held(int64_t v) { return std::max<int64_t>(0, v); }

// A type number outside 1..Grundprodzahl, or one whose ProdStName entry is empty, is not a site:
// RP refuses it and VP skips it.
bool IstProduktionsstaette(int64_t T) {
  return T >= 1 && T <= Grundprodzahl && !ProdStName[T].empty();
}

// Refusal used by ES, GR and GM when the tribe does not control the field; RP and VP use
// NichtBeherrscht instead.
void NichtKontrolliert(int32_t sp, const std::string& Code, int32_t F) {
  MdZeile(sp, " " + Code + " " + Strg(F) + ": Ihr kontrolliert " + Fbn(F, Akkusativ) + " nicht.");
}

void NichtBeherrscht(int32_t sp, const std::string& Code, int32_t F) {
  MdZeile(sp, " " + Code + ": " + Fbn(F, Nominativ) + " wird von Euch nicht beherrscht.");
}

// Refusal used by RP and VP on a field whose terrain Bewohnbar rejects.
void Unbewohnbar(int32_t sp, const std::string& Code, int32_t F) {
  MdZeile(sp, " " + Code + " " + Strg(F) + ": In einem unbewohnbaren Landstrich " +
                  "können keine " + "Produktionsstätten errichtet werden.");
}

// ---- RP -----------------------------------------------------------------------------

// Cuts N to the sites Vorrat pays at Kosten each, with the line naming the
// shortage (Gut " Gold", KeinGut " kein Gold"). False when none is paid.
bool Bezahlt(int32_t sp, int64_t Vorrat, int64_t Kosten, const std::string& n,
             const std::string& Gut, const std::string& KeinGut, int64_t& N) {
  if (Vorrat >= Kosten * N) return true;
  // Integer division cuts N down. A negative stock counts as 0, and a cost of 0 is divided as 1.
  // Example: Vorrat 2500, Kosten 1000, N 3 gives 2500 < 3000, so N becomes 2.
  N = Held(Vorrat) / std::max<int64_t>(1, Kosten);
  const std::string eine = " Produktionsstätte des Typs " + n;
  // Plural picks the wording by the cut N: none, exactly one, or more, with # standing for the
  // count.
  MdZeile(sp, " Ihr habt " +
                  Plural(static_cast<int32_t>(N), "für das Errichten einer" + eine + KeinGut,
                         "nur für das Errichten einer einzigen" + eine + Gut,
                         "nur für das Errichten von # Produktionsstätten des Typs " + n + Gut) +
                  ".");
  // A cut N above 0 lets the order go on with fewer sites; 0 refuses it.
  return N > 0;
}

// Steps 1 to 5 of an RP order on field F (a field of the map); true when
// sites were built.
bool Errichten(int32_t sp, int32_t F, int64_t T, int64_t N) {
  SpielerTyp& tribe = spi[sp];
  FeldTyp& field = feld[F];
  const bool RP3 = LiesSpSch(sp, RP3Sch);
  // Without RP3Sch an order builds one site. The line is only a warning, and the order goes on
  // with N 1.
  if (N > 1 && !RP3) {
    MdZeile(sp, " RP " + Strg(F) + " " + StrInt(T) + " " + StrInt(N) +
                    ": Tja, das hättet Ihr wohl gerne. Aber die Zeit ist für Euch " +
                    "noch nicht gekommen.");
    N = 1;
  }
  // The control, terrain and type checks come first, so a refusal here changes nothing.
  if (field.Kontrolleur != sp) {
    NichtBeherrscht(sp, "RP", F);
    return false;
  }
  if (!Bewohnbar(field.Terrainart)) {
    Unbewohnbar(sp, "RP", F);
    return false;
  }
  if (!IstProduktionsstaette(T)) {
    MdZeile(sp, " Eine Produktionsstätte " + StrInt(T) + " gibt es nicht.");
    return false;
  }
  const int32_t t = static_cast<int32_t>(T);
  // Row t of RPTab holds the gold, peasant and slave cost of one site in columns 1 to 3.
  const int64_t g = RPTab[t][1];
  const int64_t b = RPTab[t][2];
  const int64_t s = RPTab[t][3];
  const std::string& n = ProdStName[t];
  // Gold cuts N first and the peasants then cut the already cut N, so each later test sees the
  // smaller count.
  if (!Bezahlt(sp, tribe.Gold, g, n, " Gold", " kein Gold", N)) return false;
  if (!Bezahlt(sp, tribe.Bauern, b, n, " Bauern", " keine Bauern", N)) return false;
  if (tribe.Sklaven < s * N) {
    int64_t M = s * N - tribe.Sklaven;
    if (RP3) {
      // The peasants the sites need stay free.
      const int64_t E = std::min({Held(tribe.Bauern) / 4, M, Held(tribe.Bauern - b * N)});
      tribe.Sklaven = Narrow<int32_t>(tribe.Sklaven + E, "RP: Sklaven");
      tribe.Bauern = Narrow<int32_t>(tribe.Bauern - E, "RP: Bauern");
      if (E > 0)
        MdZeile(sp, std::string(" Ihr versklavt für die Errichtung einer ") +
                        "Produktionsstätte des Typs " + n + " " + StrInt(E) + " Bauern.");
      M -= E;
    }
    // Continuing the example: M 150 is still missing, so Bezahlt cuts N to 150 / 100 = 1. Peasants
    // enslaved above stay slaves even when this refuses.
    if (M > 0 && !Bezahlt(sp, tribe.Sklaven, s, n, " Sklaven", " keine Sklaven", N)) return false;
  }
  // L is the field's unit limit for type t, and P is the units still free below it.
  const int64_t L = RPErtrMax(F, t);
  const int64_t P = L - field.Prodstaette[t];
  if (P <= 0) {
    MdZeile(sp, " In " + Fbn(F, Dativ) + " ist für eine(n) " + n + " kein Platz mehr.");
    return false;
  }
  // Each site adds SiteUnits, so the count is held to TruncUp of P / 10. The min below keeps the
  // units at L even when the last site cannot add a full 10.
  const int64_t Platz = TruncUp(static_cast<double>(P) / SiteUnits);
  if (N > Platz) {
    MdZeile(sp, std::string(" Ihr könnt nicht alle Produktionsstätten ") + "des Typs " + n +
                    " aufbauen, die Ihr plant, da " + Fbn(F, Nominativ) + " nur noch für " +
                    StrInt(P) + " e DE Platz hat.");
    N = Platz;
  }
  field.Prodstaette[t] =
      Narrow<int16_t>(std::min(L, field.Prodstaette[t] + SiteUnits * N), "RP: Prodstaette");
  tribe.Gold = Narrow<int32_t>(tribe.Gold - g * N, "RP: Gold");
  // The costs also add to the year's totals that RPMeldungen prints.
  tribe.RPGold = Saturate<int32_t>(tribe.RPGold + g * N);
  tribe.Bauern = Narrow<int32_t>(tribe.Bauern - b * N, "RP: Bauern");
  tribe.RPBauern = Saturate<int16_t>(tribe.RPBauern + b * N);
  tribe.Sklaven = Narrow<int32_t>(tribe.Sklaven - s * N, "RP: Sklaven");
  tribe.RPSklaven = Saturate<int16_t>(tribe.RPSklaven + s * N);
  // The first built order of the year sets MindestensEinGuterRPSch and any later one sets
  // SchonzweiGuteRPSch; RPMeldungen uses the second for its plural wording.
  SetzeSpSch(sp,
             LiesSpSch(sp, MindestensEinGuterRPSch) ? SchonzweiGuteRPSch : MindestensEinGuterRPSch);
  return true;
}

// ---- Snake pits and gold mines ----------------------------------------------------------

// " Um eine <Bau> zu bauen, hättet Ihr <n> <Gut> benötigt, die Ihr leider nicht habt."
void NichtGenug(int32_t sp, const std::string& Bau, int64_t n, const std::string& Gut) {
  MdZeile(sp, " Um eine " + Bau + " zu bauen, hättet Ihr " + StrInt(n) + " " + Gut +
                  " benötigt, die Ihr leider nicht habt.");
}

// The peasants test of a pit or mine: B to send and 3B to stay.
bool BauernDa(int32_t sp, const std::string& Bau, int64_t B) {
  // Example: B 50 needs at least 200 peasants: 50 go and 150 stay.
  if (spi[sp].Bauern >= 4 * B) return true;
  MdZeile(sp, " Um eine " + Bau + " zu bauen, müßt Ihr " + StrInt(B) +
                  " Bauern einsetzen, und es müssen hinterher noch " + StrInt(3 * B) +
                  " Bauern übrigbleiben.");
  return false;
}

// S slaves for a pit or mine; with RP3Sch the missing ones are put in
// chains first while they are fewer than a quarter of the peasants.
bool SklavenDa(int32_t sp, const std::string& Bau, int64_t S) {
  SpielerTyp& tribe = spi[sp];
  if (tribe.Sklaven >= S) return true;
  const int64_t M = S - tribe.Sklaven;
  const bool RP3 = LiesSpSch(sp, RP3Sch);
  // Chains are used only with RP3Sch and only when the shortage is below a quarter of the
  // peasants. Example: with 60 slaves missing and 300 peasants, 60 < 75, so 60 are enslaved; with
  // 200 peasants (a quarter is 50) the order is refused.
  if (M < tribe.Bauern / 4 && RP3) {
    MdZeile(sp, " Für die von Euch gewünschte " + Bau + " " + "legt Ihr zunächst eilends " +
                    Plural(static_cast<int32_t>(M), "", "einen", "#") + " Bauern in Ketten.");
    tribe.Sklaven = Narrow<int32_t>(tribe.Sklaven + M, "Sklaven");
    tribe.Bauern = Narrow<int32_t>(tribe.Bauern - M, "Bauern");
    return true;
  }
  NichtGenug(sp, Bau, S, "Sklaven");
  if (RP3)
    MdZeile(sp, std::string(" Eure geringe Bauernzahl läßt es auch nicht zu, ") +
                    "vorher eilends " + StrInt(M) + " Bauern in Ketten zu legen.");
  return false;
}

// " In <F3> könnt Ihr keine weiteren <Bauten> bauen, da der DE schon bei <n> liegt."
bool Platz(int32_t sp, int32_t F, const std::string& Bauten, int16_t n, int Og) {
  // The test passes while the count is below Og; the build then adds 10 units, capped at Og.
  if (n < Og) return true;
  MdZeile(sp, " In " + Fbn(F, Dativ) + " könnt Ihr keine weiteren " + Bauten +
                  " bauen, da der DE schon bei " + Strg(n) + " liegt.");
  return false;
}

}  // namespace

void ESProc(int16_t sp, std::string c) {
  if (!LiesSpSch(sp, ErnteStecken)) {
    KeinensolchenBefehl(sp, "ES");
    return;
  }
  const int64_t f = NextNumber(c);
  if (!CheckOrderField(sp, "ES", f)) return;
  const int32_t F = static_cast<int32_t>(f);
  if (feld[F].Kontrolleur != sp) {
    NichtKontrolliert(sp, "ES", F);
    return;
  }
  // GuteErnte stays set once given, so a second ES on the field is refused before the draw and
  // cannot break the stick.
  if (LiesFeldSch(F, GuteErnte)) {
    MdZeile(sp, " ES: Ihr habt den Erntestecken schon auf " + Fbn(F, Akkusativ) + " angewendet.");
    return;
  }
  SetzeFeldSch(F, GuteErnte);
  MdZeile(sp, " Ihr verzaubert " + Fbn(F, Akkusativ) + ".");
  MdZeile(sp, std::string(" Ab sofort können alle Produktionsstätten dort einen ") +
                  "Durchschnittsertrag von maximal 80 e haben.");
  // The draw comes only after the field is enchanted, so a stick that breaks has still worked this
  // time.
  const double R = Random();
  if (R < ESBruchChance) {
    MdZeile(sp, " Leider ist der Erntestecken dabei zerbrochen.");
    LoescheSpSch(sp, ErnteStecken);
  }
}

void RPProc(int16_t sp, std::string c) {
  const int64_t f = NextNumber(c);
  if (!CheckOrderField(sp, "RP", f)) return;
  const int64_t T = NextNumber(c);
  // A count below 1 becomes 1 and one above 9 becomes 9.
  const int64_t N = std::clamp<int64_t>(NextNumber(c), 1, 9);
  const bool Erfolg = Errichten(sp, static_cast<int32_t>(f), T, N);
  // RPBefohlenSch is set for every order whose field passed the check, whether it built or not. A
  // failure also sets RPProblemSch, which makes RPMeldungen speak of the remaining sites.
  SetzeSpSch(sp, RPBefohlenSch);
  if (!Erfolg) SetzeSpSch(sp, RPProblemSch);
}

void RPMeldungen() {
  for (int sp = 1; sp <= Kfg.SpielerOg; ++sp) {
    // Only tribes with at least one built order get a line, so a tribe whose every RP failed gets
    // none here.
    if (!Existenz(sp) || !LiesSpSch(sp, RPBefohlenSch) || !LiesSpSch(sp, MindestensEinGuterRPSch))
      continue;
    const SpielerTyp& tribe = spi[sp];
    const bool Mehrere = LiesSpSch(sp, SchonzweiGuteRPSch);
    std::string W;
    // W stays empty unless one of the tribe's RP orders failed.
    if (LiesSpSch(sp, RPProblemSch)) W = Mehrere ? "übrigen " : "übrige ";
    MdZeile(sp, " Die " + W + (Mehrere ? "Produktionsstätten werden" : "Produktionsstätte wird") +
                    " wie " + "von Euch befohlen eingerichtet (Kosten: " + Strg(tribe.RPGold) +
                    " Goldohren, " + Strg(tribe.RPBauern) + " Bauern, " + Strg(tribe.RPSklaven) +
                    " Sklaven).");
  }
}

void GRProc(int16_t sp, std::string c) {
  if (!LiesSpSch(sp, KenntSchlangengruben)) {
    KeinensolchenBefehl(sp, "GR");
    return;
  }
  const int64_t f = NextNumber(c);
  if (!CheckOrderField(sp, "GR", f)) return;
  const int32_t F = static_cast<int32_t>(f);
  SpielerTyp& tribe = spi[sp];
  FeldTyp& field = feld[F];
  const std::string Bau = "Schlangengrube";
  if (field.Kontrolleur != sp) {
    NichtKontrolliert(sp, "GR", F);
    return;
  }
  if (!LiesFeldSch(F, SchlangengrubenSch)) {
    MdZeile(sp, " In " + Fbn(F, Dativ) + " könnt Ihr keine Schlangengruben " +
                    "bauen, weil die Natterndichte dort zu gering ist.");
    return;
  }
  // A pit is never built on the tribe's home field.
  if (tribe.Feldnr == F) {
    MdZeile(sp, " In " + Fbn(F, Dativ) + " könnt Ihr keine Schlangengrube bauen, weil es Euer " +
                    "Stammeslandstrich ist.");
    return;
  }
  if (!Platz(sp, F, "Schlangengruben", field.Schlangengrube, MaxGR)) return;
  // The tribe needs twice GRMagier, so as many magicians stay as are sent.
  if (tribe.Magier < 2 * GRMagier) {
    MdZeile(sp, " Um eine Schlangengrube zu bauen, müßt Ihr " + Strg(GRMagier) +
                    " Magier einsetzen, und es muß danach noch ein Magier " + "übrigbleiben.");
    return;
  }
  // The slave test may put peasants in chains; a later gold refusal leaves them slaves.
  if (!BauernDa(sp, Bau, GRBauern) || !SklavenDa(sp, Bau, GRSklaven)) return;
  if (tribe.Gold < GRGold) {
    NichtGenug(sp, Bau, GRGold, "Goldohren");
    return;
  }
  MdZeile(sp, " Ihr schickt " + Strg(GRMagier) + " Magier, " + Strg(GRBauern) + " Bauern und " +
                  Strg(GRSklaven) + " Sklaven mit " + Strg(GRGold) + " G nach " + Fbn(F, Dativ) +
                  ", um eine Schlangengrube zu bauen.");
  field.Schlangengrube =
      static_cast<int16_t>(std::min(MaxGR, field.Schlangengrube + PitOrMineUnits));
  // Each of these stocks was tested above, so none of the subtractions goes below 0.
  tribe.Magier -= GRMagier;
  tribe.Bauern -= GRBauern;
  tribe.Sklaven -= GRSklaven;
  tribe.Gold -= GRGold;
}

void GMProc(int16_t sp, std::string c) {
  const bool Wahre = LiesSpSch(sp, KenntWahreGoldminen);
  if (!LiesSpSch(sp, KenntGoldminen) && !Wahre) {
    KeinensolchenBefehl(sp, "GM");
    return;
  }
  const int64_t f = NextNumber(c);
  if (!CheckOrderField(sp, "GM", f)) return;
  const int32_t F = static_cast<int32_t>(f);
  SpielerTyp& tribe = spi[sp];
  FeldTyp& field = feld[F];
  const std::string Bau = "Goldmine";
  // The base costs are 20 merchants and 100 slaves, 2000 gold (5000 with KenntWahreGoldminen) and
  // 0 peasants (50 with that switch). Version 1 raises merchants, peasants and slaves to 50, 100
  // and 200 whatever the switch, and leaves the gold as it is.
  int64_t K = 20;
  int64_t S = 100;
  const int64_t G = Wahre ? 5000 : 2000;
  int64_t B = Wahre ? 50 : 0;
  if (all.GoldminenVersion == 1) {
    B = 100;
    K = 50;
    S = 200;
  }
  if (field.Kontrolleur != sp) {
    NichtKontrolliert(sp, "GM", F);
    return;
  }
  if (!LiesFeldSch(F, GoldminenSch)) {
    MdZeile(sp, " In " + Fbn(F, Dativ) + " könnt Ihr keine Goldminen " +
                    "bauen, weil es kaum Goldadern gibt.");
    return;
  }
  if (!Platz(sp, F, "Goldminen", field.GoldMine, MaxGM)) return;
  if (tribe.Kaufleute < K) {
    MdZeile(sp, " Um eine Goldmine zu bauen, müßt Ihr " + StrInt(K) +
                    " Kaufleute einsetzen, und die habt Ihr nicht.");
    return;
  }
  // With B 0 the peasant test is skipped and no peasants are taken.
  if (B > 0 && !BauernDa(sp, Bau, B)) return;
  if (!SklavenDa(sp, Bau, S)) return;
  if (tribe.Gold < G) {
    NichtGenug(sp, Bau, G, "Goldohren");
    return;
  }
  MdZeile(sp, " Ihr schickt " + StrInt(K) + " Kaufleute" +
                  (B > 0 ? ", " + StrInt(B) + " Bauern " : " ") + "und " + StrInt(S) +
                  " Sklaven mit " + StrInt(G) + " G nach " + Fbn(F, Dativ) +
                  ", um eine Goldmine zu bauen.");
  field.GoldMine = static_cast<int16_t>(std::min(MaxGM, field.GoldMine + PitOrMineUnits));
  tribe.Kaufleute = Narrow<int32_t>(tribe.Kaufleute - K, "GM: Kaufleute");
  tribe.Sklaven = Narrow<int32_t>(tribe.Sklaven - S, "GM: Sklaven");
  tribe.Gold = Narrow<int32_t>(tribe.Gold - G, "GM: Gold");
  tribe.Bauern = Narrow<int32_t>(tribe.Bauern - B, "GM: Bauern");
}

void VPProc(int16_t sp, std::string c) {
  const int64_t f = NextNumber(c);
  if (!CheckOrderField(sp, "VP", f)) return;
  const int32_t F = static_cast<int32_t>(f);
  SpielerTyp& tribe = spi[sp];
  FeldTyp& field = feld[F];
  if (field.Kontrolleur != sp) {
    NichtBeherrscht(sp, "VP", F);
    return;
  }
  // The switch is tested only after control, so a tribe without HeinzelmannSch on a field it does
  // not control gets the control refusal.
  if (!LiesSpSch(sp, HeinzelmannSch)) {
    KeinensolchenBefehl(sp, "VP");
    return;
  }
  if (!Bewohnbar(field.Terrainart)) {
    Unbewohnbar(sp, "VP", F);
    return;
  }
  const std::string fehlt = " Ihr habt nicht die erforderlichen ";
  if (tribe.Gold < VPGold) {
    MdZeile(sp, fehlt + Strg(VPGold) + " G für die Komplettausstattung " + Fbn(F, Genitiv) + ".");
    return;
  }
  if (tribe.Bauern < VPBauern) {
    MdZeile(sp, fehlt + Strg(VPBauern) + " Bauern für die Komplettausstattung " + Fbn(F, Genitiv) +
                    ".");
    return;
  }
  if (tribe.Sklaven < VPSklaven) {
    if (!LiesSpSch(sp, RP3Sch)) {
      MdZeile(sp, fehlt + Strg(VPSklaven) + " Sklaven für die Komplettausstattung von " +
                      Fbn(F, Dativ) + ".");
      return;
    }
    // Example: with 200 slaves and a shortage M of 300, more than 1300 peasants are needed;
    // otherwise the order stops with nothing changed.
    const int64_t M = VPSklaven - static_cast<int64_t>(tribe.Sklaven);
    if (tribe.Bauern <= M + VPBauernNachher) {
      Explanation(sp, "VP: Bevölkerungskrise", Underscore(Fbn(F, Akkusativ)));
      return;
    }
    MdZeile(sp, " VP: Ihr versklavt zunächst " + StrInt(M) + " Bauern.");
    tribe.Bauern = Narrow<int32_t>(tribe.Bauern - M, "VP: Bauern");
    tribe.Sklaven = Narrow<int32_t>(tribe.Sklaven + M, "VP: Sklaven");
  }
  MdZeile(sp, " Ihr richtet in " + Fbn(F, Dativ) +
                  " alle Produktionsstätten ein, die auch nur irgend " + "einzurichten sind.");
  // Each site type is set to its limit RPErtrMax whatever the field held, so a count above the
  // limit is lowered to it.
  for (int t = 1; t <= Grundprodzahl; ++t)
    if (IstProduktionsstaette(t)) field.Prodstaette[t] = RPErtrMax(F, t);
  tribe.Bauern -= VPBauern;
  tribe.Gold -= VPGold;
  tribe.Sklaven -= VPSklaven;
}

}  // namespace gub
