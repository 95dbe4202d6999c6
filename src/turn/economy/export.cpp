/*
 * Carries out the XP order, which exports gold or a product to the tribe living on a target field,
 * and the XR order, which exports a spell scroll. XPProc checks the order and lets the ring and
 * salt missions take the delivery first. It then pays the guards (Wachtruppe), takes the amount
 * from stock (Vorrat) and may roll a raid (XPUeberfall), whose chance grows with repeated trips to
 * the same tribe along the Trampelpfad. What is left goes to the receiver; large gifts put the
 * sender on its Liebesliste, and each delivered export raises both tribes' XPZaehler, which raises
 * later raid odds.
 */
#include "turn/economy/export.h"

#include <algorithm>
#include <cmath>

#include "game/comptool.h"
#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/md.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "game/rout2.h"
#include "game/zaubslot.h"
#include "platform/runtime.h"
#include "turn/economy/econtool.h"
#include "ui/bastool.h"

namespace gub {

namespace {

// The smallest whole number not below x, in 64 bits (guard pay of a large army).
int64_t CeilWide(double x) { return static_cast<int64_t>(std::ceil(x)); }

// A stock or count raised by an amount, held within its field.
void Add32(int32_t& v, int64_t a) { v = Saturate<int32_t>(static_cast<int64_t>(v) + a); }
void Add16(int16_t& v, int64_t a) { v = Saturate<int16_t>(static_cast<int64_t>(v) + a); }

bool Lebt(int32_t sp) { return IsTribeNumber(sp) && Existenz(sp); }

// Seven rings to the volcano by the holder of mission 10. False when the
// order was no such delivery.
bool RingAuftrag(int32_t sp, int32_t Ziel, int32_t Prodart, int64_t Menge) {
  // Only an exact delivery of seven rings to the mission's field by its holder counts; any other
  // XP falls through to the ordinary export.
  if (Prodart != RingCode || Auftragspieler(AuftrMacheRinge) != sp ||
      AuftrPar(AuftrMacheRinge, 5) != Ziel || Menge != 7)
    return false;
  SpielerTyp& tribe = spi[sp];
  if (tribe.PV[RingCode] < 7) {
    MdZeile(sp, std::string(" Für die Erfüllung Eures Auftrags habt Ihr ") + "nicht genug Ringe.");
    // Too few rings still consumes the order, so nothing is exported.
    return true;
  }
  tribe.PV[RingCode] -= 7;
  Auftragloeschen(AuftrMacheRinge, sp);
  MdZeile(sp, " .RC =");
  Explanation(sp, "Ringe im Vulkan: Basistext", Underscore(Fbn(Ziel, 3)));
  // The delivery costs one peasant, never below zero; the first time it also grants the CH order
  // and blocks its use this year.
  tribe.Bauern = std::max(0, tribe.Bauern - 1);
  if (!LiesSpSch(sp, ChSch)) {
    Explanation(sp, "CH-Befehl", "");
    Explanation(AllCode, "CH-Verzückung", Underscore(Sbn(sp, 4)));
    SetzeSpSch(sp, ChSch);
    SetzeSpSch(sp, DiesesJahrKeinChSch);
  }
  const double r = Random();
  // The reward grows with the turn: turn 10 with r = 0.2 gives 1000 + 50000 + 50000 = 101000 gold.
  const int64_t g = static_cast<int64_t>(Trunc(r * 5000)) +
                    static_cast<int64_t>(std::trunc(static_cast<double>(all.Zugnr) * 5000)) + 50000;
  const int32_t Reward = Saturate<int32_t>(g);
  Explanation(sp, "Ringe im Vulkan: Geschmeide", Strg(Reward));
  IncGold(sp, Reward);
  MdZeile(sp, " .RC =");
  return true;
}

// Salt for the friend of the salt mission. False when the order was no
// such delivery.
bool SalzAuftrag(int32_t sp, int32_t Zsp, int32_t Prodart, int64_t Menge) {
  SpielerTyp& tribe = spi[sp];
  // Applies only to salt sent to the mission's friend while the RP3 mission is still open.
  if (Prodart != SalzCode || tribe.RP3AuftragZsp != Zsp || Zsp <= 0 || LiesSpSch(sp, RP3Sch))
    return false;
  // A dead friend ends the mission without reward and still consumes the order.
  if (!Lebt(Zsp)) {
    MdZeile(sp, " Euer Freund " + Sbn(Zsp, 1) + " ist leider nicht mehr. Schade...");
    tribe.RP3AuftragZsp = 0;
    tribe.RP3AuftragWare = 0;
    return true;
  }
  // A shortfall sends what is in stock, nothing when the stock is negative.
  if (tribe.PV[SalzCode] < Menge) {
    Menge = std::max(0, tribe.PV[SalzCode]);
    MdZeile(sp, " Für Euren Freund " + Sbn(Zsp, 4) + " habt Ihr leider " +
                    Plural(static_cast<int32_t>(Menge), "keinen einzigen Krümel", "nur eine Einheit",
                           "nur # e") +
                    " Salz.");
  }
  if (Menge > 0) {
    MdZeile(sp, " Ihr exportiert " + StrInt(Menge) + " e Salz zu Eurem " +
                    "ganz besonderen Kumpel " + Sbn(Zsp, 3) + ".");
    tribe.PV[SalzCode] -= static_cast<int32_t>(Menge);
    tribe.RP3AuftragWare =
        static_cast<int16_t>(std::max<int64_t>(0, tribe.RP3AuftragWare - Menge));
    Add32(spi[Zsp].PV[SalzCode], Menge);
    IndieLiebesliste(Zsp, sp);
  }
  // While salt is still owed the order ends here; the reward comes only with the delivery that
  // settles the rest.
  if (tribe.RP3AuftragWare >= 1) return true;
  MdZeile(sp, " .RC *");
  Explanation(sp, "RP3", "");
  if (LiesSpSch(sp, KenntSchlangengruben) || LiesSpSch(sp, KenntGoldminen)) {
    std::string liste;
    if (LiesSpSch(sp, KenntSchlangengruben)) liste = AufzaehlStr(liste, "Schlangengruben");
    if (LiesSpSch(sp, KenntGoldminen)) liste = AufzaehlStr(liste, "Goldminen");
    MdZeile(sp, std::string(" Anmerkung: Das automatische Versklaven gilt ") + "übrigens auch für " +
                    liste + ".");
  }
  SetzeSpSch(sp, RP3Sch);
  tribe.RP3AuftragZsp = 0;
  tribe.RP3AuftragWare = 0;
  MdZeile(sp, std::string(" Für das Salz erhaltet Ihr einen Haufen ") +
                  "ziemlich schäbiger alter Münzen (+" + Strg(RP3Gold) + " Goldohren).");
  MdZeile(sp, " .RC *");
  IncGold(sp, RP3Gold);
  return true;
}

// Steps 5 to 7 of an export: the guards drawn from the home army and paid.
void Wachtruppe(int32_t sp, int32_t Ziel, int32_t Prodart, int64_t Menge, int64_t& Wachen) {
  SpielerTyp& tribe = spi[sp];
  // Without XP4Sch the fourth parameter is ignored and no guards go.
  if (Wachen > 0 && !LiesSpSch(sp, XP4Sch)) {
    MdZeile(sp, std::string(" XP: Eure Berater wissen nicht, was sie mit dem ") +
                    "vierten Parameter anfangen sollen. Sie versprechen aber, " +
                    "darüber nachzudenken.");
    Wachen = 0;
  }
  const int32_t H = tribe.Feldnr;
  // Guards are only a count: the soldiers stay on the home field and are lost only in a raid.
  if (feld[H].Soldaten < Wachen) {
    Wachen = std::max(0, feld[H].Soldaten);
    MdZeile(sp, " XP " + Strg(Ziel) + " " + Strg(Prodart) + " " + StrInt(Menge) + ": Ihr habt nur " +
                    StrInt(Wachen) + " Soldaten, um Euren " + "Export zu überwachen.");
  }
  const double d = Entfernung(H, Ziel);
  int64_t Kosten = CeilWide(static_cast<double>(Wachen) * 2 * d);
  if (tribe.Gold < Kosten) {
    MdZeile(sp, " XP: Ihr könnt nicht die erforderlichen " + StrInt(Kosten) +
                    " G für die Wachen aufbringen.");
    // Too little gold shrinks the troop to what can be paid: distance 3.5 and 10 guards cost 70;
    // with 50 gold, 50 / 7 gives 7 guards costing 49.
    Wachen = std::max(0, tribe.Gold) / std::max<int64_t>(1, CeilWide(2 * d));
    Kosten = CeilWide(static_cast<double>(Wachen) * 2 * d);
  }
  if (Kosten > 0) {
    MdZeile(sp, " XP: Die Wachen besoldet Ihr mit " + StrInt(Kosten) + " G.");
    tribe.Gold -= static_cast<int32_t>(Kosten);
  }
}

// Step 8: the amount cut to the stock and taken from it.
void Vorrat(int32_t sp, int32_t Ziel, int32_t Prodart, int64_t& Menge) {
  SpielerTyp& tribe = spi[sp];
  // Prodart 0 means gold; the reference lets one path serve gold and products alike.
  int32_t& stock = Prodart == 0 ? tribe.Gold : tribe.PV[Prodart];
  if (stock < Menge) {
    const std::string held = Prodart == 0 ? StrInt(stock) + " G."
                                          : StrInt(stock) + " e " + ProdName[Prodart] + ".";
    MdZeile(sp, " XP " + Strg(Ziel) + " " + Strg(Prodart) + " " + StrInt(Menge) +
                    ": Ihr habt für den Export nur " + held);
    // A negative stock sends 0 and stays as it is.
    Menge = std::max(0, stock);
  }
  stock -= static_cast<int32_t>(Menge);
}

}  // namespace

int16_t TrampelpfadProzente(int32_t sp, int32_t Zsp) {
  const auto& pfad = spi[sp].Trampelpfad;
  const auto c = std::count(pfad.begin(), pfad.end(), Zsp);
  // A single trip to the tribe on the path gives nothing; each further one adds 10 %, e.g. three
  // give 20.
  return static_cast<int16_t>(c >= 2 ? 10 * (c - 1) : 0);
}

void AppendTrampelPfad(int32_t sp, int32_t Zsp) {
  auto& pfad = spi[sp].Trampelpfad;
  // A free slot (0) takes the new entry; a full path drops its first entry and puts the new one in
  // slot MaxTrampelpfad.
  const auto frei = std::find(pfad.begin(), pfad.end(), 0);
  if (frei != pfad.end()) {
    *frei = static_cast<int16_t>(Zsp);
    return;
  }
  std::copy(pfad.begin() + 1, pfad.end(), pfad.begin());
  pfad[MaxTrampelpfad] = static_cast<int16_t>(Zsp);
}

void WarnixmitXP(int32_t sp) {
  if (XPVonZahl > 0) {
    // Picks entry 1 + Random(XPVonZahl) of the phrase list; the fixed line is used only when the
    // list is empty.
    const int32_t n = Random(XPVonZahl);
    MdZeile(sp, " " + PhraseEntry(XPVonListe, 1 + n) + ".");
    return;
  }
  MdZeile(sp, " Der Export wird von Briganten überfallen.");
}

void XPUeberfall(int32_t sp, int32_t Feldnr, int32_t Ziel, int32_t Prodart, int64_t& Menge,
                 int64_t& Wachen) {
  SpielerTyp& tribe = spi[sp];
  const double r1 = Random();
  const int64_t m1 = CeilWide(tribe.XPZaehler * 0.5 * r1);
  const double r2 = Random();
  const int64_t m2 = CeilWide(static_cast<double>(all.Zugnr) * 0.5 * r2);
  // At least two robbers, more with the tribe's past exports and the turn: XPZaehler 6 with r1 =
  // 0.5 and turn 10 with r2 = 0.3 give 2 + 2 + 2 = 6.
  const int64_t Mieslinge = m1 + m2 + 2;
  MdZeile(sp, " Export nach " + Fbn(Ziel, 3) + ": " + Fettein + "ÜBERFALL!" + Fettaus);
  WarnixmitXP(sp);
  const double r3 = Random();
  // Robber quality is 0.4 to 0.8 times the turn; at turn 0 it is 0, so the raid is beaten even
  // without guards.
  const double Q = 0.4 * all.Zugnr * r3 + 0.4 * all.Zugnr;
  MdZeile(sp, " Die " + StrInt(Mieslinge) + " Schurken haben einen HSF von " + StrReal(Q, 4, 2) + ".");
  // 6 robbers at quality 6.0 give 36, which 5 guards of quality 8 (40) beat.
  if (static_cast<double>(Mieslinge) * Q > Soldatenqualitaet(Feldnr) * static_cast<double>(Wachen)) {
    const double r4 = Random();
    // Loses up to about three quarters of goods already taken from stock.
    const int64_t Verlust =
        static_cast<int64_t>(std::trunc(static_cast<double>(Menge) * 0.75 * r4 + 0.25));
    Menge -= Verlust;
    MdZeile(sp, " " + StrInt(Verlust) + " e " + ProdName[Prodart] + " gehen verloren.");
    if (Wachen <= 0) return;  // no guard troop to lose
    const double r5 = Random();
    int32_t& soldiers = feld[Feldnr].Soldaten;
    // Fallen guards are 20 % to 80 % of the troop, rounded up, never more than the troop or the
    // soldiers on the field.
    const int64_t fallen = std::min<int64_t>(
        {Wachen, std::max(0, soldiers), CeilWide(static_cast<double>(Wachen) * (0.2 + 0.6 * r5))});
    soldiers -= static_cast<int32_t>(fallen);
    Wachen -= fallen;
    MdZeile(sp, " Die Wachtruppe wird " +
                    Plural(static_cast<int32_t>(Wachen), "völlig aufgerieben",
                           "auf einen einzigen verwundeten Soldatengub reduziert",
                           "auf # Gubs reduziert") +
                    ".");
    return;
  }
  MdZeile(sp, " Ihr schlagt den Überfall heldenhaft zurück.");
  // Half the robbers become slaves when that is at least two.
  const int64_t Neusklaven = Mieslinge / 2;
  if (Neusklaven > 1) {
    MdZeile(sp, std::string(" Durch das umsichtige Verhalten Eurer Wachtruppe ") + "können " +
                    StrInt(Neusklaven) + " der Bösewichte der Enthauptung " +
                    "entrinnen, was für sie Euer Sklavenbrandzeichen " + "bedeutet.");
    Add32(tribe.Sklaven, Neusklaven);
  }
}

void XPProc(int16_t sp, std::string c) {
  const int64_t Ziel = NextNumber(c);
  const int64_t Prodart = NextNumber(c);
  int64_t Menge = NextNumber(c);
  int64_t Wachen = NextNumber(c);
  if (!CheckOrderField(sp, "XP", Ziel) || !CheckOrderNumber(sp, "XP", Prodart, 0, Prodzahl) ||
      !CheckOrderNumber(sp, "XP", Menge, 0, INT32_MAX) ||
      !CheckOrderNumber(sp, "XP", Wachen, 0, INT32_MAX))
    return;
  const int32_t F = static_cast<int32_t>(Ziel);
  const int32_t P = static_cast<int32_t>(Prodart);
  int32_t Zsp = 0;
  if (!CheckHomeTribe(sp, "XP", F, Zsp)) return;
  // The missions get the delivery first and end the order when they take it.
  if (RingAuftrag(sp, F, P, Menge)) return;
  if (SalzAuftrag(sp, Zsp, P, Menge)) return;
  if (Zsp == 0 || !Existenz(Zsp)) {
    MdZeile(sp, " XP " + Strg(F) + ": Dieser Landstrich wird von keinem Spieler " + "kontrolliert.");
    return;
  }
  if (LiesAllSch(KeinTeamwork) && LiesSpSch(sp, Menschschalter) && LiesSpSch(Zsp, Menschschalter)) {
    MdZeile(sp, " XP " + Strg(F) + ": " + "In dieser Gubpartie ist ein Export an Echtspieler nicht " +
                    "erlaubt (Sonderregel).");
    return;
  }
  Wachtruppe(sp, F, P, Menge, Wachen);
  Vorrat(sp, F, P, Menge);
  SpielerTyp& tribe = spi[sp];
  // Raid chance in percent is the largest of path bonus, XPZaehler and half KWZaehler, capped by
  // the turn: turn 12, path 20 and XPZaehler 5 give 12 %.
  const int64_t chance = std::min<int64_t>(
      all.Zugnr, std::max<int64_t>(TrampelpfadProzente(sp, Zsp),
                                   std::max<int64_t>(tribe.XPZaehler, tribe.KWZaehler / 2)));
  const int32_t roll = Random(100);
  if (roll < chance) XPUeberfall(sp, tribe.Feldnr, F, P, Menge, Wachen);
  // The trip is recorded after the roll, so it raises only later exports' odds.
  AppendTrampelPfad(sp, Zsp);
  const double r1 = Random();
  const double r2 = Random();
  // The goodwill threshold grows with the turn: turn 10 gives about 1000 to 2300.
  const double Begeisterung =
      std::trunc(static_cast<double>(all.Zugnr) * (100 + 100 * r1) + 300 * r2);
  // Guard pay and stock are already spent, so a fully robbed export delivers nothing and leaves
  // both counters unchanged.
  if (Menge <= 0) return;
  if (P == 0) {
    MdZeile(Zsp, " Ihr erhaltet " + StrInt(Menge) + " G von " + Sbn(sp, 3) + ".");
    MdZeile(sp, " Ihr exportiert " + StrInt(Menge) + " G zu " + Sbn(Zsp, 3) + ".");
    IncGold(Zsp, static_cast<int32_t>(Menge));
    if (static_cast<double>(Menge) > Begeisterung) {
      IndieLiebesliste(Zsp, sp);
      IndieLiebesliste(Zsp, sp);
    }
  } else {
    MdZeile(Zsp, " Ihr erhaltet " + StrInt(Menge) + " e " + ProdName[P] + " von " + Sbn(sp, 3) + ".");
    MdZeile(sp, " Ihr exportiert " + StrInt(Menge) + " e " + ProdName[P] + " zu " + Sbn(Zsp, 3) + ".");
    Add32(spi[Zsp].PV[P], Menge);
    // Goods are valued at their price for the receiver against twice the threshold.
    if (static_cast<double>(WidePreis(Zsp, P, Menge)) > 2 * Begeisterung) {
      IndieLiebesliste(Zsp, sp);
      IndieLiebesliste(Zsp, sp);
      // Only a computer-led receiver's change of mood is reported to the sender.
      if (!LiesSpSch(Zsp, Menschschalter))
        MdZeile(sp, " Am Hofe von " + Sbn(Zsp, 3) + " verändert sich das Klima zu Euch positiv.");
    }
  }
  Add16(tribe.XPZaehler, 1);
  Add16(spi[Zsp].XPZaehler, 1);
}

void XRProc(int16_t sp, std::string c) {
  if (!LiesSpSch(sp, XRSch)) {
    MdZeile(sp, " XR " + c + ": Mit diesem Befehl können Eure Berater " +
                    "(noch) nichts anfangen. Allerdings weisen sie bei dieser " +
                    "Gelegenheit auf merkwürdige Geräusche in Eurem Burgkeller " + "hin.");
    return;
  }
  const int64_t Ziel = NextNumber(c);
  const int64_t Spruch = NextNumber(c);
  const std::string head = " XR " + StrInt(Ziel) + " " + StrInt(Spruch) + ": ";
  if (!IsFieldNumber(static_cast<long>(Ziel))) {
    MdZeile(sp, head + "Ihr habt keinen Landstrich als Ziel angegeben.");
    return;
  }
  const int32_t F = static_cast<int32_t>(Ziel);
  const int16_t index = ZaubiIndex(Saturate<int32_t>(Spruch));
  if (index == 0) {
    MdZeile(sp, head + "Ihr habt keinen gültigen Zauberspruch angegeben.");
    return;
  }
  int32_t Zsp = 0;
  if (!CheckHomeTribe(sp, "XR", F, Zsp)) return;
  if (Zsp == 0 || !Existenz(Zsp)) {
    MdZeile(sp, head + "In " + Fbn(F, 3) + " wohnt kein Stamm.");
    return;
  }
  SpielerTyp& tribe = spi[sp];
  const std::string name = Zaubi[index].Name;
  const auto& rollen = tribe.Spruchrolle;
  // The sender must hold a scroll with exactly this spell number.
  if (std::find(rollen.begin(), rollen.end(), Spruch) == rollen.end()) {
    MdZeile(sp, head + "Ihr besitzt keine Spruchrolle " + name + ".");
    return;
  }
  if (tribe.PV[NatternblutCode] < 2) {
    MdZeile(sp, head + "Ihr habt nicht die erforderlichen zwei Einheiten " +
                    "Natternblut, die Euch der Export kostet.");
    return;
  }
  if (Spruchrollenzahl(Zsp) >= MaxRolle) {
    MdZeile(sp, head + Sbn(Zsp, 1) + " hat bereits " + Strg(MaxRolle) + " " +
                    "Spruchrollen, so daß Ihr ihm keine weitere Spruchrolle " + "exportieren könnt.");
    return;
  }
  MdZeile(sp, " Ihr exportiert eine Spruchrolle " + name + " zu " + Sbn(Zsp, 3) + ".");
  MdZeile(Zsp, " Ihr erhaltet eine Spruchrolle " + name + " von " + Sbn(sp, 3) + ".");
  // The receiver gains the scroll, the sender gives up one and pays two Natternblut.
  AddARoll(Zsp, static_cast<int32_t>(Spruch));
  TakeSpell(tribe.Spruchrolle, static_cast<int32_t>(Spruch));
  tribe.PV[NatternblutCode] -= 2;
}

}  // namespace gub
