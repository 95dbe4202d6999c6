// Army status and mercenary prices (phase 123): every army gains
// experience points by its quality and is promoted to a veteran army
// (Veteranengrenze) and then to an elite army (Elitegrenze), both in one
// year if its points allow; an empty field's army starts again as a normal
// army. The three mercenary prices follow this year's demand against last
// year's.
#pragma once

namespace gub {

// Phase 123: the armies of every field, then the prices of the classes
// 1..3 (each at least one above the class before), last year's hirings
// replaced by this year's and game switch 9 set.
void HeeresStatuus();

}  // namespace gub
