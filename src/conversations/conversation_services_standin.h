// Stand-ins for the conversation engine's scene services until they exist.
#pragma once

// One tick of the running conversation.
void ManagePromos();
// 1 or 2 when the person is one of the running conversation's two actors, else 0.
int FindActor(int person);
// Builds the speech bubble of the scene.
void LoadSpeechBubble();
// Draws the running conversation's bubble and lines again.
void DisplayPromo();
