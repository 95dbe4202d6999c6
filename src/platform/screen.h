// The program's video memory: a text screen of 80 columns and 25 (43, 50)
// rows of character and attribute cells, and the presenter that shows it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gub::platform {

constexpr int kScreenColumns = 80;
constexpr int kMaxScreenRows = 50;

// A cell as in DOS video memory: character in the low byte, attribute high.
using Cell = uint16_t;
inline Cell MakeCell(unsigned char ch, unsigned char attr) {
  return static_cast<Cell>(ch | (attr << 8));
}
inline unsigned char CellChar(Cell c) { return static_cast<unsigned char>(c & 0xFF); }
inline unsigned char CellAttr(Cell c) { return static_cast<unsigned char>(c >> 8); }

// The number of rows of the text mode (25 unless the editor switched).
int ScreenRows();
// Switches the text mode to 25, 43 or 50 rows; the screen is cleared.
void SetScreenRows(int rows);

// The rows the display can show: the terminal's lines (25 headless unless
// set); the terminal front end keeps it up to date.
int DisplayRows();
void SetDisplayRows(int rows);
// The screen library may hold back lines it has not drawn yet; the hook
// draws them. It is called before the image is read, changed or shown
// (nullptr: nothing is held back).
void SetDrawPendingHook(void (*hook)());

// The video memory, row by row from (1, 1); ScreenRows() × 80 cells.
Cell* VideoMemory();
Cell GetCell(int x, int y);  // 1-based column and row; 0 outside
void PutCell(int x, int y, unsigned char ch, unsigned char attr);

// The hardware cursor: position (screen column, row) and shape (first and
// last scan line; a first line above the last or with bit 5 hides it).
void SetCursorPosition(int x, int y);
int CursorX();
int CursorY();
void SetCursorShape(uint8_t first, uint8_t last);
uint8_t CursorShapeFirst();
uint8_t CursorShapeLast();
bool CursorVisible();

// Shows the video memory somewhere: a terminal, or nowhere in tests.
struct Presenter {
  virtual ~Presenter() = default;
  virtual void Show() = 0;      // bring the display up to date with the image
  virtual void Bell() = 0;      // the warning tone
  virtual void Suspend() = 0;   // give the terminal to a child program
  virtual void Resume() = 0;    // take it back and redraw everything
  // While suspended: lines of text (code page 437) onto the terminal, where
  // the child program starts; nowhere by default.
  virtual void Say(const std::vector<std::string>& lines) { (void)lines; }
};

// Installs a presenter (nullptr: the headless one) and returns the old one.
Presenter* SetPresenter(Presenter* p);

// Before every key wait: the display shows the image.
void Flush();
// During long output: shows the image at most every 30 ms.
void FlushSoon();
void Bell();
void SuspendDisplay();
void ResumeDisplay();
void SayWhileSuspended(const std::vector<std::string>& lines);

// Headless reading of the image, for tests: a row's characters and a
// cell's attribute; how many bells rang since the last reset.
std::string RowText(int y);
unsigned char AttrAt(int x, int y);
unsigned char CharAt(int x, int y);
int BellCount();

// Clears the image to blanks in attribute 7, cursor home and visible,
// 25 rows, bells counted from zero.
void ResetScreen();

}  // namespace gub::platform
