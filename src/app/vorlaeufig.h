// Stand-ins for routines that are not built yet: each does nothing, so the
// main menu, the turn and the phase table run end to end. A module that
// builds one of them deletes its lines here and in vorlaeufig.cpp, and its
// header takes their place among the includes of the caller.
#pragma once

#include <cstdint>
#include <string>


namespace gub {

// ---- The army phase ----
void HBProc();
// ---- Magic and fate phases and their order handlers ----
void LUProc(int16_t sp, std::string c);
void DJProc(int16_t sp, std::string c);
void Djihadergebnis();
void Drache();
void ErzmagierDuell();
void HKProc();
void RUProc(int16_t sp, std::string c);
void SWProc(int16_t sp, std::string c);
void XLProc(int16_t sp, std::string c);
void ZelvornE();
void NeuRang();
void ZFProc(int16_t sp, std::string c);
void ZKProc(int16_t sp, std::string c);
void Zinsenzahlen();
void Gollum();
void HeeresStatuus();
void Sippenpruefung();
void Siegtest();
void TempZurueck();

}  // namespace gub
