// A fresh null application per test and a sink that writes down what the
// main window receives.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/app.h"

namespace apptest {

// A 24-bit BMP as the shot writes it, read without the platform's reader.
struct Bmp24 {
  std::vector<uint8_t> bytes;
  // Reads four bytes, lowest first, with no check of the length, so it may be used only after Load
  // has returned true.
  uint32_t U32(size_t at) const {
    return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
           uint32_t(bytes[at + 3]) << 24;
  }
  // A file that can't be opened leaves bytes empty and gives false. The minimum of 54 is the
  // 14-byte file header plus the 40-byte picture header.
  bool Load(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return bytes.size() >= 54 && bytes[0] == 'B' && bytes[1] == 'M';
  }
  int Width() const { return int(U32(18)); }
  int Height() const { return int(U32(22)); }
  int Bits() const { return bytes[28] | bytes[29] << 8; }
  plat::Rgb Pixel(int x, int y) const {
    // Rows are padded to a multiple of four bytes: at width 7 the 21 bytes become 24.
    const size_t stride = (size_t(Width()) * 3 + 3) & ~size_t(3);
    // The bottom row is stored first, so y = 0 is found at the end of the data. This holds for a
    // positive height only. x and y are not checked.
    const size_t at = U32(10) + size_t(Height() - 1 - y) * stride + size_t(x) * 3;
    return plat::RgbOf(bytes[at + 2], bytes[at + 1], bytes[at]);
  }
};

struct RecordingSink : plat::EventSink {
  std::vector<std::string> log;
  std::vector<unsigned> moveShifts;  // the shift state of each move
  bool allowClose = true;

  // Appends the application's tick to each entry, so a test checks time and order together, as in
  // "activated@0" at tick 0.
  void Note(const std::string& what) { log.push_back(what + "@" + std::to_string(plat::app::TickMs())); }

  void MouseDown(int x, int y, plat::MouseButton b, unsigned shift) override {
    Note("down " + std::to_string(x) + "," + std::to_string(y) + " b" + std::to_string(int(b)) + " s" +
         std::to_string(shift));
  }
  void MouseUp(int x, int y, plat::MouseButton, unsigned shift) override {
    Note("up " + std::to_string(x) + "," + std::to_string(y) + " s" + std::to_string(shift));
  }
  // The shift state goes into moveShifts and not into the log line, so the entries there match the
  // "move" lines one to one.
  void MouseMove(int x, int y, unsigned shift) override {
    Note("move " + std::to_string(x) + "," + std::to_string(y));
    moveShifts.push_back(shift);
  }
  void MouseWheel(int x, int y, int notches, unsigned shift) override {
    Note("wheel " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(notches) + " s" +
         std::to_string(shift));
  }
  // Logs both the shift state passed with the event and the one the application reports at that
  // moment, so a test can see whether they agree.
  void KeyDown(uint16_t key, unsigned shift) override {
    Note("keydown " + std::to_string(key) + " s" + std::to_string(shift) + " now" +
         std::to_string(plat::app::ShiftState()));
  }
  void KeyUp(uint16_t key, unsigned) override { Note("keyup " + std::to_string(key)); }
  void KeyPress(char c) override { Note(std::string("press ") + c); }
  void Activated() override { Note("activated"); }
  void Deactivated() override { Note("deactivated"); }
  // The request is logged even when allowClose makes the answer a refusal.
  bool CloseRequested() override {
    Note("close");
    return allowClose;
  }
};

class AppTest : public ::testing::Test {
 protected:
  // The application is reset first, so that the sink is attached to the main window of the new
  // state.
  void SetUp() override {
    plat::app::InitForTests();
    plat::app::MainWindow().SetSink(&sink);
  }
  // Runs while sink still exists, since members are destroyed only after TearDown.
  void TearDown() override { plat::app::InitForTests(); }

  RecordingSink sink;
};

}  // namespace apptest
