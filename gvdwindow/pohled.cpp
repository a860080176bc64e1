/*
 * Keeps the view of the graph, its range and start hour, and changes it from the settings file,
 * the keys and the clock. A new range is first written to RozsahGVD and then applied by
 * NastavRozsahGVD, which compares it with the range last applied, resizes the image and redraws. A
 * shift by an hour needs no resizing and redraws directly.
 */
#include "gvdwindow/pohled.h"

#include <vector>

#include "core/cisla.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/topologie.h"
#include "core/velikosti.h"
#include "gvdwindow/gvd.h"
#include "gvdwindow/mrizka.h"
#include "gvdwindow/stav.h"
#include "platform/app.h"
#include "platform/files.h"

// The defaults are set first, so empty data, an unknown area or a truncated record leaves a usable
// view. CtiPole takes the fields in order, so unused ones must be read too, to reach those behind
// them.
void ZpracujIniGVDZDat(std::string_view kodOblasti, std::string_view data) {
  MeritkoGVD = 1;
  PocatecniHodinaGVD = 0;
  RozsahGVD = PouzityRozsahGVD = 5;
  MinCisloVlakuGVD = "    1";
  MaxCisloVlakuGVD = "99999";
  BodyNaMinutuGVD = 3;
  ZobrazitMinutyGVD = 0;
  for (long i = 0; i < kMezZaznamuIniGVD; ++i) {
    // A record cut short by the end of the file ends the search.
    if (size_t(i + 1) * kDelkaZaznamuIniGVD > data.size()) return;
    std::string zaznam(data.substr(size_t(i) * kDelkaZaznamuIniGVD, kDelkaZaznamuIniGVD));
    std::string pole;
    CtiPole(zaznam, pole);
    if (pole != kodOblasti) continue;
    CtiPole(zaznam, pole);  // the start hour is not read
    CtiPole(zaznam, pole);
    // The menus and keys know only 2, 3 and 5 hours: any other range
    // (0 would divide by zero, above 24 start before midnight) gives 5.
    const int32_t rozsah = CtiCislo(pole);
    // The applied range is set as well, so a following NastavRozsahGVD finds a difference only in
    // the scale; at program start PouziteMeritkoGVD is 0, which makes it size the image.
    RozsahGVD = PouzityRozsahGVD = (rozsah == 2 || rozsah == 3 || rozsah == 5) ? rozsah : 5;
    CtiPole(zaznam, pole);
    // The limits are compared as texts, so the leading blanks must stay: "  999" sorts before
    // "10000", while "999" would sort after it.
    MinCisloVlakuGVD = Kopiruj(pole, 1, 5);
    CtiPole(zaznam, pole);
    MaxCisloVlakuGVD = Kopiruj(pole, 1, 5);
    CtiPole(zaznam, pole);
    ZobrazitMinutyGVD = Znak(pole, 1) == '1' ? 1 : 0;
    CtiPole(zaznam, pole);  // the scale is always 1
    MeritkoGVD = 1;
    BodyNaMinutuGVD = 15.0 / RozsahGVD;
    return;
  }
}

void ZpracujIniGVD(std::string_view kodOblasti, char rezim) {
  if (KodOblasti == "  " || rezim != 'R') return;
  std::vector<uint8_t> data;
  if (!plat::ReadWholeFile("DATA_NJR\\dvkgvd.ini", data, kNejvetsiTextovySoubor)) data.clear();
  ZpracujIniGVDZDat(kodOblasti, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

void NastavRozsahGVD() {
  if (ChybaDefiniceGVD != 0) return;
  // A longer range can push the view past midnight: from hour 22, a change from 2 to 5 hours moves
  // the start to 19.
  if (PocatecniHodinaGVD > 24 - RozsahGVD) PocatecniHodinaGVD = 24 - RozsahGVD;
  PocatecniMinutaGVD = PocatecniHodinaGVD * 60;
  if (RozsahGVD == PouzityRozsahGVD && MeritkoGVD == PouziteMeritkoGVD) return;
  if (DvkGVD != nullptr) {
    DvkGVD->Image1.SetWidth(kSirkaObrazuGVD * MeritkoGVD);
    DvkGVD->Image1.SetHeight(kVyskaObrazuGVD * MeritkoGVD);
    DvkGVD->Image1.SetPictureSize(kSirkaObrazuGVD * MeritkoGVD, kVyskaObrazuGVD * MeritkoGVD, 0xFFFFFF);
  }
  // Must be set before the redraw, which places everything by it: 15 / 2 = 7.5 pixels, and 120
  // minutes make 900.
  BodyNaMinutuGVD = 15.0 / RozsahGVD;
  PouzityRozsahGVD = RozsahGVD;
  PouziteMeritkoGVD = MeritkoGVD;
  PrekresliGVD();
}

void PosunHodinuGVD(int32_t smer) {
  PocatecniHodinaGVD += smer;
  // With 5 hours shown the last start is 19: a step back from 0 goes to 19, a step forward from 19
  // to 0.
  if (PocatecniHodinaGVD < 0) PocatecniHodinaGVD = 24 - RozsahGVD;
  if (PocatecniHodinaGVD > 24 - RozsahGVD) PocatecniHodinaGVD = 0;
  PrekresliGVD();
}

void NastavHodinuPodleCasuGVD() {
  PocatecniHodinaGVD = CtiCislo(Usek(CasHHMM, 1, 2));
  if (PocatecniHodinaGVD > 24 - RozsahGVD) PocatecniHodinaGVD = 24 - RozsahGVD;
  if (PocatecniHodinaGVD > 0) --PocatecniHodinaGVD;
}

void ObsluhaKlavesGVD(uint16_t klavesa, unsigned stav) {
  using namespace plat;
  if (stav & (kShift | kAlt | kCtrl | kLeftButton | kRightButton | kMiddleButton)) return;
  switch (klavesa) {
    case vk::kEscape:
    case vk::kSpace:
      if (DvkGVD != nullptr) DvkGVD->Close();
      return;
    case vk::kLeft: PosunHodinuGVD(-1); return;
    case vk::kRight: PosunHodinuGVD(1); return;
    case '2':
    case vk::kNumpad0 + 2: RozsahGVD = 2; break;
    case '3':
    case vk::kNumpad0 + 3: RozsahGVD = 3; break;
    case '5':
    case vk::kNumpad0 + 5: RozsahGVD = 5; break;
    default: return;
  }
  // Reached by the range keys alone; the other keys have returned above. Choosing the range
  // already shown does not redraw.
  NastavRozsahGVD();
}
