// The editor's character and text tools (^O and ^J): the character table,
// the Alt-key macro picker, the date, the calculator's result, copies from
// the line above, the matching bracket, the clock, the code under the
// cursor, swapping and case changes, tab expansion and the conversion of
// the whole text to plain characters. They work on the cursor's line in
// Zeile and the text EditTL; those that change the text set TextGeaendert.
#pragma once

#include <cstdint>
#include <string>

#include "platform/clock.h"

namespace gub {

// The character table starts on ASCIIWahl and leaves the inserted code
// there; ^O M inserts RechnerErgebnis (both edcomm's).
extern const char* const Monat[12];
extern const char* const Weekdays[7];  // Sunday first

void ASCIITable();             // ^O A
void AltZeichenwahl();         // ^O B
void Datumeinfuegen();         // ^O D
void Entsprechungfinden();     // ^O E
void UhrzeitZeigen();          // ^O H
void Ergebniseinfuegen();      // ^O M
void LetzteZeilekopieren();    // ^O N
void ErkenneASCIICode();       // ^O O
void TabExpandieren();         // ^O Q
void SchwuppdasZeichen();      // ^O X
void TeileAusVorigerZeileKopieren();  // ^J C
void UmlauteRaus();            // ^J U

// ^O G with UpChar, ^O K with DownChar: the character under the cursor
// converted, the cursor one right (to the next line's start past the end).
void Wandeln(char (*Funktion)(char));

// The date as the format says: runs of T, M, J (case ignored) are the
// day, month and year padded to the run's length (zeros after a capital,
// blanks after a small letter; the year cut to its last digits), a run of
// N the month's name padded in front; other characters stay.
std::string DatumText(const std::string& Format, const platform::DateTime& t);

// Every tab of s at position p replaced by Weite - ((p - 1) mod Weite)
// blanks, cut at 255.
std::string TabsErsetzen(const std::string& s, int Weite);

}  // namespace gub
