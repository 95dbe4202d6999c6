#include "game/verwalt.h"

#include "game/dekl.h"
#include "game/erklaer.h"
#include "ui/bastool.h"

namespace gub {

namespace {

// Appends one item to the list, with ", " in front unless it is the first.
void GeheimbefehlDazu(std::string& Liste, const std::string& Item, bool& Erfolg) {
  if (Erfolg) Liste += ", ";
  Liste += Item;
  Erfolg = true;
}

// Gathers the items of one block into lines (Ergaenze); End writes the
// last line.
class Block {
 public:
  Block(platform::TextFile& v, const std::string& head) : v_(v), z_(head) {}
  void Item(const std::string& item) { z_ = Ergaenze(v_, z_, item); }
  void Number(const std::string& key, int32_t value) { z_ = ErgNull(v_, z_, key, value); }
  void End() { platform::WriteLn(v_, TrimStr(z_)); }

 private:
  platform::TextFile& v_;
  std::string z_;
};

// The items of a tribe's block that only the tribe itself sees.
void OwnTribeItems(Block& b, int32_t s) {
  const SpielerTyp& t = spi[s];
  b.Number("Oberherr", t.Oberherr);
  b.Number("Unterhäuptlingsjahre", t.UnterhJahre);
  b.Number("Unterhäuptlinge", t.UnterhZahl);
  b.Number("Abfallkandidaten", t.Abfallkand);
  b.Item("Gold " + Strg(t.Gold));
  for (int i = 1; i <= Prodzahl; ++i) b.Number("Produkt-" + Strg(i), t.PV[i]);
  b.Item("Schweine " + Strg(t.Schweine));
  b.Number("Bauern", t.Bauern);
  b.Number("Sklaven", t.Sklaven);
  b.Number("Wissenschaftler", t.Wissenschaftler);
  b.Number("Kaufleute", t.Kaufleute);
  b.Number("Priester", t.Priester);
  b.Number("Magier", t.Magier);
  if (!t.Erzmagier.Name.empty()) {
    b.Item("Erzmagiername " + Underscore(t.Erzmagier.Name));
    b.Number("Erzmagier-Angriff", t.Erzmagier.Angriff);
    b.Number("Erzmagier-Verteidigung", t.Erzmagier.Verteidigung);
    b.Number("Erzmagier-AngrErf", t.Erzmagier.AngrErf);
    b.Number("Erzmagier-VertErf", t.Erzmagier.VertErf);
  }
  b.Number("Steuersatz", t.Steuersatz);
  b.Number("WN", t.WN);
  b.Number("MN", t.MN);
  b.Number("Glaube", t.Glaube);
  b.Number("LetzteGoldspende", t.LetzteTempelspendeGold);
  b.Number("LetzteDiamantspende", t.LetzteTempelspendeDiamanten);
  b.Number("Dauerspende", t.Dauerspende);
  b.Number("Gunstbeweise", t.Gunstbeweise);
  b.Number("ZN", t.Zauberlevel);
  for (int i = 1; i <= maxspruch; ++i) b.Number("Zauber-" + Strg(i), t.Spruch[i]);
  for (int i = 1; i <= MaxRolle; ++i) b.Number("Rolle-" + Strg(i), t.Spruchrolle[i]);
  b.Number("Bazare", t.Bazare);
  b.Number("Schirme", t.Schirmzaehler);
  b.Number("TSZähler", t.Eroberungszaehler);
  if (SpielerAuftrag(s) == AuftrBlutzoll) b.Number("Blutopfer", t.Blutzoll);
  b.Number("AC", t.Warnungen);
  b.Number("Djihads", t.Djihad);
  b.Number("Djihadopfer", t.Djihadopfer);
  for (int i = 1; i <= 5; ++i) {
    if (t.WNSchalter[i]) b.Item("WN-Grenze-" + Strg(i) + " genommen");
  }
}

// The items of a field's block that only its controller sees.
void ControlledFieldItems(Block& b, int32_t f, int32_t VerglSp) {
  const FeldTyp& F = feld[f];
  b.Item("Terrain " + TerrainName[F.Terrainart <= 6 ? F.Terrainart : 0]);
  if (F.Gubhortbesitzer == VerglSp) {
    b.Item("Gubhortbesitzer " + Strg(F.Gubhortbesitzer));
    b.Item("Gubhortstärke " + Strg(F.Gubhortstaerke));
    b.Item("Gubhortqualität " + TrimStr(RealStrg(F.Gubhortqualitaet, 4)));
  }
  b.Item("DZ " + Strg(F.Durchzugstatus));
  b.Number("Soldaten", F.Soldaten);
  b.Number("Katapulte", F.Katapulte);
  b.Number("Karren", F.Wagen);
  b.Number("Brandpfeile", F.Brandpfeile);
  b.Number("Moral", F.Moral);
  b.Number("Erfahrung", F.Erfahrung);
  b.Number("Rüstung", F.Ruestung);
  b.Number("Waffen", F.Waffen);
  for (int i : {1, 2, 3, 4, 5, 8, 9}) b.Number("Prodstätte-" + Strg(i), F.Prodstaette[i]);
  if (LiesFeldSch(f, GolemSchalter)) b.Item("Golem vorhanden");
  if (LiesFeldSch(f, MolochSchalter)) b.Item("Moloch vorhanden");
  if (LiesFeldSch(f, KolossSchalter)) b.Item("Koloß vorhanden");
  if (LiesFeldSch(f, Quicksee)) b.Item("Quicksee möglich");
}

}  // namespace

void VerwSpSchreiben(platform::TextFile& v, int32_t s, int32_t VerglSp) {
  if (!Existenz(s)) return;
  const SpielerTyp& t = spi[s];
  Block b(v, "#Spieler " + Strg(s));
  if (!t.Spielername.empty()) b.Item("Name " + Underscore(t.Spielername));
  b.Item(LiesSpSch(s, Menschschalter) ? "Stammesart Echtspieler" : "Stammesart Bitgub");
  b.Number("Clan", t.Clan);
  b.Item("Rang " + Strg(t.Rang));
  if (LiesSpSch(s, Menschschalter) && t.Oberherr == 0) b.Number("Gollum", t.Gollumpunktzahl);
  b.Number("Kopfgeld", t.Kopfgeld);
  if (s == VerglSp) OwnTribeItems(b, s);
  b.End();
}

void VerwFeldSchreiben(platform::TextFile& v, int32_t f, int32_t VerglSp) {
  if (!IsFieldNumber(f)) return;
  const FeldTyp& F = feld[f];
  const bool controls = F.Kontrolleur == VerglSp;
  std::string head = "#Feld " + Strg(f);
  if (controls || F.Spielernr > 0) head += "-" + Strg(F.Kontrolleur);
  Block b(v, head);
  if (!F.Landname.empty()) b.Item("Name " + Underscore(F.Landname));
  if (F.Spielernr > 0) b.Item("Stamm " + Strg(F.Spielernr));
  if (F.Burgklasse > 0) b.Item("Burg " + Strg(F.Burgklasse));
  if (controls) ControlledFieldItems(b, f, VerglSp);
  b.End();
}

std::string MakeGeheimBefStr(int32_t sp, bool& Erfolg) {
  Erfolg = false;
  std::string s;
  if (!IsTribeNumber(sp)) return s;
  const SpielerTyp& t = spi[sp];
  auto has = [sp](TribeSwitch n) { return LiesSpSch(sp, n); };
  auto add = [&](const std::string& item) { GeheimbefehlDazu(s, item, Erfolg); };

  if (has(TDSchalter)) add("TD");
  if (has(DSSch)) add("DS (=" + Strg(t.Dauerspende) + ")");
  if (has(Soldatenboost)) add("ZU");
  if (has(ZWSchalter)) add("ZW");
  if (has(ZNSchalter)) add("ZN (=" + Strg(t.Zauberlevel) + ")");
  if (has(ZW2Sch)) add("ZW-Par.");
  if (has(ZKSchalter)) add("ZK");
  if (has(ZFSchalter)) add("ZF");
  if (has(HKSchalter)) add("HK");
  if (has(XP4Sch)) add("4. XP-Par.");
  if (has(EB2Sch)) add("2. EB-Par.");
  if (has(RP3Sch)) add("3. RP-Par.");
  if (has(BBSch)) add("BB");
  if (has(VMSch)) add("VM");
  if (has(TSSchalter)) add("TS");
  if (has(SUSchalter)) add("SU");
  if (has(XRSch)) add("XR");
  if (has(RuteZelvorns)) add("RU");
  if (has(UnheiligeLanze)) add("UL");
  if (has(BProduktSch) || has(KarrenSch)) add("PH");
  if (has(KenntCRaetsel) && !has(CProduktSch)) add("WZ");
  if (has(ChSch)) add("CH");
  if (has(CProduktSch)) add("MO, GO, KO, BM");
  if (has(Streikwurzel)) add("SW");
  if (has(ErnteStecken)) add("ES");
  if (has(ErzmagierSch)) add("ED");
  if (t.Djihad > 0) add("DJ");
  if (has(AVSch)) add("AV");
  if (has(KenntExtraLargeSch) && has(ExtraLargeSch)) add("XL");
  if (has(MRSch)) add("MR");
  if (has(HeinzelmannSch)) add("VP");
  if (has(ErdenformerSch)) add("TF");
  if (has(ALSch)) add(has(AlSchEingesetzt) ? "AL/ein" : "AL/aus");
  if (has(FASch)) add("FA");
  if (has(KASch)) add("KA");
  if (has(AZSch)) add("AZ");
  if (has(TPSch)) add("TP");
  if (has(KenntSchlangengruben)) add("GR");
  if (has(KenntGoldminen) || has(KenntWahreGoldminen)) add("GM");
  if (has(KenntBoostKarawanenSch) && !has(BoostkarawanenSch)) add("BK");
  if (has(KenntLabyrinthSch) && !has(LabyrinthSch)) add("LA");
  if (all.VodarevuKontrolleur == sp && GetBit(all.VodarevuSch, VodarevuDa)) add("IN");
  if (has(FSSch)) add("FS");
  if (has(DProduktSch)) add("KR, PJ, AN");
  if (has(GGSchalter)) add("GG");
  return s;
}

}  // namespace gub
