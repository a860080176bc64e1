// The environment of a program whose main block a test runs in its own
// process from a script: headless whatever display the test's environment
// has, the wall clock's start and the seed fixed. Everything is as it was
// again, the script's variable unset, after Obnov or when the object goes.
#pragma once

#include <cstdlib>
#include <string>

class ProstrediSkriptu {
 public:
  ProstrediSkriptu(const char* start, const char* seed) {
    if (const char* b = std::getenv("SIM_BACKEND")) backend_ = b;
    ::setenv("SIM_START", start, 1);
    ::setenv("SIM_SEED", seed, 1);
    ::setenv("SIM_BACKEND", "null", 1);
  }
  ~ProstrediSkriptu() { Obnov(); }
  void Obnov() {
    ::unsetenv("SIM_SCRIPT");
    ::unsetenv("SIM_START");
    ::unsetenv("SIM_SEED");
    if (backend_.empty())
      ::unsetenv("SIM_BACKEND");
    else
      ::setenv("SIM_BACKEND", backend_.c_str(), 1);
  }
  ProstrediSkriptu(const ProstrediSkriptu&) = delete;
  ProstrediSkriptu& operator=(const ProstrediSkriptu&) = delete;

 private:
  std::string backend_;
};
