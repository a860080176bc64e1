// A counting operator new for the benchmarks: every form of new and delete
// of the process goes through here, so a tick's allocations are the count's
// difference across it.
#include "bench/alokace.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Relaxed order is enough because the number stands alone: no other data is published through it.
std::atomic<uint64_t> pocet{0};

// The request is counted before malloc runs, so one that fails with bad_alloc is counted too. Zero
// bytes becomes one, since malloc(0) may return null, which would be taken here for running out of
// memory.
void* Alokuj(std::size_t velikost) {
  pocet.fetch_add(1, std::memory_order_relaxed);
  if (velikost == 0) velikost = 1;
  if (void* p = std::malloc(velikost)) return p;
  throw std::bad_alloc();
}

void* AlokujZarovnane(std::size_t velikost, std::align_val_t zarovnani) {
  pocet.fetch_add(1, std::memory_order_relaxed);
  const std::size_t z = static_cast<std::size_t>(zarovnani);
  // Rounds the size up to a multiple of the alignment, as C11 asks of aligned_alloc: 20 bytes at
  // 16 give 35 / 16 * 16 = 32. A size of zero stays zero and is replaced by one whole alignment
  // below.
  const std::size_t v = (velikost + z - 1) / z * z;
  if (void* p = std::aligned_alloc(z, v == 0 ? z : v)) return p;
  throw std::bad_alloc();
}

}  // namespace

uint64_t alokace::Pocet() { return pocet.load(std::memory_order_relaxed); }

void* operator new(std::size_t n) { return Alokuj(n); }
void* operator new[](std::size_t n) { return Alokuj(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  // An exception leaving a noexcept function would end the process, so the throw becomes the null
  // that nothrow callers test for.
  try {
    return Alokuj(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return Alokuj(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new(std::size_t n, std::align_val_t a) { return AlokujZarovnane(n, a); }
void* operator new[](std::size_t n, std::align_val_t a) { return AlokujZarovnane(n, a); }
// Blocks from malloc and aligned_alloc both go back through free, so the size and alignment
// arguments can be ignored.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
