// Arrays indexed from 1 (or from a given low bound) that check their bounds.
// An index out of range is a defect: it throws, so a test catches it, and is
// never a silent overwrite.
#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <span>
#include <utility>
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

// An array sized at run time, indexed 1..Pocet(). The count is kept beside
// the records: the per-tick walks check an index on every read, and the
// vector's own size costs a division by the record's size each time.
template <typename T>
class Pole1 {
 public:
  Pole1() = default;
  explicit Pole1(size_t n) : v_(n), pocet_(long(n)) {}
  Pole1(const Pole1&) = default;
  Pole1& operator=(const Pole1&) = default;
  Pole1(Pole1&& o) noexcept : v_(std::move(o.v_)), pocet_(o.pocet_) { o.pocet_ = long(o.v_.size()); }
  Pole1& operator=(Pole1&& o) noexcept {
    v_ = std::move(o.v_);
    pocet_ = o.pocet_;
    o.pocet_ = long(o.v_.size());
    return *this;
  }

  // Resizes to n records, all value-initialised (zero for plain records).
  void Alokuj(size_t n) {
    v_.assign(n, T{});
    pocet_ = long(n);
  }
  void Uvolni() {
    v_.clear();
    v_.shrink_to_fit();
    pocet_ = 0;
  }
  long Pocet() const { return pocet_; }
  bool Platny(long i) const { return i >= 1 && i <= pocet_; }

  T& operator[](long i) {
    if (!Platny(i)) ChybaIndexu("pole", i, 1, pocet_);
    return v_[size_t(i - 1)];
  }
  const T& operator[](long i) const {
    if (!Platny(i)) ChybaIndexu("pole", i, 1, pocet_);
    return v_[size_t(i - 1)];
  }
  T* begin() { return v_.data(); }
  T* end() { return v_.data() + pocet_; }
  const T* begin() const { return v_.data(); }
  const T* end() const { return v_.data() + pocet_; }
  // The first records up to the bound, in order, to be read without a
  // check per record: for the per-tick walks that move no record.
  std::span<const T> Prvnich(long mez) const { return {v_.data(), size_t(std::clamp<long>(mez, 0, pocet_))}; }

 private:
  std::vector<T> v_;
  long pocet_ = 0;
};
