// Stand-ins for routines that are not built yet: each does nothing, so the
// main menu, the turn and the phase table run end to end. A module that
// builds one of them deletes its lines here and in vorlaeufig.cpp, and its
// header takes their place among the includes of the caller.
#pragma once

#include <cstdint>
#include <string>


namespace gub {

// ---- Magic and fate phases and their order handlers ----
void OHProc(int16_t sp, std::string c);
void HVProc(int16_t sp, std::string c);
void KRProc(int16_t sp, std::string c);
void CHProc(int16_t sp, std::string c);
void Zufallsereignisse();
void Vulkanausbruch();
void EMProc(int16_t sp, std::string c);

}  // namespace gub
