// The lines of an input script and the key names they use.
#include <cctype>
#include <vector>

#include "platform/app_internal.h"
#include "platform/cp1250.h"
#include "platform/drive.h"

namespace plat {

namespace {

// Commands, option words and key names are all compared in upper case, so a script may write them
// in any case. The cast to unsigned char is needed because std::toupper is undefined for negative
// values, which bytes above 127 can be.
std::string Upper(std::string_view s) {
  std::string u(s);
  for (char& c : u) c = char(std::toupper(static_cast<unsigned char>(c)));
  return u;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// A decimal number without sign; false when it is not one or exceeds max.
bool Number(std::string_view s, int64_t max, int64_t& out) {
  // Twelve digits at most keep v below 10^12, so the sum below cannot overflow. Leading zeros
  // count towards the twelve.
  if (s.empty() || s.size() > 12) return false;
  int64_t v = 0;
  for (const char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  if (v > max) return false;
  // Written only on success; callers pass uninitialised variables and read them only after a true
  // result.
  out = v;
  return true;
}

// The words are views into the caller's text, which must outlive them. A run of blanks separates
// like a single one, so no word is ever empty.
std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> w;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && IsBlank(s[i])) ++i;
    const size_t start = i;
    while (i < s.size() && !IsBlank(s[i])) ++i;
    if (i > start) w.push_back(s.substr(start, i - start));
  }
  return w;
}

std::string Quoted(std::string_view s) {
  std::string q(1, '"');
  q.append(s);
  q.push_back('"');
  return q;
}

struct KeyName {
  const char* name;
  uint16_t code;
};

// Names must be in upper case, as KeyCode compares them with an upper-cased word. Several names
// may share one code.
constexpr KeyName kKeyNames[] = {
    {"SPACE", vk::kSpace},      {"ENTER", vk::kReturn},     {"RETURN", vk::kReturn},
    {"ESC", vk::kEscape},       {"ESCAPE", vk::kEscape},    {"TAB", vk::kTab},
    {"BACK", vk::kBack},        {"BACKSPACE", vk::kBack},   {"SHIFT", vk::kShift},
    {"CTRL", vk::kControl},     {"CONTROL", vk::kControl},  {"ALT", vk::kMenu},
    {"MENU", vk::kMenu},        {"PAUSE", vk::kPause},      {"CAPITAL", vk::kCapital},
    {"CAPSLOCK", vk::kCapital}, {"PRIOR", vk::kPrior},      {"PGUP", vk::kPrior},
    {"PAGEUP", vk::kPrior},     {"NEXT", vk::kNext},        {"PGDN", vk::kNext},
    {"PAGEDOWN", vk::kNext},    {"END", vk::kEnd},          {"HOME", vk::kHome},
    {"LEFT", vk::kLeft},        {"UP", vk::kUp},            {"RIGHT", vk::kRight},
    {"DOWN", vk::kDown},        {"INSERT", vk::kInsert},    {"INS", vk::kInsert},
    {"DELETE", vk::kDelete},    {"DEL", vk::kDelete},       {"LWIN", 0x5B},
    {"RWIN", 0x5C},             {"MULTIPLY", vk::kMultiply}, {"ADD", vk::kAdd},
    {"SUBTRACT", vk::kSubtract}, {"DECIMAL", vk::kDecimal}, {"DIVIDE", vk::kDivide},
    {"NUMLOCK", 0x90},          {"SCROLL", 0x91},
};

// The modifier and button words after the coordinates or the key.
bool Options(const std::vector<std::string_view>& words, size_t from, bool buttons, detail::ScriptCommand& cmd,
             std::string* error) {
  // A separate flag is needed because cmd.button holds some value even when no word has named a
  // button.
  bool buttonSeen = false;
  for (size_t i = from; i < words.size(); ++i) {
    const std::string w = Upper(words[i]);
    unsigned bit = 0;
    if (w == "SHIFT") bit = kShift;
    if (w == "CTRL") bit = kCtrl;
    if (w == "ALT") bit = kAlt;
    if (bit) {
      if (cmd.shift & bit) {
        if (error) *error = Quoted(words[i]).append(" given twice");
        return false;
      }
      cmd.shift |= bit;
      continue;
    }
    // For a key command buttons is false, so these words fall through to the error below.
    if (buttons && (w == "RIGHT" || w == "MIDDLE" || w == "LEFT")) {
      if (buttonSeen) {
        if (error) *error = "more than one button";
        return false;
      }
      buttonSeen = true;
      cmd.button = w == "RIGHT" ? MouseButton::Right : w == "MIDDLE" ? MouseButton::Middle : MouseButton::Left;
      continue;
    }
    if (error)
      *error = std::string("unknown word ")
                   .append(Quoted(words[i]))
                   .append(buttons ? " (expected right, middle, shift, ctrl or alt)" : " (expected shift, ctrl or alt)");
    return false;
  }
  return true;
}

// Reads X and Y from the second and third word and leaves later words for the caller to check. The
// words must not be empty, since the message quotes the first one.
bool Point(const std::vector<std::string_view>& words, detail::ScriptCommand& cmd, std::string* error) {
  int64_t x, y;
  if (words.size() < 3 || !Number(words[1], 32767, x) || !Number(words[2], 32767, y)) {
    if (error) *error = std::string(words[0]).append(" needs X and Y, whole numbers from 0");
    return false;
  }
  cmd.x = int(x), cmd.y = int(y);
  return true;
}

}  // namespace

namespace drive {

// The order of the tests decides what digits mean: "5" is a single character and gives the code of
// the digit key, 53, while "05" is read as the virtual-key number 5. The result 0 means no such
// key, which is also what "00" gives.
uint16_t KeyCode(std::string_view name) {
  const std::string u = Upper(Trim(name));
  if (u.size() == 1) {
    const char c = u[0];
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return uint16_t(c);
    return 0;
  }
  int64_t n;
  if (Number(u, 254, n)) return uint16_t(n);
  for (const KeyName& k : kKeyNames)
    if (u == k.name) return k.code;
  // "F12" gives kF1 + 11; F0 and F25 are refused. A lone "F" was already taken as the letter.
  if (u.size() >= 2 && u[0] == 'F' && Number(std::string_view(u).substr(1), 24, n) && n >= 1)
    return uint16_t(vk::kF1 + n - 1);
  if (u.size() == 7 && u.compare(0, 6, "NUMPAD") == 0 && u[6] >= '0' && u[6] <= '9')
    return uint16_t(vk::kNumpad0 + (u[6] - '0'));
  return 0;
}

}  // namespace drive

namespace detail {

// A false result may leave cmd partly filled, for example with coordinates when a later word is
// wrong. A command's op is set only after its arguments have passed, and error may be null.
bool ParseScriptLine(std::string_view line, ScriptCommand& cmd, std::string* error) {
  cmd = ScriptCommand{};
  // Leading blanks and the CR of a CR LF line end go; trailing blanks stay
  // for the text of "type".
  std::string_view s = line;
  if (!s.empty() && s.back() == '\r') s.remove_suffix(1);
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  // A blank or comment line succeeds with cmd as freshly reset. The emptiness test comes first
  // because front() needs a character.
  if (Trim(s).empty() || s.front() == '#') return true;

  size_t end = 0;
  while (end < s.size() && !IsBlank(s[end])) ++end;
  const std::string op = Upper(s.substr(0, end));

  if (op == "TYPE") {
    // The text runs to the end of the line, '#' included, so that any
    // character can be typed; one blank separates it from the word.
    std::string_view text = end < s.size() ? s.substr(end + 1) : std::string_view();
    if (text.empty()) {
      if (error) *error = "type needs a text";
      return false;
    }
    bool complete = false;
    // The flag tells a character that had to be replaced from a '?' that really stands in the
    // text.
    cmd.text = Utf8ToCp1250(text, '?', &complete);
    if (!complete) {
      if (error) *error = "the text is not UTF-8 of characters that code page 1250 has";
      return false;
    }
    cmd.op = ScriptCommand::Op::Type;
    return true;
  }

  // Only the tail can shrink here, as leading blanks are gone already, so end still marks the end
  // of the command word.
  s = Trim(s);
  // Elsewhere a '#' after a blank starts a comment.
  for (size_t i = 1; i < s.size(); ++i) {
    // "click 10 20 # ok" becomes "click 10 20", while the '#' in "shot a#b" stays.
    if (s[i] == '#' && IsBlank(s[i - 1])) {
      s = Trim(s.substr(0, i));
      break;
    }
  }
  const std::vector<std::string_view> words = Words(s);

  if (op == "WAIT") {
    int64_t ms;
    if (words.size() != 2 || !Number(words[1], 1000000000, ms)) {
      if (error) *error = "wait needs one number of milliseconds";
      return false;
    }
    cmd.op = ScriptCommand::Op::Wait;
    cmd.ms = ms;
    return true;
  }
  if (op == "CLICK" || op == "PRESS" || op == "RELEASE") {
    // Point runs first and ensures three words, so Options can start at index 3, as in "click 10
    // 20 right shift".
    if (!Point(words, cmd, error) || !Options(words, 3, true, cmd, error)) return false;
    cmd.op = op == "CLICK" ? ScriptCommand::Op::Click : op == "PRESS" ? ScriptCommand::Op::Press
                                                                      : ScriptCommand::Op::Release;
    return true;
  }
  if (op == "WHEEL") {
    if (!Point(words, cmd, error)) return false;
    int64_t n = 0;
    // A missing count becomes an empty view, so that front() is never called on nothing.
    const std::string_view count = words.size() == 4 ? words[3] : std::string_view();
    const bool away = !count.empty() && count.front() == '-';
    // Number takes no sign, so the minus is cut off here and put back below: "-3" is read as 3 and
    // stored as -3. A lone "-" leaves an empty string, which Number refuses.
    if (words.size() != 4 || !Number(away ? count.substr(1) : count, 1000, n) || n == 0) {
      if (error) *error = "wheel needs X, Y and a number of notches from -1000 to 1000, not 0";
      return false;
    }
    cmd.notches = int(away ? -n : n);
    cmd.op = ScriptCommand::Op::Wheel;
    return true;
  }
  if (op == "MOVE") {
    if (!Point(words, cmd, error)) return false;
    if (words.size() != 3) {
      if (error) *error = "move takes X and Y only";
      return false;
    }
    cmd.op = ScriptCommand::Op::Move;
    return true;
  }
  if (op == "KEY") {
    // The size test guards words[1], and the key code is stored within the condition itself.
    if (words.size() < 2 || (cmd.key = drive::KeyCode(words[1])) == 0) {
      if (error) *error = "key needs a key name or a virtual-key number from 1 to 254";
      return false;
    }
    if (!Options(words, 2, false, cmd, error)) return false;
    cmd.op = ScriptCommand::Op::Key;
    return true;
  }
  if (op == "SHOT") {
    // Taken from the line rather than from words, so that blanks inside a file name survive.
    const std::string_view file = Trim(s.substr(end));
    if (file.empty()) {
      if (error) *error = "shot needs a file name";
      return false;
    }
    cmd.text = std::string(file);
    cmd.op = ScriptCommand::Op::Shot;
    return true;
  }
  if (op == "CLOSE") {
    if (words.size() != 1) {
      if (error) *error = "close takes nothing after it";
      return false;
    }
    cmd.op = ScriptCommand::Op::Close;
    return true;
  }
  if (error) *error = std::string("unknown command ").append(Quoted(s.substr(0, end)));
  return false;
}

}  // namespace detail

}  // namespace plat
