#include "turn/fate/spaetbef.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/md.h"
#include "game/rout1.h"
#include "platform/runtime.h"
#include "turn/economy/econtool.h"
#include "ui/bastool.h"

namespace gub {

namespace {

// The tribe living at home on field n (a field of the map); 0 when none
// lives there or the record names a number that is no tribe (its line).
int32_t Bewohner(int32_t sp, const std::string& Code, int32_t n) {
  int32_t z = 0;
  if (!CheckHomeTribe(sp, Code, n, z)) return 0;
  return z > 0 && Existenz(z) ? z : 0;
}

bool IstProduktionsstaette(int64_t p) {
  return (p >= HolzCode && p <= DiamantCode) || p == SchnapsCode || p == SchwefelCode;
}

// Up to a third of a level, at random: the loss when it is above 1 (told
// to z), else 0.
int32_t Drittelverlust(int32_t z, int32_t Wert, const char* Niveau) {
  const double R = Random();
  const int32_t d = Trunc(Wert * R / 3);
  if (d <= 1) return 0;
  MdZeile(z, std::string(" Euer ") + Niveau + " sinkt um " + Strg(d) + " Punkte.");
  return d;
}

// The losses of the tribe whipped with the rod, in their order.
void Rutenhiebe(int32_t z) {
  SpielerTyp& Z = spi[z];
  Z.WN = static_cast<int16_t>(Z.WN - Drittelverlust(z, Z.WN, "Wissenschaftsniveau"));
  const double R = Random();
  const double mn = Z.MN;
  int32_t Magie = SaturatedTrunc(mn - std::sqrt((5 * mn * mn + 20000 * R + 20000) / 10));
  // A level below 0 (an edited record) loses nothing.
  Magie = std::min({Max(0, Z.MN), 10, Max(2, Magie)});
  MdZeile(z, " Euer Magieniveau " +
                 Plural(Magie, "bleibt unverändert", "sinkt um einen Punkt", "sinkt um # Punkte") + ".");
  Z.MN = static_cast<int16_t>(Z.MN - Magie);
  Z.Glaube = static_cast<uint8_t>(Z.Glaube - Drittelverlust(z, Z.Glaube, "Glaubensniveau"));
  const double R2 = Random();
  const int32_t Gold = Trunc(Z.Gold * R2 / 2);
  if (Gold > 1) {
    Explanation(z, "Vermodernder Goldschatz", Strg(Gold));
    Z.Gold -= Gold;
  }
}

// ---- ZK and ZF: the same lines for every order of the phase ----------------
// The lines are built once and kept while nothing they show changes, so a
// phase of many such orders writes them without building them again.

// The title letter of each tribe that controls a field, 0 not looked up yet;
// a rank above the highest reads as the highest.
std::vector<char> Titelbuchstaben;

char Titelbuchstabe(int32_t c) {
  char& b = Titelbuchstaben[static_cast<std::size_t>(c)];
  if (b == 0) b = Rangtitel(c)[0];
  return b;
}

// The layout and, per field, what its cell shows: terrain, castle class,
// controller, whether it is a home and the controller's title letter.
void Kartenmerkmale(std::vector<int64_t>& m, int32_t w) {
  Titelbuchstaben.assign(static_cast<std::size_t>(Kfg.SpielerOg) + 1, 0);
  m.clear();
  m.push_back(Kfg.Breit);
  m.push_back(Kfg.Hoch);
  m.push_back(w);
  for (int32_t f = 1; f <= Kfg.FeldOg; ++f) {
    const FeldTyp& F = feld[f];
    const int32_t c = F.Kontrolleur > 0 && IsTribeNumber(F.Kontrolleur) ? F.Kontrolleur : 0;
    const int64_t Buchstabe = c > 0 ? static_cast<uint8_t>(Titelbuchstabe(c)) : 0;
    m.push_back(F.Terrainart | static_cast<int64_t>(static_cast<uint16_t>(F.Burgklasse)) << 8 |
                static_cast<int64_t>(c) << 24 | static_cast<int64_t>(F.Spielernr == 0 ? 0 : 1) << 40 |
                Buchstabe << 48);
  }
}

// One cell of 6 characters per map column of the strip x1..x2, behind one blank.
std::string Kartenzeile(int32_t y, int32_t x1, int32_t x2, bool Nummern) {
  std::string Zeile = " ";
  for (int32_t x = x1; x <= x2; ++x) {
    const int32_t f = (y - 1) * Kfg.Breit + x;
    std::string Zelle;
    if (Nummern) {
      Zelle = StrgNull(f, 3);
    } else {
      const FeldTyp& F = feld[f];
      Zelle = std::string(1, TerrainKuerzel(f)) + StrichStrg(F.Burgklasse);
      const int32_t c = F.Kontrolleur;
      if (c > 0 && IsTribeNumber(c)) {
        Zelle += F.Spielernr == 0 ? '.' : Titelbuchstabe(c);
        Zelle += StrgNull(c, 2);
      }
    }
    Zeile += EndBlanks(Zelle, 6);
  }
  return Zeile;
}

// The map in strips of the print width w, each strip under its head.
void Kartenstreifen(int32_t w, std::vector<std::string>& Zeilen) {
  Zeilen.clear();
  const int32_t s = (Kfg.Breit * 6 + w - 1) / w;
  const int32_t k = (Kfg.Breit + s - 1) / s;
  // Strips beyond the last column (a narrow width leaves some) are not written.
  for (int32_t i = 1; i <= s && (i - 1) * k < Kfg.Breit; ++i) {
    Zeilen.push_back(" ");
    Zeilen.push_back(" .PA " + Strg(2 * Kfg.Hoch + 2));
    Zeilen.push_back(" Karte des Fahlen Reiches:");
    if (s > 1) Zeilen.push_back(" - " + Strg(i) + ". Teil -");
    const int32_t x1 = (i - 1) * k + 1, x2 = std::min<int32_t>(Kfg.Breit, i * k);
    for (int32_t y = 1; y <= Kfg.Hoch; ++y) {
      Zeilen.push_back(Kartenzeile(y, x1, x2, true));
      Zeilen.push_back(Kartenzeile(y, x1, x2, false));
    }
  }
}

struct Kartenbild {
  std::vector<int64_t> Merkmale;  // what Zeilen show
  std::vector<std::string> Zeilen;
};
Kartenbild Karte;
std::vector<int64_t> NeueMerkmale;

const std::vector<std::string>& Kartenzeilen() {
  const int32_t w = Max(1, Kfg.RechterRand - Kfg.LinkerRand);
  Kartenmerkmale(NeueMerkmale, w);
  if (NeueMerkmale != Karte.Merkmale || Karte.Zeilen.empty()) {
    Kartenstreifen(w, Karte.Zeilen);
    std::swap(Karte.Merkmale, NeueMerkmale);
  }
  return Karte.Zeilen;
}

// One line of the overlord list and what it shows.
struct Oberherrzeile {
  int32_t t = 0, Herr = 0, Feld = 0;
  std::string Name, Land, Herrname, Zeile;
};
std::vector<Oberherrzeile> Oberherren;

// The overlord of tribe t when t exists and serves a tribe slot, else 0.
int32_t Oberherrvon(int32_t t) {
  const int32_t Herr = spi[t].Oberherr;
  return Herr > 0 && IsTribeNumber(Herr) && Existenz(t) ? Herr : 0;
}

bool Unveraendert(const Oberherrzeile& z, int32_t t, int32_t Herr) {
  const SpielerTyp& T = spi[t];
  return z.t == t && z.Herr == Herr && z.Feld == T.Feldnr && z.Name == T.Spielername.str() &&
         z.Land == feld[T.Feldnr].Landname.str() && z.Herrname == spi[Herr].Spielername.str();
}

const std::vector<Oberherrzeile>& Oberherrenliste() {
  std::size_t i = 0;
  bool gilt = true;
  for (int32_t t = 1; t <= Kfg.SpielerOg && gilt; ++t) {
    const int32_t Herr = Oberherrvon(t);
    if (Herr == 0) continue;
    gilt = i < Oberherren.size() && Unveraendert(Oberherren[i], t, Herr);
    ++i;
  }
  if (gilt && i == Oberherren.size()) return Oberherren;
  Oberherren.clear();
  for (int32_t t = 1; t <= Kfg.SpielerOg; ++t) {
    const int32_t Herr = Oberherrvon(t);
    if (Herr == 0) continue;
    const SpielerTyp& T = spi[t];
    Oberherren.push_back(
        {t, Herr, T.Feldnr, T.Spielername.str(), feld[T.Feldnr].Landname.str(),
         spi[Herr].Spielername.str(),
         " Der Oberherr von " + FullSbn(t, Dativ) + " ist " + Sbn(Herr, Nominativ) + "."});
  }
  return Oberherren;
}

}  // namespace

void HKProc() {
  const int32_t n = Kfg.SpielerOg;
  std::vector<int32_t> Vorher(static_cast<std::size_t>(n) + 1), Nachher(Vorher.size());
  for (int32_t i = 1; i <= n; ++i)
    Vorher[static_cast<std::size_t>(i)] = Nachher[static_cast<std::size_t>(i)] = spi[i].Glaube;
  EachOrder("HK", [&Nachher](int32_t t, std::string c) {
    if (!LiesSpSch(t, HKSchalter)) {
      MdZeile(t, " HK: Den Befehl kennt Ihr nicht.");
      return;
    }
    const int64_t Feld = NextNumber(c);
    if (!CheckOrderField(t, "HK", Feld)) return;
    const int32_t z = Bewohner(t, "HK", static_cast<int32_t>(Feld));
    const std::string Ort = Fbn(static_cast<int32_t>(Feld), Dativ);
    if (z == 0) {
      MdZeile(t, " HK: In " + Ort + " gibt es keinen Spieler.");
      return;
    }
    const int32_t Gt = spi[t].Glaube, Gz = spi[z].Glaube;
    const int32_t Chance = Gt < Gz ? Gt / 2 : std::min(95, 2 * Gt - Gz);
    const int32_t Wurf = Random(100);
    if (Wurf >= Chance) {
      MdZeile(t,
              " Eure Priester predigen recht lustlos gegen " + Sbn(z, Akkusativ) + " in " + Ort + ".");
      return;
    }
    MdZeile(t, " Ihr hetzt die Priester gegen " + Sbn(z, Akkusativ) + " in " + Ort + " auf.");
    const double R = Random();
    int32_t& danach = Nachher[static_cast<std::size_t>(z)];
    danach = Trunc(danach * (R * 0.2 + 0.6));
  });
  for (int32_t i = 1; i <= n; ++i) {
    const int32_t vorher = Vorher[static_cast<std::size_t>(i)],
                  danach = Nachher[static_cast<std::size_t>(i)];
    if (danach >= vorher) continue;
    MdZeile(i,
            " Die Priester sind gegen Euch: Ihr verliert " + Strg(vorher - danach) + " Glaubenspunkte.");
    spi[i].Glaube = static_cast<uint8_t>(danach);
  }
}

void RUProc(int16_t sp, std::string c) {
  const int64_t Feld = NextNumber(c);
  if (!CheckOrderField(sp, "RU", Feld)) return;
  const int32_t z = Bewohner(sp, "RU", static_cast<int32_t>(Feld));
  if (z == 0) {
    MdZeile(sp, " RU: In " + Fbn(static_cast<int32_t>(Feld), Dativ) + " wohnt kein Stamm.");
    return;
  }
  if (!LiesSpSch(sp, RuteZelvorns)) {
    MdZeile(sp, " RU: Ihr habt die Rute Zelvorns nicht.");
    return;
  }
  MdZeile(sp, " Mit der Rute Zelvorns peitscht Ihr " + Sbn(z, Akkusativ) + ".");
  MdZeile(z, " Ein scharfer Schmerz durchzuckt Euch, als " + Sbn(sp, Nominativ) +
                 " Euch mit Zelvorns Rute züchtigt.");
  Rutenhiebe(z);
  const double R = Random();
  if (spi[sp].Rutenzaehler + R * 3 >= 5.0 && !LiesSpSch(z, RuteZelvorns)) {
    LoescheSpSch(sp, RuteZelvorns);
    SetzeSpSch(z, RuteZelvorns);
    MdZeile(sp, " Euch ist leider die Rute aus der Hand gefallen. " + Sbn(z, Nominativ) +
                    " hat sie aufgehoben...");
    MdZeile(z, " Ein Trost: Euch fliegt die Rute Zelvorns zu.");
    Explanation(z, "Rute", "");
  }
}

void SWProc(int16_t sp, std::string c) {
  const int64_t Feld = NextNumber(c);
  const int64_t p = NextNumber(c);
  if (!IstProduktionsstaette(p)) {
    MdZeile(sp, " SW " + StrInt(Feld) + ", " + StrInt(p) + ": " +
                    "Unzulässige Produktangabe. Entweder gibt es das Produkt nicht oder es gibt keine "
                    "Produktionsstätten dafür.");
    return;
  }
  if (!CheckOrderField(sp, "SW", Feld)) return;
  FeldTyp& F = feld[Feld];
  if (F.Prodstaette[p] <= 0) {
    MdZeile(sp,
            " SW: Im Ziel gibt es keine Produktionsstätte; daher könnt Ihr auch die Streikwurzel "
            "nirgendwo loswerden.");
    return;
  }
  if (F.HalbeKraft[p]) {
    MdZeile(sp,
            " SW: Im Ziel wurde bereits an die Arbeiter in der von Euch ausgesuchten "
            "Produktionsstätte eine Streikwurzel ausgegeben.");
    return;
  }
  SpielerTyp& A = spi[sp];
  if (A.PV[SchnapsCode] < 50 || A.PV[HolzCode] < 50) {
    MdZeile(sp,
            " SW: Ihr habt nicht 50 e Holz und/oder 50 e Schnaps, um die Streikwurzel herzustellen.");
    return;
  }
  MdZeile(sp,
          " SW: Im Ziel wird ab sofort in der von Euch angegebenen Produktionsstätte nur noch mit "
          "halber Kraft gearbeitet.");
  MdZeile(sp, " Das kostet Euch 50 e Schnaps und 50 e Holz.");
  A.PV[SchnapsCode] -= 50;
  A.PV[HolzCode] -= 50;
  F.HalbeKraft[p] = true;
  const int32_t k = F.Kontrolleur;
  if (k >= 1 && IsTribeNumber(k))
    MdZeile(k, " " + ProdStName[p] + " in " + Fbn(static_cast<int32_t>(Feld), Dativ) + ": " +
                   Sbn(sp, Nominativ) +
                   " hat Euren Arbeitern seltsame Ideen in den Kopf gesetzt, die sie ziemlich "
                   "arbeitsunwillig machen.");
}

void XLProc(int16_t sp, std::string) {
  if (!LiesSpSch(sp, KenntExtraLargeSch) || !LiesSpSch(sp, ExtraLargeSch)) return;
  LoescheSpSch(sp, ExtraLargeSch);
  const double R = Random();
  const int32_t g = SaturatedTrunc(R * 3000 + 1000.0 * all.Zugnr + 3000);
  IncGold(sp, g);
  MdZeile(sp, " ");
  MdZeile(sp, " .RC -");
  Explanation(sp, "Burgkeller", Strg(g));
  MdZeile(sp, " .RC -");
}

void ZFProc(int16_t sp, std::string) {
  if (!LiesSpSch(sp, ZFSchalter)) {
    MdZeile(sp, " ZF: Den Befehl kennt Ihr nicht.");
    return;
  }
  MdZeile(sp,
          " Ein kleiner Dämon mit Glatze und Nickelbrille erscheint vor Euch und entrollt eine "
          "Pergamentrolle:");
  const std::vector<Oberherrzeile>& Liste = Oberherrenliste();
  for (const Oberherrzeile& z : Liste) MdZeile(sp, z.Zeile);
  if (Liste.empty()) MdZeile(sp, " Gegrüßt seist Du vom Höllenfürsten!");
}

void ZKProc(int16_t sp, std::string) {
  if (!LiesSpSch(sp, ZKSchalter)) {
    MdZeile(sp, " ZK: Diesen Befehl kennt Ihr nicht.");
    return;
  }
  for (const std::string& Zeile : Kartenzeilen()) MdZeile(sp, Zeile);
}

}  // namespace gub
