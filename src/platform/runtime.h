// The language run time the game is written against: bounded texts,
// checked narrowing, the one error type for internal faults, and the
// real-number conversions every rule uses.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Texts are code page 437 bytes: the compiler must turn UTF-8 literals into them.
static_assert(sizeof("ä") == 2 && static_cast<unsigned char>("ä"[0]) == 132,
              "compile with -fexec-charset=IBM437");
static_assert(static_cast<unsigned char>("╔"[0]) == 201, "compile with -fexec-charset=IBM437");

namespace gub {

using Char = char;

// The character code 0..255 of a code page 437 character.
inline unsigned Ord(char c) { return static_cast<unsigned char>(c); }
inline char Chr(unsigned code) { return static_cast<char>(static_cast<unsigned char>(code)); }

// An internal fault: a value out of its range, a switch outside its set,
// a programming error. During a turn the turn driver catches it; elsewhere
// it reaches the fatal path of main (exit code 2).
struct ProgramError {
  std::string message;  // code page 437
};

[[noreturn]] void ThrowProgramError(std::string message);

// A std::bad_alloc that escapes is a programming error of its own kind,
// with this message: the memory ran out.
inline constexpr char kSpeicherVoll[] = "Speicher voll!";

// Stores a wide value into a narrow field; out of range is a ProgramError
// naming `what`.
template <typename T>
T Narrow(long long value, const char* what);

template <> int8_t Narrow<int8_t>(long long value, const char* what);
template <> uint8_t Narrow<uint8_t>(long long value, const char* what);
template <> int16_t Narrow<int16_t>(long long value, const char* what);
template <> uint16_t Narrow<uint16_t>(long long value, const char* what);
template <> int32_t Narrow<int32_t>(long long value, const char* what);

// Clamps a wide value into the range of T (for outside input).
template <typename T>
T Saturate(long long value);

template <> int16_t Saturate<int16_t>(long long value);
template <> int32_t Saturate<int32_t>(long long value);
template <> uint8_t Saturate<uint8_t>(long long value);
template <> uint16_t Saturate<uint16_t>(long long value);

// A text of at most N characters; longer values are cut on assignment.
template <std::size_t N>
class BoundedText {
 public:
  BoundedText() = default;
  BoundedText(std::string_view v) : s_(v.substr(0, v.size() < N ? v.size() : N)) {}
  BoundedText(const char* v) : BoundedText(std::string_view(v)) {}
  BoundedText(const std::string& v) : BoundedText(std::string_view(v)) {}
  BoundedText& operator=(std::string_view v) {
    s_.assign(v.substr(0, v.size() < N ? v.size() : N));
    return *this;
  }
  BoundedText& operator=(const char* v) { return *this = std::string_view(v); }
  BoundedText& operator=(const std::string& v) { return *this = std::string_view(v); }

  operator const std::string&() const { return s_; }
  const std::string& str() const { return s_; }
  const char* c_str() const { return s_.c_str(); }
  std::size_t size() const { return s_.size(); }
  std::size_t length() const { return s_.size(); }
  bool empty() const { return s_.empty(); }
  char operator[](std::size_t i) const { return s_[i]; }
  static constexpr std::size_t capacity() { return N; }

  friend bool operator==(const BoundedText& a, const BoundedText& b) { return a.s_ == b.s_; }
  friend bool operator==(const BoundedText& a, std::string_view b) { return a.s_ == b; }
  friend bool operator==(const BoundedText& a, const char* b) { return a.s_ == b; }
  friend bool operator==(const BoundedText& a, const std::string& b) { return a.s_ == b; }
  friend std::string operator+(const BoundedText& a, std::string_view b) {
    return a.s_ + std::string(b);
  }
  friend std::string operator+(std::string_view a, const BoundedText& b) {
    return std::string(a) + b.s_;
  }

 private:
  std::string s_;
};

constexpr std::size_t kMaxText = 255;  // a general text
constexpr std::size_t kMaxPath = 79;   // a path or file name

using String = BoundedText<kMaxText>;
using PathStr = BoundedText<kMaxPath>;

// Cuts a text to a width (lines read from files are cut at 255).
inline std::string Cut(std::string_view s, std::size_t width = kMaxText) {
  return std::string(s.substr(0, s.size() < width ? s.size() : width));
}

// Real conversions: truncation toward zero, rounding half away from zero,
// both ending in a ProgramError when the result does not fit 32 bits.
int32_t Trunc(double x);
int32_t Round(double x);

// Str(x:w:d): x rounded to d decimals (the exact binary value, half away
// from zero), right-aligned in at least w columns; d = 0 gives no point.
std::string StrReal(double x, int width, int decimals);

// Str(i:w): i right-aligned in at least w columns.
std::string StrInt(long long i, int width = 0);

}  // namespace gub
