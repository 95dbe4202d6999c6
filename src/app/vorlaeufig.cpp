#include "app/vorlaeufig.h"

namespace gub {

// ---- Magic and fate phases and their order handlers ----
void OHProc(int16_t, std::string) {}
void HVProc(int16_t, std::string) {}
void KRProc(int16_t, std::string) {}
void CHProc(int16_t, std::string) {}
void Zufallsereignisse() {}
void Vulkanausbruch() {}
void EMProc(int16_t, std::string) {}

}  // namespace gub
