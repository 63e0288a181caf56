// Stand-ins for what a falling body does to the scene objects until they exist: the items and
// props it smashes, the wobble of the item under it, and the re-arming of its hit-once flags.
#pragma once

// The body tests the items and props it touches (level 1 hips, 0 feet); land -1/1 lets it land on
// a table top onto the front or back. Stand-in: nothing is touched.
void FindSmashes(int person, int level, int land);
// The item under the person wobbles and hurts it a little. Stand-in: the wobble starts.
void ShakePlatform(int person, int hurt);
// The body may hit each item, prop and person once again.
void ResetStings(int person);
