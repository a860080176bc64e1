// The editions' possession step.
#include "interlocking/vyluky.h"

void VylukaTikTelvo() { VylukaTikDle({.kratke = false, .naMinutu = false}); }
