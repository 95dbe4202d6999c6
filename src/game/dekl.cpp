/*
 * Defines the global tables and records that the rule modules share. It creates a game's field and
 * tribe records once a free-heap check passes, and it answers whether a tribe exists and whether a
 * number names a tribe or a field. The switch accessors read and change single bits of a record's
 * switch bytes through the tables, so an unknown number raises the table's program error.
 * ResetGameTables puts every global back to its start value, and it also runs once while this
 * file's globals are initialised.
 */
#include "game/dekl.h"

#include "game/befdatei.h"
#include "game/befliste.h"
#include "game/erklaer.h"
#include "game/md.h"
#include "game/rout1.h"
#include "platform/system.h"
#include "ui/bastool.h"
#include "ui/inp.h"

namespace gub {

// ---- Globals -------------------------------------------------------------------

RecordTable<SpielerTyp> spi("Stamm");
// Each table starts with no records. The text passed in names the record kind in the error raised
// for a wrong number.
RecordTable<FeldTyp> feld("Feld");
AllTyp all;
KfgTyp Kfg;

SpielerTyp StandardSp;
SpielerTyp HighKingSp;
FeldTyp StandardFeld;
FeldTyp HighKingFeld;

RndZahlArrayTyp RndZahl{};

RangeArray<ZauberspruchTyp, 1, ZaubiZahl> Zaubi{};
int16_t Spellanzahl;

PathStr GubProgrammPfad;
PathStr Spieldatei;
PathStr KonfName;
PathStr Dirfilter;
PathStr Gubmaskendatei;
BoundedText<12> Livebefs;

bool FeldImSpeicher;
bool PrintKfgImSpeicher;
bool Bereichswarnung;
bool Monitoring;
bool systemquit;
bool gleichdrucken;
bool verarbeitungsquit;
bool NurDerStartzug;
int16_t Freigabelevel;
int16_t Druckreihenfolge;
bool AutoName;

TextListe PraesenzBefListe = nullptr;
TextListe ModemAusgListe = nullptr;

TextListe VonListeWald = nullptr;
int16_t VonZahlWald;
TextListe VonListeGebirge = nullptr;
int16_t VonZahlGebirge;
TextListe VonListeSumpf = nullptr;
int16_t VonZahlSumpf;
TextListe ZaubiVonListe = nullptr;
int16_t ZaubiVonZahl;
TextListe KWVonListe = nullptr;
int16_t KWVonZahl;
TextListe XPVonListe = nullptr;
int16_t XPVonZahl;
TextListe TodeVonListe = nullptr;
int16_t TodeVonZahl;
TextListe SchimpfListe = nullptr;
int16_t SchimpfZahl;
TextListe SpionVonListe = nullptr;
int16_t SpionVonZahl;
TextListe GubkopfListe = nullptr;
int16_t GubkopfUmfang;

RangeArray<int32_t, 1, MaxspielerOg> RekruSteuer{};

MenueType OldNormMenue;
WindowType OldNormWindow;
CtrlMediumTyp Seitenvorschub{};
CtrlMediumTyp Zeilenvorschub{};
ModemAusgabeTyp ModemAusgWerte;

// ---- Creating a game's records -------------------------------------------------

namespace {
// Below this much free heap beside the records a game is not created.
constexpr long long kHeapReserve = 20000;
}  // namespace

bool HeapHolds(int f, int s) {
  // Each record needs the reserve and itself beside the records made
  // before it, so the last one decides: all are checked before any is
  // made, and a refusal leaves the game in memory as it was.
  const long long need = kHeapReserve + static_cast<long long>(f) * sizeof(FeldTyp) +
                         static_cast<long long>(s) * sizeof(SpielerTyp);
  // Zero records need no memory and are never refused. A free amount equal to the need still
  // counts as too little.
  if (f + s > 0 && platform::MaxAvail() <= need) {
    Fehlermeldung("Zuwenig Speicherplatz - Anlegen des Spiels gescheitert.");
    return false;
  }
  return true;
}

void PrepareHeap(int f, int s, bool& Erfolg) {
  // Counts outside the table limits are a programming error, raised before anything is tested or
  // changed.
  if (f < 0 || f > Maxfeldog || s < 0 || s > MaxspielerOg) {
    ThrowProgramError("PrepareHeap: Fataler Programmierfehler: " + std::to_string(f) +
                      " Felder, " + std::to_string(s) + " Stämme");
  }
  // Erfolg stays false unless the heap test passes, so a refusal returns with the records, clan
  // names and missions untouched.
  Erfolg = false;
  if (!HeapHolds(f, s)) return;
  Erfolg = true;
  // Recreate drops the old records, so any reference into the old tables is invalid afterwards.
  feld.Recreate(f);
  spi.Recreate(s);
  // Only the clan names and the mission table of all are cleared; every other game value keeps
  // what it held.
  for (auto& name : all.ClanName) name = "";
  all.Auftrag = AuftragTyp{};
}

// ---- Existence -------------------------------------------------------------------

bool Existenz(int Nr) {
  // Each bound, including the record count, is checked before a table is indexed, so a Kfg limit
  // larger than a table never reaches the table's error.
  if (Nr < 1 || Nr > Kfg.SpielerOg || Nr > spi.Count()) return false;
  const int f = spi[Nr].Feldnr;
  if (f < 1 || f > Kfg.FeldOg || f > feld.Count()) return false;
  // The home field must name the tribe back. A tribe whose field now holds another home tribe does
  // not exist.
  return feld[f].Spielernr == Nr;
}

// Both tests also require the record to be there, so a number that passes can index spi or feld
// safely from the table's error.
bool IsTribeNumber(long Nr) { return Nr >= 1 && Nr <= Kfg.SpielerOg && Nr <= spi.Count(); }

bool IsFieldNumber(long Nr) { return Nr >= 1 && Nr <= Kfg.FeldOg && Nr <= feld.Count(); }

// ---- Switch accessors ------------------------------------------------------------

bool LiesSpSch(int sp, TribeSwitch Schalternr) {
  // Indexing spi raises the table's program error for an sp without a record. The switch number
  // picks the bit in Schalter.Bytes.
  return GetArrBit(spi[sp].Schalter.Bytes, Schalternr);
}
void SetzeSpSch(int sp, TribeSwitch Schalternr) { SetArrBit(spi[sp].Schalter.Bytes, Schalternr); }
void LoescheSpSch(int sp, TribeSwitch Schalternr) {
  DelArrBit(spi[sp].Schalter.Bytes, Schalternr);
}

bool LiesFeldSch(int f, FieldSwitch Schalternr) {
  return GetArrBit(feld[f].Schalter.Bytes, Schalternr);
}
void SetzeFeldSch(int f, FieldSwitch Schalternr) {
  SetArrBit(feld[f].Schalter.Bytes, Schalternr);
}
void LoescheFeldSch(int f, FieldSwitch Schalternr) {
  DelArrBit(feld[f].Schalter.Bytes, Schalternr);
}

bool LiesAllSch(GameSwitch Schalternr) { return GetArrBit(all.Schalter.Bytes, Schalternr); }
void SetzeAllSch(GameSwitch Schalternr) { SetArrBit(all.Schalter.Bytes, Schalternr); }
void LoescheAllSch(GameSwitch Schalternr) { DelArrBit(all.Schalter.Bytes, Schalternr); }

// ---- Start values ----------------------------------------------------------------

void ResetGameTables() {
  // The tables are emptied first, and their old records are dropped.
  spi.Recreate(0);
  feld.Recreate(0);
  all = AllTyp{};
  Kfg = KfgTyp{};
  StandardSp = SpielerTyp{};
  HighKingSp = SpielerTyp{};
  StandardFeld = FeldTyp{};
  HighKingFeld = FeldTyp{};
  ResetBefListe();
  Computeranhang.clear();
  ScriptRandom({});
  ResetMd();
  ResetExplanations();
  RndZahl = RndZahlArrayTyp{};
  Zaubi = {};
  Spellanzahl = 0;

  GubProgrammPfad = "";
  Spieldatei = "";
  KonfName = "GUBKONF.KFG";
  Dirfilter = "*.*";
  Gubmaskendatei = "GUB.MSK";
  Livebefs = "GUBBEFS";

  FeldImSpeicher = false;
  PrintKfgImSpeicher = false;
  // Range warnings and screen monitoring start on. Every other flag starts off, and both levels
  // start at 0.
  Bereichswarnung = true;
  Monitoring = true;
  systemquit = false;
  gleichdrucken = false;
  verarbeitungsquit = false;
  NurDerStartzug = false;
  Freigabelevel = 0;
  Druckreihenfolge = 0;
  AutoName = false;

  // Each phrase list is erased, and its count is zeroed in the next loop, so no list keeps a stale
  // line count.
  for (TextListe* list : {&PraesenzBefListe, &ModemAusgListe, &VonListeWald, &VonListeGebirge,
                          &VonListeSumpf, &ZaubiVonListe, &KWVonListe, &XPVonListe, &TodeVonListe,
                          &SchimpfListe, &SpionVonListe, &GubkopfListe}) {
    EraseList(*list);
  }
  for (int16_t* count : {&VonZahlWald, &VonZahlGebirge, &VonZahlSumpf, &ZaubiVonZahl, &KWVonZahl,
                         &XPVonZahl, &TodeVonZahl, &SchimpfZahl, &SpionVonZahl, &GubkopfUmfang}) {
    *count = 0;
  }

  RekruSteuer = {};
  OldNormMenue = MenueType{};
  OldNormWindow = WindowType{};
  Seitenvorschub = CtrlMediumTyp{};
  Zeilenvorschub = CtrlMediumTyp{};
  ModemAusgWerte = ModemAusgabeTyp{};
  ResetSetupValues();
}

namespace {
// The start values hold from the start of the program.
const bool startValuesSet = (ResetGameTables(), true);
}  // namespace

}  // namespace gub
