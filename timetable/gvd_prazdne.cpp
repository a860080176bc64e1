// Empty until the timetable Parts are built: nothing can be read, no train
// runs and no line track has a consent box.
#include "timetable/gvd.h"

bool CtiRadekGVD(long zaznam, std::string& radek) {
  (void)zaznam;
  radek.clear();
  return false;
}

std::string PrictiMinuty(std::string_view cas, int32_t minuty) {
  (void)minuty;
  return std::string(cas);
}

int32_t RozdilMinut(std::string_view a, std::string_view b) {
  (void)a;
  (void)b;
  return 0;
}

bool JedeVDen(uint8_t den, char kod, std::string_view radek, uint8_t priznak) {
  (void)den;
  (void)kod;
  (void)radek;
  (void)priznak;
  return false;
}

int32_t NajdiJedouciVlak(std::string_view cislo) {
  (void)cislo;
  return -1;
}

uint16_t NajdiSouhlasTrate(long trat) {
  (void)trat;
  return 0;
}
