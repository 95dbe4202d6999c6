// The control keys as the keyboard delivers them (^A = #1 .. ^Z = #26), the
// toolkit's names for them beside the scan codes of platform/keyboard.h.
#pragma once

namespace gub {

inline constexpr char kCtrlA = 1, kCtrlB = 2, kCtrlC = 3, kCtrlD = 4, kCtrlE = 5, kCtrlF = 6,
                      kCtrlG = 7, kCtrlH = 8, kCtrlI = 9, kCtrlJ = 10, kCtrlK = 11, kCtrlL = 12,
                      kCtrlM = 13, kCtrlN = 14, kCtrlO = 15, kCtrlP = 16, kCtrlQ = 17,
                      kCtrlR = 18, kCtrlS = 19, kCtrlT = 20, kCtrlU = 21, kCtrlV = 22,
                      kCtrlW = 23, kCtrlX = 24, kCtrlY = 25, kCtrlZ = 26;

}  // namespace gub
