// The help viewer.
#pragma once

#include <string>

namespace gub {

// Shows the help page of topic from file (empty: the default help file);
// nothing when both are empty.
void Hilfe(const std::string& topic, const std::string& file);

}  // namespace gub
