#include "movement/smer_vlaku.h"

#include <string>

#include "core/cisla.h"
#include "core/denik.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/vlaky.h"
#include "movement/vlaky.h"

void ZmenSmerVlaku(long vlak, bool ponechat, bool bezTrestu) {
  if (!JeZaznamVlaku(vlak) || Vlaky[vlak].RadekVlaku.empty()) return;
  TVlak& v = Vlaky[vlak];
  std::string radek = DoplnZprava(v.RadekVlaku.view(), ' ', 110);
  if (!ponechat) NastavZnak(radek, 23, DejOpacnySmer(Znak(radek, 23)));
  if (Znak(radek, 22) != '1') {
    const bool meniRychlost = Znak(radek, 12) != 'M' && Znak(radek, 1) != '7';
    if (Znak(radek, 24) == '1' || Znak(radek, 24) == '2') {
      // Running forward again: the kept limit comes back. A blank column 6
      // keeps nothing (a timetable line may carry '1' in column 24 of its
      // own), so the limit in columns 20-21 stays.
      if (meniRychlost && Znak(radek, 6) != ' ') {
        const std::string rychlost = DvaZnakyCisla(static_cast<unsigned char>(Znak(radek, 6)));
        NastavZnak(radek, 20, rychlost[0]);
        NastavZnak(radek, 21, rychlost[1]);
        NastavZnak(radek, 6, ' ');
      }
      NastavZnak(radek, 24, ' ');
    } else if (meniRychlost) {
      NastavZnak(radek, 6, char(CtiCislo(Usek(radek, 20, 2)) & 0xFF));
      NastavZnak(radek, 20, '0');
      NastavZnak(radek, 21, '8');
      NastavZnak(radek, 24, ponechat ? '2' : '1');
    }
  }
  v.RadekVlaku = Kopiruj(radek, 1, 110);
  if (bezTrestu) return;
  PrictiSkore(-25);
  ZapisDoDeniku("ZMENA SMERU U VL." + OrizniMezery(Kopiruj(radek, 1, 5)) + ". (-25 b.)");
}
