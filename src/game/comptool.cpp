/*
 * Holds the per-tribe bookkeeping that many phases share: the two ten-slot memories of tribe
 * numbers, counts over controlled fields, field distance, the bidding fee, army moves and
 * recruiting, the economy index and a few text helpers. The memories change only through
 * AppendEntry and RemoveSlot, so the newest entry stays in the last slot and empty slots gather at
 * slot 1, where the readers start their scan. The army routines change the global feld records in
 * place and pass each result through Narrow with a label naming the routine.
 */
#include "game/comptool.h"

#include <algorithm>
#include <cmath>

#include "game/dekl.h"
#include "game/rout1.h"
#include "ui/bastool.h"
#include "ui/inp.h"

namespace gub {

namespace {

using Memory = RangeArray<int16_t, 1, maxhit>;

// Moves slots 2..maxhit down one, which drops slot 1 (the oldest), then writes the new tribe into
// slot maxhit. The list never grows, and no duplicate test is made, so one tribe can fill several
// slots.
void AppendEntry(Memory& list, int32_t entry) {
  for (int i = 1; i < maxhit; ++i) list[i] = list[i + 1];
  list[maxhit] = Narrow<int16_t>(entry, "Gedächtniseintrag");
}

// Moving slots 1..i-1 up one closes the gap at i, so the newer entries above i keep their places
// and slot 1 becomes empty.
void RemoveSlot(Memory& list, int i) {
  for (int j = i; j > 1; --j) list[j] = list[j - 1];
  list[1] = 0;
}

bool TwoTribes(int32_t sp, int32_t other) { return Existenz(sp) && Existenz(other) && sp != other; }

// The oldest existing entry of the list when it is not sp; else a random
// existing tribe other than sp.
int32_t PickFromMemory(int32_t sp, const Memory& list) {
  int32_t pick = 0;
  for (int16_t entry : list) {
    if (entry != 0 && Existenz(entry)) {
      pick = entry;
      break;
    }
  }
  // An oldest existing entry equal to sp is not skipped in favour of the next one; it sends the
  // choice to the random fallback, just as an empty list does.
  if (pick != 0 && pick != sp) return pick;
  Zufall(Kfg.SpielerOg);
  int32_t looked = 0;
  for (int32_t i = 1; i <= Kfg.SpielerOg - 1; ++i) {
    looked = RndZahl[i];
    if (Existenz(looked) && looked != sp) return looked;
  }
  return looked;
}

// Weighted mean with q the receiving army's share: q = 0.75, from 80 and to 40 give 20 + 30 = 50.
// The result is cut, not rounded.
uint8_t Mix(double q, uint8_t from, uint8_t to) {
  return Narrow<uint8_t>(Trunc((1 - q) * from + q * to), "SoldatenVerlegen");
}

uint8_t Dilute(uint8_t value, double S, double N) {
  return Narrow<uint8_t>(Trunc(value * S / N), "SoldatenZufuegen");
}

}  // namespace

// ---- Counts over controlled fields -----------------------------------------------

int16_t KontrollierteLS(int32_t sp) {
  int16_t n = 0;
  for (int32_t f = 1; f <= Kfg.FeldOg; ++f)
    if (feld[f].Kontrolleur == sp) ++n;
  return n;
}

int32_t Burgensumme(int32_t sp) {
  long long sum = 0;
  for (int32_t f = 1; f <= Kfg.FeldOg; ++f)
    if (feld[f].Kontrolleur == sp) sum += feld[f].Burgklasse;
  return Narrow<int32_t>(sum, "Burgensumme");
}

// ---- Distance and fees ---------------------------------------------------------------

double Entfernung(int32_t a, int32_t b) {
  int32_t xa = 0, ya = 0, xb = 0, yb = 0;
  NrInKoord(a, xa, ya, Kfg.Breit);
  NrInKoord(b, xb, yb, Kfg.Breit);
  const double dx = xa - xb;
  const double dy = ya - yb;
  return std::sqrt(dx * dx + dy * dy);
}

int32_t Bietgebuehr(int32_t a, int32_t Einsatz) { return std::min(Einsatz, Trunc(a * 0.1)); }

// ---- Armies -----------------------------------------------------------------------------

void SoldatenVerlegen(int32_t Von, int32_t Nach, int32_t Menge) {
  FeldTyp& von = feld[Von];
  FeldTyp& nach = feld[Nach];
  // The amount is held to 0..soldiers of Von, and a negative count on Von counts as 0, so a move
  // never takes more than is there.
  const int32_t menge = std::clamp(Menge, 0, std::max(0, von.Soldaten));
  // The added 1 keeps the divisor above zero, so moving nothing into an empty field gives q = 0.
  // Example: 30 soldiers at Nach and 10 moved give q = 30/41 ≈ 0.73.
  const double q = static_cast<double>(nach.Soldaten) /
                   (static_cast<double>(nach.Soldaten) + menge + 1);
  von.Soldaten -= menge;
  nach.Erfahrung = Mix(q, von.Erfahrung, nach.Erfahrung);
  nach.Moral = Mix(q, von.Moral, nach.Moral);
  nach.Waffen = Mix(q, von.Waffen, nach.Waffen);
  nach.Ruestung = Mix(q, von.Ruestung, nach.Ruestung);
  nach.Besoffenheit = Mix(q, von.Besoffenheit, nach.Besoffenheit);
  // Army points only rise. With q ≈ 0.73, Von at 100 and Nach at 40 gain 60 × 0.27 = 16, giving
  // 56; a weaker Von leaves them as they are.
  if (von.HeerPunkte > nach.HeerPunkte) {
    const int32_t rise = Trunc((von.HeerPunkte - nach.HeerPunkte) * (1 - q));
    nach.HeerPunkte = Narrow<int16_t>(nach.HeerPunkte + rise, "HeerPunkte");
  }
  nach.Soldaten = Narrow<int32_t>(static_cast<long long>(nach.Soldaten) + menge, "Soldaten");
}

void SoldatenZufuegen(int32_t burg, int32_t Neusoldaten) {
  FeldTyp& b = feld[burg];
  const long long S = b.Soldaten;
  const double N = static_cast<double>(std::max(1LL, S + Neusoldaten));
  // An empty army gets moral 50, while diluting against S = 0 sets armour, weapons and drunkenness
  // to 0 and halves experience.
  if (S == 0) b.Moral = 50;
  // Experience falls only halfway to the diluted value: 30 soldiers at 80 plus 10 recruits give
  // (80 × 30/40 + 80)/2 = 70.
  b.Erfahrung = Narrow<uint8_t>(Trunc((b.Erfahrung * static_cast<double>(S) / N + b.Erfahrung) / 2),
                                "SoldatenZufuegen");
  b.Ruestung = Dilute(b.Ruestung, static_cast<double>(S), N);
  b.Waffen = Dilute(b.Waffen, static_cast<double>(S), N);
  b.Besoffenheit = Dilute(b.Besoffenheit, static_cast<double>(S), N);
  b.Soldaten = Narrow<int32_t>(S + Neusoldaten, "Soldaten");
}

// ---- Memories of a computer-led tribe ----------------------------------------------------

void WegAusLiebesliste(int32_t sp, int32_t Opfer) {
  if (!IsTribeNumber(sp)) return;
  Memory& list = spi[sp].Liebesliste;
  // After a removal, slot i holds the old slot i-1, which was already checked, so scanning on
  // upward still finds every later copy of Opfer.
  for (int i = 1; i <= maxhit; ++i)
    if (list[i] == Opfer) RemoveSlot(list, i);
}

void BereinigeHitliste(int32_t sp, int32_t Opfer) {
  if (!Existenz(sp)) return;
  Memory& list = spi[sp].Hitliste;
  for (int i = 1; i <= maxhit; ++i) {
    if (list[i] == Opfer) {
      RemoveSlot(list, i);
      return;
    }
  }
}

void IndieLiebesliste(int32_t sp, int32_t Opfer) {
  if (!TwoTribes(sp, Opfer)) return;
  const Memory& enemies = spi[sp].Hitliste;
  // When Opfer is an enemy, this call only removes its oldest copy from the enemy list. It reaches
  // the friend list only on a later call, once no copy is left there.
  if (std::find(enemies.begin(), enemies.end(), Opfer) != enemies.end()) {
    BereinigeHitliste(sp, Opfer);
    return;
  }
  AppendEntry(spi[sp].Liebesliste, Opfer);
}

void HitlisteErgaenzen(int32_t sp, int32_t Opfer) {
  WegAusLiebesliste(sp, Opfer);
  if (TwoTribes(sp, Opfer)) AppendEntry(spi[sp].Hitliste, Opfer);
}

int32_t LiesLiebling(int32_t sp) { return PickFromMemory(sp, spi[sp].Liebesliste); }

int32_t LiesHitlistenSpitze(int32_t sp) { return PickFromMemory(sp, spi[sp].Hitliste); }

// ---- Economy index --------------------------------------------------------------------------

void ErhoeheWI(int32_t sp, int32_t a) {
  const double wi = spi[sp].Wirtschaftsindex;
  // Moves a percent of the remaining way to 99: index 40 with a = 50 gives 50 × 59/100 + 40 =
  // 69.5, cut to 69. The clamp keeps an out-of-range a within 0..99.
  const double raised = static_cast<double>(a) * (99 - wi) / 100 + wi;
  spi[sp].Wirtschaftsindex = static_cast<uint8_t>(Trunc(std::clamp(raised, 0.0, 99.0)));
}

void SenkeWI(int32_t sp, int32_t a) {
  const double wi = spi[sp].Wirtschaftsindex;
  const double lowered = wi * (100 - static_cast<double>(a)) / 100;
  spi[sp].Wirtschaftsindex = static_cast<uint8_t>(Trunc(std::clamp(lowered, 0.0, 99.0)));
}

// ---- Words ------------------------------------------------------------------------------------

std::string Pronomen(int32_t sp, const std::string& Pron) {
  // A male tribe or an invalid number gets Pron back exactly as given, without the case change
  // made below.
  if (!IsTribeNumber(sp) || !LiesSpSch(sp, Weiblich)) return Pron;
  struct Pair {
    const char* male;
    const char* female;
  };
  static const Pair table[] = {
      {"ER", "SIE"},       {"SEINER", "IHRER"}, {"IHM", "IHR"},      {"IHN", "SIE"},
      {"SEINES", "IHRES"}, {"SEINEM", "IHREM"}, {"SEINEN", "IHREN"}, {"SEIN", "IHR"},
      {"DER", "DIE"},      {"DESSEN", "DEREN"}, {"DES", "DER"},      {"DEM", "DER"},
      {"DEN", "DIE"},      {"DIESES", "DIESER"},
  };
  std::string word = UpString(Pron);
  for (const Pair& p : table) {
    if (word == p.male) {
      word = p.female;
      break;
    }
  }
  word = DownString(word);
  // Only an ASCII capital at the start brings the capital back: "Seiner" becomes "IHRER", then
  // "ihrer", then "Ihrer". A word not in the table still comes back lower-cased.
  if (!Pron.empty() && Pron[0] >= 'A' && Pron[0] <= 'Z' && !word.empty()) word[0] = UpChar(word[0]);
  return word;
}

std::string GibTod() {
  if (TodeVonZahl <= 0) return "getötet";
  const int32_t entry = Random(TodeVonZahl) + 1;
  return PhraseEntry(TodeVonListe, entry);
}

std::string PhraseEntry(TextListe T, int32_t Nr) {
  FindLine(T, Nr);
  return ReadLine(T);
}

// ---- Small tests ----------------------------------------------------------------------------

bool Ausfuehrlich(int32_t sp) {
  return IsTribeNumber(sp) && (LiesSpSch(sp, Menschschalter) || LiesSpSch(sp, Druckschalter));
}

void CryExistenz(int32_t FeldOderSpieler) {
  long long tribe = 0;
  if (FeldOderSpieler >= 1) {
    if (!IsFieldNumber(FeldOderSpieler)) return;
    tribe = feld[FeldOderSpieler].Spielernr;
  } else {
    // Negating in long long keeps the most negative int32_t from overflowing.
    tribe = -static_cast<long long>(FeldOderSpieler);
  }
  if (IsTribeNumber(tribe)) SetzeSpSch(static_cast<int>(tribe), OeffStammVorhanden);
}

}  // namespace gub
