// The lessons: a person of the scene, or a caller on the phone, teaches the user one control
// or rule of the city over a few pages; the controls are named as the device in use calls
// them. A lesson that runs to its end counts as given and, told in person, makes friends.
#pragma once

#include <span>

#include "conversations/promo_scripts.h"

inline constexpr int kFirstLessonPromo = 601;  // lesson n is promo 600 + n

// The rows of promos 601 to 628.
std::span<const PromoScript> LessonPromoScripts();
