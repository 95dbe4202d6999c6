// Phase 104, the year's strokes of luck in a fixed order: the special offer
// of foreign merchants (bid for with GB in phase 18 of the next year), the
// single events of every tribe and the world events (turn/fate/ereignisse),
// the archpriest's missions (SpielerOg div 3 + 1 calls of the dealer, each
// handing out at most one), and the emergency help for ruined tribes, which
// the second time ends in a revolt that hands the tribe to a computer chief.
#pragma once

namespace gub {

// Phase 104: the four steps, the first three announced on the console.
void Zufallsereignisse();

// The special offer: one of the nine raw products, its amount from the
// number of existing tribes, the year and the price of one unit for a
// drawn existing tribe; announced to all when above 0. No existing tribe
// (no tribe drawn) or a unit price of 0 or less gives no offer.
void GBAngebot();

// For every existing tribe with at most Notsoldatengrenze soldiers, fewer
// than Notbauerngrenze peasants and less than Notgoldgrenze gold: settlers
// with their LE the first time (switch Elendsschalter), a revolt the
// second time (a new leader, computer-led, the switch cleared again).
void Nothilfe();

}  // namespace gub
