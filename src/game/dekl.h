// The declarations module: every record type, global table and named
// value that the rule modules share, the creation of a game's tribe and
// field records, the existence test of a tribe and the switch accessors.
// Including it gives the vocabulary (vokabel.h) and the named values
// (konst.h) too.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/konst.h"
#include "game/vokabel.h"
#include "platform/runtime.h"
#include "ui/listtool.h"
#include "ui/menue.h"
#include "ui/windows.h"

namespace gub {

// ---- Switch sets -------------------------------------------------------------
// Switch n is bit (n - 1) mod 8, least significant first, of byte
// (n - 1) div 8. The bytes are the state file's; rules reach single
// switches only through the accessors below.

struct TribeSwitches {
  std::array<uint8_t, MaxSpSchalter> Bytes{};
  friend bool operator==(const TribeSwitches&, const TribeSwitches&) = default;
};
struct FieldSwitches {
  std::array<uint8_t, MaxFeldSchalter> Bytes{};
  friend bool operator==(const FieldSwitches&, const FieldSwitches&) = default;
};
struct GameSwitches {
  std::array<uint8_t, MaxAllSchalter> Bytes{};
  friend bool operator==(const GameSwitches&, const GameSwitches&) = default;
};

// ---- Records -----------------------------------------------------------------
// Plain values: copying a record copies all of it. A value-initialised
// record is all zero with empty texts.

// A tribe's archmage (valid while tribe switch ErzmagierSch is set).
struct ErzmagierTyp {
  uint8_t Angriff = 0;
  uint8_t Verteidigung = 0;
  int16_t AngrErf = 0;
  int16_t VertErf = 0;
  BoundedText<20> Name;
  friend bool operator==(const ErzmagierTyp&, const ErzmagierTyp&) = default;
};

// A pair of (spell number, parameter) or (field, age).
using IntegerPaar = RangeArray<int16_t, 1, 2>;

// One tribe, a player's or a computer-led one.
struct SpielerTyp {
  int16_t Spielernr = 0;
  int16_t Feldnr = 0;  // home field; 0 or less: none
  String Spielername;  // may hold case parts
  uint8_t Getoetetschalter = 0;
  int16_t Clan = 0;
  PathStr IndiDruckerTreiber;
  int16_t Oberherr = 0;  // 0 or less: free
  int16_t FUAusnutzer = 0;
  int16_t Fiesgub = 0;
  int16_t UnterhJahre = 0;
  int16_t UnterhZahl = 0;
  int16_t Abfallkand = 0;
  int16_t Gekillte = 0;
  int16_t Wohltatgroesse = 0;
  uint8_t Rang = 0;
  int16_t Buendnischef = 0;
  int16_t Killfaktor = 0;
  BoundedText<1> Modemformat;
  int32_t Gold = 0;
  BoundedText<4> CRaetsel;
  int16_t RP3AuftragZsp = 0;
  int16_t RP3AuftragWare = 0;
  int16_t Bestecher = 0;
  int16_t Bestechware = 0;
  int32_t Bestechmenge = 0;
  int16_t RPBauern = 0;
  int16_t RPSklaven = 0;
  int32_t RPGold = 0;
  int16_t Goldboerse = 0;
  int32_t Zinsgold = 0;
  RangeArray<uint8_t, 1, OrdensklassenByteOg> Ordensklasse{};  // 32 medal bits
  RangeArray<int32_t, 1, Prodzahl> PV{};
  RangeArray<int16_t, 1, Grundprodzahl> PZuwachs{};
  int32_t Schweine = 0;
  int32_t Bauern = 0;
  int32_t BauernZuwachs = 0;
  int32_t Sklaven = 0;
  uint8_t Gesundheitsindex = 0;
  int32_t Wissenschaftler = 0;
  int32_t Kaufleute = 0;
  int32_t Magier = 0;
  BoundedText<20> Daemon;
  ErzmagierTyp Erzmagier;
  int16_t LetzterDuellant = 0;
  int32_t Priester = 0;
  int16_t WN = 0;
  int16_t MN = 0;
  int16_t ZusatzMN = 0;
  uint8_t Glaube = 0;
  int32_t LetzteTempelspendeGold = 0;
  int32_t LetzteTempelspendeDiamanten = 0;
  int32_t Dauerspende = 0;
  int16_t Gunstbeweise = 0;
  uint8_t Zauberlevel = 0;
  RangeArray<int16_t, 1, maxspruch> Spruch{};
  RangeArray<int16_t, 1, MaxRolle> Spruchrolle{};
  RangeArray<IntegerPaar, 1, maxspruch> ActiveSpell{};  // [i][ZaubiCode], [i][ZaubiParam]
  int16_t Umzuege = 0;
  int32_t ZusatzUnterhalt = 0;
  int32_t ZUFaktor = 0;
  int16_t Rutenzaehler = 0;
  uint8_t Steuersatz = 0;
  uint8_t Wirtschaftsindex = 0;
  RangeArray<uint8_t, 1, Prodzahl> Preisprofil{};
  int16_t Bazare = 0;
  int16_t KWZaehler = 0;
  int16_t XPZaehler = 0;
  int16_t Schirmzaehler = 0;
  int16_t Eroberungszaehler = 0;
  int16_t Blutzoll = 0;
  uint8_t Warnungen = 0;
  int16_t Warnungsziel = 0;
  int16_t Djihad = 0;
  int16_t Djihadopfer = 0;
  RangeArray<IntegerPaar, 1, MaxDauerspion> Dauerspion{};  // [i][1] field, [i][2] age
  int16_t SchonvielSpioniert = 0;
  int32_t Gollumpunktzahl = 0;
  int32_t Kopfgeld = 0;
  RangeArray<int16_t, 1, MaxTrampelpfad> Trampelpfad{};
  RangeArray<bool, 1, 5> WNSchalter{};
  int16_t WNLevel = 0;
  RangeArray<int16_t, 1, maxhit> Hitliste{};     // newest in place 10
  RangeArray<int16_t, 1, maxhit> Liebesliste{};  // newest in place 10
  TribeSwitches Schalter;
  friend bool operator==(const SpielerTyp&, const SpielerTyp&) = default;
};

// One map field with the one army that stands on it.
struct FeldTyp {
  int16_t Spielernr = 0;  // the tribe whose home this is; 0 none
  String Landname;
  uint8_t Terrainart = 0;
  int16_t Gubhortbesitzer = 0;
  int32_t Gubhortstaerke = 0;
  double Gubhortqualitaet = 0.0;
  int16_t Kontrolleur = 0;
  int16_t Burgklasse = 0;
  double Kampfburgklasse = 0.0;
  uint8_t Durchzugstatus = 0;
  int16_t Neubesitzer = 0;
  uint8_t HeerKlasse = 0;
  int16_t HeerPunkte = 0;
  int32_t Soldaten = 0;
  int32_t Soeldner = 0;
  int32_t Verteidiger = 0;
  int32_t Katapulte = 0;
  int32_t Wagen = 0;
  int32_t Brandpfeile = 0;
  int16_t Ankhs = 0;
  uint8_t Moral = 0;
  uint8_t Erfahrung = 0;
  uint8_t Ruestung = 0;
  uint8_t Waffen = 0;
  uint8_t Besoffenheit = 0;
  int32_t Granatenzahl = 0;
  int16_t Seequerungen = 0;
  uint8_t Feldzugart = 0;
  int16_t Bewegungsziel = 0;
  int16_t Unterstuetzter = 0;
  RangeArray<int16_t, 1, Grundprodzahl> Prodstaette{};
  int16_t Schlangengrube = 0;
  int16_t GoldMine = 0;
  RangeArray<bool, 1, Grundprodzahl> HalbeKraft{};
  FieldSwitches Schalter;
  int32_t NeuRekrus = 0;
  friend bool operator==(const FeldTyp&, const FeldTyp&) = default;
};

// The mission table: rows 1..50 of (holder, type, four parameters);
// holder 0 is a free row. Rows 1..Kfg.AuftragOg are in use.
using AuftragTyp = RangeArray<RangeArray<int32_t, 1, MaxAuftragPar>, 1, MaxAuftrag>;

// The game record, one per run.
struct AllTyp {
  int16_t Spielnr = 0;
  BoundedText<50> Spielname;
  int32_t Zugnr = 0;
  int16_t LetzterZug = 0;
  uint16_t VersionsNr = 0;
  uint8_t Drachenstatus = 0;
  int32_t Drachenschatz = 0;
  int32_t Durchschnittsgold = 0;
  RangeArray<int16_t, 1, Prodzahl> Ernte{};  // 0 counts as 100
  uint8_t SpecialOfferArt = 0;
  int32_t SpecialOfferMenge = 0;
  int16_t ZelvornOpfer = 0;
  int16_t GoldminenVersion = 0;
  int16_t BBVersion = 0;
  RangeArray<int32_t, 1, MaxHKlassen> LetzteSoeldner{};
  RangeArray<int32_t, 1, MaxHKlassen> AktSoeldner{};
  RangeArray<int16_t, 1, MaxHKlassen> Soeldnerpreis{};
  int16_t LetzterGollumErster = 0;
  int16_t LetzterGlaeubigster = 0;
  int16_t VodarevuOrt = 0;
  int32_t VodarevuSch = 0;  // bits Schwuhda .. VodarevuDa
  int16_t VodarevuKontrolleur = 0;
  int16_t VodarevuLastKontrolleur = 0;
  int16_t VodarevuBrennJahre = 0;
  int16_t Vulkanort = 0;
  int16_t VulkanZaehler = 0;
  AuftragTyp Auftrag{};  // held in the record, so a copy keeps the missions
  RangeArray<double, 1, Prodzahl> MarktFaktor{};
  RangeArray<double, 1, Prodzahl> VerkVerh{};
  GameSwitches Schalter;
  RangeArray<String, 1, MaxSippenOg> ClanName{};
  PathStr Aktuellebefehlsdatei;
  friend bool operator==(const AllTyp&, const AllTyp&) = default;
};

// One spell of the spell table.
struct ZauberspruchTyp {
  int16_t Nummer = 0;
  BoundedText<20> Name;
  int16_t MinMN = 0;
  int16_t Nattblut = 0;
  int16_t Paramzahl = 0;
  char Charakter = 0;  // Aggressiv '+' or Friedlich '-'
  bool SelbstVerbot = false;
  friend bool operator==(const ZauberspruchTyp&, const ZauberspruchTyp&) = default;
};

// The mail-dispatch values of the tribe being dispatched.
struct ModemAusgabeTyp {
  String Adresse;
  char Format = 0;
  PathStr Server;
  BoundedText<4> Packerextension;
  PathStr MsgDir;
  bool Textdatei = false;
  friend bool operator==(const ModemAusgabeTyp&, const ModemAusgabeTyp&) = default;
};

// The configuration: directories, file names, the page layout and the
// line-feed and form-feed texts of the three output media (index
// Bildschirm, Drucker, Disk), the report sections and print switches, and
// the dimensions of the loaded game (set when a game is loaded or
// created, never by a configuration file). StandardKfgSetzen (prvar.h)
// gives the defaults; a value-initialised record is all zero.
struct KfgTyp {
  PathStr PfadSpielD;  // the game directory
  PathStr HilfsD;      // help file, in the program directory
  PathStr KurzHilfsD;  // short help file
  BoundedText<20> AusName;  // output file of the disk medium
  RangeArray<String, 1, 3> ZeileVor{};  // line feed per medium, decimal codes
  RangeArray<String, 1, 3> SeiteVor{};  // form feed per medium, decimal codes
  int16_t LinkerRand = 0;
  int16_t RechterRand = 0;
  int16_t RechterSchmalrand = 0;  // right margin of narrow print
  int16_t RechterModemRand = 0;   // margins of disk and mail output
  int16_t LinkerModemRand = 0;
  int16_t ZeilenProSeite = 0;
  int16_t Medium = 0;  // Bildschirm, Drucker or Disk
  bool ModemDisk = false;  // disk output one file per tribe, packed and mailed
  bool Rohdruck = false;
  bool seitenweise = false;  // the screen output stops after every page
  BoundedText<DruckerlaubtOg> Druckerlaubt;  // '+' or '-' per report section A..R
  int16_t MaxZuege = 0;  // the most orders of a tribe in one orders file
  bool SVA = false;      // tribe data before "Aus aller Welt"
  bool StatusBeiStammesdaten = false;
  bool LSineineZeile = false;
  bool ASCIIRahmen = false;
  int16_t Breit = 0;
  int16_t Hoch = 0;
  int16_t FeldOg = 0;
  int32_t SpielerOg = 0;
  int16_t SippenOg = 0;
  int16_t AuftragOg = 0;
  String NMRString;  // stands for the orders of a tribe that sent none
  PathStr PrintKfg;  // the print configuration (".DRT")
  BoundedText<12> Gubkopfdateiname;  // the first-page head
  bool Sparschalter = false;  // short tribe data
  PathStr Steuerdateiname;    // the printer control-code table
  bool AllesPacken = false;   // the single disk output file is packed
  PathStr Absender;           // sender address of mail jobs
  PathStr Alltrenner;         // separator line between messages
  friend bool operator==(const KfgTyp&, const KfgTyp&) = default;
};

// ---- Tables of tribes and fields ------------------------------------------

// Records numbered 1..Count() as the rules number them. Another number
// is a programming error (ProgramError naming the kind of record).
template <typename Record>
class RecordTable {
 public:
  explicit RecordTable(const char* what) : what_(what) {}

  Record& operator[](long n) {
    if (n < 1 || n > Count()) NumberError(n);
    return records_[n - 1];
  }
  const Record& operator[](long n) const {
    if (n < 1 || n > Count()) NumberError(n);
    return records_[n - 1];
  }
  int Count() const { return static_cast<int>(records_.size()); }

  // n zero-filled records (the old ones are dropped).
  void Recreate(int n) { records_.assign(n, Record{}); }
  // The records made elsewhere become the table (the old ones are dropped).
  void Adopt(std::vector<Record>&& records) { records_ = std::move(records); }

 private:
  [[noreturn]] void NumberError(long n) const {
    ThrowProgramError(std::string("Fataler Programmierfehler: ") + what_ + " " +
                      std::to_string(n) + " existiert nicht");
  }

  const char* what_;
  std::vector<Record> records_;
};

using CtrlMediumTyp = RangeArray<std::string, 1, 3>;  // one text per output medium
using RndZahlArrayTyp = RangeArray<int16_t, 1, Maxfeldog>;

// ---- Globals -------------------------------------------------------------------

extern RecordTable<SpielerTyp> spi;  // tribe p is spi[p], 1..Kfg.SpielerOg
extern RecordTable<FeldTyp> feld;    // field f is feld[f], 1..Kfg.FeldOg
extern AllTyp all;                   // the game record
extern KfgTyp Kfg;

// Start templates of a new tribe and of a former high king, with their home fields.
extern SpielerTyp StandardSp;
extern SpielerTyp HighKingSp;
extern FeldTyp StandardFeld;
extern FeldTyp HighKingFeld;

extern RndZahlArrayTyp RndZahl;  // random permutation work array

extern RangeArray<ZauberspruchTyp, 1, ZaubiZahl> Zaubi;  // the spell table
extern int16_t Spellanzahl;                              // spells in Zaubi

extern PathStr GubProgrammPfad;  // the program directory
extern PathStr Spieldatei;       // the state file in memory
extern PathStr KonfName;         // the general configuration, "GUBKONF.KFG"
extern PathStr Dirfilter;        // default mask of the file chooser, "*.*"
extern PathStr Gubmaskendatei;   // the forms file, "GUB.MSK"
extern BoundedText<12> Livebefs; // the map browser's orders file, "GUBBEFS"

extern bool FeldImSpeicher;      // a game is in memory
extern bool PrintKfgImSpeicher;  // a print configuration is in memory
extern bool Bereichswarnung;     // name routines report out-of-range numbers
extern bool Monitoring;          // printed lines are shown on the screen too
extern bool systemquit;
extern bool gleichdrucken;
extern bool verarbeitungsquit;
extern bool NurDerStartzug;
extern int16_t Freigabelevel;    // rules release level
extern int16_t Druckreihenfolge; // print order of the reports
extern bool AutoName;            // new names are accepted unseen

extern TextListe PraesenzBefListe;  // orders typed in the map browser
extern TextListe ModemAusgListe;    // packer lines of the tribe being dispatched

// Phrase lists and the page head, each with its line count.
extern TextListe VonListeWald;
extern int16_t VonZahlWald;
extern TextListe VonListeGebirge;
extern int16_t VonZahlGebirge;
extern TextListe VonListeSumpf;
extern int16_t VonZahlSumpf;
extern TextListe ZaubiVonListe;
extern int16_t ZaubiVonZahl;
extern TextListe KWVonListe;
extern int16_t KWVonZahl;
extern TextListe XPVonListe;
extern int16_t XPVonZahl;
extern TextListe TodeVonListe;
extern int16_t TodeVonZahl;
extern TextListe SchimpfListe;
extern int16_t SchimpfZahl;
extern TextListe SpionVonListe;
extern int16_t SpionVonZahl;
extern TextListe GubkopfListe;
extern int16_t GubkopfUmfang;

extern RangeArray<int32_t, 1, MaxspielerOg> RekruSteuer;  // gold reserved for recruiting

extern MenueType OldNormMenue;    // the game's menu and window style
extern WindowType OldNormWindow;
extern CtrlMediumTyp Seitenvorschub;
extern CtrlMediumTyp Zeilenvorschub;
extern ModemAusgabeTyp ModemAusgWerte;

// ---- Routines -----------------------------------------------------------------

// Makes f field and s tribe records, zero-filled with empty names, and
// clears the clan names and the mission table. Refused with the message
// "Zuwenig Speicherplatz - Anlegen des Spiels gescheitert." and Erfolg
// false when the heap cannot take them; then nothing is changed.
void PrepareHeap(int f, int s, bool& Erfolg);
// PrepareHeap's test alone: the heap can take f field and s tribe records,
// else its message and false.
bool HeapHolds(int f, int s);

// Tribe Nr exists: 1 <= Nr <= Kfg.SpielerOg, its home field lies in
// 1..Kfg.FeldOg and names it as its home tribe. Reads no record that is
// not there.
bool Existenz(int Nr);

// A number taken from a record or an order names a tribe slot
// (1..Kfg.SpielerOg) or a field (1..Kfg.FeldOg) whose record exists.
bool IsTribeNumber(long Nr);
bool IsFieldNumber(long Nr);

// Tribe switches of tribe sp (1..1024, its record must exist).
bool LiesSpSch(int sp, TribeSwitch Schalternr);
void SetzeSpSch(int sp, TribeSwitch Schalternr);
void LoescheSpSch(int sp, TribeSwitch Schalternr);

// Field switches of field f (1..8100, its record must exist).
bool LiesFeldSch(int f, FieldSwitch Schalternr);
void SetzeFeldSch(int f, FieldSwitch Schalternr);
void LoescheFeldSch(int f, FieldSwitch Schalternr);

// Game switches of all.
bool LiesAllSch(GameSwitch Schalternr);
void SetzeAllSch(GameSwitch Schalternr);
void LoescheAllSch(GameSwitch Schalternr);

// Puts every global of the declarations module (tables, records, flags,
// setup values, the order list with the orders file's generated tail and
// the message file) back to its start value (for tests).
void ResetGameTables();

}  // namespace gub
