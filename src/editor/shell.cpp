#include "editor/shell.h"

namespace gub {

void QXHuelle(bool, const std::string&, uint16_t, uint16_t, uint16_t, bool) {}

}  // namespace gub
