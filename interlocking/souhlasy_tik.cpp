#include <cstdint>
#include <string_view>

#include "core/pristup.h"
#include "core/stav.h"
#include "core/texty.h"
#include "interlocking/kroky.h"
#include "interlocking/souhlasy.h"
#include "interlocking/staveni.h"
#include "movement/useky.h"
#include "panel/souhlasy.h"
#include "panel/tratove_koleje.h"

namespace {

constexpr int32_t kKazdyTik = 2147483647;
constexpr int32_t kOdkladOdeslani = 1200;  // two minutes

// State flags of a box.
constexpr int16_t kZadostZobrazena = 0x01;
constexpr int16_t kUdelen = 0x02;
constexpr int16_t kOdmitnut = 0x04;
constexpr int16_t kCekaNaObraceni = 0x08;
constexpr int16_t kZnackaHDKV = 0x20;
constexpr int16_t kOrientaceL = 0x80;

// State byte of a line track.
constexpr uint8_t kSmer = 0x01;
constexpr uint8_t kSouhlasDan = 0x10;
constexpr uint8_t kObratitelna = 0x80;
// Flag word of a line track: the line is closed to sending.
constexpr uint16_t kUzavrena = 0x0200 | 0x0400;

bool MaNabidku(const TSouhlas& s) { return s.Nabidky[0].view() != "     "; }

bool JeVolny(long usek) { return Useky.Platny(usek) && Useky[usek].Barva == 8; }

// The line track of the box, or nullptr when the box names none of the
// area: such a box is never handled.
TTratovaKolej* TratSouhlasu(const TSouhlas& s) { return ZaznamKZapisu(TratoveKoleje, s.Trat); }

void NastavPriznaky(int16_t& priznaky, int16_t zapnout, int16_t vypnout) {
  priznaky = int16_t((priznaky | zapnout) & ~vypnout);
}

// A granted train waits until its line may be turned: nothing holds it any
// more, and the last turn is far enough back for this one to take effect.
bool LzeObratit(const TTratovaKolej& t) {
  return (t.Stav & kSouhlasDan) && (t.Stav & kObratitelna) && int64_t(t.CasZmeny) + 10 <= int64_t(SimulacniCas);
}

void ObslouzSouhlas(long b) {
  TSouhlas& s = Souhlasy[b];
  TTratovaKolej* t = TratSouhlasu(s);
  if (!t) return;

  if (s.Fronta[0] >= 0 && !(s.Priznaky & kZadostZobrazena)) PripravVlakOdSouseda(b, s.Fronta[0], false);

  if (MaNabidku(s) && !(s.Priznaky & (kZadostZobrazena | kUdelen)) && MaZobrazitZadostSouhlasu(b)) {
    bool rozsvicen = false;
    KresliSouhlas(b, rozsvicen);
    NastavPriznaky(s.Priznaky, kZadostZobrazena, 0);
    s.DalsiUdalost = SimulacniCas;
  }

  if (MaNabidku(s) && (s.Priznaky & kUdelen) && LzeObratit(*t)) {
    t->Stav = uint8_t(t->Stav & ~kSouhlasDan);
    KresliTratovouKolej(s.Trat);
    ZmenSmerTratoveKoleje(s.Trat);
    t->Stav = uint8_t(t->Stav & ~(kSouhlasDan | kObratitelna));
    KresliTratovouKolej(s.Trat);
    OhlasPredvidanyOdjezd(b);
    NastavPriznaky(s.Priznaky, 0, kUdelen | kCekaNaObraceni);
    s.DalsiUdalost = SimulacniCas + kOdkladOdeslani;
  }

  if ((s.Priznaky & kZnackaHDKV) && s.Prvek != 0) {
    const long dil = s.Prvek % 1000;
    if (ZaznamNeboNula(KolejoveDily, dil).Barva != 12) {
      NastavPriznaky(s.Priznaky, 0, kZnackaHDKV);
      SmazZnackuSouhlasu(b);
    }
  }
}

void Udel(long b) {
  TSouhlas& s = Souhlasy[b];
  TTratovaKolej* t = TratSouhlasu(s);
  if (!t) return;
  if (JeKolejSousedaVolna(b)) {
    // The line runs away from the area: the consent is noted on it, and the
    // train comes once the line can be turned (SouhlasyTik).
    if (t->Stav & kSouhlasDan) return;
    t->Stav = uint8_t(t->Stav | kSouhlasDan);
    KresliTratovouKolej(s.Trat);
    NastavPriznaky(s.Priznaky, kUdelen | kCekaNaObraceni, kZadostZobrazena);
    SmazSouhlas(b);
    s.DalsiUdalost = kKazdyTik;
    return;
  }
  NastavPriznaky(s.Priznaky, kUdelen, kZadostZobrazena);
  SmazSouhlas(b);
  t->Stav = uint8_t(t->Stav & ~kSouhlasDan);
  if (!(t->Priznaky & kUzavrena)) {
    OhlasPredvidanyOdjezd(b);
    t->Stav = uint8_t(t->Stav & ~kObratitelna);
  }
  NastavPriznaky(s.Priznaky, 0, kUdelen);
  s.DalsiUdalost = kKazdyTik;
}

void Odmitni(long b) {
  TSouhlas& s = Souhlasy[b];
  TTratovaKolej* t = TratSouhlasu(s);
  if (!t) return;
  // A consent that waits for its line to turn is withdrawn with the
  // refusal; left on the line it would keep every later grant from taking
  // effect.
  if (s.Priznaky & kCekaNaObraceni) {
    t->Stav = uint8_t(t->Stav & ~kSouhlasDan);
    NastavPriznaky(s.Priznaky, 0, kCekaNaObraceni);
  }
  NastavPriznaky(s.Priznaky, kOdmitnut, 0);
  bool rozsvicen = false;
  KresliSouhlas(b, rozsvicen);
  if (t->Priznaky & kUzavrena) return;
  s.DalsiUdalost = SimulacniCas + kOdkladOdeslani;
  if (Znak(s.Nabidky[0].view(), 7) == '9') UpravFrontuSouseda(b, 1, 'D');
  ObnovFrontuSouseda(b, true);
}

}  // namespace

bool KoncoveUsekySouhlasu(long souhlas, long& usek, long& dalsi) {
  usek = dalsi = 0;
  if (!Souhlasy.Platny(souhlas)) return false;
  const TSouhlas& s = Souhlasy[souhlas];
  const TTratovaKolej* t = TratSouhlasu(Souhlasy[souhlas]);
  if (!t) return false;
  const int d = (t->PosledniUsek > t->PrvniUsek) - (t->PosledniUsek < t->PrvniUsek);
  if (s.Priznaky & kOrientaceL) {
    usek = t->PosledniUsek;
    dalsi = usek - d;
  } else {
    usek = t->PrvniUsek;
    dalsi = usek + d;
  }
  return Useky.Platny(usek) && Useky.Platny(dalsi);
}

bool MaZobrazitZadostSouhlasu(long souhlas) {
  if (!Souhlasy.Platny(souhlas) || (Souhlasy[souhlas].Priznaky & kZadostZobrazena)) return false;
  long usek = 0, dalsi = 0;
  if (!KoncoveUsekySouhlasu(souhlas, usek, dalsi)) return false;
  if (JeKolejSousedaVolna(souhlas)) return true;
  if (!JeVolny(usek) || !JeVolny(dalsi)) return false;
  if (KodOblasti == "07") {
    const int32_t za = NajdiSousedniUsek(dalsi, 'C');
    if (za > 0 && Useky.Platny(za) && Useky[za].Barva != 8 && Useky[za].Vlak != 0) return false;
  }
  return true;
}

void SouhlasyTik() {
  for (long b = 1; b <= Souhlasy.Pocet(); ++b) {
    const int32_t udalost = Souhlasy[b].DalsiUdalost;
    if (udalost < SimulacniCas || udalost == kKazdyTik) ObslouzSouhlas(b);
  }
}

void ZpracujKlikNaSouhlas(int x, int y) {
  if (PozadavekKonce != 0) return;
  for (long b = 1; b <= Souhlasy.Pocet(); ++b) {
    const TSouhlas& s = Souhlasy[b];
    if (!(s.Priznaky & (kZadostZobrazena | kUdelen)) || !(s.Y - 2 < y && y < s.Y + 11)) continue;
    if (s.X + 35 < x && x < s.X + 43)
      Udel(b);
    else if (s.X + 49 < x && x < s.X + 56)
      Odmitni(b);
  }
}
