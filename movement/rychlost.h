// The speed of a run through a line section and the planned time of the
// section: the lower of the train's and the section's limits, less a
// gradient term and a timetable reserve; a train that is not late never
// runs through a section faster than its share of the timetable's running
// time between the line's two stations.
#pragma once

#include <cstdint>
#include <string_view>

// Running speed (m/s) of run r in line section s; 0 for run 0, and 0 when
// the train's or the section's limit is 0.
uint16_t UrciRychlostNaUseku(long vlak, long usek);
// The speed scaled by the run's speed percentage, at least 1.
uint16_t UpravRychlostProcentem(uint16_t rychlost, long vlak);
// The run's length in tens of metres (columns 25-26); 0 for run 0.
uint8_t CtiDelkuVlaku(long vlak);
// Running-time class 1..6 of a train: category with column 15 (four
// characters), number and column 22.
uint8_t UrciDruhZnacky(std::string_view kategorie, int32_t cislo, char znak22);
// The time (clock tenths) to use for the run in section s when the movement
// computed t: the section's share of the planned running time when that is
// longer and the train is not late. Sets MezPlanovanehoCasu when the share
// could be worked out.
int32_t OverPoradiStanic(long usek, int32_t cas);

// The rules of the running speed and the planned section time that the
// editions set otherwise.
struct TPravidlaRychlosti {
  bool maximum;           // the speed is capped at the area's maximum speed
  double podilNaskok2;    // the share of the plan a train 2 or more minutes early is held to
  double podilNaskok1;    // the share of the plan a train 1 minute early is held to
  double podilJinak;      // the share of the plan any other train is held to
  bool mezPlanovaneho;    // the planned time is kept (MezPlanovanehoCasu) for the line runs to weigh a train
};
// The forms with their rules, and the editions' forms (rychlost_telvo.cpp),
// whose constants are the area rows'.
uint16_t UrciRychlostNaUsekuDle(long vlak, long usek, const TPravidlaRychlosti& pravidla);
int32_t OverPoradiStanicDle(long usek, int32_t cas, const TPravidlaRychlosti& pravidla);
uint16_t UrciRychlostNaUsekuTelvo(long vlak, long usek);
int32_t OverPoradiStanicTelvo(long usek, int32_t cas);
