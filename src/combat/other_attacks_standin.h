// Stand-ins for the strikes that have no script yet (power aims, guns, prop swings and flying
// attacks): a strike of a known number ends at once and leaves the
// person standing, so nobody is stuck in it.
#pragma once

// One tick of a strike above 1000 and below 1200 that is neither a standing nor a running strike.
void OtherAttackAnims(int person);
