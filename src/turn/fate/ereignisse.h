// The single events of every tribe (phase 104): a good chance Zw that grows
// with favours and faith, from year 6 a bad chance NegZw that grows with
// unbelief, and a fixed list of events run for each existing tribe in
// ascending order: the 36 good events (windfalls, visitors, rumours,
// bargains), each drawing its own R < Zw; then the events with chances of
// their own, the misfortunes and, after the last tribe, the world events
// (turn/fate/unglueck.h).
//
// An event draws R < Zw first and then its amounts, unless its condition
// is written before the draw; every draw is one statement, in the written
// order.
#pragma once

#include <cstdint>

namespace gub {

struct Glueckschancen {
  double Zw = 0;     // good chance
  double NegZw = 0;  // bad chance
};

// Tribe p's chances of the year: Zw = favours / 200 + faith / 2000 + 0.03,
// a tenth of the rest added by the lucky charm (Gluecksbringer); NegZw =
// (100 - faith)^2 * 0.3 / 100000 after year 5 without the charm, and a
// third of the rest added by PechSchalter, which is used up here.
Glueckschancen Chancen(int32_t p);

// Good event Nr (1..36) of the list for the existing tribe p.
void GutesEreignis(int32_t Nr, int32_t p, double Zw);

// The good events 1..36 in their order.
void GuteEreignisse(int32_t p, double Zw);

// The average gold (to the game master), then per existing tribe its
// chances, good events, events of their own chances and misfortunes; then
// the world events.
void EinzelneZufallsereignisse();

}  // namespace gub
