/*
 * Collects each line of a text list as a string: SetupTextListe first, then the Vor links followed
 * to null.
 */
#include "support/list_texts.h"

#include "ui/dynstr.h"

namespace gub::test {

std::vector<std::string> ListTexts(TextListe list) {
  std::vector<std::string> out;
  SetupTextListe(list);
  for (; list != nullptr; list = list->Vor) {
    std::string s;
    MakeStatString(list->Zeile, s);
    out.push_back(s);
  }
  return out;
}

}  // namespace gub::test
