// What a running gesture does to the person and the world: eating, drinking and smoking a held
// prop (health, balance, energy, stats, weight, sickness and urges, the prop used up), reading
// and looking at a screen (the reading promo), sweeping puddles, lifting weights, the guitar,
// typing at a computer and the greeting wave.
#pragma once

// One tick of the gesture overlay of the person showing `pose`, with `prop` in hand (0 none).
void PropEffects(int person, int pose, int prop);
