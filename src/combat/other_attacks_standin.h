// Stand-ins for the strikes that have no script yet (running and big attacks, power aims, guns,
// prop swings): a strike of a known number ends at once and leaves the
// person standing, so nobody is stuck in it.
#pragma once

// One tick of a strike above 1000 and below 1200 that is not a standing strike.
void OtherAttackAnims(int person);
