/*
 * Turns the table's text into records of element codes, one per main signal, grouped by station
 * letter. Loading clears the station marks, then takes each line field by field: the first field
 * picks the record, the later ones fill its groups, and the signal's own station is marked. A line
 * or group that fails a check is skipped and the load goes on.
 */
#include "interlocking/automatika_telvo.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/cisla.h"
#include "core/pristup.h"
#include "core/stav.h"
#include "core/topologie.h"
#include "core/topologie_kroky.h"
#include "core/velikosti.h"
#include "interlocking/stav.h"
#include "platform/files.h"

namespace {

constexpr long kKoduVeSkupine = 15;
constexpr size_t kDelkaKodu = 4;
constexpr size_t kNejvicFiltru = 80;

bool JePismeno(char c) { return c >= 'A' && c <= 'Z'; }

// One group field into the record: its letter, its whole codes.
void UlozSkupinu(TNavestidloDoplnek& zaznam, const std::string& pole) {
  if (pole.empty() || !JePismeno(pole[0])) return;
  // Whole division drops a trailing piece: "B100130124" has 9 characters after the letter, so 2
  // codes, 1001 and 3012.
  const long kodu = std::min<long>(long((pole.size() - 1) / kDelkaKodu), kKoduVeSkupine);
  if (kodu == 0) return;
  int16_t* skupina = zaznam.Skupiny[pole[0] - 'A'];
  for (long k = 1; k <= kodu; ++k)
    skupina[k] = int16_t(uint16_t(CtiCislo(pole.substr(1 + size_t(k - 1) * kDelkaKodu, kDelkaKodu))));
  skupina[0] = int16_t(kodu);
}

void UlozRadek(std::string radek) {
  std::string pole;
  CtiPole(radek, pole);
  TNavestidloDoplnek* zaznam = ZaznamKZapisu(DoplnkyNavestidel, CtiCislo(pole));
  if (!zaznam) return;
  const char pismeno = ZaznamNeboNula(HlavniNavestidla, CtiCislo(pole)).Jmeno.Znak(1);
  if (!JePismeno(pismeno)) return;
  AutomatikaStanic[pismeno] = 1;
  zaznam->Pismeno = pismeno;
  // CtiPole shortens radek with each field it takes; testing afterwards gives the first group its
  // read however short the rest is.
  do {
    CtiPole(radek, pole);
    UlozSkupinu(*zaznam, pole);
  } while (radek.size() >= 5);
}

}  // namespace

void NactiTabulkuAS() {
  // Without the file (or with one that cannot be read) there is no line.
  std::vector<uint8_t> obsah;
  plat::ReadWholeFile(AdresarDat + "AS_" + KodOblasti + ".txt", obsah, kNejvetsiDatovySoubor);
  NactiTabulkuASZTextu(std::string_view(reinterpret_cast<const char*>(obsah.data()), obsah.size()));
}

void NactiTabulkuASZTextu(std::string_view text) {
  AutomatikaStanic = {};
  for (const std::string& radek : RozdelNaRadky(text)) UlozRadek(radek);
}

std::string FiltrujKodyAS(std::string_view kody) {
  std::string vysledek;
  // The limit is tested before appending; as 80 is a multiple of 4, the result cannot exceed it.
  for (size_t i = 0; i + kDelkaKodu <= kody.size() && vysledek.size() < kNejvicFiltru; i += kDelkaKodu)
    if (kody[i] == '1' || kody[i] == '3') vysledek += kody.substr(i, kDelkaKodu);
  return vysledek;
}
