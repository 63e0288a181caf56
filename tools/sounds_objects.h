// The crashes of furniture and machines and the knocks, bounces and rings of carried props.
// Included by make_sounds.cpp after its generators; `add` registers one sound by class name.
#pragma once

// Registers a recipe for each object sound with the caller's `addShared`, building every one from
// a few generators layered by Mix and, for scattered debris or rings, Repeat. Nothing is
// synthesised here: each entry is a closure that makes its Wave when it is called. The recipes
// share the global `noise`, so the local `add` wraps each one to give it a private starting state.
template <class Add>
void AddObjectSounds(Add&& addShared) {
  // Each of these draws on a noise of its own, so that the sounds made after them keep theirs.
  std::uint32_t seed = 777;
  // The seed is fixed at registration, not at the call: SmashWood gets 777, SmashMetal 778,
  // SmashCard 779, in whatever order they are rendered. An entry inserted or moved therefore
  // shifts the seed of those after it, so new ones belong at the end. `make` and `own` are held by
  // value because the closure may run after this function has returned.
  auto add = [&](const std::string& name, std::function<Wave()> make) {
    addShared(name, [make, own = seed++] {
      const Noise shared = noise;
      noise.state = own;
      Wave w = make();
      noise = shared;
      return w;
    });
  };
  // Item crashes: each material its own body and ring.
  add("SmashWood", [] {
    return Mix(Thud(0.45, 180, 70, 0.8, 2200),
               Repeat([] { return Thud(0.07, 420, 260, 0.9, 3500); }, 3, 0.06), 0.6, 0.05);
  });
  add("SmashMetal", [] { return Mix(Metal(0.8, 310, 0.35), Thud(0.25, 150, 60, 0.5, 1800), 0.7); });
  add("SmashCard", [] {
    return Mix(Thud(0.25, 140, 90, 1.0, 1800), NoiseSweep(0.2, 300, 2500, 200, 1200, 0.005, 0.06),
               0.5, 0.02);
  });
  add("SmashPlastic", [] {
    return Mix(Thud(0.3, 260, 140, 0.6, 4000),
               Repeat([] { return Sweep(0.05, 900, 600, 0.001, 0.02, 0.4); }, 3, 0.05), 0.5, 0.03);
  });
  add("SmashMachine", [] {
    // Mix takes two waves, so three layers need nesting: 0.8 applies within the inner pair, 0.4
    // and 0.15 between that pair and the repeated pieces.
    return Mix(Mix(Metal(1.0, 190, 0.4), Thud(0.4, 90, 40, 0.7, 1200), 0.8),
               Repeat([] { return Metal(0.12, 900, 0.03); }, 4, 0.08), 0.4, 0.15);
  });
  add("SmashElectric", [] {
    return Mix(
        Mix(NoiseSweep(0.6, 2000, 9000, 500, 3000, 0.001, 0.2),
            Sweep(0.5, 120, 60, 0.002, 0.2, 1.0), 0.5),
        Repeat([] { return NoiseSweep(0.03, 3000, 9000, 3000, 9000, 0.0005, 0.01); }, 5, 0.07), 0.6,
        0.1);
  });
  // Props.
  add("BallSound", [] { return Thud(0.2, 220, 110, 0.1, 1500); });
  add("MicImpact", [] {
    return Mix(Thud(0.12, 300, 200, 0.3, 3000), Sweep(0.35, 2600, 2500, 0.001, 0.1, 0.3), 0.3);
  });
  add("ChairImpact", [] { return Mix(Metal(0.6, 520, 0.25), Thud(0.2, 160, 80, 0.4, 2000), 0.8); });
  add("GuitarImpact", [] {
    // The two plucks are joined first, so 0.6 sets the pair as a whole against the thud.
    return Mix(Thud(0.2, 200, 120, 0.5, 2500),
               Mix(Pluck(0.8, 110, 0.995), Pluck(0.8, 165, 0.995), 0.7), 0.6);
  });
  add("BottleImpact",
      [] { return Mix(Metal(0.3, 1500, 0.06), Thud(0.08, 400, 300, 0.2, 5000), 0.5); });
  add("TennisImpact",
      [] { return Mix(Thud(0.1, 500, 300, 0.2, 5000), Pluck(0.2, 420, 0.98), 0.5); });
  add("CaneImpact", [] { return Thud(0.14, 520, 320, 0.5, 4500); });
  add("WoodImpact",
      [] { return Mix(Thud(0.18, 300, 160, 0.6, 3500), Pluck(0.15, 240, 0.97), 0.4); });
  add("HammerImpact", [] { return Mix(Metal(0.4, 800, 0.12), Thud(0.2, 110, 60, 0.4, 1500), 1); });
  add("GunImpact",
      [] { return Mix(Metal(0.25, 1100, 0.05), Thud(0.12, 250, 150, 0.3, 3000), 0.7); });
  add("BookImpact", [] {
    return Mix(Thud(0.15, 200, 130, 0.9, 2500), NoiseSweep(0.06, 800, 4000, 400, 2000, 0.001, 0.02),
               0.4);
  });
  add("BagImpact", [] {
    return Mix(Thud(0.22, 150, 90, 0.8, 2000),
               Repeat([] { return Metal(0.08, 2600, 0.02); }, 4, 0.035), 0.4, 0.01);
  });
  add("PhoneSound", [] {
    // Repeat is handed a function rather than a finished wave, so both tones are mixed inside it
    // and recur together.
    return Repeat(
        [] {
          return Mix(Sweep(0.18, 1200, 1200, 0.005, 0.05), Sweep(0.18, 1600, 1600, 0.005, 0.05),
                     0.8);
        },
        2, 0.22);
  });
  add("FoodImpact", [] {
    return Mix(Thud(0.16, 170, 100, 1.0, 1600), NoiseSweep(0.12, 300, 2000, 200, 900, 0.003, 0.04),
               0.6);
  });
}
