/*
 * Draws the tribe map and the information panel beside it. The map shows the section after xoffs
 * and yoffs in the style Kartenmode picks, each land four columns wide and two rows high from row
 * 2; lands controlled by SelectedPlayer are drawn brighter. Information fills the panel from
 * column 43 down to row 25: a game line, the land's tribe, name and controller, then one block
 * chosen by mode. Every panel write goes through Schreib and NaechsteZeile, which share PanelVoll
 * so that text past row 25 is dropped. Information clears that flag at its start and blanks
 * whatever is left below afterwards.
 */
#include "world/karte.h"

#include <array>
#include <vector>

#include "game/erklaer.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "game/verwalt.h"
#include "platform/crt.h"
#include "ui/bastool.h"
#include "ui/inp.h"

namespace gub {

// Offset of the map section: land (x, y) is shown when x - xoffs lies in 1..kartenx and y - yoffs
// in 1..karteny.
int16_t xoffs = 0;
int16_t yoffs = 0;
uint8_t Kartenmode = NormaleKarte;
uint8_t Infomode = 1;
uint8_t LastInfomode = 1;
// Tribe whose controlled lands are drawn brighter; 0 selects none.
int16_t SelectedPlayer = 0;

// Puts the module's state back to its start values.
void ResetKarte() {
  xoffs = 0;
  yoffs = 0;
  Kartenmode = NormaleKarte;
  Infomode = 1;
  LastInfomode = 1;
  SelectedPlayer = 0;
}

namespace {

using platform::GotoXY;
using platform::TextAttr;

// Moves to column 43 of the next row and clears it to the end of the line.
void NaechsteZeile();

constexpr int PanelSpalte = 43;
constexpr int LetzteZeile = 25;
constexpr int LetzteSpalte = 79;

// The production sites shown in the panel (6 and 7 have no abbreviation).
constexpr std::array<int, 7> Staetten = {1, 2, 3, 4, 5, 8, 9};

// Text attributes indexed by Terrainart 0 to 6 through TerrainTextAttr.
constexpr std::array<uint8_t, 7> Terrainfarben = {0x07, 0x17, 0x20, 0x0A, 0x60, 0x50, 0x4E};
// Map letters indexed by a tribe's Rang, 0 to 7.
constexpr std::array<char, 8> Rangbuchstaben = {'U', 'H', 'B', 'F', 'G', 'R', 'K', '!'};
// Map letters for Terrainart 1 to 6; 0 gets no letter.
constexpr std::array<char, 7> Terrainbuchstaben = {' ', 'S', 'E', 'W', 'G', 'U', 'V'};

// The panel ran past row 25: further lines take no text.
bool PanelVoll = false;

// Writes s at the cursor of the panel, cut at column 79.
void Schreib(const std::string& s) {
  if (PanelVoll) return;
  // Room left up to column 79: with the cursor at column 70, at most 10 characters are written.
  const int frei = LetzteSpalte - platform::WhereX() + 1;
  if (frei <= 0) return;
  platform::Write(s.size() > static_cast<std::size_t>(frei) ? s.substr(0, frei) : s);
}

std::string Cut(const std::string& s, std::size_t n) { return s.size() > n ? s.substr(0, n) : s; }

bool Sichtbar(int32_t x, int32_t y) {
  // Kartenelement skips lands outside the section being drawn.
  return xoffs < x && x <= xoffs + kartenx && yoffs < y && y <= yoffs + karteny;
}

// "*" (bright) for the home of a human-led tribe, "+" for a computer-led
// one, "-" for nobody's home; the cell attribute is kept.
void Besitzermarke(int32_t Landstrich, bool Hell) {
  const int32_t sp = Heimatstammvon(Landstrich);
  // The land is nobody's home when the field's player number is not a tribe number.
  if (sp == 0) {
    platform::Write("-");
  } else if (LiesSpSch(sp, Menschschalter)) {
    const uint8_t attr = TextAttr;
    // Sets the four foreground bits and keeps the background; the old attribute is restored right
    // after the star.
    if (Hell) TextAttr = attr | 0x0F;
    platform::Write("*");
    TextAttr = attr;
  } else {
    platform::Write("+");
  }
}

bool Ausgewaehlt(int32_t Landstrich) {
  // Compares with the land's controller, not its home tribe; SelectedPlayer 0 never matches.
  return SelectedPlayer != 0 && SelectedPlayer == feld[Landstrich].Kontrolleur;
}

// The name of tribe sp in case 1 cut to n.
std::string Name(int32_t sp, std::size_t n) { return Cut(Sbn(sp, 1), n); }

// ---- Panel blocks ---------------------------------------------------------------------

void Feldblock(int32_t land) {
  const FeldTyp& F = feld[land];
  // Castle class 0 means no castle; otherwise the line shows the class and Durchzugstatus.
  if (F.Burgklasse >= 1) {
    Schreib("BK: " + Strg(F.Burgklasse) + "; DZ: " + Strg(F.Durchzugstatus) + "  ");
  } else {
    Schreib("Keine Burg");
  }
  const std::array<std::pair<FieldSwitch, const char*>, 6> mystik = {{
      {MystikfeldMor, "  Moral"},
      {MystikfeldErf, "  Erfahrung"},
      {MystikfeldRue, "  Rüstung"},
      {MystikfeldWa, "  Waffen"},
      {MystikfeldSchn, "  Schnaps"},
      {GoldboersenSch, "  Goldbörse"},
  }};
  // Each mystic switch set on the land appends its name to the castle line.
  for (const auto& [sch, text] : mystik)
    if (LiesFeldSch(land, sch)) Schreib(text);

  NaechsteZeile();
  if (land == all.VodarevuOrt) {
    Schreib("Vodarevu; Ktr.: " + Strg(Stammnummer(all.VodarevuKontrolleur)) + "; ");
  }
  Schreib("Soldaten: " + LeadingBlanks(Strg(F.Soldaten), 5));
  NaechsteZeile();
  Schreib("Mo Er Rü Wa   HSF  Ktp Brnd Wagen");
  NaechsteZeile();
  // Moral, experience, armour and weapons are shown only for a garrison, each with the inverse
  // attribute when the land's matching mystic switch is set; an empty land shows dashes.
  if (F.Soldaten > 0) {
    Schreibmystik(land, F.Moral, MoralMystik, 2);
    Schreibmystik(land, F.Erfahrung, ErfahrungsMystik, 3);
    Schreibmystik(land, F.Ruestung, RuestungsMystik, 3);
    Schreibmystik(land, F.Waffen, WaffenMystik, 3);
    Schreib(StrReal(Soldatenqualitaet(land), 6, 2));
  } else {
    Schreib(" -  -  -  -     -");
  }
  Schreib(LeadingBlanks(Strg(F.Katapulte), 5) + LeadingBlanks(Strg(F.Brandpfeile), 5) +
          LeadingBlanks(Strg(F.Wagen), 5));
  NaechsteZeile();

  const bool grube = LiesFeldSch(land, SchlangengrubenSch);
  const bool mine = LiesFeldSch(land, GoldminenSch);
  // The second NaechsteZeile in a row leaves a blank row before the production table.
  NaechsteZeile();
  std::string kopf = "       ";
  // Columns are the seven sites of Staetten, then SG and GM only when the land has the snake-pit
  // or gold-mine switch. The Vorh. row follows the same order; the Max. row has only the seven
  // sites.
  for (int s : Staetten) kopf += " " + ProdStKuerzel[s];
  if (grube) kopf += " SG";
  if (mine) kopf += " GM";
  Schreib(kopf);
  NaechsteZeile();
  std::string vorh = "Vorh.: ";
  for (int s : Staetten) vorh += LeadingBlanks(StrichStrg(F.Prodstaette[s]), 3);
  if (grube) vorh += LeadingBlanks(StrichStrg(F.Schlangengrube), 3);
  if (mine) vorh += LeadingBlanks(StrichStrg(F.GoldMine), 3);
  Schreib(vorh);
  NaechsteZeile();
  std::string max = "Max.:  ";
  for (int s : Staetten) max += LeadingBlanks(Strg(RPErtrMax(land, s)), 3);
  Schreib(max);
  // The hoard lines appear only when its owner exists.
  if (Existenz(F.Gubhortbesitzer)) {
    NaechsteZeile();
    Schreib("OH: Stärke " + Strg(F.Gubhortstaerke) + "*" + StrReal(F.Gubhortqualitaet, 4, 2));
    NaechsteZeile();
    Schreib("    von " + Name(F.Gubhortbesitzer, 20));
  }
}

void Stammblock(int32_t sp) {
  const SpielerTyp& t = spi[sp];
  // The rank initial is written only for Rang up to 7.
  if (t.Rang <= 7) Schreib(RangName(sp, t.Rang).substr(0, 1));
  const int32_t oh = Stammnummer(t.Oberherr);
  // An overlord that is a tribe replaces the count of subchiefs.
  if (oh > 0) {
    Schreib(" unter " + Cut(Sbn(oh, 3), 15) + " (" + Strg(oh) + ").");
  } else {
    Schreib(" mit " + Strg(t.UnterhZahl) + " Unterhäuptlingen.");
  }
  NaechsteZeile();
  // Five switches, each written as its true or false label and joined by '/'.
  Schreib(Flagwrite(LiesSpSch(sp, Menschschalter), "Me", "Co") + "/" +
          Flagwrite(LiesSpSch(sp, Druckschalter), "Dr+", "Dr-") + "/" +
          Flagwrite(LiesSpSch(sp, FreiwUHSchalter), "FrwUH+", "FrwUH-") + "/" +
          Flagwrite(LiesSpSch(sp, ExtraLargeSch), "XL", "Norm") + "/" +
          Flagwrite(LiesSpSch(sp, PechSchalter), ":-(", ":-|"));
  const int32_t fu = Stammnummer(t.FUAusnutzer);
  if (fu > 0) {
    NaechsteZeile();
    Schreib("FU-Ausnutzer: " + Name(fu, 16));
  }
  NaechsteZeile();
  Schreib(Strg(t.Gold) + " @; " + Strg(t.Schweine) + " Schweine");
  NaechsteZeile();
  Schreib(Strg(t.Bauern) + " Bauern, " + Strg(t.Sklaven) + " Sklaven,");
  NaechsteZeile();
  Schreib(Strg(t.Wissenschaftler) + " Wiss., " + Strg(t.Kaufleute) + " Kfl., " + Strg(t.Magier) +
          " Magier,");
  NaechsteZeile();
  Schreib(Strg(t.Priester) + " Priester; Gesamtbev.: " + Strg(Gesamtbevoelkerung(sp)));
}

// "Name (Nr), Name (Nr)" of the spell numbers; a number missing from the
// spell table shows an empty name.
std::string Spruchliste(const std::vector<int16_t>& nummern) {
  std::string s;
  for (int16_t n : nummern) {
    // ZaubiIndex gives the table entry; a value of 0 or less leaves the name empty. Numbers 3 and
    // 7 give "<name> (3), <name> (7)".
    const int16_t z = ZaubiIndex(n);
    if (!s.empty()) s += ", ";
    s += std::string(z > 0 ? std::string(Zaubi[z].Name) : std::string()) + " (" + Strg(n) + ")";
  }
  return s;
}

void Stufenblock(int32_t sp) {
  const SpielerTyp& t = spi[sp];
  Schreib("WN: " + Strg(t.WN) + "/" + Strg(t.WNLevel) + ", MN: " + Strg(t.MN) +
          ", Glaube: " + Strg(t.Glaube));
  NaechsteZeile();
  Schreib("Gunstbeweise: " + Strg(t.Gunstbeweise) + ", AC: " + Strg(t.Warnungen));
  NaechsteZeile();
  Schreib("ST: " + Strg(t.Steuersatz) + " WI: " + Strg(t.Wirtschaftsindex) +
          " Bazare: " + Strg(t.Bazare));
  NaechsteZeile();
  int32_t gold = 0;
  int32_t le = 0;
  bool ohneGold = false;
  bool ohneLE = false;
  bool kflWeg = false;
  // Fills the two amounts and three shortage flags; either shortage replaces the amounts in the
  // Abb. line.
  NachdenAbbuchungen(sp, gold, le, ohneGold, ohneLE, kflWeg);
  std::string abb = "Abb.: ";
  if (ohneGold) abb += "Zuwenig Gold! ";
  if (ohneLE) abb += "Zuwenig LE!";
  if (!ohneGold && !ohneLE) {
    abb += Strg(gold) + " @/" + Strg(le) + " LE";
    if (kflWeg) abb += "/Kfl:(-)";
  }
  Schreib(abb);
  NaechsteZeile();
  Schreib("Gollum: " + Strg(t.Gollumpunktzahl) + "; Kopfgeld: " + Strg(t.Kopfgeld) + " @");
  bool geheim = false;
  const std::string befehle = MakeGeheimBefStr(sp, geheim);
  // The secret-orders line appears only when MakeGeheimBefStr reports some.
  if (geheim) {
    NaechsteZeile();
    Infoumbruch("Geheimbefehle: " + befehle);
  }
  const int16_t sprueche = Spruchzahl(sp);
  if (sprueche > 0) {
    std::vector<int16_t> n;
    // Spells are stored from index 1 up to the count.
    for (int i = 1; i <= sprueche; ++i) n.push_back(t.Spruch[i]);
    NaechsteZeile();
    Infoumbruch("Zaubersprüche: " + Spruchliste(n));
  }
  const int16_t rollen = Spruchrollenzahl(sp);
  if (rollen > 0) {
    std::vector<int16_t> n;
    for (int i = 1; i <= rollen; ++i) n.push_back(t.Spruchrolle[i]);
    NaechsteZeile();
    Infoumbruch("Spruchrollen: " + Spruchliste(n));
  }
  NaechsteZeile();
  // The task line is always written and wrapped like the lists.
  Infoumbruch(AuftragStr(sp));
}

void Warenblock(int32_t sp) {
  const SpielerTyp& t = spi[sp];
  Schreib("Produkte:");
  int eintraege = 0;
  for (int p = 1; p <= Prodzahl; ++p) {
    // Only products in stock are listed.
    if (t.PV[p] <= 0) continue;
    const std::string eintrag = ProdKuerzel[p] + " " + LeadingBlanks(Strg(t.PV[p]), 5) + "/" +
                                StrReal(RealPreis(sp, p, 1), 7, 1);
    // Two entries per row: an even entry starts a row, padded to 17 with a bar, and an odd one
    // follows it. Entries 0 and 1 share a row; entry 2 starts the next.
    if (eintraege % 2 == 0) {
      NaechsteZeile();
      Schreib(EndBlanks(eintrag, 17) + "│");
    } else {
      Schreib(eintrag);
    }
    ++eintraege;
  }
  int32_t gold = 0;
  int32_t le = 0;
  Stammesversorgung(sp, gold, le);
  NaechsteZeile();
  Schreib("Versorgung: " + Strg(gold) + " @/" + Strg(le) + " LE");
  NaechsteZeile();
  NaechsteZeile();
  Schreib("Summe der Produkt-DE:");
  eintraege = 0;
  for (int s : Staetten) {
    const int32_t de = GesamtDE(sp, s);
    if (de <= 0) continue;
    const std::string eintrag = ProdKuerzel[s] + " " + LeadingBlanks(Strg(de), 4);
    // Three entries per row: entries 0 and 1 of each row are padded to 10 with a bar, entry 2 is
    // written plain.
    if (eintraege % 3 == 0) NaechsteZeile();
    Schreib(eintraege % 3 == 2 ? eintrag : EndBlanks(eintrag, 10) + "│");
    ++eintraege;
  }
  // The notice appears when no site has DE above 0.
  if (eintraege == 0) {
    NaechsteZeile();
    Schreib("Keine Produktionsstätten.");
  }
}

void Spielblock() {
  // A status up to 2 shows no dragon, 3 a ready one, any higher value an active one.
  if (all.Drachenstatus <= 2) {
    Schreib("Kein Drache zu sehen.");
  } else if (all.Drachenstatus == 3) {
    Schreib("Der Drache ist bereit!");
  } else {
    Schreib("Der Drache ist aktiv.");
  }
  NaechsteZeile();
  // An offer kind beyond Prodzahl leaves the ware name empty.
  const std::string ware =
      all.SpecialOfferArt <= Prodzahl ? ProdName[all.SpecialOfferArt] : std::string();
  Schreib("Sonderangebot: " + Strg(all.SpecialOfferMenge) + " e " + ware);
  NaechsteZeile();
  const int32_t opfer = Stammnummer(all.ZelvornOpfer);
  // Each line is advanced even when nothing is written, so the rows keep their places.
  if (opfer > 0) Schreib("Zelvorns Opfer: " + Name(opfer, 20));
  NaechsteZeile();
  const int32_t gollum = Stammnummer(all.LetzterGollumErster);
  if (gollum > 0) Schreib("Gollumerster: " + Name(gollum, 20));
  NaechsteZeile();
  if (Existenz(all.LetzterGlaeubigster)) Schreib("Gläubigster: " + Name(all.LetzterGlaeubigster, 20));
  NaechsteZeile();
}

}  // namespace

// ---- Tribe numbers of records ---------------------------------------------------------

int32_t Stammnummer(int32_t Nr) { return IsTribeNumber(Nr) ? Nr : 0; }
// Home tribe and controller of field f; 0 where the stored number is not a tribe number.
int32_t Heimatstammvon(int32_t f) { return Stammnummer(feld[f].Spielernr); }
int32_t Kontrolleurvon(int32_t f) { return Stammnummer(feld[f].Kontrolleur); }

// ---- Map -------------------------------------------------------------------------------

uint8_t TerrainTextAttr(int32_t Terrainart) {
  // Any Terrainart outside 0..6 falls back to entry 0.
  return Terrainart >= 0 && Terrainart <= 6 ? Terrainfarben[Terrainart] : Terrainfarben[0];
}

void Karte() {
  // The drawn section stops at the map's edge even when kartenx or karteny would reach past it.
  const int32_t xbis = Min(xoffs + kartenx, Kfg.Breit);
  const int32_t ybis = Min(yoffs + karteny, Kfg.Hoch);
  for (int32_t y = yoffs + 1; y <= ybis; ++y)
    for (int32_t x = xoffs + 1; x <= xbis; ++x) Kartenelement(KoordinNr(x, y, Kfg.Breit), false);
}

void Kartenelement(int32_t Landstrich, bool Cursorelement) {
  int32_t x = 0;
  int32_t y = 0;
  // Land number to map coordinates; Karte builds the number from (x, y) with KoordinNr.
  NrInKoord(Landstrich, x, y, Kfg.Breit);
  if (!Sichtbar(x, y)) return;
  const uint8_t alt = TextAttr;
  // The cursor attribute replaces the terrain colour; the caller's attribute is restored after
  // drawing.
  TextAttr = Cursorelement ? KartenCursorAttr : TerrainTextAttr(feld[Landstrich].Terrainart);
  // Top-left corner of the element: with xoffs = yoffs = 0, land (3, 2) goes to column 9, row 4.
  GotoXY(4 * (x - xoffs - 1) + 1, 2 * (y - yoffs - 1) + 2);
  if (Kartenmode == Burgenkarte) {
    SchreibBurgenElement(Landstrich);
  } else {
    SchreibNormalElement(Landstrich);
  }
  TextAttr = alt;
}

void SchreibNormalElement(int32_t Landstrich) {
  const int x = platform::WhereX();
  const int y = platform::WhereY();
  // Top row: the land number centred in four columns. Bottom row: owner mark, rank letter or '-',
  // terrain letter and a blank.
  platform::Write(CenterStr(Strg(Landstrich), 4));
  GotoXY(x, y + 1);
  Besitzermarke(Landstrich, true);
  // Selection brightens only what follows the owner mark; Kartenelement restores the attribute.
  if (Ausgewaehlt(Landstrich)) TextAttr = TextAttr | 0x08;
  const int32_t sp = Heimatstammvon(Landstrich);
  if (sp == 0) {
    platform::Write("-");
  } else if (spi[sp].Rang <= 7) {
    platform::WriteChar(Rangbuchstaben[spi[sp].Rang]);
  }
  const int terrain = feld[Landstrich].Terrainart;
  if (terrain >= 1 && terrain <= 6) {
    platform::WriteChar(Terrainbuchstaben[terrain]);
    platform::Write(" ");
  } else {
    // Terrain outside 1..6 writes only a blank.
    platform::Write(" ");
  }
}

void SchreibBurgenElement(int32_t Landstrich) {
  const int x = platform::WhereX();
  const int y = platform::WhereY();
  // Here the whole element is brightened for a selected tribe, and the owner mark is never made
  // bright.
  if (Ausgewaehlt(Landstrich)) TextAttr = TextAttr | 0x08;
  const int32_t k = Kontrolleurvon(Landstrich);
  // Top row: the controller number right-aligned in three columns, or " - ".
  platform::Write(k > 0 ? LeadingBlanks(Strg(k), 3) : std::string(" - "));
  GotoXY(x, y + 1);
  Besitzermarke(Landstrich, false);
  const FeldTyp& F = feld[Landstrich];
  platform::Write(F.Burgklasse > 0 ? Strg(F.Burgklasse) : std::string("-"));
  std::string letters;
  const std::array<std::pair<FieldSwitch, char>, 5> mystik = {{
      {MystikfeldMor, 'M'},
      {MystikfeldErf, 'E'},
      {MystikfeldRue, 'R'},
      {MystikfeldWa, 'W'},
      {MystikfeldSchn, 'S'},
  }};
  for (const auto& [sch, c] : mystik)
    if (LiesFeldSch(Landstrich, sch)) letters += c;
  // Bottom row: the castle class or '-', then the letters of the mystic switches set, or a blank
  // when none is.
  platform::Write(letters.empty() ? std::string(" ") : letters);
}

// ---- Info panel -----------------------------------------------------------------------

namespace {

void NaechsteZeile() {
  if (PanelVoll) return;
  // Once the next row would pass 25 the panel is full, and Schreib and NaechsteZeile do nothing
  // until Information starts again.
  const int y = platform::WhereY() + 1;
  if (y > LetzteZeile) {
    PanelVoll = true;
    return;
  }
  // Each new row is cleared from column 43 on before text is written.
  GotoXY(PanelSpalte, y);
  platform::ClrEol();
}

}  // namespace

void Infoumbruch(const std::string& text) {
  std::string zeile;
  std::size_t i = 0;
  while (i < text.size()) {
    // Blanks only separate words, so runs of them collapse.
    if (text[i] == ' ') {
      ++i;
      continue;
    }
    std::size_t e = text.find(' ', i);
    if (e == std::string::npos) e = text.size();
    const std::string wort = text.substr(i, e - i);
    i = e;
    // zeile carries a leading blank that TrimStr removes on output. Example: a line of size 20
    // takes a word of 14 (34 < 35); a word of 15 starts a new row.
    if (zeile.size() + wort.size() < 35) {
      zeile += " " + wort;
    } else {
      Schreib(TrimStr(zeile));
      NaechsteZeile();
      zeile = wort;
    }
  }
  // The last row is written with no NaechsteZeile after it; every caller moves to a fresh row
  // before calling.
  Schreib(TrimStr(zeile));
}

void Schreibmystik(int32_t Land, int32_t Wert, FieldSwitch Schalter, int Stellen) {
  const uint8_t alt = TextAttr;
  // The value is shown with attribute 0x70 when the land's switch is set, and the old attribute is
  // put back afterwards.
  if (LiesFeldSch(Land, Schalter)) TextAttr = 0x70;
  Schreib(LeadingBlanks(Strg(Wert), static_cast<uint8_t>(Stellen)));
  TextAttr = alt;
}

std::string Flagwrite(bool b, const std::string& Wahr, const std::string& Falsch) {
  return b ? Wahr : Falsch;
}

void Information(int32_t land, uint8_t Modus) {
  // Each call starts with a panel that is not full.
  PanelVoll = false;
  // The game line starts at column 1 of row 1; later rows start at column 43.
  GotoXY(1, 1);
  platform::ClrEol();
  Schreib("GUB " + Strg(all.Spielnr) + "/" + Strg(all.Zugnr) + "; " + "Teamwork (" +
          Flagwrite(LiesAllSch(KeinTeamwork), "-", "+") + "); Spezialfeatures: " +
          Flagwrite(LiesAllSch(SpielistLahm), "-", "+"));
  NaechsteZeile();
  Schreib(LeadingBlanks(Strg(land), 3) + ": ");
  const int32_t sp = Heimatstammvon(land);
  if (sp > 0) {
    const SpielerTyp& t = spi[sp];
    // A tribe without a name is shown by its number.
    if (std::string(t.Spielername).empty()) {
      Schreib("Spieler " + Strg(sp));
    } else {
      Schreib(Name(sp, 20) + " (" + Strg(sp) + ")");
    }
    if (t.Clan > 0) {
      NaechsteZeile();
      Schreib("Clan: " + Strg(t.Clan));
    }
  } else {
    Schreib("unbewohnt");
  }
  NaechsteZeile();
  Schreib(Cut(FbnOhneNr(land, 1), 34));
  NaechsteZeile();
  const int32_t k = Kontrolleurvon(land);
  // The controller line is written only for an uninhabited land, but its row is kept either way.
  if (k > 0 && sp == 0) Schreib("Kontr.: " + Name(k, 20) + " (" + Strg(k) + ")");
  NaechsteZeile();
  // An uninhabited land always gets the land block, whatever mode was asked for.
  if (sp == 0) Modus = 1;
  switch (Modus) {
    case 2: Stammblock(sp); break;
    case 3: Stufenblock(sp); break;
    case 4: Warenblock(sp); break;
    // Modes 2 to 4 pick the tribe blocks, Spielinfo the game block, and any other value the land
    // block.
    case Spielinfo: Spielblock(); break;
    default: Feldblock(land); break;
  }
  // When the panel ran full there is nothing below to clear.
  if (PanelVoll) return;
  // Otherwise the rest of the current row, and every row below it to 25, is cleared from column
  // 43.
  platform::ClrEol();
  for (int z = platform::WhereY() + 1; z <= LetzteZeile; ++z) {
    GotoXY(PanelSpalte, z);
    platform::ClrEol();
  }
}

}  // namespace gub
