/*
 * Defines the name tables and setup variables declared in vokabel.h and gives the setup values
 * their defaults. Each RangeArray is filled in index order from its lower bound, so ProdKuerzel's
 * first string belongs to product 1 while ProdName starts at 0 with gold. The setup variables
 * start at zero like any static int or bool. They receive their defaults during this file's
 * dynamic initialisation through setupValuesInitialised, the setup file may later replace them,
 * and ResetSetupValues restores the defaults.
 */
#include "game/vokabel.h"

namespace gub {

// ---- Names ---------------------------------------------------------------

const RangeArray<std::string, 0, 24> ProdName = {{
    "Gold",     "Holz",       "Stein",       "Eisen",     "Salz",    "Diamant", "Leder",
    "LE",       "Schnaps",    "Schwefel",    "Natternblut", "Expensium", "Tinktur", "Glibber",
    "Granate",  "Arkaneum",   "Ring",        "Moloch",    "Golem",   "Koloß",   "Karren",
    "Krone",    "Fabrik",     "Projektil",   "Ankh",
}};

// Codes match ProdName from 1, so ProdKuerzel[p] and ProdName[p] name the same product; gold has
// no abbreviation.
const RangeArray<std::string, 1, 24> ProdKuerzel = {{
    "Ho", "St", "Ei", "Sa", "Di", "Ld", "LE", "Sn", "Sw", "Na", "Ex", "Tt",
    "Gl", "Gr", "Ar", "Ri", "Mo", "Go", "Ko", "Ka", "Kr", "Fa", "Pr", "An",
}};

const RangeArray<std::string, 1, 9> ProdStName = {{
    "Försterei", "Steinbruch", "Erzmine", "Saline", "Diamantfeld", "", "", "Schnapsbrennerei",
    "Schwefelgrube",
}};

// This table is indexed like ProdStName, so site kinds 6 and 7 have empty abbreviations.
const RangeArray<std::string, 1, 9> ProdStKuerzel = {{
    "Fs", "SB", "EM", "Sa", "Di", "", "", "Sn", "Sw",
}};

// The index is the terrain number 1..6 used by the numeric tables in vokabel.h.
// ControlledFieldItems maps larger numbers to 0.
const TerrainNameTyp TerrainName = {{"???", "See", "Ebene", "Wald", "Gebirge", "Sumpf", "Vulkan"}};

// Index i is rank i, reached at the sub-chief counts given in Ranggr.
const RangNameTyp MannRangName = {{
    "Unterhäuptling", "Häuptling", "Baron", "Fürst", "Großfürst", "Reichsfürst", "König",
    "Hochkönig",
}};

const RangNameTyp FrauRangName = {{
    "Vasallin", "Herrin", "Baronin", "Fürstin", "Großfürstin", "Reichsfürstin", "Königin",
    "Hochkönigin",
}};

const RangeArray<std::string, 0, 4> DZBez = {{
    "Freier Durchzug", "Überfall", "1 G pro Gub", "Nachschuberstattung", "Kamikaze",
}};

const RangeArray<std::string, 1, 27> Ordensname = {{
    "die Ehrennadel für brutale Hinterlist",
    "die Silberne Wolfsklaue zweiter Klasse",
    "die Silberne Wolfsklaue erster Klasse",
    "die Goldene Wolfsklaue",
    "die Goldene Wolfsklaue mit Diamanten",
    "der Bronzeschädel",
    "die Divozu-Vurerid-Auszeichnung für scheußliche Massaker",
    "die Gutgolf-Medaille für unverfrorenen Betrug",
    "die Brokatschärpe für ausgesuchte Widerlichkeit",
    "die Grausamkeitsmedaille",
    "die Grausamkeitsmedaille am Band",
    "die Grausamkeitsmedaille am Band mit Eichenlaub",
    "der Orden der Schwarzen Paladine",
    "der Goldene Heldenorden",
    "der Goldene Heldenorden am Band mit Diamanten",
    "der Dolch des Thronerben",
    "das Großimperiale Erzschwert",
    "das Großimperiale Erzschwert mit Diamanten und Eichenlaub",
    "der Marschallsstab für Mord und Meuchelei",
    "das alabasterne Großszepter des Zensors",
    "das Diadem für massenhafte Gewaltverbrechen",
    "der Ugluks-Clan-Gedächtnisorden für feige Überfälle",
    "das Fußeisen-Medaillon des Sklavenhalter-Syndikats",
    "der Abu-Ben-Chalassam-Orden für hinterhältige Heimtücke",
    "das Henkerbeil mit Diamanten, Eichenlaub und Rubinen",
    "die smaragdbesetzte Würgeschlinge",
    "der Onager am Bande",
}};

const RangeArray<std::string, 1, 6> ThaumZutat = {{
    "Alaun", "Barbarenblut", "Centaurenlymphe", "Drothur-Wein", "Eselsmilch", "Feenflügelpulver",
}};

// ---- Setup values ----------------------------------------------------------

int16_t MaxKartenfeldbreite;
int16_t MaxKartenfeldHoehe;
int16_t Endzug;
bool AllgKonfSpeichern;
bool DruckkonfSpeichern;
bool AllgKonfLaden;
bool DruckKonfLaden;
bool Kontowarnung;
int16_t ZZGrundchance;
int16_t ZZMagierchance;
int16_t ZZErzmagierchance;
int32_t MindestTrefferFuerKatapultOrden;
int16_t Drachengrenze;
int16_t Erzmagiergrenze;
int32_t ZeilenNachAdr;
int16_t Profilschwankung;
int16_t Notbauerngrenze;
int16_t Notgoldgrenze;
int16_t Notsoldatengrenze;
int16_t VureridGold;
int16_t MaxKWGold;
int16_t MaxBoostKWGold;
int16_t BoostKWKarren;
// BoostKWGold is int32_t because its default of 50000 exceeds int16_t's 32767.
int32_t BoostKWGold;
int16_t FSStein;
int32_t FSGold;
int16_t Zombiestaerke;
int16_t KWKostenProEntf;
int16_t OrdenWaermerFaktor;
int16_t Veteranengrenze;
int16_t Elitegrenze;
int16_t GoldboersenGroesse;
int16_t Drachenbannergrenze;
int16_t VodarevuRevivalJahr;
bool BildschirmMitStz;
int16_t GMReportAttr;
int16_t GubSchriftzugAttr;
int16_t DatenTextAttr;
int16_t DruckmeldungenAttr;
int16_t DrucktextAttr;
int16_t BildschirmSeitenvorschubattr;

// Assigns fixed defaults to every setup variable defined above. Calling it after a setup file was
// read discards the values read from it.
void ResetSetupValues() {
  MaxKartenfeldbreite = 12;
  MaxKartenfeldHoehe = 12;
  Endzug = 30;
  AllgKonfSpeichern = true;
  DruckkonfSpeichern = true;
  AllgKonfLaden = true;
  DruckKonfLaden = false;
  Kontowarnung = true;
  // The three ZZ chances add up to 100 (70 + 25 + 5).
  ZZGrundchance = 70;
  ZZMagierchance = 25;
  ZZErzmagierchance = 5;
  MindestTrefferFuerKatapultOrden = 10;
  Drachengrenze = 3;
  Erzmagiergrenze = 60;
  ZeilenNachAdr = 3;
  Profilschwankung = 50;
  Notbauerngrenze = 350;
  Notgoldgrenze = 5000;
  Notsoldatengrenze = 400;
  VureridGold = 10000;
  MaxKWGold = 1000;
  MaxBoostKWGold = 3000;
  BoostKWKarren = 250;
  BoostKWGold = 50000;
  FSStein = 200;
  FSGold = 5000;
  Zombiestaerke = 500;
  KWKostenProEntf = 3;
  OrdenWaermerFaktor = 5;
  Veteranengrenze = 40;
  Elitegrenze = 150;
  GoldboersenGroesse = 10;
  Drachenbannergrenze = 5;
  VodarevuRevivalJahr = 3;
  BildschirmMitStz = false;
  GMReportAttr = 112;
  GubSchriftzugAttr = 31;
  DatenTextAttr = 15;
  DruckmeldungenAttr = 12;
  DrucktextAttr = 7;
  BildschirmSeitenvorschubattr = 14;
}

namespace {
// The initial values hold from the start of the program.
const bool setupValuesInitialised = (ResetSetupValues(), true);
}  // namespace

}  // namespace gub
