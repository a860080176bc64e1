/*
 * Moves records between memory and their packed stored form by walking a table of fields, so no
 * record type needs code of its own. Writer and reader both go through ProKazdyPrvek, which pairs
 * the memory offset of an element with its stored offset; strings are then copied by length, and
 * numbers pass through a uint64_t. Neither checks the table: KontrolujRozlozeni does that
 * separately, and the copies rely on the rules it tests.
 */
#include "core/rozlozeni.h"

#include <algorithm>
#include <cstring>

namespace {

// Bytes 34 12 (hex) with n = 2 give 0x1234. The widening before the shift matters: a byte promoted
// to int could not be shifted by 32 or more.
uint64_t CtiLE(const uint8_t* p, unsigned n) {
  uint64_t v = 0;
  for (unsigned i = 0; i < n; ++i) v |= uint64_t(p[i]) << (8 * i);
  return v;
}

void ZapisLE(uint8_t* p, uint64_t v, unsigned n) {
  for (unsigned i = 0; i < n; ++i) p[i] = uint8_t(v >> (8 * i));
}

// A scalar of n bytes in the memory record, as an unsigned value.
uint64_t CtiPamet(const uint8_t* p, unsigned n) {
  // Copying into a variable of the exact width keeps the value right on any host byte order and
  // needs no alignment. Widths other than 1, 2 and 4 are taken as 8, so strings and gaps must be
  // sorted out first.
  uint8_t a; uint16_t b; uint32_t c; uint64_t d;
  switch (n) {
    case 1: std::memcpy(&a, p, 1); return a;
    case 2: std::memcpy(&b, p, 2); return b;
    case 4: std::memcpy(&c, p, 4); return c;
    default: std::memcpy(&d, p, 8); return d;
  }
}

void ZapisPamet(uint8_t* p, uint64_t v, unsigned n) {
  const auto a = uint8_t(v);
  const auto b = uint16_t(v);
  const auto c = uint32_t(v);
  switch (n) {
    case 1: std::memcpy(p, &a, 1); break;
    case 2: std::memcpy(p, &b, 2); break;
    case 4: std::memcpy(p, &c, 4); break;
    default: std::memcpy(p, &v, 8); break;
  }
}

// Width of a scalar in memory: the same as stored.
unsigned SirkaSkalaru(TypPole t) {
  switch (t) {
    case TypPole::U8: case TypPole::I8: case TypPole::Znak: return 1;
    case TypPole::U16: case TypPole::I16: return 2;
    case TypPole::U32: case TypPole::I32: return 4;
    case TypPole::F64: return 8;
    default: return 0;
  }
}

// Calls f(memory offset, stored offset) for every element of the field.
template <typename F>
void ProKazdyPrvek(const PoleZaznamu& p, F f) {
  // Memory steps by the strides, while stored elements lie w bytes apart, row after row. With
  // posun 9, w 171 and pocet2 5, element (1, 0) is stored at 9 + 5 * 171 = 864.
  const uint32_t w = p.SirkaPrvku();
  for (uint32_t i = 0; i < p.pocet1; ++i)
    for (uint32_t j = 0; j < p.pocet2; ++j)
      f(p.pamet + i * p.krok1 + j * p.krok2, p.posun + (i * p.pocet2 + j) * w);
}

}  // namespace

const PoleZaznamu* RozlozeniZaznamu::Najdi(std::string_view nazev) const {
  for (const PoleZaznamu& p : pole)
    if (nazev == p.nazev) return &p;
  return nullptr;
}

void ZapisPodleRozlozeni(const RozlozeniZaznamu& r, const void* z, uint8_t* ven) {
  const auto* zaznam = static_cast<const uint8_t*>(z);
  std::memset(ven, 0, r.velikost);
  for (const PoleZaznamu& p : r.pole) {
    if (p.typ == TypPole::Mezera) continue;  // stays 0
    ProKazdyPrvek(p, [&](uint32_t m, uint32_t d) {
      if (p.typ == TypPole::Retezec) {
        // The length byte of a ShortString<N> comes first, its characters follow.
        const size_t delka = std::min<size_t>({zaznam[m], p.kapacita, p.kapacitaPameti});
        ven[d] = uint8_t(delka);
        std::memcpy(ven + d + 1, zaznam + m + 1, delka);
      } else {
        const unsigned n = SirkaSkalaru(p.typ);
        ZapisLE(ven + d, CtiPamet(zaznam + m, n), n);
      }
    });
  }
}

void CtiPodleRozlozeni(const RozlozeniZaznamu& r, const uint8_t* vstup, void* z) {
  auto* zaznam = static_cast<uint8_t*>(z);
  for (const PoleZaznamu& p : r.pole) {
    if (p.typ == TypPole::Mezera) continue;
    ProKazdyPrvek(p, [&](uint32_t m, uint32_t d) {
      if (p.typ == TypPole::Retezec) {
        const size_t delka = std::min<size_t>(vstup[d], p.kapacita);
        zaznam[m] = uint8_t(delka);
        std::memcpy(zaznam + m + 1, vstup + d + 1, delka);
        // Clears the old tail in memory. The subtraction needs kapacita <= kapacitaPameti, or it
        // would wrap to a huge count.
        std::memset(zaznam + m + 1 + delka, 0, p.kapacitaPameti - delka);
      } else {
        const unsigned n = SirkaSkalaru(p.typ);
        ZapisPamet(zaznam + m, CtiLE(vstup + d, n), n);
      }
    });
  }
}

std::string KontrolujRozlozeni(const RozlozeniZaznamu& r) {
  const std::string typ = r.typ;
  uint32_t konec = 0;
  for (const PoleZaznamu& p : r.pole) {
    const std::string pole = typ + "." + p.nazev;
    if (p.posun != konec)
      return pole + ": posun " + std::to_string(p.posun) + ", predchozi pole konci na " + std::to_string(konec);
    // Must come before the last element is computed below, where a count of 0 would give -1.
    if (p.pocet1 == 0 || p.pocet2 == 0) return pole + ": zadny prvek";
    konec = p.posun + p.Sirka();
    if (p.typ == TypPole::Mezera) continue;
    if (p.typ == TypPole::Retezec && (p.kapacita == 0 || p.kapacita > p.kapacitaPameti))
      return pole + ": retezec delsi nez v pameti";
    const size_t prvek = p.typ == TypPole::Retezec ? size_t(p.kapacitaPameti) + 1 : SirkaSkalaru(p.typ);
    const size_t posledni = p.pamet + size_t(p.pocet1 - 1) * p.krok1 + size_t(p.pocet2 - 1) * p.krok2;
    if (posledni + prvek > r.velikostPameti) return pole + ": mimo zaznam v pameti";
  }
  if (konec != r.velikost)
    return typ + ": pole konci na " + std::to_string(konec) + ", zaznam ma " + std::to_string(r.velikost);
  return "";
}
