/*
 * Builds a message such as "pole: index 0 mimo 1..5" and throws it.
 */
#include "core/pole.h"

void ChybaIndexu(const char* what, long index, long low, long high) {
  throw std::out_of_range(std::string(what) + ": index " + std::to_string(index) + " mimo " +
                          std::to_string(low) + ".." + std::to_string(high));
}
