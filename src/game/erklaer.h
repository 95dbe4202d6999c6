// Missions, explanations and the builders of report lines.
//
// Missions: the game record's mission table all.Auftrag, rows
// 1..Kfg.AuftragOg of (holder, kind, Par1..Par4); holder 0 is a free row.
// Every kind occurs in at most one row, so a kind names its row. Par1 is
// the year the mission was dealt, Par2 and Par3 its targets.
//
// Explanations: the topics of the explanation file GUBEXPL.PHR in the
// program directory (index GUBEXPL.PHX; the topic format of the help
// files). In a topic's lines "{a|b|c}" gives a for the explanation number
// 0, b for 1 and c for any other (with one "|": a, b, b; with none the
// whole text); then "&1".."&9" insert that blank-separated word of the
// parameter with every "_" made a blank, and "&" with any other character
// behind it inserts the number. Both are replaced in one pass from left to
// right: inserted text is never looked at again. A "{" without its "}" and
// an "&" at the end of a line stay as they are.
//
// Topics are read once and kept; they are read again only when the file's
// time or size changes.
#pragma once

#include <cstdint>
#include <string>

#include "platform/files.h"

namespace gub {

// ---- Missions --------------------------------------------------------------------

int16_t SpielerAuftrag(int32_t sp);          // kind of the first row sp holds; 0 none
int32_t Auftragspieler(int32_t Auftragnr);   // holder of the first row of that kind; 0 none
bool Auftragschonvergeben(int32_t Auftragnr);  // some row has that kind

// Fills the first free row and returns its number; AuftragOg + 1 and no
// change when none is free.
int32_t Auftraganfuegen(int32_t Spielernr, int32_t Auftragnr, int32_t Par1, int32_t Par2,
                        int32_t Par3, int32_t Par4);

// Clears the first row of that kind held by Spielernr and returns its
// number; AuftragOg + 1 when there is none.
int32_t Auftragloeschen(int32_t Auftragnr, int32_t Spielernr);

// Element ParNr (1..6) of the first row of that kind; 0 when none.
int32_t AuftrPar(int32_t Auftragnr, int32_t ParNr);

// AuftragOg minus the rows with a holder.
int32_t FreieAuftraege();

// "Euer Auftrag: " and the sentence of the tribe's mission; "Euer Auftrag: "
// alone for a kind outside 1..14; empty when the tribe holds none.
std::string AuftragStr(int32_t sp);

// ---- Explanations ------------------------------------------------------------------

// Writes the explanation of keyword Begriff for recipient sp (a tribe or
// AllCode) into Md, with explanation number Pluralwert and the parameter
// words of Parameter. First one screen line "  >>> Erkläre sp: Begriff".
// A tribe that gets no full texts (Ausfuehrlich) gets only
// " Erklärung von: " + Begriff. A missing file or keyword is shown in an
// error window and writes nothing.
void FullExplanation(int32_t sp, const std::string& Begriff, int32_t Pluralwert,
                     const std::string& Parameter);

// FullExplanation with the number 0.
void Explanation(int32_t sp, const std::string& Begriff, const std::string& Parameter);

// The markup of one topic line resolved for number Pluralwert and Parameter.
std::string ExplanationLine(const std::string& Zeile, int32_t Pluralwert,
                            const std::string& Parameter);

// Forgets the topics read (for tests).
void ResetExplanations();

// ---- Report line builders ------------------------------------------------------------

// Sbn(sp, Fall), then " aus " and the home field Fbn(Feldnr, 3) when the
// tribe exists.
std::string FullSbn(int32_t sp, int32_t Fall);

// As FullSbn with " (sp)" behind the name.
std::string FullSbnMitNr(int32_t sp, int32_t Fall);

// Packs items into lines of at most 78 characters: when a and b together
// are longer than 78, a is written (trimmed) to v as a line and b comes
// back; otherwise a + " " + b.
std::string Ergaenze(platform::TextFile& v, const std::string& a, const std::string& b);

// Ergaenze(v, a, b + " " + c) for c other than 0; a unchanged for 0.
std::string ErgNull(platform::TextFile& v, const std::string& a, const std::string& b, int32_t c);

}  // namespace gub
