// Checked access to the area arrays for indexes that come from records and
// files. A link or number in the data may name a record that does not exist;
// reading it yields an empty (zero) record and writing it is dropped, so a
// damaged area never indexes outside its arrays.
#pragma once

#include "core/kody.h"

#include <cstdint>

#include "core/pole.h"

// The record at i, or an empty record when i is outside the array.
template <typename T>
const T& ZaznamNeboNula(const Pole1<T>& pole, long i) {
  static const T kPrazdny{};
  return pole.Platny(i) ? pole[i] : kPrazdny;
}

// The record at i to be written, or nullptr (the write is dropped).
template <typename T>
T* ZaznamKZapisu(Pole1<T>& pole, long i) {
  return pole.Platny(i) ? &pole[i] : nullptr;
}
