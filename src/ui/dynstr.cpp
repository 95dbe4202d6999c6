/*
 * Short texts live in heap blocks of exactly length + 1 bytes, with the length byte first. They
 * are read back as a string_view over that block. Creation and freeing take the owning pointer by
 * reference, so the pointer is set or cleared in place.
 */
#include "ui/dynstr.h"

#include <algorithm>
#include <cstring>

#include "ui/bastool.h"

namespace gub {

namespace {

std::string_view TextOf(DynString D) {
  if (D == nullptr) return {};
  return {reinterpret_cast<const char*>(D + 1), D[0]};
}

}  // namespace

void MakeDynString(DynString& D, std::string_view S) {
  const std::size_t n = std::min(S.size(), kMaxText);
  DynString block = new unsigned char[n + 1];
  block[0] = static_cast<unsigned char>(n);
  std::memcpy(block + 1, S.data(), n);
  D = block;
}

void ForgetDynString(DynString& D) {
  delete[] D;
  D = nullptr;
}

int16_t DynStringLength(DynString D) { return D == nullptr ? 0 : D[0]; }

void MakeStatString(DynString D, std::string& S) { S = TextOf(D); }

int16_t DynStringPos(DynString X, DynString Y, int Start, bool upper) {
  const std::string_view x = TextOf(X);
  const std::string_view y = TextOf(Y);
  // The last start at which X still fits. For example, a Y of 5 and an X of 2 give 4, and an X
  // longer than Y gives at most 0, so the loop never runs.
  const int last = static_cast<int>(y.size()) - static_cast<int>(x.size()) + 1;
  auto same = [upper](char a, char b) { return upper ? UpChar(a) == UpChar(b) : a == b; };
  for (int p = std::max(Start, 1); p <= last; ++p) {
    if (std::equal(x.begin(), x.end(), y.begin() + (p - 1), same)) return static_cast<int16_t>(p);
  }
  return 0;
}

}  // namespace gub
