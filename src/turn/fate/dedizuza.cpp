/*
 * Writes each tribe, once, the explanation of every listed spell it holds, either as a spell or on
 * a scroll. The table pairs a spell with its term and with the tribe switch that marks it as
 * explained. The first explanation a tribe gets in a call opens a framed heading, and the frame is
 * closed after that tribe's lists have been scanned.
 */
#include "turn/fate/dedizuza.h"

#include <cstdint>

#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/md.h"

namespace gub {

namespace {

struct Sprucherklaerung {
  int16_t Spell;
  const char* Begriff;
  TribeSwitch Schalter;
};

const Sprucherklaerung kErklaerungen[] = {
    {SchweinepriesterZ, "Schweinepriester", SchweinePriesterZExpl},
    {GubhortExZ, "Gubhort-Ex", GubhortExZExpl},
    {RosaWolkeZ, "Rosa Wolke", RosaWolkeZExpl},
    {KugelblitzZ, "Kugelblitz", KugelblitzZExpl},
    {DjihadZ, "Djihad", DjihadExplained},
    {TodesstrahlZ, "Todesstrahl", TodesstrahlZExpl},
    {AudienzZ, "Audienz", AudienzExplained},
    {GlockenZ, "Glocke", GlockeExplained},
};

// The explanation of Begriff for t, after the heading when it is the first.
void KorExpl(int32_t t, const char* Begriff, bool& DedizuzaTitel) {
  if (!DedizuzaTitel) {
    MdZeile(t, " ");
    MdZeile(t, " .pa 5");
    MdZeile(t, " .RC o");
    Explanation(t, "DEDIZUZA HÖLLENZWANG", "");
    DedizuzaTitel = true;
  }
  Explanation(t, Begriff, "");
}

void ErklaereSpruch(int32_t t, int16_t Spell, bool& DedizuzaTitel) {
  if (Spell == 0) return;
  for (const Sprucherklaerung& e : kErklaerungen) {
    // The switch is set right after the explanation. A spell in both lists, or held in later
    // years, is therefore explained only once.
    if (e.Spell != Spell || LiesSpSch(t, e.Schalter)) continue;
    KorExpl(t, e.Begriff, DedizuzaTitel);
    SetzeSpSch(t, e.Schalter);
  }
}

}  // namespace

void AusdemDedizuza() {
  for (int32_t t = 1; t <= Kfg.SpielerOg; ++t) {
    if (!Existenz(t)) continue;
    // The flag is reset for each tribe, so every tribe gets its own heading.
    bool DedizuzaTitel = false;
    for (int16_t s : spi[t].Spruch) ErklaereSpruch(t, s, DedizuzaTitel);
    for (int16_t s : spi[t].Spruchrolle) ErklaereSpruch(t, s, DedizuzaTitel);
    // The frame is closed only when a heading was written.
    if (DedizuzaTitel) MdZeile(t, " .RC o");
  }
}

}  // namespace gub
