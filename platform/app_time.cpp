// Local calendar time: the real clock of the sdl backend and the virtual
// clock of the null backend.
#include <time.h>


#include "platform/app_internal.h"

namespace plat::detail {

namespace {

// Converts between calendar fields and a pair of numbers: days since 1970-01-01 and milliseconds
// into that day. Parsed text, sums and both clocks reduce to this pair, and SetDate and
// SetTimeOfDay build the WallTime from it. Moments before 1970 have negative days, but the
// milliseconds must stay within 0 to 86399999, which SplitDay ensures.
constexpr int64_t kDayMs = 86400000;

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // falls at the very end.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // Day of the March-based year: 1 March gives 0 and 1 April gives (153 + 2) / 5 = 31.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // The corrections take out leap days, so the last day of a leap year does not spill into the
  // next: doe 1460 gives 1459 / 365 = 3, not 4.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = int(doy - (153 * mp + 2) / 5 + 1);
  m = int(mp < 10 ? mp + 3 : mp - 9);
  y = int(yoe + era * 400 + (m <= 2));
}

bool Leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && Leap(y) ? 29 : kDays[m - 1];
}

void SetDate(WallTime& t, int64_t days) {
  CivilFromDays(days, t.year, t.month, t.day);
  // 1970-01-01 was a Thursday; Sunday counts 1.
  t.dayOfWeek = int(((days + 4) % 7 + 7) % 7) + 1;
}

void SetTimeOfDay(WallTime& t, int64_t days, int64_t msOfDay) {
  t.hour = int(msOfDay / 3600000);
  t.minute = int(msOfDay / 60000 % 60);
  t.second = int(msOfDay / 1000 % 60);
  t.millisecond = int(msOfDay % 1000);
  // Whole days plus the fraction of the day: noon on 1970-01-01 gives 25569.5.
  t.dateTime = double(days + 25569) + double(msOfDay) / double(kDayMs);
}

WallTime Make(int64_t days, int64_t msOfDay) {
  WallTime t;
  SetDate(t, days);
  SetTimeOfDay(t, days, msOfDay);
  return t;
}

// Days and milliseconds of the day of a count of milliseconds.
void SplitDay(int64_t total, int64_t& days, int64_t& rest) {
  days = total / kDayMs, rest = total % kDayMs;
  // Division truncates toward zero, so a negative remainder borrows a day: -1 becomes day -1 with
  // 86399999 ms.
  if (rest < 0) rest += kDayMs, --days;
}

int64_t MsOf(const WallTime& t) {
  return DaysFromCivil(t.year, t.month, t.day) * kDayMs +
         ((int64_t(t.hour) * 60 + t.minute) * 60 + t.second) * 1000 + t.millisecond;
}

}  // namespace

bool ParseStartTime(std::string_view text, WallTime& out) {
  // YYYY-MM-DD hh:mm:ss
  if (text.size() != 19) return false;
  static constexpr char kShape[] = "dddd-dd-dd dd:dd:dd";
  for (size_t i = 0; i < 19; ++i) {
    const char c = text[i];
    if (kShape[i] == 'd' ? (c < '0' || c > '9') : c != kShape[i]) return false;
  }
  auto num = [&](size_t at, size_t len) {
    int v = 0;
    for (size_t i = at; i < at + len; ++i) v = v * 10 + (text[i] - '0');
    return v;
  };
  const int y = num(0, 4), mo = num(5, 2), d = num(8, 2), h = num(11, 2), mi = num(14, 2), s = num(17, 2);
  // The month is checked before DaysInMonth, which indexes its table with it. A refused text
  // leaves `out` as it was.
  if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 || s > 59) return false;
  out = Make(DaysFromCivil(y, mo, d), ((int64_t(h) * 60 + mi) * 60 + s) * 1000);
  return true;
}

WallTime AddMilliseconds(const WallTime& start, int64_t ms) {
  int64_t days = 0, rest = 0;
  SplitDay(MsOf(start) + ms, days, rest);
  return Make(days, rest);
}

VirtualCalendar::VirtualCalendar(const WallTime& start) : startMs_(MsOf(start)) {}

WallTime VirtualCalendar::At(int64_t ms) {
  int64_t days = 0, rest = 0;
  SplitDay(startMs_ + ms, days, rest);
  // The date is worked out again only when the day changes; `dated_` forces it on the first call,
  // when `days_` holds no computed day yet.
  if (!dated_ || days != days_) {
    SetDate(last_, days);
    days_ = days;
    dated_ = true;
  }
  SetTimeOfDay(last_, days, rest);
  return last_;
}

WallTime RealLocalTime() {
  timespec ts{};
  ::clock_gettime(CLOCK_REALTIME, &ts);
  tm local{};
  const time_t secs = ts.tv_sec;
  ::localtime_r(&secs, &local);
  // A leap second, 60, is held at 59; otherwise 23:59:60 would make a full 86400000 ms and show
  // hour 24.
  return Make(DaysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday),
              ((int64_t(local.tm_hour) * 60 + local.tm_min) * 60 + (local.tm_sec > 59 ? 59 : local.tm_sec)) * 1000 + ts.tv_nsec / 1000000);
}

}  // namespace plat::detail
