/*
 * Holds the check of each name that enters the game data, a one-line question window, the editor
 * call, the spy report, the name dumps and the explanation for an order a tribe lacks.
 * Nameneintragen passes names through NamenVorlegen. The AutoName flag the caller keeps between
 * calls lets one key press switch off the window for all later names. Spionagebericht writes the
 * field part (SpyOnField) and then the resident tribe's part (SpyOnTribe). Each item there passes
 * the chance test Wahrsch and counts are blurred by Ungef; since both draw from Random, the order
 * of the tests decides which items a given random sequence reveals.
 */
#include "game/rout2.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "editor/shell.h"
#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/md.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "platform/crt.h"
#include "platform/files.h"
#include "ui/bastool.h"
#include "ui/help.h"
#include "ui/inp.h"
#include "ui/menue.h"
#include "ui/windows.h"

namespace gub {

void Nameneintragen(String& d, const std::string& a, bool Vorlegen,
                    const std::string& Aufforderung, bool& Autoname) {
  std::string name = a;
  if (Vorlegen) {
    const std::string alt = d.empty() ? std::string("<keiner>") : d.str();
    // Shows d's current text as the old name beside a; AutoName is passed through, so a K, E or A
    // choice here carries on to every later call that shares the flag.
    name = NamenVorlegen(alt, a, Aufforderung, Autoname);
  }
  d = WithoutCommentMark(name);  // a name on a line of its own is never a comment
}

std::string NamenVorlegen(const std::string& AlterName, const std::string& Name,
                          const std::string& Aufforderung, bool& AutoName) {
  // While AutoName is set no window opens and no key is read, so a whole batch of names passes
  // unchanged.
  if (AutoName) return Name;
  OpenWindowHeader(2, 2, 79, 24, "Namen überprüfen");
  platform::WriteLn("Sie können Namen, die in der Steuerdatei angegeben worden");
  platform::WriteLn("sind, jetzt noch korrigieren, ehe sie endgültig Bestandteil");
  platform::WriteLn("des Spieldatensatzes werden.");
  platform::WriteLn();
  platform::WriteLn(Aufforderung);
  platform::WriteLn("Alter Name: " + OverLongStr(AlterName, 60));
  platform::WriteLn("Neuer Name: " + OverLongStr(Name, 60));
  platform::WriteLn("<K>: Korrigieren; restliche Namen weiter überprüfen.");
  platform::WriteLn("<E>: Korrigieren; restliche Namen \"blind\" akzeptieren.");
  platform::WriteLn("<A>: Diesen und alle folgenden Namen \"blind\" akzeptieren.");
  platform::WriteLn("<Andere Taste>: Akzeptieren; restliche Namen weiter prüfen.");
  char key = GiveChar();
  // An extended key counts as one key: its scan code must not stay queued.
  if (key == 0) GiveChar();
  key = UpChar(key);

  std::string result = Name;
  // K and E share the editing: the input starts from the proposed name at row 14, below the list
  // of keys.
  if (key == 'K' || key == 'E') {
    platform::GotoXY(1, 14);
    ReadLtdStr(result, 76, 76);
    // The edited text is upper-cased whatever key ended the edit.
    result = UpString(result);
    // E stops the checks of the following names only when the edit was confirmed; after Esc the
    // next name is shown again.
    if (key == 'E' && !EscPressed()) AutoName = true;
  } else if (key == 'A') {
    AutoName = true;
  }
  // The window is closed on every path through the key choice before the name is returned.
  CloseWindow();
  return result;
}

void StringEingabe(const std::string& frage, std::string& c, uint8_t maxlaenge,
                   uint8_t maxviewlaenge) {
  // The window spans four rows, y to y + 3, so capping y at 22 keeps it within row 25; with the
  // cursor on row 24 it opens on rows 22 to 25.
  const int y = std::min(22, platform::WhereY());
  OpenWindow(1, static_cast<uint8_t>(y), 80, static_cast<uint8_t>(y + 3));
  platform::WriteLn(frage);
  ReadLtdStr(c, maxlaenge, maxviewlaenge);
  CloseWindow();
}

void EditorAufruf(const std::string& Dateiname, int32_t Bildzeilennr, int32_t ZeilenNr) {
  QXHuelle(false, Dateiname, 0, Bildzeilennr, ZeilenNr, true);
  // After the editor returns, the menu and window defaults come back from OldNormMenue and
  // OldNormWindow and the game's help file is loaded again from the program path.
  NormMenue = OldNormMenue;
  NormWindow = OldNormWindow;
  Hilfsinit(GubProgrammPfad + "/" + Kfg.HilfsD);
}

// ---- Spy report ----------------------------------------------------------------

bool Wahrsch(int32_t sp, int32_t Einsatz, uint8_t Haeufigkeit) {
  // Weight is the square of Haeufigkeit over 442: Normal 6 gives 36 / 442, about 0.081; Immer 21
  // gives 441 / 442, nearly 1.
  const double weight = static_cast<double>(Haeufigkeit) * Haeufigkeit / 442;
  double p = 0;
  int64_t e = std::max(1, Einsatz);  // as Ungef, a stake below 1 counts as 1
  // Each pass moves p that share of the way towards 0.9, so p never passes 0.9. Stakes above 100
  // halve, smaller ones drop by 50 to 0: stake 100 runs 100, 50, 0, two passes, giving p about
  // 0.14 for Normal; stake 1000 runs 1000, 500, 250, 125, 62, 12, 0, six passes.
  do {
    p = p + (0.9 - p) * weight;
    e = std::min<int64_t>(e / 2, std::max<int64_t>(0, e - 50));
  } while (e != 0);
  // The draw is taken before the AllWissendSch test, so every call uses one random number, even
  // for a tribe that always succeeds.
  const double draw = Random();
  return draw <= p || (IsTribeNumber(sp) && LiesSpSch(sp, AllWissendSch));
}

int32_t Ungef(int32_t Anzahl, int32_t Einsatz) {
  // d is the truncated square root of the stake, and k is the integer quotient Anzahl / d, widened
  // only afterwards.
  const int32_t d = static_cast<int32_t>(std::sqrt(static_cast<double>(std::max(1, Einsatz))));
  const double k = Anzahl / d;
  const double u1 = Random();
  const double u2 = Random();
  // The spread is k times the difference of the two draws, so Anzahl 100 with stake 100 gives d
  // 10, k 10 and a result from 90 to 110; with stake 1, k equals Anzahl and the result spans 0 to
  // twice Anzahl.
  const double blurred = std::round(Anzahl + (k * u2 - k * u1));  // halves away from zero
  // A negative result, as from a negative Anzahl, is held at 0.
  return static_cast<int32_t>(
      std::clamp(blurred, 0.0, static_cast<double>(std::numeric_limits<int32_t>::max())));
}

namespace {

// Items gathered for a report line: " " + header first, then the items
// joined by ", "; a gathered text longer than 200 characters is written
// before the next item is added.
class SpyList {
 public:
  SpyList(int32_t sp, std::string header) : sp_(sp), header_(std::move(header)) {}
  void Add(const std::string& item) {
    // The header line goes out only with the first item, so a list with no items leaves no line in
    // the report.
    if (!any_) MdZeile(sp_, " " + header_);
    any_ = true;
    // The length test runs before the new item is joined, so a written line can exceed 200
    // characters by its last item and carries no trailing comma; the next item starts a fresh
    // line.
    if (text_.size() > 200) {
      MdZeile(sp_, " " + text_);
      text_.clear();
    }
    if (!text_.empty()) text_ += ", ";
    text_ += item;
  }
  void End() {
    // The remaining text closes with a period; with no item added, End writes nothing.
    if (any_) MdZeile(sp_, " " + text_ + ".");
  }

 private:
  int32_t sp_;
  std::string header_;
  std::string text_;
  // Set by the first Add; while false, neither the header nor End's line is written.
  bool any_ = false;
};

// Names joined as German lists them: "A", "A und B", "A, B und C".
std::string Enumeration(const std::vector<std::string>& names) {
  std::string s;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Separator before name i: ", " except before the last, which gets " und "; with A, B, C, i=1
    // adds ", " and i=2 adds " und ". An empty vector gives an empty string.
    if (i > 0) s += (i + 1 == names.size()) ? " und " : ", ";
    s += names[i];
  }
  return s;
}

// The field's army, sites and hideout as the spy sees them.
void SpyOnField(int32_t Sp, int32_t Ziel, int32_t Einsatz) {
  const FeldTyp& F = feld[Ziel];
  // W draws a random number on each call, so operand order below decides how many draws happen: a
  // field switch tested first spares the draw when it is off, while W(Haeufig) tested before a
  // count draws even for a zero count.
  auto W = [&](uint8_t weight) { return Wahrsch(Sp, Einsatz, weight); };
  auto U = [&](int32_t n) { return Ungef(n, Einsatz); };
  // Cap shows a blurred value of at most 99.
  auto Cap = [&](int32_t n) { return Strg(std::min(99, U(n))); };
  auto line = [&](const std::string& text) { MdZeile(Sp, text); };

  // A terrain code above 6 falls back to entry 0 of TerrainName.
  line(" Der Landstrich ist vom Typ " + TerrainName[F.Terrainart <= 6 ? F.Terrainart : 0] + ".");
  // A resident tribe is named instead of the controller; neither line appears when the controller
  // number is no tribe, even if a tribe lives there.
  if (IsTribeNumber(F.Kontrolleur)) {
    if (IsTribeNumber(F.Spielernr)) {
      line(" In dem Landstrich wohnt der Stamm von " +
           Rangtitel(F.Spielernr) + " " + Sbn(F.Spielernr, Dativ) + ".");
    } else {
      line(" Er wird von " + Sbn(F.Kontrolleur, Dativ) + " kontrolliert.");
    }
  }
  if (LiesFeldSch(Ziel, SchlangengrubenSch) && W(SehrHaeufig)) {
    line(" Dort rasselt und zischt es vor lauter Nattern.");
  }
  if (LiesFeldSch(Ziel, GoldminenSch) && W(SehrHaeufig)) {
    line(" Das Gestein in diesem Landstrich glitzert und funkelt goldgelb.");
  }
  bool mystic = false;
  // The hermit line needs any one switch from MystikfeldWa to MystikfeldSchn; the loop itself
  // draws nothing.
  for (int n = MystikfeldWa; n <= MystikfeldSchn; ++n) {
    mystic = mystic || LiesFeldSch(Ziel, static_cast<FieldSwitch>(n));
  }
  if (mystic && W(SehrHaeufig)) {
    line(" Euer Spion berichtet Euch, daß er einen armen Einsiedler getroffen hat, der einen "
         "entrückten Eindruck macht.");
  }
  const bool castle = F.Burgklasse > 0;
  if (castle) line(" Dort steht eine Burg der Klasse " + Strg(F.Burgklasse) + ".");
  if (castle && W(Normal)) {
    // A passage status above 4 falls back to entry 0 of DZBez.
    line(" Der Durchzugsstatus ist auf " + DZBez[F.Durchzugstatus <= 4 ? F.Durchzugstatus : 0] +
         " gesetzt.");
  }
  // With a castle the soldier count is always reported, blurred but without a chance test, even
  // when it is 0.
  if (castle) line(" " + Strg(U(F.Soldaten)) + " Gubs stehen unter Waffen.");
  if (castle && F.Soldaten > 0) {
    std::string values;
    if (W(Haeufig) && F.Katapulte > 0) values += ", " + Strg(U(F.Katapulte)) + " Katapulte";
    if (W(Haeufig) && F.Brandpfeile > 0) values += ", " + Strg(U(F.Brandpfeile)) + " Brandpfeile";
    if (W(Normal)) values += ", Moral " + Cap(F.Moral);
    if (W(Normal)) values += ", Erfahrung " + Cap(F.Erfahrung);
    if (W(Normal)) values += ", Rüstung " + Cap(F.Ruestung);
    if (W(Normal)) values += ", Waffen " + Cap(F.Waffen);
    // Each part starts with ", "; dropping the first character keeps the blank after the colon, as
    // in " Heereswerte: 12 Katapulte, Moral 40."
    if (!values.empty()) line(" Heereswerte:" + values.substr(1) + ".");
    if (W(SehrSelten)) {
      line(" Jeder Soldat dieses Heeres kämpft " + KurzRealStrg(Soldatenqualitaet(Ziel), 4) +
           "mal so stark wie ein völlig unausgerüsteter, unerfahrener und demoralisierter "
           "Bauernlümmel eines Unterhäuptlings.");
    }
  }
  // Only sites with a count that also pass the Normal test are listed; the header appears with the
  // first listed site.
  SpyList sites(Sp, "Durchschnittserträge der Produktionsstätten:");
  for (int i = 1; i <= Grundprodzahl; ++i) {
    if (F.Prodstaette[i] > 0 && W(Normal)) {
      sites.Add(ProdStName[i] + ": " + Strg(U(F.Prodstaette[i])));
    }
  }
  sites.End();
  // The hideout strength is shown unblurred, but only with the SehrSelten chance.
  if (F.Gubhortstaerke > 0 && W(SehrSelten)) {
    line(" In einem Gubhort lauern " + Strg(F.Gubhortstaerke) + " finstere Gesellen.");
  }
}

// The medals of tribe t in lists of at most about 160 characters.
void SpyOnMedals(int32_t Sp, int32_t t) {
  std::vector<std::string> names;
  // Bits 1 to 27 of Ordensklasse each stand for the medal of the same index in Ordensname.
  for (int i = 1; i <= 27; ++i) {
    if (!GetArrBit(spi[t].Ordensklasse.v, i)) continue;
    // Before a name is added, a list already over 160 characters is written with ";" and started
    // afresh, so a line can pass 160 by one name; the last group ends with ".".
    if (!names.empty() && Enumeration(names).size() > 160) {
      MdZeile(Sp, " " + Enumeration(names) + ";");
      names.clear();
    }
    names.push_back(Ordensname[i]);
  }
  MdZeile(Sp, " " + Enumeration(names) + ".");
}

// The tribe at home on the field as the spy sees it.
void SpyOnTribe(int32_t Sp, int32_t t, int32_t Einsatz) {
  const SpielerTyp& T = spi[t];
  auto W = [&](uint8_t weight) { return Wahrsch(Sp, Einsatz, weight); };
  auto U = [&](int32_t n) { return Ungef(n, Einsatz); };
  auto line = [&](const std::string& text) { MdZeile(Sp, text); };

  // Gollum points appear only while the tribe's Menschschalter switch is off and the points are
  // above 0, without a chance test.
  if (!LiesSpSch(t, Menschschalter) && T.Gollumpunktzahl > 0) {
    line(" Bei der letzten Gollum-Bewertung erhielt der Stamm " + Strg(T.Gollumpunktzahl) +
         " Gollumpunkte.");
  }
  if (IsTribeNumber(T.Oberherr)) line(" Der Oberherr ist " + Sbn(T.Oberherr, Nominativ) + ".");
  if (T.UnterhZahl > 0) {
    line(" Ihm " +
         Plural(T.UnterhZahl, "", "folgt ein Unterhäuptling.", "folgen # Unterhäuptlinge."));
  }
  if (UeberhauptEinOrden(t)) {
    line(" Folgende Orden wurden " + Genus(t, "dem Chef", "der Chefin") +
         " des Stammes verliehen:");
    SpyOnMedals(Sp, t);
  }
  // Gold above 0 is always reported, blurred, without a chance test.
  if (T.Gold > 0) line(" In den Schatztruhen liegen " + Strg(U(T.Gold)) + " Goldohren.");
  if (T.Goldboerse > 0 && W(Haeufig)) {
    line(" " + Genus(t, "Er", "Sie") + " verfügt über einen magischen Geldbörsenbonus von " +
         Strg(T.Goldboerse) + "%.");
  }
  SpyList stocks(Sp, "Produktvorräte:");
  for (int i = 1; i <= Prodzahl; ++i) {
    if (T.PV[i] > 0 && W(Normal)) stocks.Add(ProdName[i] + ": " + Strg(U(T.PV[i])));
  }
  stocks.End();
  if (W(SehrHaeufig)) {
    line(" " + Strg(U(T.Bauern)) + " Gubs versuchen sich als Bauern durchzuschlagen.");
  }
  if (W(Haeufig)) {
    line(" " + Plural(U(T.Sklaven), "Sklaven kennt man in jenem Stamm nicht",
                      "Der einzige Sklave liegt gut bewacht in einem Luxuskerker",
                      "In Sklavenketten schmachten # Kreaturen") + ".");
  }
  if (W(Normal)) line(" Euer Spion zählt " + Strg(U(T.Schweine)) + " Schweine.");
  if (W(Selten)) line(" Das Wissenschaftsniveau beträgt " + Strg(U(T.WN)) + " Punkte.");
  if (W(Selten)) line(" Die Magier forschen auf einem Niveau von " + Strg(U(T.MN)) + " Punkten.");
  if (W(SehrSelten)) {
    line(" Das Glaubensniveau beträgt " + Strg(std::min(99, U(T.Glaube))) + " Punkte.");
  }
  if (W(SehrSelten)) {
    line(" Dem Stammesführer wurde " + Plural(T.Gunstbeweise, "kein Mal", "einmal", "# Male") +
         " Gunst erwiesen.");
  }
  std::string spells;
  for (int i = 1; i <= maxspruch; ++i) {
    // W is tested first, so each of the maxspruch slots draws one random number, filled or not; an
    // empty slot, or index 0 from ZaubiIndex, adds nothing.
    const int16_t z = W(MaessigSelten) && T.Spruch[i] > 0 ? ZaubiIndex(T.Spruch[i]) : 0;
    if (z > 0) spells += ", " + Zaubi[z].Name;
  }
  if (!spells.empty()) line(" Zaubersprüche:" + spells.substr(1) + ".");
  std::string scrolls;
  for (int i = 1; i <= MaxRolle; ++i) {
    // As for the spells, with the SehrSelten chance drawn for every scroll slot.
    const int16_t z = W(SehrSelten) && T.Spruchrolle[i] > 0 ? ZaubiIndex(T.Spruchrolle[i]) : 0;
    if (z > 0) scrolls += ", " + Zaubi[z].Name;
  }
  if (!scrolls.empty()) line(" Spruchrollen:" + scrolls.substr(1) + ".");
  if (W(MaessigSelten)) line(" " + Strg(U(T.Kaufleute)) + " Kaufleute betreiben ihre Geschäfte.");
  if (W(Normal)) line(" Die Händler zahlen einen Steuersatz von " + Strg(U(T.Steuersatz)) + "%.");
  if (W(Haeufig)) {
    line(" " + Plural(T.Bazare, "Kein einziger Bazar steht", "Ein Bazar steht", "# Bazare stehen") +
         " auf dem Markt.");
  }
  // The club line needs no chance test: it appears whenever Auftragspieler of
  // AuftrHoleDavovasKeule is above 0 and its parameter 4 equals t.
  if (Auftragspieler(AuftrHoleDavovasKeule) > 0 && AuftrPar(AuftrHoleDavovasKeule, 4) == t) {
    line(" " + Fettein + "In einem geheimen Wandschrank steht eine klobige Keule mit den Insignien "
         "Zelvorns." + Fettaus);
  }
  // A blank line closes the tribe's block.
  line(" ");
}

}  // namespace

void Spionagebericht(int32_t Sp, int32_t Ziel, int32_t Einsatz) {
  // An out-of-range tribe or field yields no lines at all.
  if (!IsTribeNumber(Sp) || !IsFieldNumber(Ziel)) return;
  SpyOnField(Sp, Ziel, Einsatz);
  // The tribe part follows the field part and only for a resident tribe; a field that is merely
  // controlled gets none.
  if (IsTribeNumber(feld[Ziel].Spielernr)) SpyOnTribe(Sp, feld[Ziel].Spielernr, Einsatz);
}

// ---- Name dumps ------------------------------------------------------------------

namespace {

// Appends "$" + each name to the file, created when missing; a failure is
// shown.
void AppendDump(const std::string& file, const std::vector<std::string>& names) {
  platform::TextFile f;
  platform::Assign(f, file);
  // An existing dump is extended, so repeated calls gather the names of several runs in one file.
  if (platform::FileExists(file)) {
    platform::Append(f);
  } else {
    platform::Rewrite(f);
  }
  // When Diskfehler reports a failed open, the names are skipped.
  if (Diskfehler()) return;
  for (const std::string& name : names) platform::WriteLn(f, "$" + name);
  platform::Close(f);
  // The close check is shown but its result not passed on; the caller carries on either way.
  Diskfehler();
}

}  // namespace

void GubnamenSchreiben() {
  std::vector<std::string> names;
  // The bound is the smaller of FeldOg and the array size, so no index past feld is read.
  for (int i = 1; i <= std::min<int>(Kfg.FeldOg, feld.Count()); ++i) {
    names.push_back(feld[i].Landname);
  }
  AppendDump("GUBNAMF", names);
  names.clear();
  for (int i = 1; i <= std::min<int>(Kfg.SpielerOg, spi.Count()); ++i) {
    names.push_back(spi[i].Spielername);
  }
  // The tribe dump is written even when the field dump failed.
  AppendDump("GUBNAMS", names);
}

void KeinensolchenBefehl(int32_t sp, const std::string& a) {
  Explanation(sp, "Keinen solchen Befehl", Underscore(a));
}

}  // namespace gub
