// Heap texts: a text kept on the heap in exactly the space it needs, its
// length byte followed by that many characters (n + 1 bytes for n).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gub {

// The block of a heap text, or nullptr for "no text". The variable that
// holds the pointer owns the block; its size is always the length + 1.
using DynString = unsigned char*;

// D := a new block holding S (cut to 255 characters). A previous block of
// D is not freed: the caller frees it first.
void MakeDynString(DynString& D, std::string_view S);

// Gives the block of D back; D becomes nullptr (nothing on nullptr).
void ForgetDynString(DynString& D);

// The stored length (0 for nullptr).
int16_t DynStringLength(DynString D);

// S := the stored text (empty for nullptr).
void MakeStatString(DynString D, std::string& S);

// The first position p >= Start (1-based; below 1 counts as 1) at which the
// text of X stands in the text of Y, characters compared through UpChar
// when `upper`, exactly otherwise; 0 when there is none or Start lies
// behind length(Y) - length(X) + 1. An empty X stands at Start.
int16_t DynStringPos(DynString X, DynString Y, int Start, bool upper);

}  // namespace gub
