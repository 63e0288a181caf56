/*
 * Moves a prop into a person's hand by rewriting the links on both sides: the previous holder's
 * hand or bag slot is emptied first, then the taker and the prop are pointed at each other. A
 * taker outside the scene or an invalid prop row leaves everything unchanged.
 */
#include "objects/prop_handling_standin.h"

#include <cstddef>

#include "bodies/player.h"
#include "objects/prop_types.h"
#include "objects/scene_objects.h"
#include "objects/scene_props.h"
#include "ui/sound_effects.h"

void SnatchWeapon(int taker, int fromPerson, int prop) {
  if (!PersonInScene(taker) || prop < 1 || prop > sceneObjects.no_weaps ||
      static_cast<std::size_t>(prop) >= weaps.weapType.size())
    return;
  const std::size_t e = static_cast<std::size_t>(prop), t = PlayerRow(taker);
  ProduceSound(weapTypes.weapSound[static_cast<std::size_t>(weaps.weapType[e])], players.pX[t],
               players.pY[t], 0.25);
  if (weaps.weapBag[e] > 0) LoseLuggage(weaps.weapBag[e]);
  // The holder recorded on the prop wins; fromPerson counts only when none is recorded.
  const int from = weaps.weapHolder[e] > 0 ? weaps.weapHolder[e] : fromPerson;
  if (PersonInScene(from)) {
    if (players.pBag[PlayerRow(from)] == prop) players.pBag[PlayerRow(from)] = 0;
    if (players.pHolding[PlayerRow(from)] == prop) players.pHolding[PlayerRow(from)] = 0;
  }
  players.pHolding[t] = prop;
  weaps.weapHolder[e] = taker;
  weaps.weapWear[e] = 0;
  if (weaps.weapStacked[e] > 0) weaps.weapStacked[e] = 0;
  players.pPickUp[t] = 0;
}
