// The fields of a text line of the area files (topology, screen layout),
// read one after another.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "core/cisla.h"
#include "core/sousede.h"
#include "core/topologie.h"

class PoleRadku {
 public:
  explicit PoleRadku(std::string radek) : r_(std::move(radek)) {}

  std::string Text() {
    std::string p;
    CtiPole(r_, p);
    return p;
  }
  int32_t Cislo() { return CtiCislo(Text()); }
  // Word and byte fields keep the low bits of the number, as the records
  // store them.
  uint16_t Slovo() { return uint16_t(Cislo()); }
  uint8_t Bajt() { return uint8_t(Cislo()); }
  int8_t BajtSeZnamenkem() { return int8_t(Cislo()); }
  char Znak() { return CtiZnakPole(r_); }
  std::string& Zbytek() { return r_; }
  bool Prazdne() const { return r_.empty(); }

  template <typename Z>
  void Sousede(Z& z) {
    const uint16_t a = Slovo(), b = Slovo(), c = Slovo(), d = Slovo();
    UlozCtyriSlova(a, b, c, d, z);
  }

 private:
  std::string r_;
};
