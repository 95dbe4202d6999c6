// Who serves whom, and what happens when a tribe dies: making a tribe a
// sub-chief with its vassals moving along, the war drum and the zombie
// master, the consequences of a murder (bounty, the kill mission, faith,
// kill factor, medals), the death notice, the news to overlord and vassals,
// the end of an archmage, the holy-war mark, the hand-over of a dead tribe
// to a computer-led successor, the extermination of its armies with the
// failure of missions aimed at it, and the announcements of golems and
// molochs. A dead tribe lives on under a new, computer-led leader.
//
// Every routine writes its lines to Md. Tribe numbers, given or read from
// records (overlords, mission holders and targets), are range-tested: a
// routine given no tribe does nothing, one read out of range counts as none.
#pragma once

#include <cstdint>
#include <string>

namespace gub {

// Makes Diener a sub-chief of Herr, or of Herr's overlord when Herr serves
// one (Herr is credited one Abfallkand); Diener's former overlord loses it,
// its own vassals pass to the new lord; mission 6 is checked. A call that
// would make a tribe its own overlord, directly or through the chain,
// changes nothing and tells the game master.
void MacheUnterhaeuptling(int32_t Diener, int32_t Herr);

// Completes mission 6 (make Par2 the sub-chief of Par3) when Diener and
// Herr are its targets: favour, the rod of Zelvorn, the mission removed.
void AuftragUHKontrolle(int32_t Herr, int32_t Diener);

// Consecrates the war drum of sp (once; its explanation the first time)
// and tells the overlord and all.
void Kriegstrommelsetzen(int32_t sp);

// Makes sp a zombie master once, with the explanation "Zombiemeister".
void Zombiesetzen(int32_t sp);

// The consequences of a murder for the murderer: science milestone 4 for a
// human victim, the death ray cured, the victim's enemy list emptied, the
// bounty, mission 1 fulfilled or failed, bribes by the victim ended, the
// kill factor, the murder count and its medals.
void Mordkontrolle(int32_t Moerder, int32_t Opfer);

// The death notice of tribe Zsp: a cross for all, a line for the game
// master and one on the screen.
void Totenkreuz(int32_t Zsp);

// Frees the dead tribe's vassals, tells its overlord and corrects the
// vassal counts; then Totenkreuz.
void OHundUHbenachrichtigen(int32_t Opfer);

// The archmage of sp leaves (told to sp and all, mission 14 against it
// cancelled); the archmage record is cleared in every case.
void Erzmagierloeschen(int32_t sp);

// When SpB is SpA's holy-war target: the armies of SpA marching on SpB's
// home field to subjugate or expel (and then SpA switch DjihadVerfolgt), or
// supporting a field of SpA, fight with doubled strength (field switch
// DjihadRage).
void DjihadDoubler(int32_t SpA, int32_t SpB);

// The death of tribe Zsp, killed by sp (0: by nobody) for cause Ursache (up
// to 20 characters): its report starts anew for the successor, the death
// notice, the murder consequences when sp is a tribe, a random new leader's
// name confirmed by the game master, and the tribe computer-led from now on.
void BringeSpielerUm(int32_t sp, int32_t Zsp, const std::string& Ursache);

// Removes the dead tribe's hordes and control: its fields pass to Moerder
// when Uebergabe holds, else to nobody (monsters and mystic marks then
// cleared); their campaigns end; missions aimed at it fail.
void Ausrotten(int32_t Moerder, int32_t Opfer, bool Uebergabe);

// Mission Auftragnr fails for its holder when its element Opferparam (4:
// Par2, 5: Par3) names Opfer: the holder is told, loses half its favours
// and the mission.
void AndereVersager(int32_t Moerder, int32_t Opfer, int32_t Auftragnr, int32_t Opferparam);

// Clears the monster and mystic switches of field i and halves its lake
// crossings.
void LoescheMonsterUndMystik(int32_t i);

// The castle and the army of field i gone: castle classes, passage, new
// owner, troops and their gear, campaign, target and supported field 0.
void BurgUndHeerLeeren(int32_t i);

// Tell all once per game what a golem and a moloch do.
void AllGolemBeschreibung();
void AllMolochBeschreibung();

}  // namespace gub
