// The check of support campaigns among human-led tribes and the mysteries
// that besiegers of a hermitage learn.
#pragma once

namespace gub {

// Step 5 of the army phase. Not built yet: does nothing.
void EchtspielerunterstuetzungKontrollieren();

// Step 9 of the army phase. Not built yet: does nothing.
void Mysterienverteilen();

}  // namespace gub
