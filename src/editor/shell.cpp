#include "editor/shell.h"

namespace gub {

void QXHuelle(bool, const std::string&, uint16_t, uint16_t, uint16_t, bool) {}

void EditText(TextListe&, int32_t&, int32_t&, int32_t&, uint8_t, uint8_t, uint8_t, bool,
              const std::string&) {}

}  // namespace gub
