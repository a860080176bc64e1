// Arrays indexed from 1 (or from a given low bound) that check their bounds.
// An index out of range is a defect: it throws, so a test catches it, and is
// never a silent overwrite.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

[[noreturn]] void ChybaIndexu(const char* what, long index, long low, long high);

// A fixed array with the bounds Low..High.
template <typename T, long Low, long High>
struct PevnePole {
  static_assert(High >= Low);
  T data[High - Low + 1] = {};

  static constexpr long Dolni() { return Low; }
  static constexpr long Horni() { return High; }
  static constexpr size_t Pocet() { return size_t(High - Low + 1); }
  T& operator[](long i) {
    if (i < Low || i > High) ChybaIndexu("pevne pole", i, Low, High);
    return data[i - Low];
  }
  const T& operator[](long i) const {
    if (i < Low || i > High) ChybaIndexu("pevne pole", i, Low, High);
    return data[i - Low];
  }
  T* begin() { return data; }
  T* end() { return data + Pocet(); }
  const T* begin() const { return data; }
  const T* end() const { return data + Pocet(); }
};

// An array sized at run time, indexed 1..Pocet().
template <typename T>
class Pole1 {
 public:
  Pole1() = default;
  explicit Pole1(size_t n) : v_(n) {}

  // Resizes to n records, all value-initialised (zero for plain records).
  void Alokuj(size_t n) { v_.assign(n, T{}); }
  void Uvolni() { v_.clear(); v_.shrink_to_fit(); }
  long Pocet() const { return long(v_.size()); }
  bool Platny(long i) const { return i >= 1 && i <= long(v_.size()); }

  T& operator[](long i) {
    if (!Platny(i)) ChybaIndexu("pole", i, 1, long(v_.size()));
    return v_[size_t(i - 1)];
  }
  const T& operator[](long i) const {
    if (!Platny(i)) ChybaIndexu("pole", i, 1, long(v_.size()));
    return v_[size_t(i - 1)];
  }
  T* begin() { return v_.data(); }
  T* end() { return v_.data() + v_.size(); }
  const T* begin() const { return v_.data(); }
  const T* end() const { return v_.data() + v_.size(); }

 private:
  std::vector<T> v_;
};
