#include <string>
#include <string_view>

#include "core/cisla.h"
#include "core/nahoda.h"
#include "core/oblast.h"
#include "core/pristup.h"
#include "core/stav.h"
#include "core/texty.h"
#include "edition/profil.h"
#include "interlocking/souhlasy.h"
#include "movement/stav.h"
#include "timetable/gvd.h"
#include "timetable/index.h"
#include "timetable/stav.h"
#include "timetable/vypousteni.h"

namespace {

constexpr std::string_view kVolnaNabidka = "     ";
constexpr int32_t kKazdyTik = 2147483647;
constexpr int16_t kUdelen = 0x02;

bool JeVolna(const ShortString<170>& nabidka) { return nabidka.view() == kVolnaNabidka; }

// A train without a timetable time: an extra train or a path.
bool BezCasu(std::string_view nabidka) { return Znak(nabidka, 7) == '9'; }

// A train that may need a banking engine ('?') needs one when drawn: the
// letter of the area's station that provides it; else it stays undecided.
char ZnackaPostrku(bool vylosovano) { return vylosovano ? PravidlaOblasti().stanicePostrku : '?'; }

// The slot-1 day index from the first offer: its train's position in the
// day's list, -1 when the slot is free or the train is not in the list.
void UrciIndexSlotu1(TSouhlas& s) {
  s.IndexDneSlotu1 = JeVolna(s.Nabidky[0]) ? -1 : NajdiVlakVIndexu(Kopiruj(s.Nabidky[0].view(), 1, 5));
}

// The neighbour varies the length of most trains a little: a train of 110 to
// 600 m (columns 25-26 as text between "10" and "61") that is neither a
// light engine nor a path, unless column 24 marks it.
void ZmenDelkuNabidky(std::string& radek) {
  const char c1 = Znak(radek, 1);
  const std::string zacatek = Kopiruj(radek, 1, 2);
  const std::string delka = Kopiruj(radek, 25, 2);
  if (c1 <= '3' || c1 == '7' || zacatek == "59" || zacatek == "69") return;
  if (!(delka > "10" && delka < "61") || Znak(radek, 24) != ' ') return;
  const int32_t a = NahodneCislo(6);
  const int32_t b = NahodneCislo(5);
  const std::string nova = DvaZnakyCisla(CtiCislo(delka) - a + b);
  NastavZnak(radek, 25, nova[0]);
  NastavZnak(radek, 26, nova[1]);
}

}  // namespace

uint8_t NajdiVolnyCasSouseda(long souhlas) {
  if (!Souhlasy.Platny(souhlas)) return 0;
  for (uint8_t i = 1; i <= 5; ++i)
    if (Souhlasy[souhlas].Fronta[i - 1] < 0) return i;
  return 0;
}

void ZapisCasSouseda(long souhlas, long slot, int32_t hodnota) {
  if (!Souhlasy.Platny(souhlas) || slot < 1 || slot > 5) return;
  TSouhlas& s = Souhlasy[souhlas];
  s.Fronta[slot - 1] = hodnota;
  if (slot == 1) s.DalsiUdalost = SimulacniCas;
}

void PosunCasySouseda(long souhlas) {
  TSouhlas* s = ZaznamKZapisu(Souhlasy, souhlas);
  if (!s) return;
  for (int i = 0; i < 4; ++i) s->Fronta[i] = s->Fronta[i + 1];
  s->Fronta[4] = -1;
}

void UpravFrontuSouseda(long souhlas, long slot, char rezim) {
  TSouhlas* s = ZaznamKZapisu(Souhlasy, souhlas);
  if (!s || slot < 1 || slot > 5) return;
  if (rezim == 'D') {
    for (long i = slot; i < 5; ++i) s->Nabidky[i - 1] = s->Nabidky[i];
    s->Nabidky[4] = kVolnaNabidka;
    if (JeVolna(s->Nabidky[0])) s->DalsiUdalost = kKazdyTik;
  } else {
    for (long i = 5; i > slot; --i) s->Nabidky[i - 1] = s->Nabidky[i - 2];
    s->Nabidky[slot - 1] = kVolnaNabidka;
  }
  // The time a first offer is sent with comes from its day-list entry: the
  // index must name the train that is now first, not the one that left.
  if (slot == 1) UrciIndexSlotu1(*s);
}

void ObnovFrontuSouseda(long souhlas, bool opakovany) {
  if (Profil().edice) return ObnovFrontuSousedaTelvo(souhlas);
  ObnovFrontuSousedaDle(souhlas, opakovany);
}

void ObnovFrontuSousedaDle(long souhlas, bool opakovany) {
  TSouhlas* s = ZaznamKZapisu(Souhlasy, souhlas);
  if (!s) return;
  if (!opakovany)
    for (auto& nabidka : s->Nabidky)
      if (BezCasu(nabidka.view())) nabidka = kVolnaNabidka;
  for (bool prohozeno = true; prohozeno;) {
    prohozeno = false;
    for (int i = 0; i < 4; ++i) {
      ShortString<170>& a = s->Nabidky[i];
      ShortString<170>& b = s->Nabidky[i + 1];
      if (JeVolna(b) || !(Kopiruj(a.view(), 1, 5) > Kopiruj(b.view(), 1, 5))) continue;
      std::swap(a, b);
      prohozeno = true;
    }
  }
  UrciIndexSlotu1(*s);
}

void PripravVlakOdSouseda(long souhlas, int32_t odkaz, bool doBoxu) {
  if (Profil().edice) return PripravVlakOdSousedaTelvo(souhlas, odkaz, doBoxu);
  std::string radek;
  const long a = NabidniVlakSouseda(souhlas, odkaz, doBoxu, ZnackaPostrku, radek);
  if (a != 0 && !(Souhlasy[a].Priznaky & kUdelen)) ObnovFrontuSouseda(a, BezCasu(radek));
}

long NabidniVlakSouseda(long souhlas, int32_t odkaz, bool doBoxu, char (*znackaPostrku)(bool vylosovano),
                        std::string& radek) {
  if (!Souhlasy.Platny(souhlas) || odkaz < 0) return 0;
  const bool zeSeznamu = odkaz < int32_t(PocetVlakuDne);
  const long zaznam = zeSeznamu ? long(VlakyDne[odkaz].Zaznam) : long(odkaz);
  if (!CtiRadekGVD(zaznam, radek)) {
    // A reference that names no line of the timetable would block the box
    // for good: it leaves the queue.
    if (!doBoxu) PosunCasySouseda(souhlas);
    return 0;
  }

  const char vstup = Znak(radek, 16);
  if (vstup < 'A' || vstup > 'Z' || !Stanice.Platny(vstup - 'A' + 1) || ZjistiVstupniUsek(vstup) == 0) return 0;
  const long a = doBoxu ? souhlas : long(NajdiSouhlasTrate(ZjistiTratUseku(ZjistiVstupniUsek(vstup))));
  if (a == 0) return 0;
  TSouhlas& s = Souhlasy[a];

  if (zeSeznamu)
    for (long k = 2; k <= 5; ++k)
      if (BezCasu(s.Nabidky[k - 1].view())) UpravFrontuSouseda(a, k, 'D');

  ZmenDelkuNabidky(radek);
  if (Znak(radek, 22) == '?') {
    const int32_t k = NahodneCislo(11);
    NastavZnak(radek, 22, znackaPostrku(k > 10 - int32_t(Nastaveni[NastCetnostMimoradnych])));
  }
  if (Znak(radek, 22) == '!') {
    // The draw comes first: it is made whatever the count.
    const bool vylosovano = NahodneCislo(14) > 6;
    if (!(vylosovano && PocetMimoradnychZasilek < 2)) NastavZnak(radek, 22, ' ');
  }

  long volny = 0;
  for (long k = 1; k <= 5 && volny == 0; ++k)
    if (JeVolna(s.Nabidky[k - 1])) volny = k;
  if (volny == 0) return 0;
  s.Nabidky[volny - 1] = radek;
  if (volny == 1) {
    s.DalsiUdalost = SimulacniCas - 1;
    if (zeSeznamu) s.IndexDneSlotu1 = odkaz;
  }
  if (!doBoxu) PosunCasySouseda(souhlas);
  return a;
}

bool JeKolejSousedaVolna(long souhlas) {
  const TSouhlas& s = ZaznamNeboNula(Souhlasy, souhlas);
  const bool smer = (ZaznamNeboNula(TratoveKoleje, s.Trat).Stav & 0x01) != 0;
  return (s.Priznaky & 0x80) ? !smer : smer;
}
