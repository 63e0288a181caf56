// Direction and action queries, the body-touch test and the end of a mind-control link.
#pragma once

// Ends the link of `controller` over `victim`.
void LoseMindControl(int controller, int victim);
