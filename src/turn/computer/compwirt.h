// Economy and trade rules of the order generator: feeding, buying and
// selling, castles, recruits, magic and science levels, slaves, pigs,
// bazaars, secondary products, production sites, taxes, vassals, temples,
// caravans. Each rule tests its gates in order, draws what it needs,
// writes its orders through SchreibeBef and books them on the working
// accounts of comp.h (gold is ProdKonto[0]).
#pragma once

#include <cstdint>

namespace gub {

void Sphaere(int32_t sp);                // SU
void Tempelpluendern(int32_t sp);        // PT
void NahrungKaufen(int32_t sp);          // KL
void SchweineSchlachten(int32_t sp);     // SV
void VerkaufeProdukte(int32_t sp);       // the upkeep booked, then up to 5 VK
void LederAusSchweinen(int32_t sp);      // PL
void BurgDaheim(int32_t sp);             // EB at home
void BurgAnderswo(int32_t sp);           // EB on a random controlled field
void RekrutenDaheim(int32_t sp);         // ZB at home
void RekrutenAnderswo(int32_t sp);       // ZB on a controlled castle field
void Magielevel(int32_t sp);             // SM
void Wissenschaft(int32_t sp);           // VW
void BauernVersklaven(int32_t sp);       // BX
void SklavenBefreien(int32_t sp);        // BS
void SklavenKaufen(int32_t sp);          // KS
void SklavenVerkaufen(int32_t sp);       // AS
void SchweineKaufen(int32_t sp);         // KV
void BazarBauen(int32_t sp);             // RB
void PHBefehle(int32_t sp);              // up to 3 PH
void ProdstaettenGruenden(int32_t sp);   // up to 5 RP
void Steuerfestsetzen(int32_t sp);       // ST
void VasallenUnterstuetzen(int32_t sp);  // up to 5 FU
void Tempelspende(int32_t sp);           // DS or TE
void Diamantenspende(int32_t sp);        // TD
void Karawanen(int32_t sp);              // KW, KA
void BauernVerpflegen(int32_t sp);       // VB

// The whole part of x, held at +-2^53 (a real from edited records never
// leaves the range).
int64_t Ganzteil(double x);

}  // namespace gub
