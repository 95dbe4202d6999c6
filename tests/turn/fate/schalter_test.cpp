/*
 * Checks SchalterProc, the yearly pass that tests tribes against numbered rules. Where a rule's
 * conditions hold and any random draw it takes falls below its limit, the pass sets tribe switches
 * and writes explanation texts. ScriptRandom feeds the draws, and ScriptedRandomLeft shows whether
 * each was taken, so a case states exactly how many draws a rule uses even when it writes nothing.
 * Further tests cover the magic chain advancing one link a year, slow games, the archmage's
 * arrival, the science cap from WNSchaltersetzen, the C riddle, the salt mission, golem decay,
 * field discoveries, VodarevuBehandeln and the once-per-game notices.
 */
#include "turn/fate/schalter.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/namgen.h"
#include "game/rout1.h"
#include "schalter_welt.h"

namespace gub {
namespace {

// The layouts of tribe 1's explanations.
Lines Framed(const std::vector<std::string>& keys, const std::string& param = "") {
  // Expected layout of tribe 1's framed explanations: an empty line, an opening .RC * line, one
  // line per key in order with the same parameter on each, and a closing .RC * line.
  Lines l = {"1 ", "1 .RC *"};
  for (const std::string& k : keys) l.push_back(test::Expl(1, k, param));
  l.push_back("1 .RC *");
  return l;
}
// Like Framed with one key, but a .pa 10 page directive follows the empty line.
Lines PageInside(const std::string& key) {
  return {"1 ", "1 .pa 10", "1 .RC *", test::Expl(1, key), "1 .RC *"};
}
// A single explanation line, with no empty line and no frame.
Lines Plain(const std::string& key) { return {test::Expl(1, key)}; }

// Every tribe is quiet: it knows KA, the permanent spies and the C
// products, so that the rules that draw for any tribe (39, 42, 45) draw
// nothing; the once-per-game steps are done.
class SchalterTest : public test::SchalterWelt {
 protected:
  void BuildWorld() override {
    SchalterWelt::BuildWorld();
    // A gold mine version of 1 and the game switch KnappeZaubersprueche mark the once-per-game
    // notices as given; TheOnceAGameNotices resets them to see the notices written.
    all.GoldminenVersion = 1;
    SetzeAllSch(KnappeZaubersprueche);
    for (int sp = 1; sp <= 5; ++sp) {
      SetzeSpSch(sp, KASch);
      SetzeSpSch(sp, DauerspionSch);
      SetzeSpSch(sp, CProduktSch);
    }
  }

  // The magic chain ZW .. ZK known and the archmage there, so that a high
  // MN draws nothing in rules 2-6 and 19.
  static void MagieBekannt() {
    // With ErzmagierSch and NeBisInIdemErzmagier both set, rule 18's duel note is not written
    // either.
    for (TribeSwitch s : {ZWSchalter, ZNSchalter, ZW2Sch, ZFSchalter, ZKSchalter, ErzmagierSch,
                          NeBisInIdemErzmagier})
      SetzeSpSch(1, s);
  }
};

// The numbers of the tribe switches that are set.
std::set<int> SetSwitches(int sp) {
  // Collects every tribe switch from 1 to MaxBitSch that is set, so that a test can compare the
  // whole set before and after a call.
  std::set<int> on;
  for (int n = 1; n <= MaxBitSch; ++n)
    if (LiesSpSch(sp, static_cast<TribeSwitch>(n))) on.insert(n);
  return on;
}

// One row of the rule table. set lists only the switches the rule adds, so a switch the call
// clears, or one it sets beyond these, fails the comparison.
struct RuleCase {
  const char* what;
  std::function<void()> prepare;
  std::vector<double> draws;  // exactly the draws tribe 1 takes
  Lines lines;
  std::vector<TribeSwitch> set = {};  // tribe 1's switches set afterwards
  // Extra expectations run after the lines and switches are compared; a null check adds none.
  std::function<void()> check = nullptr;
};

TEST_F(SchalterTest, EachRuleAtItsConditionsWithItsDrawsLayoutAndSwitch) {
  const std::vector<RuleCase> table = {
      {"1 GG",
       [] {
         // ZK known, the bell text given and 20 magicians, together with the game switch
         // AntiGlockIstMoeglich, fire GG without a draw. The next case lacks that game switch and
         // writes nothing.
         SetzeSpSch(1, ZKSchalter);
         SetzeSpSch(1, GlockeExplained);
         SetzeAllSch(AntiGlockIstMoeglich);
         spi[1].Magier = 20;
       },
       {},
       Framed({"GG"}),
       {GGSchalter}},
      {"1 GG not while the bell cannot be undone",
       [] {
         SetzeSpSch(1, ZKSchalter);
         SetzeSpSch(1, GlockeExplained);
         spi[1].Magier = 20;
       },
       {},
       {}},
      {"2 ZK: 64 below MN 65",
       [] {
         // With the chain through ZF known and MN 65, ZK fires when the draw taken as a percentage
         // is below MN. A draw of 0.64 gives 64 and fires; 0.655 in the next case gives 65 and
         // does not.
         MagieBekannt();
         LoescheSpSch(1, ZKSchalter);
         spi[1].MN = 65;
       },
       {0.64},
       Framed({"ZK"}),
       {ZKSchalter}},
      {"2 ZK: 65 is not below 65",
       [] {
         MagieBekannt();
         LoescheSpSch(1, ZKSchalter);
         spi[1].MN = 65;
       },
       {0.655},
       {}},
      {"3 ZF: below MN + 5",
       [] {
         // The limits grow down the chain: ZF fires below MN + 5, ZW2 below MN + 15 and ZN below
         // MN + 25. MN 45, 35 and 25 therefore each give 50, so a draw of 0.49 fires.
         MagieBekannt();
         LoescheSpSch(1, ZKSchalter);
         LoescheSpSch(1, ZFSchalter);
         spi[1].MN = 45;
       },
       {0.49},
       Framed({"ZF"}),
       {ZFSchalter}},
      {"4 ZW2: below MN + 15",
       [] {
         // Only ZW and ZN are known here, so ZW2 is the next link and only one draw is taken.
         SetzeSpSch(1, ZWSchalter);
         SetzeSpSch(1, ZNSchalter);
         spi[1].MN = 35;
       },
       {0.49},
       Framed({"ZW2"}),
       {ZW2Sch}},
      {"5 ZN: below MN + 25",
       [] {
         SetzeSpSch(1, ZWSchalter);
         spi[1].MN = 25;
       },
       {0.49},
       Framed({"ZN"}),
       {ZNSchalter}},
      {"6 ZW: MN 15 gives 50 per cent",
       [] { spi[1].MN = 15; },
       {0.49},
       Framed({"ZW"}),
       {ZWSchalter}},
      {"6 ZW: 50 is not below 50", [] { spi[1].MN = 15; }, {0.5}, {}},
      {"6 ZW: MN 14 draws nothing", [] { spi[1].MN = 14; }, {}, {}},
      {"7 TD: R x 100 below 20",
       [] { feld[1].Prodstaette[DiamantCode] = 51; },
       {0.19},
       Framed({"TD"}),
       {TDSchalter}},
      {"7 TD: 50 diamond fields are too few",
       [] { feld[1].Prodstaette[DiamantCode] = 50; },
       {},
       {}},
      {"8 DS", [] { spi[1].Glaube = 11; }, {}, Framed({"DS"}), {DSSch}},
      {"9 HK",
       [] {
         // DS already set, diamonds already given, faith 75 and three favours fire HK without a
         // draw.
         SetzeSpSch(1, DSSch);
         SetzeSpSch(1, SchonDiamantenGespendet);
         spi[1].Glaube = 75;
         spi[1].Gunstbeweise = 3;
       },
       {},
       Framed({"HK"}),
       {HKSchalter}},
      {"10 SU sets 13 and 133",
       [] {
         // Stocks of 50 diamonds and 50 sulphur, 5000 gold and one scientist and one magician fire
         // SU, which adds both SU switches at once.
         SpielerTyp& t = spi[1];
         t.PV[DiamantCode] = 50;
         t.PV[SchwefelCode] = 50;
         t.Gold = 5000;
         t.Wissenschaftler = 1;
         t.Magier = 1;
       },
       {},
       Framed({"SU"}),
       {SUSchalter, SUGoldBedarfschalter}},
      {"10 SU not in the year of the sphere",
       [] {
         SpielerTyp& t = spi[1];
         t.PV[DiamantCode] = 50;
         t.PV[SchwefelCode] = 50;
         t.Gold = 5000;
         t.Wissenschaftler = 1;
         t.Magier = 1;
         // With Unverletzlich set, the same stocks write nothing and set no switch.
         SetzeSpSch(1, Unverletzlich);
       },
       {},
       {}},
      {"11 SU addendum",
       [] { SetzeSpSch(1, SUSchalter); },
       {},
       Plain("SU-Regelergänzung"),
       {SUGoldBedarfschalter}},
      {"12 XL", [] { SetzeSpSch(1, ExtraLargeSch); }, {}, Framed({"XL"}), {KenntExtraLargeSch}},
      {"13 TS", [] { spi[1].Eroberungszaehler = 7; }, {}, Framed({"TS"}), {TSSchalter}},
      {"14 XP4 after the page directive",
       [] { spi[1].XPZaehler = 5; },
       {},
       Lines{"1 .pa 5"} + Framed({"XP4"}),
       {XP4Sch}},
      {"15 VM",
       [] {
         // Rule 15 writes its frame after a .pa 5 directive, as rule 14 does; a draw of 0.01 fires
         // it.
         SetzeSpSch(1, BProduktSch);
         SetzeSpSch(1, KenntKohlrabi);
       },
       {0.01},
       Lines{"1 .pa 5"} + Framed({"VM"}),
       {VMSch}},
      {"15 VM never once WN + MN reach 200",
       [] {
         // WN 110 plus MN 90 make 200: the one draw is still taken, yet VM is not written.
         MagieBekannt();
         SetzeSpSch(1, BProduktSch);
         SetzeSpSch(1, KenntKohlrabi);
         SetzeSpSch(1, Kohlrabi);
         SetzeSpSch(1, MRSch);
         SetzeSpSch(1, KenntLabyrinthSch);
         spi[1].WN = 110;
         spi[1].MN = 90;
       },
       {0.9999},
       {}},
      {"15 VM not once forfeited",
       [] {
         // VMVerwirkt blocks VM, even with the same draw of 0.01 that fires it otherwise.
         SetzeSpSch(1, BProduktSch);
         SetzeSpSch(1, KenntKohlrabi);
         SetzeSpSch(1, VMVerwirkt);
       },
       {0.01},
       {}},
      {"16 Kohlrabi by the magicians",
       [] {
         // Two draws, 0.4 and 0.5, fire Kohlrabi with 30 magicians. The frame follows .pa 3 with
         // no empty line, and the first time KenntKohlrabi is added along with Kohlrabi.
         MagieBekannt();
         spi[1].MN = 20;
         spi[1].WN = 60;
         spi[1].Bauern = 1500;
         spi[1].Magier = 30;
       },
       {0.4, 0.5},
       {"1 .pa 3", "1 .RC *", "1 [Kohlrabi]", "1 .RC *"},
       {Kohlrabi, KenntKohlrabi}},
      {"16 Kohlrabi known: the short text",
       [] {
         // A tribe that already knows Kohlrabi gets the short text, and only the Kohlrabi switch
         // is new.
         MagieBekannt();
         SetzeSpSch(1, KenntKohlrabi);
         spi[1].MN = 20;
         spi[1].WN = 60;
         spi[1].Bauern = 1500;
         spi[1].Magier = 30;
       },
       {0.4, 0.5},
       {"1 .pa 3", "1 .RC *", "1 [Kurz-Kohlrabi]", "1 .RC *"},
       {Kohlrabi}},
      {"16 Kohlrabi by the archmage",
       [] {
         // Without magicians, a third draw of 0.24 is taken and yields the same long text and both
         // switches.
         MagieBekannt();
         spi[1].MN = 20;
         spi[1].WN = 60;
         spi[1].Bauern = 1500;
       },
       {0.4, 0.5, 0.24},
       {"1 .pa 3", "1 .RC *", "1 [Kohlrabi]", "1 .RC *"},
       {Kohlrabi, KenntKohlrabi}},
      {"16 Kohlrabi: too few peasants draw no more",
       [] {
         // A first draw of 0.5 instead of 0.4 ends the rule: no further draw is taken and no text
         // is written.
         MagieBekannt();
         spi[1].MN = 20;
         spi[1].WN = 60;
         spi[1].Bauern = 1500;
       },
       {0.5},
       {}},
      {"17 magic rings",
       [] {
         // The Kohlrabi switch, WN 99, MN 60, one ring and one arkaneum write the magic rings text
         // inside a page frame, with no draw.
         MagieBekannt();
         SetzeSpSch(1, Kohlrabi);
         spi[1].WN = 99;
         spi[1].MN = 60;
         spi[1].PV[RingCode] = 1;
         spi[1].PV[ArkaneumCode] = 1;
       },
       {},
       PageInside("Magische Ringe"),
       {MRSch}},
      {"18 the duel note",
       [] { SetzeSpSch(1, ErzmagierSch); },
       {},
       {"1 \x1c"
        "FTNeues vom Erzmagier: \x1c"
        "ftEuer Erzmagier darf sich nicht zwei Jahre "
        "hintereinander mit dem gleichen Gegner duellieren."},
       {NeBisInIdemErzmagier}},
      {"20 D products",
       [] {
         // These stocks with WN 110 fire the D products text without a draw.
         SpielerTyp& t = spi[1];
         t.WN = 110;
         t.PV[RingCode] = 20;
         t.PV[GolemCode] = 10;
         t.PV[KolossCode] = 10;
         t.PV[MolochCode] = 20;
         t.PV[ArkaneumCode] = 100;
       },
       {},
       PageInside("D-Produkte"),
       {DProduktSch}},
      {"21 D hint",
       [] {
         // One each of ring, arkaneum, golem and moloch give the unframed D hint and
         // KenntDProduktSch, but not DProduktSch.
         SpielerTyp& t = spi[1];
         t.PV[RingCode] = 1;
         t.PV[ArkaneumCode] = 1;
         t.PV[GolemCode] = 1;
         t.PV[MolochCode] = 1;
       },
       {},
       Plain("D-Hinweis"),
       {KenntDProduktSch}},
      {"22 B products",
       [] {
         // WN 50 and 100 each of the five goods give the full B products text. The next case, with
         // only 10 of each and two scientists, gives the plain hint.
         spi[1].WN = 50;
         for (int p : {HolzCode, EisenCode, SchwefelCode, SalzCode, SchnapsCode})
           spi[1].PV[p] = 100;
       },
       {},
       PageInside("B-Produkte"),
       {BProduktSch}},
      {"23 B hint",
       [] {
         spi[1].Wissenschaftler = 2;
         for (int p : {HolzCode, EisenCode, SchwefelCode, SalzCode, SchnapsCode}) spi[1].PV[p] = 10;
       },
       {},
       Plain("B-Hinweis"),
       {KenntBProduktSch}},
      {"25 C products once the riddle is solved",
       [] {
         // CProduktSch is cleared so that rule 25 can fire; with the riddle known and solved,
         // these stocks give the C products text without a draw.
         SpielerTyp& t = spi[1];
         LoescheSpSch(1, CProduktSch);
         SetzeSpSch(1, BProduktSch);
         SetzeSpSch(1, KenntCRaetsel);
         SetzeSpSch(1, CRaetselGeloest);
         t.WN = 70;
         for (int p : {HolzCode, EisenCode, SchwefelCode, SteinCode, SchnapsCode, DiamantCode})
           t.PV[p] = 100;
         for (int p : {ExpensiumCode, TinkturCode, GlibberCode}) t.PV[p] = 20;
       },
       {},
       PageInside("C-Produkte"),
       {CProduktSch}},
      {"26 C hint",
       [] {
         // Ten production sites each of kinds 1, 2, 3, 5, 8 and 9 on the home field, plus one of
         // each C product, give the C hint after one draw.
         LoescheSpSch(1, CProduktSch);
         SetzeSpSch(1, BProduktSch);
         for (int k : {1, 2, 3, 5, 8, 9}) feld[1].Prodstaette[k] = 10;
         for (int p : {ExpensiumCode, TinkturCode, GlibberCode}) spi[1].PV[p] = 1;
       },
       {0.0},
       Plain("C-Hinweis"),
       {KenntCProduktSch}},
      {"27 XR",
       [] {
         // Five scrolls each of kinds 1 to 4 and a draw of 0.34 write both XR texts inside one
         // frame.
         for (int r = 1; r <= 4; ++r) spi[1].Spruchrolle[r] = 5;
       },
       {0.34},
       Framed({"XR", "XR-Befehl"}),
       {XRSch}},
      {"28 carts: castles spread 12",
       [] {
         // Castles on fields 6 and 31 next to the home castle spread 12 and take one draw. Fields
         // 6 and 26 in the next case spread 11.1 and take no draw at all.
         for (int f : {6, 31}) {
           feld[f].Kontrolleur = 1;
           feld[f].Burgklasse = 1;
         }
       },
       {0.49},
       Framed({"Karren"}),
       {KarrenSch}},
      {"28 carts: a spread of 11.1 draws nothing",
       [] {
         for (int f : {6, 26}) {
           feld[f].Kontrolleur = 1;
           feld[f].Burgklasse = 1;
         }
       },
       {},
       {}},
      {"29 labyrinth",
       [] {
         // Knowing boosted caravans and having WN 99 fire the labyrinth text without a draw.
         SetzeSpSch(1, KenntBoostKarawanenSch);
         spi[1].WN = 99;
       },
       {},
       Framed({"Labyrinth"}),
       {KenntLabyrinthSch}},
      {"30 boosted caravans",
       [] {
         SetzeSpSch(1, BBSch);
         SetzeSpSch(1, KarrenSch);
       },
       {},
       Framed({"Boostkarawane"}),
       {KenntBoostKarawanenSch}},
      {"31 bribing advisers",
       [] {
         // All these conditions together, with Gollum points at 4999, let one draw of 0.5 fire BB,
         // which writes two explanations in one frame.
         SpielerTyp& t = spi[1];
         SetzeSpSch(1, RP3Sch);
         SetzeSpSch(1, AVSch);
         t.RP3AuftragZsp = 2;
         t.WN = 55;
         t.Wirtschaftsindex = 50;
         t.Kaufleute = 300;
         t.Rang = 1;
         t.Gollumpunktzahl = 4999;
       },
       {0.5},
       Framed({"Berater bestechen", "BB"}),
       {BBSch}},
      {"33 TP dearer", [] { SetzeSpSch(1, TPSch); }, {}, Plain("TP wird teurer"), {TP300Sch}},
      {"34 TP costs a scientist",
       [] {
         // 1000 wood, 11 scientists and a draw of 0.33 fire TP. This also sets TP300Sch and costs
         // one scientist, as the check confirms.
         spi[1].PV[HolzCode] = 1000;
         spi[1].Wissenschaftler = 11;
       },
       {0.33},
       Framed({"TP"}),
       {TPSch, TP300Sch},
       [] { EXPECT_EQ(spi[1].Wissenschaftler, 10); }},
      {"35 gold mines at home",
       [] { SetzeSpSch(1, KenntWahreGoldminen); },
       {},
       Framed({"Goldminen in Stammeslandstrich"}),
       {KenntGMinStammeslandstrich}},
      {"36 EB2 with 7 fields (more than min(36 / 5, 6))",
       [] {
         // Home plus fields 2 to 7 make 7 controlled fields, which fire EB2; home plus fields 2 to
         // 6 in the next case make 6, which do not.
         for (int f = 2; f <= 7; ++f) feld[f].Kontrolleur = 1;
       },
       {},
       Framed({"EB2"}),
       {EB2Sch}},
      {"36 EB2 not with 6 fields",
       [] {
         for (int f = 2; f <= 6; ++f) feld[f].Kontrolleur = 1;
       },
       {},
       {}},
      {"37 AV", [] { spi[1].Kaufleute = 200; }, {}, Framed({"AV"}), {AVSch}},
      {"38 FA",
       [] {
         // DS known, three vassals and faith 50 let a draw of 0.49 fire FA.
         SetzeSpSch(1, DSSch);
         spi[1].UnterhZahl = 3;
         spi[1].Glaube = 50;
       },
       {0.49},
       Framed({"FA"}),
       {FASch}},
      {"39 KA",
       [] {
         // With 20 caravans and a class 2 home castle, even a draw of 0.99 fires KA. With a class
         // 1 castle the draw is still taken, yet even 0.0 writes nothing.
         LoescheSpSch(1, KASch);
         spi[1].KWZaehler = 20;
         feld[1].Burgklasse = 2;
       },
       {0.99},
       Framed({"KA"}),
       {KASch}},
      {"39 KA draws also without the castle",
       [] {
         LoescheSpSch(1, KASch);
         spi[1].KWZaehler = 20;
         feld[1].Burgklasse = 1;
       },
       {0.0},
       {}},
      {"40 AZ",
       [] {
         // Five favours and a blood toll order added beforehand fire AZ without a draw.
         spi[1].Gunstbeweise = 5;
         Auftraganfuegen(1, AuftrBlutzoll, 9, 0, 0, 0);
       },
       {},
       Framed({"AZ"}),
       {AZSch}},
      {"41 extra peasants",
       [] {
         // A tribe that knows gold mines, and knows of those at home, learns of the extra
         // peasants, and KenntWahreGoldminen is set.
         SetzeSpSch(1, KenntGoldminen);
         SetzeSpSch(1, KenntGMinStammeslandstrich);
       },
       {},
       Framed({"Extrabauern für Goldminen"}),
       {KenntWahreGoldminen}},
      {"42 permanent spies by gold",
       [] {
         // More than 20000 gold in turn 12 fires the permanent spies without a draw. The next
         // case, with 15 spying actions, needs a draw of 0.49 instead.
         LoescheSpSch(1, DauerspionSch);
         spi[1].Gold = 20001;
         all.Zugnr = 12;
       },
       {},
       Framed({"Dauerspion"}),
       {DauerspionSch}},
      {"42 permanent spies by spying",
       [] {
         LoescheSpSch(1, DauerspionSch);
         spi[1].SchonvielSpioniert = 15;
       },
       {0.49},
       Framed({"Dauerspion"}),
       {DauerspionSch}},
      {"43 fortress",
       [] {
         // 200 stone on a mountain home field fire the fortress text, whose key carries the
         // parameters 200 and 5000.
         spi[1].PV[SteinCode] = 200;
         feld[1].Terrainart = Gebirge;
       },
       {},
       Framed({"Festung"}, "200 5000"),
       {FSSch}},
      {"44 AL by leather", [] { spi[1].PV[LederCode] = 101; }, {0.49}, Framed({"AL"}), {ALSch}},
      {"44 AL by soldiers", [] { feld[1].Soldaten = 251; }, {0.49}, Framed({"AL"}), {ALSch}},
      {"44 AL: 0.5 is not below 0.5", [] { feld[1].Soldaten = 251; }, {0.5}, {}},
  };
  // Each case starts from a fresh world. The switches are recorded after the preparation, so the
  // comparison covers only what SchalterProc adds.
  for (const RuleCase& c : table) {
    SCOPED_TRACE(c.what);
    BuildWorld();
    c.prepare();
    const std::set<int> before = SetSwitches(1);
    ScriptRandom(c.draws);
    SchalterProc();
    // Every scripted draw must have been taken; ScriptRandom({}) then empties the script before
    // the lines are compared.
    EXPECT_EQ(ScriptedRandomLeft(), 0u);
    ScriptRandom({});
    EXPECT_EQ(TakeLines(), c.lines);
    std::set<int> expected = before;
    expected.insert(c.set.begin(), c.set.end());
    EXPECT_EQ(SetSwitches(1), expected);
    if (c.check) c.check();
  }
}

// With MN 65 and the archmage present, each call fires exactly the next link, ZW first and ZK
// last, on one draw of 0.0. Once ZK is known, a call writes nothing and takes no draw.
TEST_F(SchalterTest, TheMagicChainAdvancesOneLinkAYear) {
  spi[1].MN = 65;
  SetzeSpSch(1, ErzmagierSch);
  SetzeSpSch(1, NeBisInIdemErzmagier);
  const std::vector<std::pair<std::string, TribeSwitch>> years = {{"ZW", ZWSchalter},
                                                                  {"ZN", ZNSchalter},
                                                                  {"ZW2", ZW2Sch},
                                                                  {"ZF", ZFSchalter},
                                                                  {"ZK", ZKSchalter}};
  for (const auto& [key, sw] : years) {
    SCOPED_TRACE(key);
    ScriptRandom({0.0});  // the one rule that may fire this year draws once
    SchalterProc();
    EXPECT_EQ(ScriptedRandomLeft(), 0u);
    EXPECT_EQ(TakeLines(), Framed({key}));
    EXPECT_TRUE(LiesSpSch(1, sw));
  }
  ScriptRandom({});
  SchalterProc();
  EXPECT_EQ(TakeLines(), Lines{});
}

// The game switch SpielistLahm makes the game slow. Some rules still fire, some still take their
// draw but write nothing, and others neither draw nor write; each case states which.
TEST_F(SchalterTest, ASlowGameKeepsTheRulesThatSayNoSlowAndDrawsWhereTheyStand) {
  struct SlowCase {
    const char* what;
    std::function<void()> prepare;
    std::vector<double> draws;
    Lines lines;  // in a slow game
  };
  const std::vector<SlowCase> table = {
      {"2 ZK draws, then stops",
       [] {
         MagieBekannt();
         LoescheSpSch(1, ZKSchalter);
         spi[1].MN = 65;
       },
       {0.0},
       {}},
      {"3 ZF fires",
       [] {
         MagieBekannt();
         LoescheSpSch(1, ZKSchalter);
         LoescheSpSch(1, ZFSchalter);
         spi[1].MN = 45;
       },
       {0.0},
       Framed({"ZF"})},
      {"8 DS", [] { spi[1].Glaube = 11; }, {}, {}},
      {"13 TS fires", [] { spi[1].Eroberungszaehler = 7; }, {}, Framed({"TS"})},
      {"14 XP4", [] { spi[1].XPZaehler = 5; }, {}, {}},
      {"27 XR draws",
       [] {
         for (int r = 1; r <= 4; ++r) spi[1].Spruchrolle[r] = 5;
       },
       {0.0},
       {}},
      {"32 the salt mission draws",
       [] {
         SetzeSpSch(1, RP3Sch);
         spi[1].WN = 30;
       },
       {0.0},
       {}},
      {"37 AV fires", [] { spi[1].Kaufleute = 200; }, {}, Framed({"AV"})},
      {"42 permanent spies",
       [] {
         LoescheSpSch(1, DauerspionSch);
         spi[1].Gold = 20001;
         all.Zugnr = 12;
       },
       {},
       {}},
      {"44 AL fires", [] { spi[1].PV[LederCode] = 101; }, {0.0}, Framed({"AL"})},
      {"quick lake", [] { feld[1].Seequerungen = 10; }, {}, {}},
  };
  for (const SlowCase& c : table) {
    SCOPED_TRACE(c.what);
    BuildWorld();
    SetzeAllSch(SpielistLahm);
    c.prepare();
    ScriptRandom(c.draws);
    SchalterProc();
    EXPECT_EQ(ScriptedRandomLeft(), 0u);
    ScriptRandom({});
    EXPECT_EQ(TakeLines(), c.lines);
  }
}

TEST_F(SchalterTest, AnArchmageArrivesAtTheLimitWithDiceAndARandomName) {
  // The name generator is reset and loaded from the names file before an archmage can be named,
  // and it is reset again at the end.
  NamGenUnitInit();
  InitZufallsnamen(std::string(GUB_SOURCE_DIR) + "/data/GUBNAMEN");
  MagieBekannt();
  LoescheSpSch(1, ErzmagierSch);
  LoescheSpSch(1, NeBisInIdemErzmagier);
  // At MN 59 no archmage comes, and no draw is scripted.
  spi[1].MN = 59;
  SchalterProc();
  EXPECT_EQ(TakeLines(), Lines{});  // 59 is below the limit of 60

  spi[1].MN = 60;
  spi[1].Magier = 7;
  // 4W3+6 with dice of 3, then 4W4+2 with dice of 1; the name draws after them
  ScriptRandom({0.9, 0.9, 0.9, 0.9, 0.0, 0.0, 0.0, 0.0});
  SchalterProc();
  const std::string name = spi[1].Erzmagier.Name;
  EXPECT_FALSE(name.empty());
  // Attack 4 x 3 + 6 = 18 and defence 4 x 1 + 2 = 6 follow MN 60 in the explanation, and the
  // magician count rises from 7 to 8.
  EXPECT_EQ(TakeLines(),
            (Lines{"1 ", "1 .pa 10", "1 .RC *", "1 [Erzmagier] " + name + " 60 18 6", "1 .RC *",
                   "9999 In Land 1 (1) bei Stamm 1 hat sich der \x1c"
                   "FTErzmagier " +
                       name +
                       "\x1c"
                       "ft niedergelassen."}));
  EXPECT_EQ(spi[1].Erzmagier.Angriff, 18);
  EXPECT_EQ(spi[1].Erzmagier.Verteidigung, 6);
  EXPECT_EQ(spi[1].Magier, 8);
  EXPECT_TRUE(LiesSpSch(1, ErzmagierSch));
  EXPECT_TRUE(LiesSpSch(1, NeBisInIdemErzmagier));  // no duel note for a new archmage
  NamGenUnitInit();
}

// WNSchaltersetzen adds at most one science milestone a year and sets the cap from the first
// missing one. The cap is 20 with none, then 40, 60 and 80 as milestones 1 to 3 follow. Four or
// five milestones give 99, and all five give 120 when the labyrinth is known. Tribe 2 is untouched
// and stays at 20.
TEST_F(SchalterTest, TheScienceCapFollowsTheFirstMissingMilestone) {
  struct CapCase {
    const char* what;
    std::function<void()> prepare;
    std::vector<int> milestones;  // set afterwards
    int16_t cap;
  };
  const std::vector<CapCase> table = {
      {"none", nullptr, {}, 20},
      {"1: three caravans", [] { spi[1].KWZaehler = 3; }, {1}, 40},
      {"only one a year",
       [] {
         spi[1].KWZaehler = 3;
         // The labyrinth would add milestone 5, but only milestone 1 is added this year.
         SetzeSpSch(1, LabyrinthSch);
       },
       {1},
       40},
      {"2: four kinds, two abroad",
       [] {
         // Four production kinds, two of them on fields abroad, reach milestone 2. The next case
         // has only one kind abroad and stops at milestone 1.
         spi[1].WNSchalter[1] = true;
         feld[1].Prodstaette[1] = 1;
         feld[1].Prodstaette[2] = 1;
         for (int f : {2, 3}) feld[f].Kontrolleur = 1;
         feld[2].Prodstaette[3] = 1;
         feld[3].Prodstaette[5] = 1;
       },
       {1, 2},
       60},
      {"2: four kinds, one abroad",
       [] {
         spi[1].WNSchalter[1] = true;
         for (int k : {1, 2, 3}) feld[1].Prodstaette[k] = 1;
         feld[2].Kontrolleur = 1;
         feld[2].Prodstaette[5] = 1;
       },
       {1},
       40},
      {"3: home castle 3 and two more castles",
       [] {
         // A class 3 home castle and two more controlled castles reach milestone 3.
         spi[1].WNSchalter[1] = true;
         spi[1].WNSchalter[2] = true;
         feld[1].Burgklasse = 3;
         for (int f : {2, 3}) {
           feld[f].Kontrolleur = 1;
           feld[f].Burgklasse = 1;
         }
       },
       {1, 2, 3},
       80},
      {"milestone 5 does not pass a missing 3",
       [] {
         spi[1].WNSchalter[1] = true;
         spi[1].WNSchalter[2] = true;
         SetzeSpSch(1, LabyrinthSch);
       },
       {1, 2, 5},
       60},
      {"all five: 99",
       [] {
         for (int m : {1, 2, 3, 4, 5}) spi[1].WNSchalter[m] = true;
       },
       {1, 2, 3, 4, 5},
       99},
      {"all five with the labyrinth: 120",
       [] {
         // With milestones 1 to 4 set, the labyrinth adds milestone 5 and raises the cap to 120.
         for (int m : {1, 2, 3, 4}) spi[1].WNSchalter[m] = true;
         SetzeSpSch(1, LabyrinthSch);
       },
       {1, 2, 3, 4, 5},
       120},
      {"four of five: 99, not 100",
       [] {
         for (int m : {1, 2, 3, 4}) spi[1].WNSchalter[m] = true;
       },
       {1, 2, 3, 4},
       99},
  };
  for (const CapCase& c : table) {
    SCOPED_TRACE(c.what);
    BuildWorld();
    if (c.prepare) c.prepare();
    WNSchaltersetzen();
    std::vector<int> on;
    for (int m = 1; m <= 5; ++m)
      if (spi[1].WNSchalter[m]) on.push_back(m);
    EXPECT_EQ(on, c.milestones);
    EXPECT_EQ(spi[1].WNLevel, c.cap);
    EXPECT_EQ(spi[2].WNLevel, 20);
  }
}

TEST_F(SchalterTest, TheRiddleIsFourDifferentDigitsOneToSixWithAHint) {
  LoescheSpSch(1, CProduktSch);
  SetzeSpSch(1, BProduktSch);
  SpielerTyp& t = spi[1];
  t.WN = 70;
  for (int p : {HolzCode, EisenCode, SchwefelCode, SteinCode, SchnapsCode, DiamantCode})
    t.PV[p] = 100;
  for (int p : {ExpensiumCode, TinkturCode, GlibberCode}) t.PV[p] = 20;
  // Zufall(6) swapping each place with the next gives 2 3 4 5 6 1; the
  // hint takes place 4; then rule 45 draws.
  ScriptRandom({0.0, 0.0, 0.0, 0.0, 0.0, 0.75, 0.0});
  SchalterProc();
  EXPECT_EQ(ScriptedRandomLeft(), 0u);
  // The riddle is the first four digits of 2 3 4 5 6 1. Place 4 holds 5, so the hint names product
  // 5, Eselsmilch.
  EXPECT_EQ(t.CRaetsel, "2345");
  EXPECT_TRUE(LiesSpSch(1, KenntCRaetsel));
  EXPECT_EQ(TakeLines(),
            (Lines{"1 ", "1 .pa 20", "1 .RC *", "1 [C-Rätsel-1]",
                   "1 Alaun (1), Barbarenblut (2), Centaurenlymphe (3), Drothur-Wein (4), "
                   "Eselsmilch (5), Feenflügelpulver (6).",
                   "1 ", "1 [C-Rätsel-2] Eselsmilch", "1 .RC *"}));

  ScriptRandom({});
  // Two hundred riddles of six kinds and four places each have four different digits from 1 to 6.
  for (int n = 0; n < 200; ++n) {
    const std::string r = GeneriereCRaetsel(6, 4);
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(std::set<char>(r.begin(), r.end()).size(), 4u) << r;
    for (char d : r) EXPECT_TRUE(d >= '1' && d <= '6') << r;
  }
  EXPECT_EQ(GeneriereCRaetsel(1, 4).size(), 2u);    // at least two kinds
  EXPECT_EQ(GeneriereCRaetsel(12, 12).size(), 9u);  // at most nine
}

TEST_F(SchalterTest, TheSaltMissionGoesToAnExistingComputerLedTribeOnly) {
  SetzeSpSch(1, RP3Sch);
  spi[1].WN = 30;
  // 0.29 passes the rule's draw. With every other tribe human-led, no mission is given and
  // RP3AuftragZsp stays 0.
  ScriptRandom({0.29});  // below WN / 100; the order of the tribes is drawn after it
  SchalterProc();
  EXPECT_EQ(TakeLines(), Lines{});  // every other tribe is human-led
  EXPECT_EQ(spi[1].RP3AuftragZsp, 0);

  // Tribes 3 and 4 are computer-led, but tribe 4's home field no longer names it, so the mission
  // goes to tribe 3 with 250 in RP3AuftragWare.
  MakeComputerLed(3);
  MakeComputerLed(4);
  feld[test::kHome[4]].Spielernr = 0;  // tribe 4 no longer exists
  SetzeSpSch(1, Weiblich);
  ScriptRandom({0.29});
  SchalterProc();
  EXPECT_EQ(
      TakeLines(),
      (Lines{"1 .RC *", "1 [RP3-Auftrag] Stamm 3 Hochedle Stamm 1 Land 15 (15) 250", "1 .RC *"}));
  EXPECT_EQ(spi[1].RP3AuftragZsp, 3);
  EXPECT_EQ(spi[1].RP3AuftragWare, 250);

  ScriptRandom({});
  SchalterProc();  // a mission running: no second one, no draw
  EXPECT_EQ(TakeLines(), Lines{});
}

TEST_F(SchalterTest, AGolemOnTheHomeFieldDecaysInTwoSteps) {
  LoescheSpSch(1, CProduktSch);
  SetzeFeldSch(1, GolemSchalter);
  spi[1].PV[SteinCode] = 5;
  // The limit (WN + 70) / 200 is 0.35 here, so a draw of 0.35 leaves the golem alone and 0.36
  // writes the warning and sets Golemwarnung.
  ScriptRandom({0.35});  // not above (WN + 70) / 200
  SchalterProc();
  EXPECT_EQ(TakeLines(), Lines{});

  ScriptRandom({0.36});
  SchalterProc();
  EXPECT_EQ(TakeLines(), Framed({"Müder Golem"}));
  EXPECT_TRUE(LiesSpSch(1, Golemwarnung));

  SetzeSpSch(1, GolemIstFrisch);  // a golem made this year does not tire
  ScriptRandom({0.99});
  SchalterProc();
  EXPECT_EQ(TakeLines(), Lines{});
  LoescheSpSch(1, GolemIstFrisch);

  // With the warning already set, the next tiring draw breaks the golem up. Its field switch and
  // the warning are cleared, and its parts add 10 tincture, 200 stone (5 to 205) and 50 expensium.
  ScriptRandom({0.99});
  SchalterProc();
  EXPECT_EQ(TakeLines(), Framed({"Sehr müder Golem"}) + Lines{"9999 Der \x1c"
                                                              "FTGolem\x1c"
                                                              "ft in Land 1 (1) ist in seine "
                                                              "Bestandteile zerfallen."});
  EXPECT_FALSE(LiesFeldSch(1, GolemSchalter));
  EXPECT_FALSE(LiesSpSch(1, Golemwarnung));
  EXPECT_EQ(spi[1].PV[TinkturCode], 10);
  EXPECT_EQ(spi[1].PV[SteinCode], 205);
  EXPECT_EQ(spi[1].PV[ExpensiumCode], 50);
}

TEST_F(SchalterTest, FieldDiscoveriesGoToTheController) {
  // Field 20 with 10 lake crossings gives tribe 1 the full quick lake text and field 21 with 12
  // the short one. Field 22 with 9 crossings gets no text and no switch.
  feld[20].Kontrolleur = 1;
  feld[20].Seequerungen = 10;
  feld[21].Kontrolleur = 1;
  feld[21].Seequerungen = 12;
  feld[22].Seequerungen = 9;  // tribe 4's home: too few crossings
  SetzeFeldSch(30, SchlangengrubenSch);
  feld[30].Kontrolleur = 2;
  // A gold mine tells its controller, tribe 3, of both the true mines and those at home, setting
  // both switches.
  SetzeFeldSch(31, GoldminenSch);
  feld[31].Kontrolleur = 3;
  SetzeFeldSch(32, GoldminenSch);
  feld[32].Kontrolleur = 99;  // no tribe: nothing
  SchalterProc();
  EXPECT_EQ(TakeLines(), (Lines{"1 .RC *", "1 [Quicksee: Einleitung] Land 20 (20)", "1 [Quicksee]",
                                "1 .RC *", "1 .RC *", "1 [Quicksee: Einleitung] Land 21 (21)",
                                "1 [Kurzquicksee]", "1 .RC *", "2 .RC *", "2 [Schlangengrube]",
                                "2 .RC *", "3 .RC *", "3 [Goldmine]", "3 .RC *"}));
  EXPECT_TRUE(LiesFeldSch(20, Quicksee));
  EXPECT_FALSE(LiesFeldSch(22, Quicksee));
  EXPECT_TRUE(LiesSpSch(1, KenntQuicksee));
  EXPECT_TRUE(LiesSpSch(2, KenntSchlangengruben));
  EXPECT_TRUE(LiesSpSch(3, KenntWahreGoldminen));
  EXPECT_TRUE(LiesSpSch(3, KenntGMinStammeslandstrich));
  SchalterProc();
  EXPECT_EQ(TakeLines(), Lines{});  // each only once
}

// The island's controller changed from 2 to 1. Tribe 2 is told it gave up control, the controller
// line is written, and tribe 1 gets the finding texts followed by the intact island's texts in one
// frame.
TEST_F(SchalterTest, TheIslandIntactBurntAndRevived) {
  const Lines intakt = {"1 [Vodarevu: IN Vorspann]", "1 [Vodarevu: IN Königin]",
                        "1 [Vodarevu: IN Einbruch]", "1 [Vodarevu: IN Pellin sprechen]",
                        "1 [Vodarevu: IN Abspann]"};
  const std::string wer = "9998 Vodarevu wird von Stamm 1 aus Land 1 (1) kontrolliert.";
  all.VodarevuOrt = 20;
  all.VodarevuKontrolleur = 1;
  all.VodarevuLastKontrolleur = 2;
  all.VodarevuSch = 0x1F;
  VodarevuBehandeln();
  EXPECT_EQ(TakeLines(),
            (Lines{"2 [Vodarevukontrolle abgegeben]", wer, "1 .RC *",
                   "1 [Vodarevu gefunden] Land 20 (20)", "1 [Vodarevu: lieblich]",
                   "1 [Vodarevu: Schwuh]", "1 [Vodarevu: Pellin]", "1 [Vodarevu: Spechtel]"} +
             intakt + Lines{"1 .RC *"}));
  EXPECT_TRUE(LiesSpSch(1, KenntVodarevu));

  // The same controller in a second year gets the presence text after .pa 4 instead of the finding
  // texts.
  all.VodarevuLastKontrolleur = 1;
  VodarevuBehandeln();
  EXPECT_EQ(TakeLines(), (Lines{wer, "1 .pa 4", "1 .RC *", "1 [In Vodarevu gegenwärtig]"} + intakt +
                          Lines{"1 .RC *"}));

  // With VodarevuSch 0, the second burnt year writes only the controller line. In the third,
  // Ordenwärmer is written once and its switch is set, and the next call writes Dreck ist Dreck
  // instead.
  all.VodarevuSch = 0;  // burnt, two years ago
  all.VodarevuBrennJahre = 2;
  VodarevuBehandeln();
  EXPECT_EQ(TakeLines(), Lines{wer});
  all.VodarevuBrennJahre = 3;
  VodarevuBehandeln();
  EXPECT_EQ(TakeLines(), (Lines{wer, "1 [Vodarevu: Ordenwärmer] 5 119"}));
  EXPECT_TRUE(LiesSpSch(1, Ordenwaermer));
  VodarevuBehandeln();
  EXPECT_EQ(TakeLines(), (Lines{wer, "1 [Vodarevu: Dreck ist Dreck]"}));

  // A new controller of the burnt island gets the burnt text and the Ordenwärmer text in its
  // finding frame, and the old controller is told it gave up control.
  all.VodarevuKontrolleur = 3;  // a new controller finds it burnt
  all.VodarevuLastKontrolleur = 1;
  VodarevuBehandeln();
  EXPECT_EQ(TakeLines(),
            (Lines{"1 [Vodarevukontrolle abgegeben]",
                   "9998 Vodarevu wird von Stamm 3 aus Land 15 (15) kontrolliert.", "3 .RC *",
                   "3 [Vodarevu gefunden] Land 20 (20)", "3 [Vodarevu: verbrannt]",
                   "3 [Vodarevu: Ordenwärmer] 5 119", "3 .RC *"}));

  // No island field, or a controller number that is no tribe, writes nothing at all, not even the
  // controller line.
  all.VodarevuOrt = 0;  // no island field: nothing
  VodarevuBehandeln();
  all.VodarevuOrt = 20;
  all.VodarevuKontrolleur = 2000;  // no tribe: nothing
  VodarevuBehandeln();
  EXPECT_EQ(TakeLines(), Lines{});
}

TEST_F(SchalterTest, TheOnceAGameNotices) {
  // With gold mine version 0, tribe 2, which knows gold mines and those at home, gets the double
  // extra peasant text and KenntWahreGoldminen, and the version becomes 1. The cleared spell
  // notice goes to each of tribes 1 to 5, and a second call writes nothing.
  all.GoldminenVersion = 0;
  LoescheAllSch(KnappeZaubersprueche);
  SetzeSpSch(2, KenntGoldminen);
  SetzeSpSch(2, KenntGMinStammeslandstrich);
  SchalterProc();
  Lines expected = {"2 ", "2 .RC *", "2 [Doppelextrabauern für Goldminen]", "2 .RC *"};
  for (int sp = 1; sp <= 5; ++sp) expected.push_back(test::Expl(sp, "Knappe Zaubersprüche"));
  EXPECT_EQ(TakeLines(), expected);
  EXPECT_EQ(all.GoldminenVersion, 1);
  EXPECT_TRUE(LiesSpSch(2, KenntWahreGoldminen));
  SchalterProc();
  EXPECT_EQ(TakeLines(), Lines{});

  BuildWorld();
  LoescheAllSch(KnappeZaubersprueche);
  // In turn 3 the spell notice is not written, and the game switch stays clear.
  all.Zugnr = 3;
  SchalterProc();
  EXPECT_EQ(TakeLines(), Lines{});
  EXPECT_FALSE(LiesAllSch(KnappeZaubersprueche));
}

}  // namespace
}  // namespace gub
