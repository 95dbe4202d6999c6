// The first year-end phases, after the armies and the caravans: the
// peasants multiply and are fed extra food (VB), the slaves multiply or die,
// merchants and bazaars pay taxes, merchants settle or leave by the tax
// rate, and the pigs multiply. Each routine visits the existing tribes in
// ascending order.
#pragma once

namespace gub {

// Phase 79: the natural growth by home terrain, science and magic
// (BauernZuwachs), then every VB line: up to one LE per peasant feeds best,
// up to two more help less, beyond that the food harms. Peasants never go
// below 0.
void MehrBau();

// Phase 80: the slaves change by -5 to +5 per cent.
void MehrSkl();

// Phase 81: the merchants' taxes by economy index and tax rate with a swing
// of 10 per cent, the bazaars' share of them (29 per cent for the first,
// one point less for each further one, 1 per cent from the 30th on); a tax
// rate below 30 raises the economy index.
void Steuern();

// Phase 82: the average tax rate and merchant count (over the tribes plus
// one) for the game master; merchants leave a tribe above the average rate
// and settle with one below it.
void MehrKfl();

// Phase 83: the pigs grow by the square of the home terrain's growth factor
// and by science and magic; they never decrease here.
void MehrSchw();

}  // namespace gub
