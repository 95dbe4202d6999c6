// The texts of a whole text list from its first line, the variable unmoved.
#pragma once

#include <string>
#include <vector>

#include "ui/listtool.h"

namespace gub::test {

std::vector<std::string> ListTexts(TextListe list);

}  // namespace gub::test
