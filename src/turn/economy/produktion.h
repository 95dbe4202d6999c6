// The yield of the land, phases 57 to 62: the harvest stick (ES),
// production sites (RP) with one summary line per tribe, snake pits (GR),
// gold mines (GM) and the brownies' complete equipment of a field (VP).
// A site of type t raises the field's Prodstaette[t] by 10 units up to the
// field's yield limit (RPErtrMax); the harvest turns the units into goods.
//
// Every handler is a ProcType: tribe sp (which exists) and the numbers of
// its order line. An order whose unlock switch the tribe lacks goes to
// KeinensolchenBefehl. A field number off the map makes the order do
// nothing and gives the game master one line (econtool.h). Every other
// refusal is one line to the tribe and changes nothing, except that
// peasants put in chains by an earlier step of the same order stay slaves.
#pragma once

#include <cstdint>
#include <string>

namespace gub {

// ES field (phase 57, tribe switch ErnteStecken): on a field the tribe
// controls that lacks field switch GuteErnte, sets it (every yield limit
// there at least 80); the stick breaks with chance 0.2 (one draw).
void ESProc(int16_t sp, std::string c);

// RP field type count (phase 58): count held to 1..9, above 1 only with
// RP3Sch. On a habitable field the tribe controls, builds sites of type
// 1..5, 8 or 9 at the RPTab costs, cut to the gold, peasants and slaves
// (with RP3Sch missing slaves are enslaved from a quarter of the peasants)
// and to the room left; the costs add to RPGold, RPBauern, RPSklaven. Sets
// RPBefohlenSch for every order of a valid field, RPProblemSch for a
// failed one, MindestensEinGuterRPSch and then SchonzweiGuteRPSch for
// built ones.
void RPProc(int16_t sp, std::string c);

// Phase 59: one line per existing tribe with RPBefohlenSch and
// MindestensEinGuterRPSch, with the costs of the year's sites.
void RPMeldungen();

// GR field (phase 60, KenntSchlangengruben): a snake pit (+10 units, at
// most MaxGR) on a field the tribe controls with field switch
// SchlangengrubenSch that is not its home, for 1 magician, 50 peasants,
// 100 slaves and 1000 G; with RP3Sch missing slaves are enslaved first
// while fewer than a quarter of the peasants are missing.
void GRProc(int16_t sp, std::string c);

// GM field (phase 61, KenntGoldminen or KenntWahreGoldminen): a gold mine
// (+10 units, at most MaxGM) on a field the tribe controls with field
// switch GoldminenSch, for merchants, peasants, slaves and gold that
// depend on KenntWahreGoldminen and all.GoldminenVersion; slaves as for GR.
void GMProc(int16_t sp, std::string c);

// VP field (phase 62, HeinzelmannSch, tested after the control of the
// field): every site type of a habitable field to its yield limit, for
// VPGold, VPBauern and VPSklaven; with RP3Sch missing slaves are enslaved
// while more than 1000 peasants stay.
void VPProc(int16_t sp, std::string c);

}  // namespace gub
