#include "ui/help.h"

namespace gub {

// The viewer is not built yet: the help keys of menus and fields land here.
void Hilfe(const std::string&, const std::string&) {}

}  // namespace gub
