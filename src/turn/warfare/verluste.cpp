/*
 * Turns a decided battle into losses, gains and reports. KampfseitenAnalyse sums each side with
 * its supporters at the battle place. Verlustermittlung draws one dead strength from those totals
 * and takes it from each side as a share of that side's strength. It applies the loss through
 * Verlustverteilung to the main armies, and at 0.8 of the share to their supporters, then adjusts
 * experience, moral, equipment, the lance and the blood tolls. Projektilverluste and
 * DruufelbatzOpfer apply losses of their own.
 */
#include "turn/warfare/verluste.h"

#include <algorithm>
#include <string>

#include "game/comptool.h"
#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/md.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "platform/runtime.h"
#include "turn/warfare/staerke.h"
#include "ui/bastool.h"

namespace gub {

namespace {

// The sum is taken in 64 bits, so a negative moral change stops at 0.
uint8_t Gedeckelt(int64_t v) { return static_cast<uint8_t>(std::clamp<int64_t>(v, 0, 99)); }
// The byte is widened to int before subtracting, so wear stops at 0 instead of wrapping.
uint8_t Abgenutzt(uint8_t v, int32_t um) { return static_cast<uint8_t>(std::max(0, v - um)); }

// Experience and moral gained after a battle, weapons and armour worn.
void Gewinne(int32_t f, int32_t g, int32_t m, int32_t Abnutzung) {
  FeldTyp& F = feld[f];
  F.Erfahrung = Gedeckelt(static_cast<int64_t>(F.Erfahrung) + g);
  F.Moral = Gedeckelt(static_cast<int64_t>(F.Moral) + m);
  F.Waffen = Abgenutzt(F.Waffen, Abnutzung);
  F.Ruestung = Abgenutzt(F.Ruestung, Abnutzung);
}

// A loss of L taken from field f in the mode; its phrase.
std::string Verlust(int32_t f, int32_t FZCode, int32_t L) {
  // Verlustverteilung changes the field, so each call takes the very loss it phrases.
  int32_t sol = 0;
  int32_t soe = 0;
  Verlustverteilung(f, FZCode, L, sol, soe);
  return Verluststring(sol, soe);
}

// The supporter's four lines: its field, its loss for Hauptheer against Gegner.
void Unterstuetzerbericht(int32_t i, const std::string& Verluste, int32_t Hauptheer,
                          int32_t Gegner) {
  const int32_t k = feld[i].Kontrolleur;
  MdZeile(k, " ");
  MdZeile(k, " Euer Heer aus " + Fettein + Fbn(i, Dativ) + Fettaus + ":");
  MdZeile(k, " Ihr habt " + Verluste + " bei der Unterstützung des Heers aus " +
                 Fbn(Hauptheer, Dativ) + " verloren.");
  MdZeile(k, " Es ging gegen das Heer aus " + Fbn(Gegner, Dativ) + ".");
}

int32_t Anteil(int64_t Mann, double q) { return Trunc(static_cast<double>(Mann) * q); }

}  // namespace

Kampfseiten KampfseitenAnalyse(int32_t Angr, int32_t Vert, int32_t Schlachtort) {
  Kampfseiten k;
  int64_t a = Angreifer(Angr);
  // Counts start at 1 for the main army and grow by one per supporter at Schlachtort. Troops are
  // summed in 64 bits and saturated to 32 at the end.
  k.Angreiferheere = 1;
  k.AngreiferHS = Gesamtstaerke(Angr, 1);
  for (const int16_t i : Unterstuetzer(Angr, Schlachtort)) {
    ++k.Angreiferheere;
    a += Angreifer(i);
  }
  k.Verteidigerheere = 1;
  int64_t v = 0;
  // At the defender's home its garrison fights without the castle; elsewhere its marching troops
  // fight.
  if (Schlachtort == Vert) {
    v = feld[Vert].Verteidiger;
    k.VerteidigerHS = GesamtstaerkeOhneBurg(Vert, 0);
  } else {
    v = Angreifer(Vert);
    k.VerteidigerHS = GesamtstaerkeOhneBurg(Vert, 1);
  }
  for (const int16_t i : Unterstuetzer(Vert, Schlachtort)) {
    ++k.Verteidigerheere;
    v += Angreifer(i);
  }
  k.Angreifersoldis = Saturate<int32_t>(a);
  k.Verteidigersoldis = Saturate<int32_t>(v);
  return k;
}

void Verlustermittlung(int32_t A, int32_t B, int32_t Ort, double ASieg, int32_t FZCode) {
  const Kampfseiten k = KampfseitenAnalyse(A, B, Ort);
  const int64_t ahs = k.AngreiferHS;
  const int64_t vhs = k.VerteidigerHS;
  const double r1 = Random();
  const double r2 = Random();
  // The dead strength d is the smaller of 20 to 30 percent of the stronger side and 45 to 55
  // percent of the weaker. Example: ahs 1000, vhs 400 and r1 = r2 = 0.5 give min(250, 200) = 200,
  // so qa = 0.2 and qb = 0.5. Both sides lose the same strength, the weaker a larger share. max(1,
  // …) keeps a strength of 0 from dividing by zero.
  const int64_t d = std::min<int64_t>(Trunc(static_cast<double>(std::max(ahs, vhs)) * (0.2 + 0.1 * r1)),
                                      Trunc(static_cast<double>(std::min(ahs, vhs)) * (0.45 + 0.1 * r2)));
  const double qa = static_cast<double>(d) / static_cast<double>(std::max<int64_t>(1, ahs));
  double qb = static_cast<double>(d) / static_cast<double>(std::max<int64_t>(1, vhs));
  // t1 collects B-side dead for SpA's blood toll, and t2 collects A-side dead for SpB's, the
  // latter only in a field battle.
  int64_t t1 = 0;
  int64_t t2 = 0;
  const int32_t SpA = feld[A].Kontrolleur;
  const int32_t SpB = feld[B].Kontrolleur;
  const int32_t m = Trunc(ASieg * 50);

  int32_t L = Anteil(Angreifer(A), qa);
  MdZeile(SpA, " Ihr habt " + Verlust(A, 1, L) + " verloren.");
  if (FZCode == 2) t2 += L;
  int64_t ga = L;
  static const int32_t SiegA[] = {5, 3, 2}, NiederlageA[] = {3, 2, 1};
  // The tables are indexed by FZCode, which must be 0..2. An ASieg of 0 counts as a loss for both
  // sides.
  const int32_t gA = ASieg > 0 ? SiegA[FZCode] : NiederlageA[FZCode];
  Gewinne(A, gA, m, 3);
  for (const int16_t i : Unterstuetzer(A, Ort)) {
    // Supporters lose 0.8 of their side's share of their marching troops, gain half, and wear 2
    // instead of 3.
    L = Trunc(static_cast<double>(Angreifer(i)) * qa * 0.8);
    if (FZCode == 2) t2 += L;
    ga += L;
    Unterstuetzerbericht(i, Verlust(i, 1, L), A, B);
    Gewinne(i, gA / 2, m / 2, 2);
  }

  // The lance raises B's share halfway to 1, so 0.5 becomes 0.75.
  if (LiesFeldSch(A, LanzenSchalter)) qb = qb + (1 - qb) / 2;
  if (FZCode == 2) {
    L = Anteil(Angreifer(B), qb);
  } else {
    L = Anteil(feld[B].Verteidiger, qb);
  }
  const std::string VerlustB = Verlust(B, FZCode == 2 ? 1 : 0, L);
  // AuchAngreifer is true only here, so the carrier hears of the lance once and not once per
  // supporter.
  Lanzenmitteilung(A, B, L, true);
  MdZeile(SpB, " Ihr habt " + VerlustB + " verloren.");
  t1 += L;
  int64_t gb = L;
  static const int32_t SiegB[] = {4, 2, 2}, NiederlageB[] = {2, 1, 1};
  const int32_t gB = ASieg < 0 ? SiegB[FZCode] : NiederlageB[FZCode];
  Gewinne(B, gB, -m, 3);
  for (const int16_t i : Unterstuetzer(B, Ort)) {
    L = Trunc(static_cast<double>(Angreifer(i)) * qb * 0.8);
    const std::string Verluste = Verlust(i, 1, L);
    Lanzenmitteilung(A, i, L, false);
    t1 += L;
    gb += L;
    Unterstuetzerbericht(i, Verluste, B, A);
    Gewinne(i, gB / 2, -m / 2, 2);
  }

  if (gb > 0)
    MdZeile(SpA, " Auf dem Schlachtfeld " +
                     Plural(Saturate<int32_t>(gb), "", "verrottet die Leiche eines gegnerischen Gubs",
                            "verrotten # Kadaver gegnerischer Gubs") +
                     ".");
  if (ga > 0)
    MdZeile(SpB, " Auf dem Schlachtfeld " +
                     Plural(Saturate<int32_t>(ga), "", "verrottet die Leiche eines gegnerischen Gubs",
                            "verrotten # Kadaver gegnerischer Gubs") +
                     ".");

  // Random() is drawn only when A carries the lance and lost, so the random sequence depends on
  // both. B's tribe takes the lance only if it holds none.
  if (LiesFeldSch(A, LanzenSchalter) && ASieg < 0 && Random() < 0.5 && IsTribeNumber(SpB) &&
      !LiesSpSch(SpB, UnheiligeLanze)) {
    SetzeSpSch(SpB, UnheiligeLanze);
    if (IsTribeNumber(SpA)) LoescheSpSch(SpA, UnheiligeLanze);
    LoescheFeldSch(A, LanzenSchalter);
    MdZeile(SpA, " Im Verlauf der Kämpfe hat Euer Heer aus " + Fbn(A, Dativ) +
                     " die Unheilige Lanze verloren.");
    Explanation(SpB, "Unheilige Lanze abgenommen",
                Underscore(Fbn(B, Dativ)) + " " + Underscore(Fbn(A, Dativ)));
  }

  if (Existenz(SpA)) BlutzollErhoehen(SpA, t1);
  if (Existenz(SpB)) BlutzollErhoehen(SpB, t2);
}

void Lanzenmitteilung(int32_t Angreiferheer, int32_t BetroffenesHeer, int32_t Leichen,
                      bool AuchAngreifer) {
  // More than 20 dead makes the lance active; 20 or fewer makes it trivial.
  if (!LiesFeldSch(Angreiferheer, LanzenSchalter)) return;
  const int32_t Opfer = feld[BetroffenesHeer].Kontrolleur;
  const int32_t Traeger = feld[Angreiferheer].Kontrolleur;
  const bool aktiv = Leichen > 20;
  Explanation(Opfer, aktiv ? "Gegner hat Lanze" : "Gegnerlanze ist läppisch", "");
  if (AuchAngreifer)
    Explanation(Traeger, aktiv ? "Eure Lanze wird aktiv" : "Eure Lanze ist läppisch", "");
}

void Projektilverluste(int32_t A, int32_t B, int32_t Ort) {
  const int32_t sp = feld[A].Kontrolleur;
  if (!IsTribeNumber(sp) || !LiesFeldSch(A, ProjektilSchalter) || spi[sp].PV[ProjektilCode] <= 0)
    return;
  const int32_t P = spi[sp].PV[ProjektilCode];
  // The share killed is P/(P+1): 1 projectile kills half and 3 kill three quarters. All
  // projectiles are spent before the losses are applied.
  const double v = 1 - 1.0 / (static_cast<double>(P) + 1);
  spi[sp].PV[ProjektilCode] = 0;
  int32_t L = Anteil(feld[B].Verteidiger, v);
  MdZeile(feld[B].Kontrolleur, std::string(" Gigantische Projektile ") +
                                   "explodieren in Euren Reihen. Ihr habt " + Verlust(B, 0, L) +
                                   " verloren.");
  int64_t t = L;
  for (const int16_t i : Unterstuetzer(B, Ort)) {
    L = Anteil(Angreifer(i), v);
    const std::string Verluste = Verlust(i, 1, L);
    t += L;
    const int32_t k = feld[i].Kontrolleur;
    MdZeile(k, " ");
    MdZeile(k, " Euer Heer aus " + Fettein + Fbn(i, Dativ) + Fettaus + ":");
    MdZeile(k, " Ihr verliert " + Verluste + " bei der Unterstützung des Heers aus " +
                   Fbn(B, Dativ) + " durch den Beschuß mit gigantischen " +
                   "Projektilen durch das Heer aus " + Fbn(A, Dativ) + ".");
  }
  if (t > 0) {
    MdZeile(sp, " Durch Euren Projektilbeschuß " +
                    Plural(Saturate<int32_t>(t), "", "wurde die Leiche eines gegnerischen Gubs vernichtet",
                           "explodieren # gegnerische Gubs") +
                    ".");
    BlutzollErhoehen(sp, t);
  }
}

void DruufelbatzOpfer(int32_t FZCode, int32_t SpHeim, int32_t SpGast, int32_t Heim, int32_t Gast,
                      int32_t /*Schlachtort*/) {
  // In a field battle the home side fights with its marching troops, otherwise with its garrison;
  // Heimmodus picks how its loss is taken.
  const int32_t hf = FZCode == 2 ? Angreifer(Heim) : feld[Heim].Verteidiger;
  const int32_t gf = Angreifer(Gast);
  const int32_t Heimmodus = FZCode == 2 ? 1 : 0;
  // Up to half of the victims' fighters fall to the killers' Druufelbatz.
  auto Tote = [](int32_t Taeter, int32_t Taeterzahl, int32_t Opferzahl) -> int32_t {
    if (!LiesFeldSch(Taeter, Druufelbatz)) return 0;
    const FeldTyp& T = feld[Taeter];
    // Example: 200 fighters with Waffen 50 and Erfahrung 30 give 200 × 0.5 × 80/160 × 0.5 = 25.
    // This is capped at half the victims by integer division, so 40 victims give 20 and a single
    // victim gives 0.
    const double x = static_cast<double>(Taeterzahl) * T.Waffen / 100 * (T.Erfahrung + 50) / 160 * 0.5;
    return std::min(Opferzahl / 2, Trunc(x));
  };
  // Both tolls come from the counts before either loss is applied, so the two sides strike at
  // once.
  const int32_t gt = Tote(Heim, hf, gf);
  const int32_t ht = Tote(Gast, gf, hf);
  if (ht > 1) {
    const std::string Verluste = Verlust(Heim, Heimmodus, ht);
    if (SpHeim > 0) Explanation(SpHeim, "Druufelbatz erleiden", Underscore(Verluste));
    Explanation(SpGast, "Druufelbatz austeilen", Strg(ht));
  }
  if (gt > 1) {
    Explanation(SpGast, "Druufelbatz erleiden", Underscore(Verlust(Gast, 1, gt)));
    if (SpHeim > 0) Explanation(SpHeim, "Druufelbatz austeilen", Strg(gt));
  }
}

void PruefeOrden(int32_t sp, int64_t HS) {
  if (!IsTribeNumber(sp)) return;
  int32_t k = 0;
  // k ends as the last index in 1..OrdenOg whose threshold HS reaches, or 0 when none does. A
  // medal is set only when k exceeds the tribe's highest award.
  for (int32_t i = 1; i <= OrdenOg; ++i)
    if (Ordensgrenze[i] <= HS) k = i;
  if (HoechsteAuszeichnung(sp) < k) SetzeSonderOrden(sp, k);
}

void BlutzollErhoehen(int32_t sp, int64_t n) {
  if (!IsTribeNumber(sp)) return;
  // The sum is formed in 64 bits and held at 32767 before it is narrowed to 16 bits.
  spi[sp].Blutzoll = static_cast<int16_t>(std::min<int64_t>(32767, spi[sp].Blutzoll + n));
}

void Gutschrift(int32_t sp, int64_t n) {
  if (!IsTribeNumber(sp) || n == 0) return;
  IncGold(sp, Saturate<int32_t>(n));
}

}  // namespace gub
