// The face on a person's head sprite: blinking, eyebrows that show its feelings, a mouth that
// moves while it talks or strains, and facial blood.
#pragma once

// Sets the face of the person's head after its render: blink timer, eyebrows, mouth, blood.
void FacialExpressions(int person);
