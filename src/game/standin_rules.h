// Stand-ins for four routines of the shared rules library (names in report
// lines, bazaar costs, explanations) until that library provides them; then
// this file pair goes and its callers include the library's header.
#pragma once

#include <cstdint>
#include <string>

namespace gub {

// Sbn(sp, Fall), and for an existing tribe " aus " and its home field in the
// dative with its number.
std::string FullSbn(int32_t sp, int32_t Fall);

// As FullSbn, with " (" sp ")" behind the name.
std::string FullSbnMitNr(int32_t sp, int32_t Fall);

// The costs of Neu new bazaars beside Alt standing ones: with D the sum of k
// over k = Alt .. Alt + Neu - 1, wood and merchants 10 Neu + D, gold
// 200 Neu + 20 D. A cost beyond 32 bits is a ProgramError.
void BerechneBazarKosten(int32_t AltBazare, int32_t NeuBazare, int32_t& Goldkosten,
                         int32_t& Kauflkosten, int32_t& Holzkosten);

// The explanation of keyword Begriff for recipient sp: the console line
// "  >>> Erkläre sp: Begriff | Parameter" and, in place of the explanation
// text, the message line " Erklärung von: " Begriff.
void Explanation(int32_t sp, const std::string& Begriff, const std::string& Parameter);

}  // namespace gub
