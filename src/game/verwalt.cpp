#include "game/verwalt.h"

#include "game/dekl.h"
#include "ui/bastool.h"

namespace gub {

namespace {

// Appends one item to the list, with ", " in front unless it is the first.
void GeheimbefehlDazu(std::string& Liste, const std::string& Item, bool& Erfolg) {
  if (Erfolg) Liste += ", ";
  Liste += Item;
  Erfolg = true;
}

}  // namespace

std::string MakeGeheimBefStr(int32_t sp, bool& Erfolg) {
  Erfolg = false;
  std::string s;
  if (sp < 1 || sp > spi.Count()) return s;
  const SpielerTyp& t = spi[sp];
  auto has = [sp](TribeSwitch n) { return LiesSpSch(sp, n); };
  auto add = [&](const std::string& item) { GeheimbefehlDazu(s, item, Erfolg); };

  if (has(TDSchalter)) add("TD");
  if (has(DSSch)) add("DS (=" + Strg(t.Dauerspende) + ")");
  if (has(Soldatenboost)) add("ZU");
  if (has(ZWSchalter)) add("ZW");
  if (has(ZNSchalter)) add("ZN (=" + Strg(t.Zauberlevel) + ")");
  if (has(ZW2Sch)) add("ZW-Par.");
  if (has(ZKSchalter)) add("ZK");
  if (has(ZFSchalter)) add("ZF");
  if (has(HKSchalter)) add("HK");
  if (has(XP4Sch)) add("4. XP-Par.");
  if (has(EB2Sch)) add("2. EB-Par.");
  if (has(RP3Sch)) add("3. RP-Par.");
  if (has(BBSch)) add("BB");
  if (has(VMSch)) add("VM");
  if (has(TSSchalter)) add("TS");
  if (has(SUSchalter)) add("SU");
  if (has(XRSch)) add("XR");
  if (has(RuteZelvorns)) add("RU");
  if (has(UnheiligeLanze)) add("UL");
  if (has(BProduktSch) || has(KarrenSch)) add("PH");
  if (has(KenntCRaetsel) && !has(CProduktSch)) add("WZ");
  if (has(ChSch)) add("CH");
  if (has(CProduktSch)) add("MO, GO, KO, BM");
  if (has(Streikwurzel)) add("SW");
  if (has(ErnteStecken)) add("ES");
  if (has(ErzmagierSch)) add("ED");
  if (t.Djihad > 0) add("DJ");
  if (has(AVSch)) add("AV");
  if (has(KenntExtraLargeSch) && has(ExtraLargeSch)) add("XL");
  if (has(MRSch)) add("MR");
  if (has(HeinzelmannSch)) add("VP");
  if (has(ErdenformerSch)) add("TF");
  if (has(ALSch)) add(has(AlSchEingesetzt) ? "AL/ein" : "AL/aus");
  if (has(FASch)) add("FA");
  if (has(KASch)) add("KA");
  if (has(AZSch)) add("AZ");
  if (has(TPSch)) add("TP");
  if (has(KenntSchlangengruben)) add("GR");
  if (has(KenntGoldminen) || has(KenntWahreGoldminen)) add("GM");
  if (has(KenntBoostKarawanenSch) && !has(BoostkarawanenSch)) add("BK");
  if (has(KenntLabyrinthSch) && !has(LabyrinthSch)) add("LA");
  if (all.VodarevuKontrolleur == sp && GetBit(all.VodarevuSch, VodarevuDa)) add("IN");
  if (has(FSSch)) add("FS");
  if (has(DProduktSch)) add("KR, PJ, AN");
  if (has(GGSchalter)) add("GG");
  return s;
}

}  // namespace gub
