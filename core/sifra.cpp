#include "core/sifra.h"

#include "core/stav.h"

namespace {

struct Kruh {
  int prvni, posledni;
};

// The ring of a character, or {0, -1} for one that is never shifted.
Kruh KruhZnaku(int c) {
  if (c >= '0' && c <= '9') return {'0', '9'};
  if (c >= 'A' && c <= 'Z') return {'A', 'Z'};
  if (c >= 'a' && c <= 'z') return {'a', 'z'};
  if (c >= 128 && c <= 255) return {128, 255};
  return {0, -1};
}

// A position outside 1..19 (set by a caller that did not reset it) is folded
// back into the table rather than read beside it.
int PlatnaPozice(int32_t p) {
  if (p >= 1 && p <= kDelkaTabulkySifry) return p;
  const int r = int(((int64_t(p) - 1) % kDelkaTabulkySifry + kDelkaTabulkySifry) %
                    kDelkaTabulkySifry);
  return r + 1;
}

// Splits a text into lines; each keeps its own ending ("\r\n", "\n" or none
// for a last line without one).
template <typename F>
void ProLinky(std::string_view text, F&& f) {
  size_t i = 0;
  while (i < text.size()) {
    size_t e = text.find('\n', i);
    size_t konec = (e == std::string_view::npos) ? text.size() : e;
    size_t obsah = konec;
    if (obsah > i && text[obsah - 1] == '\r') --obsah;
    const std::string_view radek = text.substr(i, obsah - i);
    const std::string_view zakonceni =
        text.substr(obsah, (e == std::string_view::npos ? text.size() : e + 1) - obsah);
    f(radek, zakonceni);
    if (e == std::string_view::npos) break;
    i = e + 1;
  }
}

}  // namespace

char PosunZnak(char znak, int mode) {
  const int c = static_cast<unsigned char>(znak);
  const Kruh k = KruhZnaku(c);
  if (k.posledni < k.prvni) return znak;
  const int velikost = k.posledni - k.prvni + 1;
  int v = c + mode * int(TabulkaSifry[PlatnaPozice(PoziceSifry)]);
  if (v > k.posledni) v -= velikost;
  if (v < k.prvni) v += velikost;
  return static_cast<char>(static_cast<unsigned char>(v));
}

void PosunPoziciSifry(int32_t& pozice, uint8_t hodnota, int32_t limit) {
  pozice += hodnota % 10;
  if (pozice > limit) pozice -= limit;
}

std::string RozsifrujRadek(std::string_view radek, int mode) {
  if (radek.empty() || radek[0] != '/') return std::string(radek);
  std::string v(radek.substr(0, kMaxDelkaRadku));
  for (char& z : v) {
    const char plain_before = z;
    z = PosunZnak(z, mode);
    // The key is always the plain character, so that scrambling and
    // descrambling step through the same positions.
    const char klic = (mode == kRozsifrovat) ? z : plain_before;
    PosunPoziciSifry(PoziceSifry, static_cast<uint8_t>(klic), kDelkaTabulkySifry);
  }
  return v;
}

void ZvysCitac(uint8_t& citac, uint8_t limit, bool odNuly) {
  const int c = int(citac) + 1;
  if (c > limit)
    citac = odNuly ? 0 : 1;
  else
    citac = uint8_t(c);
}

void SnizCitac(uint8_t& citac, uint8_t limit, uint8_t hodnota) {
  if (citac != 0) --citac;
  if (citac < limit || citac == 255) citac = hodnota;
}

std::string ZasifrujText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  PoziceSifry = 1;
  ProLinky(text, [&](std::string_view radek, std::string_view zakonceni) {
    if (radek.size() >= 2 && radek[0] == '>' && radek[1] == '/') {
      out += RozsifrujRadek(radek.substr(1), kZasifrovat);
    } else {
      // A line stored scrambled already moves the position as the reader's
      // pass over it would; every other line leaves it alone.
      RozsifrujRadek(radek, kRozsifrovat);
      out += radek;
    }
    out += zakonceni;
  });
  return out;
}

std::string RozsifrujText(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 64);
  PoziceSifry = 1;
  ProLinky(text, [&](std::string_view radek, std::string_view zakonceni) {
    if (!radek.empty() && radek[0] == '/') {
      out += '>';
      out += RozsifrujRadek(radek, kRozsifrovat);
    } else {
      out += radek;
    }
    out += zakonceni;
  });
  return out;
}
