/*
 * Runs three markets of the turn. VKProc sets each tribe's buying power, lets the VK and AV orders
 * sell stock through Verkaufen against that shared budget, and then Preisdrift moves the market
 * factors from the share of stock the human-led tribes sold. KflOffer collects one GB bid per
 * tribe and hands the year's special offer to the best price per unit until the offer is gone.
 * Sklavmkt builds a buyer list from KS orders and a seller list from AS orders plus a market
 * seller, sorts both by price and matches them, with each trade paid at the buyer's price. It then
 * reports to the tribes and to AllCode.
 */
#include "turn/economy/markt.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/befliste.h"
#include "game/comptool.h"
#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/konst.h"
#include "game/md.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "game/rout2.h"
#include "game/vokabel.h"
#include "platform/runtime.h"
#include "turn/economy/econtool.h"
#include "ui/bastool.h"

namespace gub {

namespace {

double Clamp(double x, double lo, double hi) { return std::min(hi, std::max(lo, x)); }

// The product market of one run of VKProc.
struct Produktmarkt {
  // Sized SpielerOg + 1 and indexed by tribe number. The VK and AV sales of one tribe draw on the
  // same entry, which VKProc fills before any order runs.
  std::vector<int64_t> HoechstAbnahme;  // per tribe, what its merchants can still pay
  // Summed stock of the existing human-led tribes, indexed 1..Prodzahl. Preisdrift divides the
  // units sold by this total.
  double GesamtVorrat[Prodzahl + 1] = {};
  // Counts only sales by human-led tribes, the same tribes whose stock GesamtVorrat sums.
  double GesamtVerkauft[Prodzahl + 1] = {};
};

// Cuts the amount first to the stock and then to what the remaining power covers, scaling units by
// power / price of the full amount. For example, power 600 and a price of 1000 for 50 units leave
// trunc(0.6 × 50) = 30 units. The revenue is priced again for the cut amount, added to gold and
// taken from the power.
void Verkaufen(Produktmarkt& M, int32_t sp, int32_t Produkt, int64_t Menge) {
  SpielerTyp& tribe = spi[sp];
  const std::string& name = ProdName[Produkt];
  // Selling nothing calls SenkeWI(sp, 5) and ends the sale.
  if (Menge == 0) {
    MdZeile(sp, " VK " + Strg(Produkt) + ", " + Strg(0) +
                    ": Nichts verkaufen schafft unter Kaufleuten keine Freunde.");
    SenkeWI(sp, 5);
    return;
  }
  if (Menge > tribe.PV[Produkt]) {
    const int32_t stock = std::max<int32_t>(0, tribe.PV[Produkt]);
    MdZeile(sp, " Ihr habt " +
                    Plural(stock, "keine einzige Einheit", "nur eine Einheit",
                           "nicht " + StrInt(Menge) + " e") +
                    " " + name + ".");
    Menge = stock;
    // An empty or negative stock stops here without touching the buying power.
    if (Menge == 0) return;
  }
  int64_t& power = M.HoechstAbnahme[sp];
  const int64_t p = WidePreis(sp, Produkt, Menge);
  if (p > power) {
    MdZeile(sp, " Eure Kaufleute ächzen und stöhnen.");
    Menge = static_cast<int64_t>(
        std::trunc(static_cast<double>(std::max<int64_t>(0, power)) / static_cast<double>(p) *
                   static_cast<double>(Menge)));
    if (Menge > 0)
      MdZeile(sp, " \"O.k., wir akzeptieren " + StrInt(Menge) + " e " + name + "!\"");
    else
      MdZeile(sp, " \"Nix mehr, keine e " + name + " kaufen wir!\", so murren Eure Kaufleute.");
  }
  // Priced afresh because WidePreis is given the cut amount; a sale cut to 0 units still passes
  // through the booking below.
  const int64_t Ertrag = WidePreis(sp, Produkt, Menge);
  tribe.PV[Produkt] = Narrow<int32_t>(tribe.PV[Produkt] - Menge, "VK: PV");
  if (LiesSpSch(sp, Menschschalter)) M.GesamtVerkauft[Produkt] += static_cast<double>(Menge);
  IncGold(sp, Saturate<int32_t>(Ertrag));
  power -= Ertrag;
  if (Menge > 0)
    MdZeile(sp, " Für " + StrInt(Menge) + " e " + name + " zahlen Eure Kaufleute " + StrInt(Ertrag) +
                    " G.");
}

// An AV or VK product number outside 1..24 is reported to the tribe.
bool CheckProduct(int32_t sp, const std::string& Code, int64_t p) {
  if (p >= 1 && p <= Prodzahl) return true;
  MdZeile(sp, " " + Code + ": Ein Produkt " + StrInt(p) + " gibt es nicht.");
  return false;
}

// The drift of the market factors after the sales, with the trend report.
void Preisdrift(const Produktmarkt& M) {
  std::string steigend, fallend;
  const auto add = [](std::string& list, const std::string& name) {
    list += (list.empty() ? "" : ", ") + name;
  };
  // Products whose summed stock is at most 10 per real player are skipped, and their VerkVerh is
  // left as it is.
  const double mindest = 10.0 * Echtspielerzahl();
  for (int i = 1; i <= Prodzahl; ++i) {
    if (M.GesamtVorrat[i] <= mindest) continue;
    const double q = Clamp(M.GesamtVerkauft[i] / M.GesamtVorrat[i], 0.2, 0.8);
    // The first year with a share only records it; the factor moves from the next such year on.
    if (all.VerkVerh[i] == 0.0) {
      all.VerkVerh[i] = q;
      continue;
    }
    // r compares last year's share with this year's. Shares 0.4 then 0.5 give r = 0.8, halved to
    // 0.4, so m = 1 − 0.6 × MarktSchwankung. Shares 0.5 then 0.4 give r = 1.25 and m = 1 + 0.25 ×
    // MarktSchwankung. Because of the halving, any rise in the share lowers the factor by at least
    // half of MarktSchwankung.
    double r = Clamp(all.VerkVerh[i] / q, 0.5, 2.0);
    all.VerkVerh[i] = q;
    if (r < 1.0) r = r / 2;
    const double m = r > 1.0 ? 1 + (r - 1) * MarktSchwankung[i] : 1 - (1 - r) * MarktSchwankung[i];
    all.MarktFaktor[i] = Clamp(all.MarktFaktor[i] * m, 0.2, 5.0);
    // Two draws per product fill the trend lists: a product is named rising only when m exceeds 1
    // + x, and falling only when m is below 1 − y.
    const double x = Random();
    if (1 + x < m) add(steigend, ProdName[i]);
    const double y = Random();
    if (1 - y > m) add(fallend, ProdName[i]);
  }
  if (steigend.empty() && fallend.empty()) return;
  MdZeile(AllCode, std::string(" Tendenz der Marktpreise nach dem Verkaufen der ") + "Produkte:");
  if (!steigend.empty()) MdZeile(AllCode, " Steigend: " + steigend + ".");
  if (!fallend.empty()) MdZeile(AllCode, " Fallend: " + fallend + ".");
}

}  // namespace

void VKProc() {
  Produktmarkt M;
  M.HoechstAbnahme.assign(static_cast<std::size_t>(Kfg.SpielerOg) + 1, 0);
  for (int sp = 1; sp <= Kfg.SpielerOg; ++sp) {
    // Only existing human-led tribes add to the stock total; a negative stock is added as it is.
    if (!Existenz(sp) || !LiesSpSch(sp, Menschschalter)) continue;
    for (int j = 1; j <= Prodzahl; ++j) M.GesamtVorrat[j] += spi[sp].PV[j];
  }
  for (int sp = 1; sp <= Kfg.SpielerOg; ++sp) {
    const SpielerTyp& tribe = spi[sp];
    // Zugnr 25, 10 Kaufleute and Wirtschaftsindex 50 give 1.5 × 10 × 100 = 1500. The clamp keeps
    // the truncation within int64.
    const double power = (1 + all.Zugnr / 50.0) * tribe.Kaufleute * (tribe.Wirtschaftsindex + 50);
    M.HoechstAbnahme[sp] = static_cast<int64_t>(std::trunc(Clamp(power, -1e15, 1e15)));
  }
  // All VK lines run before any AV line, so a tribe's VK sales use its buying power first.
  EachOrder("VK", [&M](int32_t sp, std::string c) {
    const int64_t Produkt = NextNumber(c);
    const int64_t Menge = NextNumber(c);
    if (!CheckProduct(sp, "VK", Produkt)) return;
    // An amount of 0 passes the check so that Verkaufen can answer it.
    if (!CheckOrderNumber(sp, "VK", Menge, 0, INT32_MAX)) return;
    Verkaufen(M, sp, static_cast<int32_t>(Produkt), Menge);
  });
  EachOrder("AV", [&M](int32_t sp, std::string c) {
    if (!LiesSpSch(sp, AVSch)) {
      KeinensolchenBefehl(sp, "AV");
      return;
    }
    // Each listed product's whole held stock is sold; a bad number is reported and the rest of the
    // line still runs.
    while (!c.empty()) {
      const int64_t p = NextNumber(c);
      if (!CheckProduct(sp, "AV", p)) continue;
      Verkaufen(M, sp, static_cast<int32_t>(p), std::max<int32_t>(0, spi[sp].PV[p]));
    }
  });
  Preisdrift(M);
}

namespace {

// Units wanted and total gold offered by one tribe; the default of 0 and 0 means no bid.
struct Gebot {
  int64_t Anz = 0;
  int64_t Summe = 0;
};

// An Anz below 1 counts as 1, so an empty bid is worth 0 per unit and can never win.
double ProEinheit(const Gebot& g) {
  return static_cast<double>(g.Summe) / static_cast<double>(std::max<int64_t>(1, g.Anz));
}

}  // namespace

void KflOffer() {
  if (all.SpecialOfferArt == 0) return;
  const int32_t art = all.SpecialOfferArt;
  // The offer type is cleared before the check, so an offer is auctioned only once even when its
  // product number is bad.
  all.SpecialOfferArt = 0;
  if (!CheckOrderNumber(AllCode, "GB", art, 1, Prodzahl)) return;
  const std::string& name = ProdName[art];
  std::vector<Gebot> bid(static_cast<std::size_t>(Kfg.SpielerOg) + 1);
  EachOrder("GB", [&bid](int32_t sp, std::string c) {
    const int64_t Anz = NextNumber(c);
    int64_t Summe = NextNumber(c);
    if (!CheckOrderNumber(sp, "GB", Anz, 0, INT32_MAX) ||
        !CheckOrderNumber(sp, "GB", Summe, 0, INT32_MAX))
      return;
    if (Anz == 0) return;  // nothing to buy for the sum
    // A bid is cut to the gold held; with gold at 0 or below the bid is not above 0 per unit and
    // cannot win.
    if (Summe > spi[sp].Gold) {
      MdZeile(sp, " GB: Ihr könnt maximal " + Strg(spi[sp].Gold) +
                      " G für das letzte Sonderangebot bieten.");
      Summe = spi[sp].Gold;
    }
    // A later GB line of the same tribe replaces the earlier bid.
    bid[sp] = Gebot{Anz, Summe};
  });
  std::string summary;
  // Each round picks the highest gold per unit. Only a strictly higher bid replaces the current
  // winner, so the lowest tribe number wins a tie. The winner's bid is emptied afterwards, so each
  // tribe wins at most once.
  while (all.SpecialOfferMenge > 0) {
    int32_t winner = 0;
    for (int sp = 1; sp <= Kfg.SpielerOg; ++sp) {
      if (ProEinheit(bid[sp]) > 0.0 && (winner == 0 || ProEinheit(bid[sp]) > ProEinheit(bid[winner])))
        winner = sp;
    }
    if (winner == 0) {
      // With no bid left, whatever remains of the offer is dropped.
      all.SpecialOfferMenge = 0;
      break;
    }
    Gebot& g = bid[winner];
    const int64_t left = all.SpecialOfferMenge;
    // A bid for more than is left pays in proportion, at least 1 G: 10 units for 200 G with 4 left
    // pay trunc(200 × 4 / 10) = 80 G.
    if (g.Anz > left) {
      g.Summe = std::max<int64_t>(
          1, static_cast<int64_t>(std::trunc(static_cast<double>(g.Summe) * static_cast<double>(left) /
                                             static_cast<double>(std::max<int64_t>(1, g.Anz)))));
      g.Anz = left;
    }
    all.SpecialOfferMenge = Narrow<int32_t>(left - g.Anz, "GB: SpecialOfferMenge");
    const std::string sale = StrInt(g.Anz) + " e " + name + " für " + StrInt(g.Summe) + " G";
    if (summary.empty()) {
      summary = "Letztjähriges Angebot: " + sale;
    } else if (summary.size() + 2 + sale.size() > 240) {
      MdZeile(AllCode, " " + summary + ", ");
      summary = sale;
    } else {
      summary += ", " + sale;
    }
    MdZeile(winner, " Ihr ersteigert " + StrInt(g.Anz) + " e " + name + " für " + StrInt(g.Summe) + " G.");
    SpielerTyp& tribe = spi[winner];
    tribe.Gold = Narrow<int32_t>(tribe.Gold - g.Summe, "GB: Gold");
    tribe.PV[art] = Saturate<int32_t>(tribe.PV[art] + g.Anz);
    g = Gebot{};
  }
  if (!summary.empty()) MdZeile(AllCode, " " + summary + ".");
}

namespace {

// A buyer or seller of slaves: the units still wanted or offered, the gold per slave, and the
// tribe number, or SpielerOg + 1 for the market seller.
struct Eintrag {
  double Anzahl = 0;
  double Preis = 0;
  int32_t Haendler = 0;  // 0: empty
};

// Highest price first: each later entry with a higher price than the one at
// i changes places with it, scanning from the back.
void Tauschsort(std::vector<Eintrag>& list) {
  const std::size_t n = list.size();
  for (std::size_t i = 1; i + 1 < n; ++i)
    for (std::size_t j = n - 1; j > i; --j)
      if (list[j].Preis > list[i].Preis) std::swap(list[i], list[j]);
}

std::string Sklavenpreis(double x) { return StrReal(x, 4, 2); }

}  // namespace

void Sklavmkt() {
  const int32_t og = Kfg.SpielerOg;
  // The market seller takes the slot after the last tribe, which is why Angebot is one entry
  // longer than Nachfrage.
  const int32_t Anonymus = og + 1;
  // Index 0 unused; the market seller is the last entry of the supply.
  std::vector<Eintrag> Nachfrage(static_cast<std::size_t>(og) + 1);
  std::vector<Eintrag> Angebot(static_cast<std::size_t>(og) + 2);
  EachOrder("KS", [&Nachfrage](int32_t sp, std::string c) {
    const int64_t n = NextNumber(c);
    int64_t Summe = NextNumber(c);
    if (!CheckOrderNumber(sp, "KS", n, 1, INT32_MAX) || !CheckOrderNumber(sp, "KS", Summe, 0, INT32_MAX))
      return;
    const int32_t gold = std::max<int32_t>(0, spi[sp].Gold);
    if (Summe > gold) {
      MdZeile(sp, " KS: Ihr habt " + Plural(gold, "kein Gold.", "nur ein G.", "nur # G."));
      Summe = gold;
    }
    // A buyer whose sum was cut to 0 G enters no entry; a seller asking 0 G still enters, at price
    // 0.
    if (Summe > 0)
      Nachfrage[sp] = Eintrag{static_cast<double>(n), static_cast<double>(Summe) / static_cast<double>(n), sp};
  });
  EachOrder("AS", [&Angebot](int32_t sp, std::string c) {
    int64_t n = NextNumber(c);
    const int64_t Summe = NextNumber(c);
    if (!CheckOrderNumber(sp, "AS", n, 0, INT32_MAX) || !CheckOrderNumber(sp, "AS", Summe, 0, INT32_MAX))
      return;
    const int32_t slaves = std::max<int32_t>(0, spi[sp].Sklaven);
    if (n > slaves) {
      MdZeile(sp, " AS: Ihr habt für den Sklavenmarkt " + Plural(slaves, "keinen", "nur einen", "nur #") +
                      " Sklaven.");
      n = slaves;
    }
    if (n >= 1)
      Angebot[sp] = Eintrag{static_cast<double>(n), static_cast<double>(Summe) / static_cast<double>(n), sp};
  });
  const double zahl = Spielerzahl();
  const double x = Random();
  // The market seller's supply and price grow with the turn. With 6 players, Zugnr 10 and x = 0.5,
  // it offers trunc(5 × 16 × 0.5 + 30) = 70 slaves; y = 0.5 gives 25 G each.
  const double Anzahl = std::trunc(5 * (zahl + all.Zugnr) * x + 5 * zahl);
  const double y = Random();
  Angebot[Anonymus] = Eintrag{Anzahl, all.Zugnr * y + 20, Anonymus};
  // After sorting, a position no longer matches a tribe number, so Haendler carries the tribe and
  // the flag vectors are indexed by it. Index 0 is left in place and empty.
  Tauschsort(Nachfrage);
  Tauschsort(Angebot);

  std::vector<int64_t> GekauftSklaven(static_cast<std::size_t>(og) + 1, 0);
  std::vector<int64_t> GekauftGold(static_cast<std::size_t>(og) + 1, 0);
  std::vector<bool> AngFlag(static_cast<std::size_t>(og) + 1, false);
  std::vector<bool> NachFlag(static_cast<std::size_t>(og) + 1, false);
  int64_t Gespreis = 0, Gessklaven = 0;
  double Maxpreis = 0, Minpreis = 0;
  bool Wasgekauft = false;
  // j is the seller position, carried over from one buyer to the next.
  std::size_t j = 1;
  for (std::size_t k = 1; k < Nachfrage.size(); ++k) {
    Eintrag& buyer = Nachfrage[k];
    for (; j < Angebot.size(); ++j) {
      Eintrag& seller = Angebot[j];
      // A tribe never buys its own offer.
      if (buyer.Anzahl >= 1 && seller.Anzahl >= 1 && buyer.Haendler != 0 && seller.Haendler != 0 &&
          buyer.Haendler != seller.Haendler && buyer.Preis >= seller.Preis) {
        // Only whole slaves are traded, the smaller of the two counts. The buyer pays trunc(n ×
        // its price): KS 3 for 100 G with 2 bought pays trunc(66.67) = 66 G.
        const int64_t n = static_cast<int64_t>(std::min(std::trunc(buyer.Anzahl), std::trunc(seller.Anzahl)));
        const int64_t payment = static_cast<int64_t>(std::trunc(static_cast<double>(n) * buyer.Preis));
        SpielerTyp& b = spi[buyer.Haendler];
        b.Gold = Narrow<int32_t>(b.Gold - payment, "KS: Gold");
        b.Sklaven = Saturate<int32_t>(b.Sklaven + n);
        // The market seller receives no gold and takes slaves from no tribe.
        if (seller.Haendler != Anonymus) {
          SpielerTyp& s = spi[seller.Haendler];
          IncGold(seller.Haendler, Saturate<int32_t>(payment));
          s.Sklaven = Narrow<int32_t>(s.Sklaven - n, "AS: Sklaven");
          MdZeile(seller.Haendler, " Ihr habt an " + Sbn(buyer.Haendler, Akkusativ) + " " + StrInt(n) +
                                       " Sklaven für " + (n > 1 ? "insgesamt " : "") + StrInt(payment) +
                                       " G verkauft.");
          AngFlag[seller.Haendler] = true;
        }
        buyer.Anzahl -= static_cast<double>(n);
        seller.Anzahl -= static_cast<double>(n);
        GekauftSklaven[buyer.Haendler] += n;
        GekauftGold[buyer.Haendler] += payment;
        NachFlag[buyer.Haendler] = true;
        Gespreis += payment;
        Gessklaven += n;
        // The lowest and highest prices are taken over the buyer prices of all trades.
        Maxpreis = Wasgekauft ? std::max(Maxpreis, buyer.Preis) : buyer.Preis;
        Minpreis = Wasgekauft ? std::min(Minpreis, buyer.Preis) : buyer.Preis;
        Wasgekauft = true;
        if (buyer.Anzahl < 1) break;  // the next buyer goes on with this seller
      }
    }
    // When a buyer has run through all sellers, the next buyer starts again at the first seller.
    if (j >= Angebot.size()) j = 1;
  }

  for (int sp = 1; sp <= og; ++sp)
    if (GekauftSklaven[sp] > 0)
      MdZeile(sp, " Ihr habt " + Plural(Saturate<int32_t>(GekauftSklaven[sp]), "", "einen Sklaven", "# Sklaven") +
                      " für insgesamt " + StrInt(GekauftGold[sp]) + " G auf dem Sklavenmarkt erstanden.");
  int64_t UnerfuellteNachfrage = 0, UnerfuelltesAngebot = 0;
  for (std::size_t k = 1; k < Nachfrage.size(); ++k) {
    const Eintrag& e = Nachfrage[k];
    // Only entries with no trade at all are told and counted, here and for sellers below; a partly
    // served entry is not, and the market seller is never counted.
    if (e.Haendler == 0 || e.Anzahl <= 0 || NachFlag[e.Haendler]) continue;
    MdZeile(e.Haendler, std::string(" Ihr habt keinen Händler gefunden, der für den von ") +
                            "Euch gebotenen Preis Sklaven verkaufen möchte.");
    UnerfuellteNachfrage += std::llround(e.Anzahl);
  }
  for (std::size_t k = 1; k < Angebot.size(); ++k) {
    const Eintrag& e = Angebot[k];
    if (e.Haendler == 0 || e.Haendler == Anonymus || e.Anzahl <= 0 || AngFlag[e.Haendler]) continue;
    MdZeile(e.Haendler, std::string(" Ihr habt keinen Käufer für Eure angebotenen ") + "Sklaven gefunden.");
    UnerfuelltesAngebot += std::llround(e.Anzahl);
  }

  MdZeile(AllCode, "  ");
  if (!Wasgekauft) {
    MdZeile(AllCode, " Keine Abschlüsse auf dem Sklavenmarkt.");
    return;
  }
  MdZeile(AllCode, " .pa 5");
  MdZeile(AllCode, " " + Fettein + "Sklavenmarkt" + Fettaus);
  MdZeile(AllCode, " Gesamtumsatz: " + StrInt(Gespreis) + " G und " + StrInt(Gessklaven) + " Sklaven");
  // Different lowest and highest prices give three price lines, otherwise a single line. The
  // average divides by Gessklaven, which is at least 1 once a trade has happened.
  if (Maxpreis != Minpreis) {
    MdZeile(AllCode, " Kleinster bezahlter Sklavenpreis: " + Sklavenpreis(Minpreis) + " G.");
    MdZeile(AllCode, " Höchster bezahlter Sklavenpreis: " + Sklavenpreis(Maxpreis) + " G.");
    MdZeile(AllCode, " Durchschnittspreis: " +
                         Sklavenpreis(static_cast<double>(Gespreis) / static_cast<double>(Gessklaven)) + " G.");
  } else {
    MdZeile(AllCode, std::string(" Es trat auf dem Sklavenmarkt nur ein Käufer ") + "auf, der " +
                         Sklavenpreis(Minpreis) + " G pro Sklave bezahlt hat.");
  }
  if (UnerfuelltesAngebot > 0)
    FullExplanation(AllCode, "Unerfülltes Angebot", Saturate<int32_t>(UnerfuelltesAngebot), "");
  if (UnerfuellteNachfrage > 0)
    FullExplanation(AllCode, "Unerfüllte Nachfrage", Saturate<int32_t>(UnerfuellteNachfrage), "");
}

}  // namespace gub
