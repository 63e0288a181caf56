// Operations on the roster as a whole: seeding relationships and casting fight scenes.
#pragma once

// Turns the character's four links into relationships, then draws random ties.
void GenerateRelationships(int char_);

// Fills the two fight-scene casts.
void GenerateFightScene();
