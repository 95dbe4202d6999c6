#include "app/vorlaeufig.h"

namespace gub {

// ---- The army phase ----
void HBProc() {}
// ---- Magic and fate phases and their order handlers ----
void OHProc(int16_t, std::string) {}
void HVProc(int16_t, std::string) {}
void KRProc(int16_t, std::string) {}
void Zbspr() {}
void KugelblitzeAusfuehren() {}
void TFProc(int16_t, std::string) {}
void TSProc(int16_t, std::string) {}
void NeuZZ() {}
void SGProc(int16_t, std::string) {}
void CHProc(int16_t, std::string) {}
void WZProc(int16_t, std::string) {}
void AZProc(int16_t, std::string) {}
void Zufallsereignisse() {}
void Vulkanausbruch() {}
void EMProc(int16_t, std::string) {}
void AuftrUnterwAKontrolle() {}
void AuftrBlutzollKontrolle() {}
void SchaedelamulettKontrolle() {}
void HKProc() {}
void RUProc(int16_t, std::string) {}
void SWProc(int16_t, std::string) {}
void XLProc(int16_t, std::string) {}
void SchalterProc() {}
void AusdemDedizuza() {}
void ZelvornE() {}
void ZFProc(int16_t, std::string) {}
void ZKProc(int16_t, std::string) {}
void Dauerspione() {}
void Spionage() {}
void Zinsenzahlen() {}
void HeeresStatuus() {}
void TempZurueck() {}

}  // namespace gub
