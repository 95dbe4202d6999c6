// The message file of the turn. Every line is a recipient number in decimal
// followed directly by the text, which brings its own leading blank
// ("12 Ihr erntet 50 Holz."). Recipients: a tribe number (that tribe's
// report), GMCode 9998 (the game master's report), AllCode 9999 (every
// report). The first line of a turn's file is VersionsCode 9997, a blank
// and the new turn number (MdErsteZeile).
//
// On disk the lines go to a temporary file beside the name, which takes the
// name only when MdSchliessen succeeds; MdVerwerfen leaves the old file as
// it was. In memory (for tests) the lines are kept and read back with
// MdZeilen.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace gub {

struct MeldungsDatei {
  std::unique_ptr<platform::TextFile> datei;  // open on disk
  bool imSpeicher = false;                    // open in memory
  std::vector<std::string> zeilen;            // the lines written in memory
};

extern MeldungsDatei Md;

// Opens Md anew on the file Name (a file already open is discarded). A
// failure leaves its code pending for IOResult and Md closed.
void MdOeffnen(const std::string& Name);

// Opens Md in memory, with no lines (a file already open is discarded).
void MdImSpeicherOeffnen();

bool MdOffen();

// One line: Empfaenger in decimal, then Text as it is. Dropped when Md is
// not open.
void MdZeile(int32_t Empfaenger, std::string_view Text);

// The first line of a turn's file: "9997 " and the turn number.
void MdErsteZeile(int32_t Zugnr);

// Closes Md. A file takes its name now, the old one replaced; on a failed
// write or close the old file stays and the code is pending for IOResult.
// The lines of the memory form stay readable until Md is opened again.
void MdSchliessen();

// Closes Md into the pending group of files that take their names together
// (platform::CommitGroup); on a failed write or close the code is pending
// and nothing joins the group.
void MdVormerken();

// Closes Md without committing: the file under the name stays as it was.
void MdVerwerfen();

// The lines written to the memory form, without line ends.
const std::vector<std::string>& MdZeilen();

// Closed and empty, any open file discarded (for tests).
void ResetMd();

}  // namespace gub
