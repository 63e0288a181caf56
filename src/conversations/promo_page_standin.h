// Stand-in for the running conversation's page number until the conversation engine holds it
// (its actors and page clock are in exit_promos_standin.h).
#pragma once

struct PromoPageStandin {
  int promoPage = 0;  // page number of the running promo, from 1
};
static_assert(sizeof(PromoPageStandin) < 1 << 20, "reset on the stack: keep it small");

inline PromoPageStandin promoPageState;
