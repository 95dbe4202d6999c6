#include "app/vorlaeufig.h"

namespace gub {

// ---- The army phase ----
void HBProc() {}
// ---- Magic and fate phases and their order handlers ----
void LUProc(int16_t, std::string) {}
void DJProc(int16_t, std::string) {}
void Djihadergebnis() {}
void Drache() {}
void ErzmagierDuell() {}
void HKProc() {}
void RUProc(int16_t, std::string) {}
void SWProc(int16_t, std::string) {}
void XLProc(int16_t, std::string) {}
void ZelvornE() {}
void NeuRang() {}
void ZFProc(int16_t, std::string) {}
void ZKProc(int16_t, std::string) {}
void Zinsenzahlen() {}
void Gollum() {}
void HeeresStatuus() {}
void Sippenpruefung() {}
void Siegtest() {}
void TempZurueck() {}

}  // namespace gub
