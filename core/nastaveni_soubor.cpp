/*
 * Reads and writes the settings as text lines, driven by one ordered table of keys; a smaller key
 * count drops keys from the end of the table. Reading needs SouborNastaveni already open, stores
 * the values in Nastaveni and then corrects them. Saving builds the complete text before the file
 * is replaced, and the outcomes stay in two flags that UlozeniNastaveniSelhalo joins. The interval
 * of extra trains is computed on its own and needs the area's base interval to be set first.
 */
#include "core/nastaveni_soubor.h"

#include <cmath>
#include <iterator>
#include <string>

#include "core/cisla.h"
#include "core/oblast.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/zapis_souboru.h"
#include "edition/profil.h"

namespace {

// The highest number of turnouts thrown at once the panel offers.
constexpr uint8_t kMaxPrestavovanych = 5;

struct Klic {
  const char* klic;
  long bajt;
};
// The file's keys in the order they are written; "zp=" is the last.
constexpr Klic kKlice[] = {{"ry=", NastRychlost},          {"fr=", NastCetnostMimoradnych},
                           {"zv=", NastZvuk},              {"di=", NastZobrazNavestidla},
                           {"pv=", NastPoruchyVyhybek},    {"vh=", NastVystrahy},
                           {"pr=", NastPrejezdy},          {"pj=", NastPj},
                           {"np=", NastMaxPrestavovanych}, {"hp=", NastHospodarnePrejezdy},
                           {"zp=", NastMaxZpozdeni}};
// The loops below index the table up to kKlicuNastaveni, so a key added to one must be counted in
// the other.
static_assert(std::size(kKlice) == kKlicuNastaveni);

// Any value but 1 turns the setting off: a 7 in the file becomes 0.
void JenNulaNeboJedna(long bajt) {
  if (Nastaveni[bajt] != 1) Nastaveni[bajt] = 0;
}

}  // namespace

void NactiNastaveni() {
  if (Profil().edice) return NactiNastaveniTelvo();
  // Set before reading, so a file without a "zp=" line gives 20 and not the value left from
  // earlier.
  Nastaveni[NastMaxZpozdeni] = 20;
  CtiNastaveni(kKlicuNastaveni);
}

void CtiNastaveni(size_t klicu) {
  std::string radek;
  while (SouborNastaveni.ReadLine(radek)) {
    radek = Kopiruj(radek, 1, 8);
    // A key with nothing after it leaves its setting unchanged.
    if (radek.size() <= 3) continue;
    const std::string klic = Kopiruj(radek, 1, 3);
    for (size_t i = 0; i < klicu && i < kKlicuNastaveni; ++i) {
      const Klic& k = kKlice[i];
      if (klic != k.klic) continue;
      // One digit, except the delay, which may have two.
      const int32_t hodnota =
          k.bajt == NastMaxZpozdeni ? CtiCislo(OrizniMezery(Kopiruj(radek, 4, 2))) : CtiCislo(Usek(radek, 4, 1));
      // "np=12" stores 1, while "zp=45" stores 45. If a key is repeated, the last line wins.
      Nastaveni[k.bajt] = uint8_t(hodnota);
    }
    if (Nastaveni[NastMaxZpozdeni] > 60) Nastaveni[NastMaxZpozdeni] = 60;
  }
  // The checks from here on stand after the loop, so they also cover settings that the file does
  // not mention.
  if (Nastaveni[NastRychlost] < 1 || Nastaveni[NastRychlost] > 3) Nastaveni[NastRychlost] = 1;
  // 0 is a frequency of its own (no extra trains beyond the base), so it
  // reads back as written.
  if (Nastaveni[NastCetnostMimoradnych] > 8) Nastaveni[NastCetnostMimoradnych] = 3;
  for (long b : {NastZvuk, NastZobrazNavestidla, NastPoruchyVyhybek, NastVystrahy, NastPrejezdy, NastPj})
    JenNulaNeboJedna(b);
  // 0 goes to the maximum of 5, not to the nearest allowed value 1.
  if (Nastaveni[NastMaxPrestavovanych] == 0 || Nastaveni[NastMaxPrestavovanych] > kMaxPrestavovanych)
    Nastaveni[NastMaxPrestavovanych] = kMaxPrestavovanych;
  // The economical mode is kept only where the user works the crossings.
  if (Nastaveni[NastPrejezdy] != 1) Nastaveni[NastHospodarnePrejezdy] = 0;
  SouborNastaveni.Close();
  NastaveniOtevreno = 0;
}

void UlozNastaveni() {
  if (Profil().edice) return UlozNastaveniTelvo();
  if (KodOblasti.empty()) return;
  ZapisNastaveni(kKlicuNastaveni);
  UlozPosledniOblast();
}

void ZapisNastaveni(size_t klicu) {
  std::string obsah;
  for (size_t i = 0; i < klicu && i < kKlicuNastaveni; ++i)
    obsah += std::string(kKlice[i].klic) + PrevedCisloNaText(Nastaveni[kKlice[i].bajt]) + "\r\n";
  // A successful write clears the mark of an earlier failure.
  NastaveniNeulozeno = ZapisSouborCely(SouborNastaveniOblasti(), obsah) ? 0 : 1;
}

std::string SouborNastaveniOblasti() { return AdresarDat + "Nast" + KodOblasti + ".txt"; }

void UlozPosledniOblast() {
  if (Profil().edice) return;  // an edition has its one area built in: there is nothing to remember
  if (KodOblasti.empty()) return;
  OblastNeulozena = ZapisSouborCely(kSouborPosledniOblasti, KodOblasti + "\r\n") ? 0 : 1;
}

bool UlozeniNastaveniSelhalo() { return NastaveniNeulozeno == 1 || OblastNeulozena == 1; }

void SpocitejIntervalMimoradnych() {
  const int f = Nastaveni[NastCetnostMimoradnych] == 0 ? 1 : Nastaveni[NastCetnostMimoradnych];
  // Each step of frequency shortens the interval by 18 %, and adding 0.5 before the cut rounds it.
  // With a base of 10000, frequencies 0 and 1 give 10000, 3 gives 6724 and 8 gives 2493.
  IntervalMimoradnych = std::trunc(std::pow(0.82, f - 1) * ZakladIntervaluMimoradnych + 0.5);
}
