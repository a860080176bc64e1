#include "timetable/pritomnost.h"

#include <algorithm>
#include <cstdint>

#include "core/pristup.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/vlaky.h"
#include "edition/profil.h"
#include "panel/tratove_koleje.h"

namespace {

constexpr std::string_view kBezCisla = "     ";

bool Shoduje(std::string_view cislo, std::string_view jine) { return jine == cislo && jine != kBezCisla; }

}  // namespace

std::string ZjistiCisloVlaku(long vlak, int rezim) {
  if (!JeZaznamVlaku(vlak) || (rezim != 1 && rezim != 2)) return std::string(kBezCisla);
  const std::string cislo = DoplnZprava(Kopiruj(Vlaky[vlak].RadekVlaku.view(), rezim == 1 ? 1 : 39, 5), ' ', 5);
  return cislo == "POSUN" ? std::string(kBezCisla) : cislo;
}

bool JeVlakVOblasti(std::string_view cislo) {
  if (cislo == kBezCisla) return false;
  // A run's two numbers as ZjistiCisloVlaku gives them are five characters,
  // never blank and never POSUN: another text matches no run, and the runs
  // of the tracks are not walked for it. Each number is read in place, as if
  // padded with blanks to five.
  if (cislo.size() == 5 && cislo != "POSUN") {
    auto ma = [&](std::string_view radek, long sloupec) {
      // An empty field reads as blanks, which the number is not.
      const std::string_view c = Usek(radek, sloupec, 5);
      return !c.empty() && c[0] == cislo[0] && c == cislo.substr(0, c.size()) &&
             cislo.find_first_not_of(' ', c.size()) == std::string_view::npos;
    };
    auto vlakMa = [&](long vlak) {
      if (!JeZaznamVlaku(vlak)) return false;
      const std::string_view radek = Vlaky[vlak].RadekVlaku.view();
      return ma(radek, 1) || ma(radek, 39);
    };
    for (const TStanicniKolej& k : StanicniKoleje)
      if (vlakMa(k.Vlak)) return true;
    for (const TTratovaKolej& t : TratoveKoleje)
      for (int16_t slot : t.SlotyVlaku)
        if (vlakMa(slot)) return true;
  }
  for (const TSouhlas& s : Souhlasy)
    for (const auto& nabidka : s.Nabidky)
      if (Shoduje(cislo, Usek(nabidka.view(), 1, 5)) || Shoduje(cislo, Usek(nabidka.view(), 39, 5)))
        return true;
  return false;
}

bool JeVlakAktivni(std::string_view cislo, uint16_t predcisli) {
  for (long i = 1; i <= PocetZaznamuVlaku(); ++i) {
    const TVlak& v = Vlaky[i];
    if (!v.RadekVlaku.empty() && Usek(v.RadekVlaku.view(), 1, 5) == cislo && v.PredcisliVlaku == predcisli)
      return true;
  }
  return false;
}

bool ObsahujeCekaniNaVlak(std::string_view cislo, std::string_view text) {
  if (Profil().edice) return ObsahujeCekaniNaVlakTelvo(cislo, text);
  if (text.size() <= 6) return false;
  const long p = Pozice(cislo, text);
  return p > 2 && Znak(text, p - 2) == '*' && uint8_t(Znak(text, p + 4)) < ':';
}

bool CekaSoupravaNaVlak(std::string_view cislo) {
  for (const TStanicniKolej& k : StanicniKoleje)
    if (ObsahujeCekaniNaVlak(cislo, k.Popisek.view())) return true;
  for (const TOknoVlaku& o : OknaVlaku)
    if (ObsahujeCekaniNaVlak(cislo, o.Popisek.view())) return true;
  return false;
}

void UvolniSlotTrate(long trat, bool uvolnit) {
  if (!TratoveKoleje.Platny(trat)) return;
  TTratovaKolej& t = TratoveKoleje[trat];
  if (t.PocetVlaku == 0) return;
  // A count above the ten slots (a damaged saved situation) frees the last
  // slot there is.
  const long posledni = std::min<long>(t.PocetVlaku, 10);
  const long vlak = t.SlotyVlaku[posledni - 1];
  t.SlotyVlaku[posledni - 1] = 0;
  if (uvolnit && !JeVlakVOblasti(ZjistiCisloVlaku(vlak, 1))) VynulujVlak(vlak);
  t.PocetVlaku = uint8_t(posledni - 1);
  std::string minuty = t.Odjezdy.str();
  if (minuty.size() > 1) minuty.resize(minuty.size() - 2);
  t.Odjezdy = minuty;
  KresliVlakyNaTrati(trat, true);
}
