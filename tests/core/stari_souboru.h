// The age of a file or folder for the purge tests.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>

#include "platform/app.h"

// Sets an entry's own time (a link's, not its target's) to the given number
// of days before `ted` (seconds of the epoch; by default the wall clock's),
// both on the clock that the wall clock reads: the time stored is the real
// clock's.
inline void Zestarni(const std::filesystem::path& p, double dni,
                     double ted = plat::app::EpochSeconds(plat::app::Now())) {
  const double t = ted - dni * 86400.0 - plat::app::FileTimeOnClock(0);
  timespec casy[2];
  casy[0].tv_sec = casy[1].tv_sec = time_t(t);
  casy[0].tv_nsec = casy[1].tv_nsec = 0;
  ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), casy, AT_SYMLINK_NOFOLLOW), 0) << p;
}
