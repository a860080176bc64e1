// Writes the program's sound files zv1.wav .. zv8.wav into a folder: short
// tones and clicks of our own, 8-bit mono PCM at 11025 Hz.
//
//   zvuky FOLDER
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 11025;

struct Zvuk {
  double f1, f2;   // frequency at the start and at the end
  int ms;          // length
  int pulses;      // 0 a steady tone, else that many short beeps
};

// One sound per use: a rising chirp for the train-number entry, a short
// double beep for the minute, a low buzz for penalties, ...
const Zvuk kZvuky[8] = {
    {600, 900, 180, 0},   // 1 train-number entry opens
    {1200, 1200, 120, 2}, // 2 a new simulated minute
    {220, 180, 350, 0},   // 3 penalty or warning
    {880, 660, 160, 0},   // 4 consent box
    {2000, 2000, 40, 1},  // 5 turnout throw completes (a click)
    {700, 700, 200, 3},   // 6 operator message
    {500, 750, 250, 0},   // 7 train announced
    {950, 950, 150, 2},   // 8 auxiliary post
};

void Zapis32(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}
void Zapis16(std::vector<uint8_t>& b, uint16_t v) {
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}

std::vector<uint8_t> Vzorky(const Zvuk& z) {
  const int n = kRate * z.ms / 1000;
  std::vector<uint8_t> s(size_t(n), 128);
  const double pi = 3.14159265358979323846;
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    const double t = double(i) / n;
    const double f = z.f1 + (z.f2 - z.f1) * t;
    phase += 2 * pi * f / kRate;
    double amp = 0.6;
    if (z.pulses > 0) {
      const double slot = t * (2 * z.pulses - 1);
      if (int(slot) % 2 == 1) amp = 0;
    }
    // Soft ends so that a cut-off sound does not crack.
    const double edge = std::min(1.0, std::min(t, 1 - t) * 20);
    s[size_t(i)] = uint8_t(128 + 127 * amp * edge * std::sin(phase));
  }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zvuky FOLDER\n");
    return 2;
  }
  for (int k = 0; k < 8; ++k) {
    const std::vector<uint8_t> data = Vzorky(kZvuky[k]);
    std::vector<uint8_t> b;
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    Zapis32(b, uint32_t(36 + data.size()));
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Zapis32(b, 16);
    Zapis16(b, 1);  // PCM
    Zapis16(b, 1);  // mono
    Zapis32(b, kRate);
    Zapis32(b, kRate);  // bytes per second
    Zapis16(b, 1);      // block align
    Zapis16(b, 8);      // bits per sample
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    Zapis32(b, uint32_t(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    const std::string name = std::string(argv[1]) + "/zv" + std::to_string(k + 1) + ".wav";
    std::FILE* f = std::fopen(name.c_str(), "wb");
    if (!f || std::fwrite(b.data(), 1, b.size(), f) != b.size() || std::fclose(f) != 0) {
      std::fprintf(stderr, "zvuky: cannot write %s\n", name.c_str());
      return 1;
    }
  }
  return 0;
}
