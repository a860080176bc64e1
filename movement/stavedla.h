// The auxiliary posts' countdown of a set pulled off its track, with what
// the builds do differently in it.
#pragma once

#include <array>
#include <cstdint>

struct PravidlaOdpoctu {
  // The count of the '+' group is read only when the label holds one of
  // these marks; else it is 0.
  std::array<const char*, 4> znacky;
  // The ticks of one step, drawn when a step starts.
  int32_t (*krok)();
  // The post's gauge is repainted whenever its pixel reads back as black.
  bool obnovSloupec;
};
void OdpocitavejZaznamyKDle(const PravidlaOdpoctu& pravidla);
// The editions' form (stavedla_telvo.cpp).
void OdpocitavejZaznamyKTelvo();
