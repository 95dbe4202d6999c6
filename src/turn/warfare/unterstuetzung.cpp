#include "turn/warfare/unterstuetzung.h"

namespace gub {

void EchtspielerunterstuetzungKontrollieren() {}

void Mysterienverteilen() {}

}  // namespace gub
