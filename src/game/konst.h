// The named limits, codes and switch numbers that the rule modules share.
// Switch numbers are part of the state file format: never renumber them.
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime.h"

namespace gub {

// ---- Arrays with the bounds of the rules --------------------------------

// An array indexed Lo..Hi as the rules index it. An index outside the
// bounds is a programming error (ProgramError). Value-initialised it is
// all zero; copying copies every element.
template <typename T, long Lo, long Hi>
struct RangeArray {
  // Rejects Lo > Hi at compile time, so every RangeArray holds at least one element.
  static_assert(Lo <= Hi);
  // Index Lo lives at v[0]: in a RangeArray<T, 1, 50>, index 50 is v[49]. A range of 0..80 holds
  // 81 elements.
  T v[Hi - Lo + 1];

  // The bounds as values, for loops such as for (long i = A::Low; i <= A::High; ++i).
  static constexpr long Low = Lo;
  static constexpr long High = Hi;

  // Both ends are checked before the offset is formed, so an index below Lo never reaches the
  // array. In a constant evaluation, an out-of-range index ends the evaluation because IndexError
  // is not constexpr.
  constexpr T& operator[](long i) {
    if (i < Lo || i > Hi) IndexError(i);
    return v[i - Lo];
  }
  // The same check for a const array, so reads are bounded as well as writes.
  constexpr const T& operator[](long i) const {
    if (i < Lo || i > Hi) IndexError(i);
    return v[i - Lo];
  }
  // Iteration covers all Hi - Lo + 1 elements in index order, without the bounds check.
  constexpr T* begin() { return v; }
  constexpr T* end() { return v + (Hi - Lo + 1); }
  constexpr const T* begin() const { return v; }
  constexpr const T* end() const { return v + (Hi - Lo + 1); }

  // Compares element by element using only the element type's ==, stopping at the first
  // difference.
  friend constexpr bool operator==(const RangeArray& a, const RangeArray& b) {
    for (long i = 0; i <= Hi - Lo; ++i) {
      if (!(a.v[i] == b.v[i])) return false;
    }
    return true;
  }

 private:
  // Reports the offending index and both bounds, e.g. 51 against 1..50. It never returns, so
  // operator[] cannot hand out a reference outside v.
  [[noreturn]] static void IndexError(long i) {
    ThrowProgramError("Fataler Programmierfehler: Index " + std::to_string(i) +
                      " außerhalb des Bereichs " + std::to_string(Lo) + ".." +
                      std::to_string(Hi));
  }
};

// ---- Limits -------------------------------------------------------------

inline constexpr int Maxfeldog = 8100;
// The receiver codes 9997..9999 below lie above this limit of 1024.
inline constexpr int MaxspielerOg = 1024;
inline constexpr int Minspielerog = 2;
inline constexpr int MaxSippenOg = 16;
// Maxbreit times Maxhoch, 90 by 90, equals Maxfeldog, 8100.
inline constexpr int Maxbreit = 90;
inline constexpr int Maxhoch = 90;
inline constexpr int Minbreit = 4;
inline constexpr int Minhoch = 4;
// Caps the mission rows the mission functions scan, whatever Kfg.AuftragOg says.
inline constexpr int MaxAuftrag = 50;
// The elements of one mission row are holder, kind and Par1..Par4, so AuftrPar accepts 1..6.
inline constexpr int MaxAuftragPar = 6;
// Equals the highest mission kind, AuftrBesiegeErzMagier.
inline constexpr int AuftragZahl = 14;
inline constexpr int maxspruch = 5;
inline constexpr int MaxRolle = 20;
inline constexpr int OldMaxRolle = 10;
inline constexpr int ZaubiZahl = 100;
// Equals AnkhCode, the highest product code.
inline constexpr int Prodzahl = 24;
inline constexpr int Grundprodzahl = 9;
inline constexpr int ErstesBProdukt = 11;
// Equals Vulkan, the highest terrain code.
inline constexpr int Terrainzahl = 6;
inline constexpr int MoeglicheAnfangsTerrains = 5;
inline constexpr int maxhit = 10;
inline constexpr int MaxTrampelpfad = 10;
inline constexpr int MaxDauerspion = 5;
// OrdenOg 18 and MaxOrden 27 leave 19..27, the numbers of the special medals below.
inline constexpr int OrdenOg = 18;
inline constexpr int MaxOrden = 27;
inline constexpr int OrdensklassenByteOg = 4;
// Equals Kpf, the last report section.
inline constexpr int DruckerlaubtOg = 18;
inline constexpr int BefOg = 50;
inline constexpr int MaxBeflaenge = 2;
inline constexpr int MaxDZ = 4;
inline constexpr int MaxHKlassen = 3;
inline constexpr int MaxGM = 20;
inline constexpr int MaxGR = 20;
inline constexpr int Maxmystikfelder = 405;
inline constexpr int SeequerGrenze = 10;
inline constexpr int MaxVodarevuOptionen = 6;
inline constexpr int MinWNLevel = 20;

// Switch sets: bytes and bits.
inline constexpr int MaxSpSchalter = 30;    // tribe switch bytes
// MaxSpSchalter bytes of 8 bits each: 30 * 8 = 240.
inline constexpr int MaxBitSch = 240;       // tribe switches
// 10 bytes of 8 bits give the 80 field switches that FieldSwitch numbers into.
inline constexpr int MaxFeldSchalter = 10;  // field switch bytes
// 10 bytes of 8 bits give the 80 game switches that GameSwitch numbers into.
inline constexpr int MaxAllSchalter = 10;   // game switch bytes

// ---- Receiver codes of the message file ---------------------------------

inline constexpr int VersionsCode = 9997;
inline constexpr int GMCode = 9998;
// FullExplanation gives this recipient the full text without the Ausfuehrlich test.
inline constexpr int AllCode = 9999;

// ---- Product codes (index of PV, Ernte, MarktFaktor, VerkVerh, Preisprofil)

inline constexpr int HolzCode = 1;
// Product codes run 1..24 without gaps, so Prodzahl also bounds a loop over them.
inline constexpr int SteinCode = 2;
inline constexpr int EisenCode = 3;
inline constexpr int SalzCode = 4;
inline constexpr int DiamantCode = 5;
inline constexpr int LederCode = 6;
inline constexpr int LECode = 7;
inline constexpr int SchnapsCode = 8;
inline constexpr int SchwefelCode = 9;
inline constexpr int NatternblutCode = 10;
inline constexpr int ExpensiumCode = 11;
inline constexpr int TinkturCode = 12;
inline constexpr int GlibberCode = 13;
inline constexpr int GranateCode = 14;
inline constexpr int ArkaneumCode = 15;
inline constexpr int RingCode = 16;
inline constexpr int MolochCode = 17;
inline constexpr int GolemCode = 18;
inline constexpr int KolossCode = 19;
inline constexpr int KarrenCode = 20;
inline constexpr int KroneCode = 21;
inline constexpr int FabrikCode = 22;
inline constexpr int ProjektilCode = 23;
inline constexpr int AnkhCode = 24;

// ---- Terrains, ranks, army classes, cases, media, sort orders -----------

inline constexpr int See = 1;
// Terrain codes run 1..6, the range that Terrainzahl closes.
inline constexpr int Ebene = 2;
inline constexpr int Wald = 3;
inline constexpr int Gebirge = 4;
inline constexpr int Sumpf = 5;
inline constexpr int Vulkan = 6;

// Ranks are numbered 0..7, so a rank of 0 is a real value and not an empty one.
inline constexpr int Unterhaeuptling = 0;
inline constexpr int Haeuptling = 1;
inline constexpr int Baron = 2;
inline constexpr int Fuerst = 3;
inline constexpr int Grossfuerst = 4;
inline constexpr int Reichsfuerst = 5;
inline constexpr int Koenig = 6;
inline constexpr int Hochkoenig = 7;

// Army classes start at 1, unlike the ranks, which start at 0.
inline constexpr int Normalheer = 1;
inline constexpr int Veteranenheer = 2;
inline constexpr int Eliteheer = 3;

// Passed as Fall to Sbn and Fbn, as in FullSbn(p2, Akkusativ).
inline constexpr int Nominativ = 1;
inline constexpr int Genitiv = 2;
inline constexpr int Dativ = 3;
inline constexpr int Akkusativ = 4;

inline constexpr int Bildschirm = 1;
inline constexpr int Drucker = 2;
inline constexpr int Disk = 3;

inline constexpr int Aufsteigend = 1;
inline constexpr int Fallend = 2;
inline constexpr int Durcheinander = 3;

// Which orders file to edit.
inline constexpr int AktuelleBefDatei = 0;
inline constexpr int NaechsteBefdatei = 1;

// The two places of an ActiveSpell pair.
inline constexpr int ZaubiCode = 1;
inline constexpr int ZaubiParam = 2;

// Spell characters (ZauberspruchTyp::Charakter) and "no report format".
inline constexpr char Aggressiv = '+';
// Friedlich and KeinFormat share the value '-', so a test against one also matches the other. Keep
// each to its own field.
inline constexpr char Friedlich = '-';
inline constexpr char KeinFormat = '-';

// ---- Report sections (positions in Druckerlaubt, letters A..R) -----------

inline constexpr int Tit = 1;
inline constexpr int Kto = 2;
inline constexpr int PB = 3;
inline constexpr int RS = 4;
inline constexpr int StV = 5;
inline constexpr int Kt = 6;
inline constexpr int Bf = 7;
inline constexpr int EBB = 8;
inline constexpr int AAW = 9;
inline constexpr int StD = 10;
inline constexpr int BAA = 11;
inline constexpr int ErT = 12;
inline constexpr int AK = 13;
inline constexpr int PET = 14;
inline constexpr int CAT = 15;
inline constexpr int OVD = 16;
inline constexpr int Adr = 17;
inline constexpr int Kpf = 18;

// ---- Mission types (column 2 of a mission row) ---------------------------

inline constexpr int AuftrBringeSpUm = 1;
inline constexpr int AuftrVertreibeBitgub = 2;
inline constexpr int AuftrHoleDavovasKeule = 3;
inline constexpr int AuftrSendeDracheZuSp = 4;
inline constexpr int AuftrVerbreiteUnglaubenbeiSp = 5;
inline constexpr int AuftrMachtAZumUHvonB = 6;
inline constexpr int AuftrSchicktSpKarawane = 7;
inline constexpr int AuftrErobertNebenburg = 8;
inline constexpr int AuftrZieheDurchSee = 9;
inline constexpr int AuftrMacheRinge = 10;
inline constexpr int AuftrToeteElben = 11;
inline constexpr int AuftrUnterwA = 12;
// For this kind, AuftragStr builds its sentence from Blutzollzahl and the tribe's Blutzoll instead
// of the row's parameters.
inline constexpr int AuftrBlutzoll = 13;
inline constexpr int AuftrBesiegeErzMagier = 14;

// ---- Special medals (Ordensname 19..27) ----------------------------------

inline constexpr int DoppeltaeterOrd = 19;
inline constexpr int ZensorOrd = 20;
inline constexpr int VertreibungsOrd = 21;
inline constexpr int GoldraubOrd = 22;
inline constexpr int SklavenraubOrd = 23;
inline constexpr int HinterhaltOrd = 24;
inline constexpr int DreifachtaeterOrd = 25;
inline constexpr int GarottenOrd = 26;
inline constexpr int KatapultOrd = 27;
// Same value as DoppeltaeterOrd, the first special medal.
inline constexpr int OrdenAnAlle = 19;

// ---- Spell numbers (ZauberspruchTyp::Nummer) -----------------------------

inline constexpr int SchirmZ = 1;
// Spell numbers come in groups starting at 1, 21, 31, 41, 51, 61, 71 and 81, with gaps in between,
// all below ZaubiZahl 100. A loop over 1..ZaubiZahl therefore meets many numbers with no name
// here.
inline constexpr int RuestungZ = 2;
inline constexpr int KaninchenZ = 3;
inline constexpr int GoldeselZ = 4;
inline constexpr int ZelvornsGnadeZ = 5;
inline constexpr int ZelvornsGunstZ = 6;
inline constexpr int IllusionZ = 7;
inline constexpr int MagieZerstoererZ = 21;
inline constexpr int GammelZ = 22;
inline constexpr int ViehpestZ = 23;
inline constexpr int FesteZ = 24;
inline constexpr int ZelvornsZornZ = 25;
inline constexpr int ZerhirnerZ = 26;
inline constexpr int SchweinepriesterZ = 27;
inline constexpr int AudienzZ = 28;
inline constexpr int TeleportZ = 31;
inline constexpr int GiftZ = 32;
inline constexpr int ZelvornsHammerZ = 33;
inline constexpr int SchoenesWetterZ = 34;
inline constexpr int ForscherSchreckZ = 35;
inline constexpr int HintertuerZ = 36;
inline constexpr int GubhortExZ = 37;
inline constexpr int CharismaZ = 41;
inline constexpr int MagischerRaubzugZ = 42;
inline constexpr int AnimalFarmZ = 43;
inline constexpr int WirtschaftswunderZ = 44;
inline constexpr int RosaWolkeZ = 45;
inline constexpr int KugelblitzZ = 46;
inline constexpr int PluenderungZ = 51;
inline constexpr int SchleiferZ = 52;
inline constexpr int GubpestZ = 53;
inline constexpr int AntimagieZ = 54;
inline constexpr int RizorovsFluchZ = 55;
inline constexpr int SteinzeitZ = 61;
inline constexpr int ZelvornsNullZ = 62;
inline constexpr int BrandstiftungZ = 63;
inline constexpr int StreikZ = 64;
inline constexpr int ZerovivsMirakelZ = 65;
inline constexpr int TerraformZ = 71;
inline constexpr int RevolutionZ = 72;
inline constexpr int DjihadZ = 73;
inline constexpr int GlockenZ = 74;
inline constexpr int TodesstrahlZ = 81;

// ---- Bits of AllTyp::VodarevuSch and other numbers of the rules ----------

inline constexpr int Schwuhda = 1;
// Bit numbers 1..5 of AllTyp::VodarevuSch.
inline constexpr int DruufelbatzDa = 2;
inline constexpr int PellinDa = 3;
inline constexpr int SpechtelDa = 4;
inline constexpr int VodarevuDa = 5;
// Named numbers whose set the rules do not give (game switches 18 and 20
// are the enumerators MieseWolkenErnte and Goldboerseninitialisiert).
inline constexpr int FrischerVulkan = 13;
// Siegschalter has the value 11, like the game switch ZugNummerIstKorrekt. As a plain int, it does
// not convert implicitly to GameSwitch.
inline constexpr int Siegschalter = 11;
inline constexpr int MystikfeldUnbek = 27;
inline constexpr int Pluenderungstexte = 4;
inline constexpr int TSNoetig = 7;

// ---- Amounts of the rules ------------------------------------------------

inline constexpr int GrubenSklaven = 20;
// Fixed amounts of the rules. MinTEGold..MaxTEGold and MinSMGold..MaxSMGold each form a range with
// the minimum below the maximum.
inline constexpr int Schweinepreis = 10;
inline constexpr int KostenProKWWache = 2;
inline constexpr int Oberherrnabgabe = 10;
inline constexpr int ProSoldat = 10;
inline constexpr int TributProSoldat = 5;
inline constexpr int AZGunst = 5;
inline constexpr int GGMN = 5;
inline constexpr int GGMagier = 5;
inline constexpr int GGNatternblut = 100;
inline constexpr int GRMagier = 1;
inline constexpr int GRBauern = 50;
inline constexpr int GRSklaven = 100;
inline constexpr int GRGold = 1000;
inline constexpr int GMAltGold = 2000;
inline constexpr int GMAltBauern = 0;
inline constexpr int GMAltKaufleute = 20;
inline constexpr int GMAltSklaven = 100;
inline constexpr int GMNeuGold = 5000;
inline constexpr int GMNeuBauern = 50;
inline constexpr int GMBrandNeuBauern = 100;
inline constexpr int GMBrandneuKaufleute = 50;
inline constexpr int GMBrandNeuSklaven = 200;
inline constexpr int Minendiamantenzahl = 100;
inline constexpr int RP3Gold = 5000;
inline constexpr int RP3AuftragMenge = 250;
inline constexpr int LAStein = 2500;
inline constexpr int LASklaven = 2500;
inline constexpr int VPGold = 10000;
inline constexpr int VPBauern = 250;
inline constexpr int VPSklaven = 500;
inline constexpr int TPHolz = 1000;
inline constexpr int TPSoldaten = 50;
inline constexpr int TP300Holz = 3000;
inline constexpr int TP300Soldaten = 300;
inline constexpr int SUGold = 5000;
inline constexpr int SUDiamanten = 50;
inline constexpr int SUSchwefel = 50;
inline constexpr int MinTEGold = 100;
inline constexpr int MaxTEGold = 10000;
inline constexpr int MinSMGold = 1000;
inline constexpr int MaxSMGold = 30000;
// AuftragStr subtracts the tribe's Blutzoll from this count.
inline constexpr int Blutzollzahl = 500;

// ---- Texts ---------------------------------------------------------------

inline const std::string Programmtitel = "PC-GUB";
inline const std::string Versionsnummer = "2.50a";
inline const std::string LetzteAenderung = "22. Mai 1994";
inline const std::string Datensatzversionsnummer = "2.38";
inline const std::string Datensatzversion210 = "2.10";
inline const std::string Konfigurationsversion = "Gub-Kfg Version 2.39a";
inline const std::string SetUpVersion = "Setup-Version 2.39e";
inline const std::string PrintKfgVersionsnummer = "PrintKfg (.DRT) 2.30";
inline const std::string OldPrintKfgVersionsnummer = "PrintKfg (.DRT) 2.17";
// The short-cut string of the editor's sub-menus.
inline const std::string Standardmacro = "SC 0 45/0 45;SC 0 50/0 50;SC 0 20/0 20";
// ":-) " thirteen times, without the last blank.
inline const std::string Grins =
    ":-) :-) :-) :-) :-) :-) :-) :-) :-) :-) :-) :-) :-)";
// Heul mirrors Grins face for face, 51 characters each: thirteen faces of four characters, less
// the final blank.
inline const std::string Heul =
    ":-( :-( :-( :-( :-( :-( :-( :-( :-( :-( :-( :-( :-(";

// Printer control words: character 28 and two letters, capitals switch on.
inline const std::string Fettein = "\x1c" "FT";
// Every word is exactly three characters long. The two words for one attribute differ only in
// letter case.
inline const std::string Fettaus = "\x1c" "ft";
inline const std::string BreitEin = "\x1c" "BR";
inline const std::string BreitAus = "\x1c" "br";
inline const std::string SchmalEin = "\x1c" "SM";
inline const std::string SchmalAus = "\x1c" "sm";
inline const std::string KursivEin = "\x1c" "KU";
inline const std::string KursivAus = "\x1c" "ku";
inline const std::string UnterEin = "\x1c" "UN";
inline const std::string UnterAus = "\x1c" "un";

// ---- Switch numbers --------------------------------------------------------
// Three distinct types, so that a number of one set cannot reach another
// set's accessor. Numbers not listed are unused (the state file keeps them).

// Tribe switches 1..240 (SpielerTyp::Schalter).
enum TribeSwitch : int16_t {
  // Unscoped, so each name converts to int, but no TribeSwitch converts to FieldSwitch or
  // GameSwitch. The 16-bit base type holds every number listed.
  Menschschalter = 1,  // led by a human player (clear: computer-led)
  Druckschalter = 2,   // the report is printed
  FreiwUHSchalter = 3,
  TDSchalter = 4,
  ZNSchalter = 5,
  ZWSchalter = 6,
  ZKSchalter = 7,
  ZFSchalter = 8,
  HKSchalter = 9,
  SchonDiamantenGespendet = 10,
  KenntBProduktSch = 12,
  SUSchalter = 13,
  TSSchalter = 14,
  Unverletzlich = 15,  // one-year
  RuteZelvorns = 16,
  UnheiligeLanze = 17,
  MagischerSpiegel = 18,
  SchatullenSch = 19,
  Kriegstrommel = 20,
  Drachenbanner = 21,
  KenntKriegstrommel = 22,
  KenntDrachenbanner = 23,
  Kohlrabi = 24,
  Streikwurzel = 25,
  BProduktSch = 26,
  CProduktSch = 27,
  KarrenSch = 28,
  ErnteStecken = 29,
  Elendsschalter = 30,
  HintertuerSchalter = 31,
  KenntCProduktSch = 32,
  SchonFesteSch = 33,
  VureridSch = 34,
  KenntCRaetsel = 35,
  CRaetselGeloest = 36,
  ChSch = 37,
  DiesesJahrKeinChSch = 38,  // one-year
  ToedlicheVertreibung = 39,  // the census right
  ZweiteBitsGenullt = 40,
  KenntKugelBlitz = 41,
  KenntLU = 42,
  KenntMystik = 43,
  ErzmagierSch = 44,
  FUSch = 48,        // one-year
  ByeSchalter = 49,  // one-year
  XP4Sch = 50,
  DSSch = 51,
  Schaedelamulett = 52,
  Seemuede = 56,
  TodesstrahlSch = 57,
  DjihadExplained = 58,
  DjihadVerfolgt = 59,  // one-year
  DjihadFrisch = 60,    // one-year
  SchweinePriesterZExpl = 61,
  GubhortExZExpl = 62,
  RosaWolkeZExpl = 63,
  KugelblitzZExpl = 64,
  TodesstrahlZExpl = 65,
  AVSch = 66,
  NMRSchalter = 67,  // one-year
  AllWissendSch = 68,
  MRSch = 69,
  EvermageSch = 70,
  GoldnatterSch = 71,
  HeinzelmannSch = 72,
  Sparstammesdatensch = 73,
  ALSch = 74,
  AlSchEingesetzt = 75,
  Golemwarnung = 76,
  GolemIstFrisch = 77,  // one-year
  KASch = 78,
  FASch = 79,
  DauerspionSch = 80,
  KenntKohlrabi = 82,
  KenntQuicksee = 83,
  HelloSchalter = 85,  // one-year
  KenntSchlangengruben = 86,
  KenntGoldminen = 87,
  EB2Sch = 88,
  ZW2Sch = 89,
  RPBefohlenSch = 91,            // one-year
  RPProblemSch = 92,             // one-year
  MindestensEinGuterRPSch = 93,  // one-year
  RP3Sch = 94,
  SchonzweiGuteRPSch = 95,  // one-year
  ImmerScharfSch = 96,
  KenntWahreGoldminen = 97,
  BBSch = 98,
  WartetAufLaehmung = 99,
  Laehmung = 100,  // one-year
  WarenMitgeteilt = 101,
  WarenMuessenRollen = 102,
  ErdenformerSch = 103,
  WurdeSchonBestochen = 104,
  TPSch = 105,
  KenntTPTrick = 106,
  KenntBoostKarawanenSch = 107,
  BoostkarawanenSch = 108,
  TP300Sch = 109,
  KenntHeeresKlassen = 110,
  NeBisInIdemErzmagier = 111,
  LabyrinthSch = 112,
  KenntLabyrinthSch = 113,
  WeichdruckSch = 114,
  ExtraLargeSch = 115,
  KenntExtraLargeSch = 116,
  KenntKnipphals = 117,
  XRSch = 118,
  LetzterDuellantIstFrisch = 119,
  AZSch = 120,
  KenntMinenDiamanten = 121,
  KenntMinenRing = 122,
  KenntMinenArkaneum = 123,
  KenntVodarevu = 124,
  Gluecksbringer = 125,  // one-year
  VMSch = 126,
  KenntVodarevuOrt = 127,
  PechSchalter = 128,
  OeffStammVorhanden = 129,  // publicly known
  AudienzExplained = 131,
  Weiblich = 132,
  SUGoldBedarfschalter = 133,
  GlockeExplained = 134,
  VMVerwirkt = 135,
  KenntGMinStammeslandstrich = 136,
  FSSch = 137,
  Zombiemeister = 138,
  DProduktSch = 139,
  KenntDProduktSch = 140,
  LeerZeilenSch = 141,
  KillfaktorSch = 142,
  Soldatenboost = 143,
  KenntGoldboerse = 144,
  KassiertLeerzSch = 145,
  KenntOrden = 146,
  Getagged = 147,
  AusgesprocheneWohltat = 149,
  GGSchalter = 150,
  DUKarte = 151,
  DUStammesverzeichnis = 152,
  // The highest tribe switch in use, 153, well below the 240 of MaxBitSch.
  Ordenwaermer = 153,
};

// Field switches 1..80 (FeldTyp::Schalter).
enum FieldSwitch : int16_t {
  // Field switches 1..43 are named, with 27 the only gap, all within the 80 bits of
  // MaxFeldSchalter.
  Schirmschalter = 1,
  Nagelschalter = 2,
  Illuschalter = 3,
  LanzenSchalter = 4,  // one-year
  GolemSchalter = 5,
  MolochSchalter = 6,
  KolossSchalter = 7,
  GuteErnte = 8,
  KatapulteSindAuswaerts = 9,
  WagenSindAuswaerts = 10,
  Quicksee = 11,
  Kugelblitz = 12,
  ZugewanderterBlitz = 13,
  WaffenMystik = 14,
  RuestungsMystik = 15,
  ErfahrungsMystik = 16,
  MoralMystik = 17,
  SchnapsMystik = 18,
  MystikfeldWa = 19,
  MystikfeldRue = 20,
  MystikfeldErf = 21,
  MystikfeldMor = 22,
  MystikfeldSchn = 23,
  Quickseetrick = 24,
  DjihadRage = 25,
  SchonvertriebenSch = 26,
  SchlangengrubenSch = 28,
  GoldminenSch = 29,
  SchlangengrubeEntdecktSch = 30,
  GoldmineEntdecktSch = 31,
  Scheinfrosch = 32,
  Minendiamantengefunden = 33,
  Minenringgefunden = 34,
  Minenarkaneumgefunden = 35,
  Wassermysterium = 36,
  Wassermysteriumaktiv = 37,  // one-year
  Druufelbatz = 38,
  Glockenschalter = 39,  // the bell
  LavaSch = 40,
  FestungSch = 41,
  ProjektilSchalter = 42,  // one-year
  GoldboersenSch = 43,
};

// Game switches 1..80 (AllTyp::Schalter).
enum GameSwitch : int16_t {
  // Game switches 1..21 are named except 13.
  GolemBekannt = 1,
  MolochBekannt = 2,
  Praesenzspiel = 3,
  SpielIstZuende = 4,
  GoldminenMeldungSch = 5,        // one-year
  SchlangengrubenMeldungSch = 6,  // one-year
  HeeresklassenEingefuehrt = 7,
  NeuesWNLevelFormat = 8,
  MaessigeSoeldnerpreise = 9,
  SpielistLahm = 10,
  // Read by TurnInWork when the turn files are named: while this switch is clear, the turn being
  // evaluated is all.Zugnr + 1.
  ZugNummerIstKorrekt = 11,
  KeinTeamwork = 12,
  ZugIstVerarbeitet = 14,
  GanzePreise = 15,
  KnappeZaubersprueche = 16,
  BereitsGestartet = 17,
  MieseWolkenErnte = 18,
  GameSwitch19 = 19,  // unnamed; cleared by the per-turn initialisation
  Goldboerseninitialisiert = 20,
  // The highest named game switch, leaving 22..80 of the MaxAllSchalter bytes unnamed.
  AntiGlockIstMoeglich = 21,
};

}  // namespace gub
