/*
 * Writes the administration file's record blocks and builds a tribe's standing-orders list.
 * Spielerblock and Feldblock each append one block to a string through Block, which packs items
 * into wrapped lines. The viewer number decides which private items join the public ones.
 * FremdbloeckeNehmen renders every block once for the stranger Fremder and records where each
 * block begins. VerwBloeckeSchreiben then copies that text for one viewer, splicing in fresh
 * blocks only for the viewer's own tribe and its controlled fields, while the single-block writers
 * build the same blocks directly.
 */
#include "game/verwalt.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/tally.h"
#include "ui/bastool.h"

namespace gub {

namespace {

// Appends one item to the list, with ", " in front unless it is the first.
void GeheimbefehlDazu(std::string& Liste, const std::string& Item, bool& Erfolg) {
  // Erfolg also serves as the list-is-not-empty flag, so a caller that starts it false gets no
  // leading separator: "TD" then "ZW" gives "TD, ZW".
  if (Erfolg) Liste += ", ";
  Liste += Item;
  Erfolg = true;
}

// A whole number as decimal text, without an allocation.
class Dezimal {
 public:
  // std::to_chars writes the digits and returns the end pointer, and its distance from ziffern_ is
  // the length. Twenty chars hold the longest int64_t, "-9223372036854775808".
  explicit Dezimal(int64_t z)
      : laenge_(static_cast<std::size_t>(std::to_chars(ziffern_, ziffern_ + sizeof ziffern_, z).ptr -
                                         ziffern_)) {}
  // The view points into this object, so a Dezimal must outlive every use of the view. A temporary
  // in an item list lives until the end of that full expression.
  operator std::string_view() const { return {ziffern_, laenge_}; }

 private:
  char ziffern_[20];
  std::size_t laenge_;
};

// The items of one block, appended to a text: an item goes behind the line
// after a blank, or begins the next line where the line and the item
// together are longer than 78 (Ergaenze). Every item begins with its
// keyword, so only a line's end may hold blanks to trim.
class Block {
 public:
  // zeile_ is taken before the head is appended, so the head counts toward the first line's
  // length.
  Block(std::string& text, std::initializer_list<std::string_view> kopf)
      : text_(text), zeile_(text.size()) {
    for (std::string_view t : kopf) text_ += t;
  }
  // The item of the pieces one after another.
  void Item(std::initializer_list<std::string_view> teile) {
    std::size_t n = 0;
    for (std::string_view t : teile) n += t.size();
    // The current line's length plus the item's pieces, without the separating blank. With a
    // 70-character line, a 9-character item gives 79 and starts a new line, while a 5-character
    // item is appended after a blank.
    if (text_.size() - zeile_ + n > 78) {
      Zeilenende();
      // After the line feed the next line starts here, and the item follows without a leading
      // blank.
      zeile_ = text_.size();
    } else {
      text_ += ' ';
    }
    for (std::string_view t : teile) text_ += t;
  }
  // key and the name with "_" for its blanks.
  void Name(std::string_view key, std::string_view name) {
    Item({key, name});
    // Only the last name.size() characters are rewritten, so blanks in key stay and the name
    // becomes one blank-free item.
    std::replace(text_.end() - static_cast<std::ptrdiff_t>(name.size()), text_.end(), Blank, '_');
  }
  // "key value", left out for 0 (ErgNull).
  void Number(std::string_view key, int32_t value) {
    if (value != 0) Item({key, " ", Dezimal(value)});
  }
  // "key<i> value", left out for 0.
  void Number(std::string_view key, int i, int32_t value) {
    if (value != 0) Item({key, Dezimal(i), " ", Dezimal(value)});
  }
  void End() { Zeilenende(); }

 private:
  // Trimming stops at zeile_, so nothing before the current line is removed.
  void Zeilenende() {
    while (text_.size() > zeile_ && text_.back() == Blank) text_.pop_back();
    text_ += '\n';
  }

  std::string& text_;
  std::size_t zeile_;  // where the line begins
};

// The viewer of the strangers' blocks: no 16-bit tribe or controller
// number is it.
constexpr int32_t Fremder = INT32_MAX;

// The items of a tribe's block that only the tribe itself sees.
void OwnTribeItems(Block& b, int32_t s) {
  const SpielerTyp& t = spi[s];
  b.Number("Oberherr", t.Oberherr);
  b.Number("Unterhäuptlingsjahre", t.UnterhJahre);
  b.Number("Unterhäuptlinge", t.UnterhZahl);
  b.Number("Abfallkandidaten", t.Abfallkand);
  // Gold and pigs use Item rather than Number, so they appear even when 0.
  b.Item({"Gold ", Dezimal(t.Gold)});
  // Products 1..Prodzahl get keys such as "Produkt-3"; zero stocks are dropped.
  for (int i = 1; i <= Prodzahl; ++i) b.Number("Produkt-", i, t.PV[i]);
  b.Item({"Schweine ", Dezimal(t.Schweine)});
  b.Number("Bauern", t.Bauern);
  b.Number("Sklaven", t.Sklaven);
  b.Number("Wissenschaftler", t.Wissenschaftler);
  b.Number("Kaufleute", t.Kaufleute);
  b.Number("Priester", t.Priester);
  b.Number("Magier", t.Magier);
  // The archmage's items are written only when he has a name.
  if (!t.Erzmagier.Name.empty()) {
    b.Name("Erzmagiername ", t.Erzmagier.Name.str());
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
  for (int i = 1; i <= maxspruch; ++i) b.Number("Zauber-", i, t.Spruch[i]);
  for (int i = 1; i <= MaxRolle; ++i) b.Number("Rolle-", i, t.Spruchrolle[i]);
  b.Number("Bazare", t.Bazare);
  b.Number("Schirme", t.Schirmzaehler);
  b.Number("TSZähler", t.Eroberungszaehler);
  // The blood toll is shown only to a tribe whose mission is AuftrBlutzoll.
  if (SpielerAuftrag(s) == AuftrBlutzoll) b.Number("Blutopfer", t.Blutzoll);
  b.Number("AC", t.Warnungen);
  b.Number("Djihads", t.Djihad);
  b.Number("Djihadopfer", t.Djihadopfer);
  // Each set switch of WNSchalter 1..5 becomes a flag item without a number.
  for (int i = 1; i <= 5; ++i) {
    if (t.WNSchalter[i]) b.Item({"WN-Grenze-", Dezimal(i), " genommen"});
  }
}

// The items of a field's block that only its controller sees.
void ControlledFieldItems(Block& b, int32_t f, int32_t VerglSp) {
  const FeldTyp& F = feld[f];
  // Terrain kinds above 6 fall back to entry 0 of TerrainName.
  b.Item({"Terrain ", TerrainName[F.Terrainart <= 6 ? F.Terrainart : 0]});
  // The Gubhort details need the viewer to own it as well as control the field.
  if (F.Gubhortbesitzer == VerglSp) {
    b.Item({"Gubhortbesitzer ", Dezimal(F.Gubhortbesitzer)});
    b.Item({"Gubhortstärke ", Dezimal(F.Gubhortstaerke)});
    b.Item({"Gubhortqualität ", TrimStr(RealStrg(F.Gubhortqualitaet, 4))});
  }
  // The passage rule is written even when 0, unlike the counts below.
  b.Item({"DZ ", Dezimal(F.Durchzugstatus)});
  b.Number("Soldaten", F.Soldaten);
  b.Number("Katapulte", F.Katapulte);
  b.Number("Karren", F.Wagen);
  b.Number("Brandpfeile", F.Brandpfeile);
  b.Number("Moral", F.Moral);
  b.Number("Erfahrung", F.Erfahrung);
  b.Number("Rüstung", F.Ruestung);
  b.Number("Waffen", F.Waffen);
  // Site kinds 6 and 7 are skipped, matching the empty entries of ProdStName.
  for (int i : {1, 2, 3, 4, 5, 8, 9}) b.Number("Prodstätte-", i, F.Prodstaette[i]);
  if (LiesFeldSch(f, GolemSchalter)) b.Item({"Golem vorhanden"});
  if (LiesFeldSch(f, MolochSchalter)) b.Item({"Moloch vorhanden"});
  if (LiesFeldSch(f, KolossSchalter)) b.Item({"Koloß vorhanden"});
  if (LiesFeldSch(f, Quicksee)) b.Item({"Quicksee möglich"});
}

void Spielerblock(std::string& text, int32_t s, int32_t VerglSp) {
  // A missing tribe yields no text, so its slice in the stranger blocks is empty.
  if (!Existenz(s)) return;
  const SpielerTyp& t = spi[s];
  Block b(text, {"#Spieler ", Dezimal(s)});
  if (!t.Spielername.empty()) b.Name("Name ", t.Spielername.str());
  b.Item({LiesSpSch(s, Menschschalter) ? "Stammesart Echtspieler" : "Stammesart Bitgub"});
  b.Number("Clan", t.Clan);
  b.Item({"Rang ", Dezimal(t.Rang)});
  // Gollum points are shown only for a human tribe with no overlord.
  if (LiesSpSch(s, Menschschalter) && t.Oberherr == 0) b.Number("Gollum", t.Gollumpunktzahl);
  b.Number("Kopfgeld", t.Kopfgeld);
  if (s == VerglSp) OwnTribeItems(b, s);
  b.End();
}

void Feldblock(std::string& text, int32_t f, int32_t VerglSp) {
  const FeldTyp& F = feld[f];
  // controls decides the private items. mitKontrolleur decides whether the head shows the
  // controller, which a tribe-owned field does even for strangers.
  const bool controls = F.Kontrolleur == VerglSp;
  const bool mitKontrolleur = controls || F.Spielernr > 0;
  // k is a named object, so the view taken from it stays valid while the head list is used. The
  // head reads "#Feld 12-3" for field 12 controlled by 3, or "#Feld 12" without a controller.
  const Dezimal k(F.Kontrolleur);
  Block b(text, {"#Feld ", Dezimal(f), mitKontrolleur ? "-" : "",
                 mitKontrolleur ? std::string_view(k) : std::string_view()});
  if (!F.Landname.empty()) b.Name("Name ", F.Landname.str());
  if (F.Spielernr > 0) b.Item({"Stamm ", Dezimal(F.Spielernr)});
  if (F.Burgklasse > 0) b.Item({"Burg ", Dezimal(F.Burgklasse)});
  if (controls) ControlledFieldItems(b, f, VerglSp);
  b.End();
}

// Writes text unless it is empty (a closed file is left alone).
void Schreiben(platform::TextFile& v, std::string_view text) {
  if (!text.empty()) platform::Write(v, text);
}

}  // namespace

void VerwSpSchreiben(platform::TextFile& v, int32_t s, int32_t VerglSp) {
  std::string text;
  Spielerblock(text, s, VerglSp);
  Schreiben(v, text);
}

void VerwFeldSchreiben(platform::TextFile& v, int32_t f, int32_t VerglSp) {
  // Out-of-range field numbers write nothing and never index feld.
  if (!IsFieldNumber(f)) return;
  std::string text;
  Feldblock(text, f, VerglSp);
  Schreiben(v, text);
}

Fremdbloecke FremdbloeckeNehmen() {
  Fremdbloecke b;
  // Index 0 stays unused. The extra last slot holds the offset where the next section begins, so
  // block s spans [Spieler[s], Spieler[s + 1]).
  b.Spieler.assign(static_cast<std::size_t>(Kfg.SpielerOg) + 2, 0);
  b.Felder.assign(static_cast<std::size_t>(Kfg.FeldOg) + 2, 0);
  for (int32_t s = 1; s <= Kfg.SpielerOg; ++s) {
    b.Spieler[static_cast<std::size_t>(s)] = b.Text.size();
    // A tribe that does not exist adds nothing, which leaves Spieler[s] == Spieler[s + 1].
    Spielerblock(b.Text, s, Fremder);
  }
  // This is the end of the tribe section and also where field 1 begins.
  b.Spieler.back() = b.Text.size();
  for (int32_t f = 1; f <= Kfg.FeldOg; ++f) {
    b.Felder[static_cast<std::size_t>(f)] = b.Text.size();
    Feldblock(b.Text, f, Fremder);
  }
  b.Felder.back() = b.Text.size();
  return b;
}

void VerwBloeckeSchreiben(platform::TextFile& v, const Fremdbloecke& b, int32_t VerglSp) {
  const std::string_view fremd = b.Text;
  std::size_t von = b.Spieler[1];  // the strangers' blocks not yet written begin here
  std::string eigen;
  // The viewer's own block in place of the stranger's between anfang and ende.
  const auto ersetzt = [&](std::size_t anfang, std::size_t ende) {
    // Copies the untouched stranger text up to the replaced block, then the fresh block, then
    // skips the stranger's version. Calls must come with rising anfang not below von, because
    // anfang - von is unsigned.
    Schreiben(v, fremd.substr(von, anfang - von));
    Schreiben(v, eigen);
    // eigen is reused for the next block, so it must be emptied once written.
    eigen.clear();
    von = ende;
  };
  // Only viewers 1..SpielerOg have a slice in b. Other viewer numbers get no block of their own,
  // and all tribe blocks stay the strangers'.
  if (VerglSp >= 1 && static_cast<std::size_t>(VerglSp) + 1 < b.Spieler.size()) {
    const std::size_t s = static_cast<std::size_t>(VerglSp);
    Spielerblock(eigen, VerglSp, VerglSp);
    ersetzt(b.Spieler[s], b.Spieler[s + 1]);
  }
  // The splicing relies on Tally listing each controlled field once, in rising order, and within
  // 1..FeldOg.
  for (const int32_t f : Tally(VerglSp).Fields) {
    Feldblock(eigen, f, VerglSp);
    ersetzt(b.Felder[static_cast<std::size_t>(f)], b.Felder[static_cast<std::size_t>(f) + 1]);
  }
  // This writes the rest after the last replaced block, up to the end of the field section.
  Schreiben(v, fremd.substr(von));
}

std::string MakeGeheimBefStr(int32_t sp, bool& Erfolg) {
  // Erfolg is reset first, so an out-of-range tribe still reports no orders.
  Erfolg = false;
  std::string s;
  if (!IsTribeNumber(sp)) return s;
  const SpielerTyp& t = spi[sp];
  auto has = [sp](TribeSwitch n) { return LiesSpSch(sp, n); };
  auto add = [&](const std::string& item) { GeheimbefehlDazu(s, item, Erfolg); };

  if (has(TDSchalter)) add("TD");
  // DS and ZN carry their current value in brackets, formatted by Strg.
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
  // Some codes combine switches: PH appears for either of two switches, and WZ appears only until
  // CProduktSch lists MO, GO, KO, BM instead.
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
  // A second switch tells whether AL is shown as on or off.
  if (has(ALSch)) add(has(AlSchEingesetzt) ? "AL/ein" : "AL/aus");
  if (has(FASch)) add("FA");
  if (has(KASch)) add("KA");
  if (has(AZSch)) add("AZ");
  if (has(TPSch)) add("TP");
  if (has(KenntSchlangengruben)) add("GR");
  if (has(KenntGoldminen) || has(KenntWahreGoldminen)) add("GM");
  // BK and LA are listed while the tribe knows them but has not yet switched them on.
  if (has(KenntBoostKarawanenSch) && !has(BoostkarawanenSch)) add("BK");
  if (has(KenntLabyrinthSch) && !has(LabyrinthSch)) add("LA");
  // IN depends on game-wide state: the tribe must be Vodarevu's controller and the VodarevuDa bit
  // must be set.
  if (all.VodarevuKontrolleur == sp && GetBit(all.VodarevuSch, VodarevuDa)) add("IN");
  if (has(FSSch)) add("FS");
  if (has(DProduktSch)) add("KR, PJ, AN");
  if (has(GGSchalter)) add("GG");
  return s;
}

}  // namespace gub
