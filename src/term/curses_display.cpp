#include "term/curses_display.h"

#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "console/cp437.h"

// Last, and without its function-like macros (erase, move, clear, ...), which
// would otherwise rewrite ordinary member calls.
#define NCURSES_NOMACROS 1
#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <term.h>  // setupterm; its capability macros are not used here

namespace vestral {
namespace {

// A terminfo string without its padding marks, for writing it out directly.
std::string Unpadded(const char* s) {
  std::string out;
  for (; s != nullptr && *s != '\0'; ++s) {
    if (s[0] == '$' && s[1] == '<') {
      const char* close = std::strchr(s, '>');
      if (close != nullptr) {
        s = close;
        continue;
      }
    }
    out += *s;
  }
  return out;
}

const char* Capability(const char* name) {
  const char* s = tigetstr(name);
  if (s == nullptr || s == reinterpret_cast<const char*>(-1)) return nullptr;
  return s;
}

void WriteOut(const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

// The last screen must stay visible after the program ends, so the program
// works on the normal screen. ncurses sends the switch to the alternate screen
// with its first refresh and keeps the strings for later; send that refresh,
// switch back at once, and empty the two strings so that neither endwin nor a
// resume after Ctrl-Z switches again.
void LeaveAlternateScreen() {
  const char* enter = Capability("smcup");
  const char* leave = Capability("rmcup");
  if (enter == nullptr || *enter == '\0') return;
  wrefresh(stdscr);
  if (leave != nullptr) WriteOut(Unpadded(leave));
  for (const char* s : {enter, leave})
    if (s != nullptr) *const_cast<char*>(s) = '\0';
  // The switch back put the cursor where the shell had it: draw from scratch.
  clearok(curscr, TRUE);
}

// A size from the environment, for a terminal that reports none.
int SizeFromEnvironment(const char* name, int fallback) {
  const char* value = std::getenv(name);
  if (value == nullptr) return fallback;
  char* end = nullptr;
  const long n = std::strtol(value, &end, 10);
  return end != value && *end == '\0' && n > 0 && n < 10000 ? static_cast<int>(n) : fallback;
}

}  // namespace

void CheckTerminalType() {
  int error = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) RefuseTerminalType();
  // Every screen places its items by row and column.
  const bool canMove = Capability("cup") != nullptr;
  del_curterm(cur_term);
  if (!canMove) {
    const char* term = std::getenv("TERM");
    std::fprintf(stderr, "vestral: the terminal type '%s' cannot position the cursor\n", term ? term : "");
    throw ProgramExit{1};
  }
}

void RefuseTerminalType() {
  const char* term = std::getenv("TERM");
  std::fprintf(stderr, "vestral: cannot use the terminal type '%s'\n", term ? term : "");
  throw ProgramExit{1};
}

void UseUtf8Locale() {
  std::setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

WindowSize MeasureWindow() {
  winsize ws{};
  WindowSize size;
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0) {
    size.rows = ws.ws_row;
    size.cols = ws.ws_col;
  }
  if (size.rows <= 0 || size.cols <= 0) {
    size.rows = SizeFromEnvironment("LINES", kRows);
    size.cols = SizeFromEnvironment("COLUMNS", kCols);
  }
  return size;
}

bool CursesDisplay::Open() {
  screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr) return false;
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, FALSE);
  // The keys are read by the terminal, not by ncurses: keys typed ahead must
  // not hold back the drawing.
  typeahead(-1);
  idlok(stdscr, TRUE);
  scrollok(stdscr, FALSE);
  leaveok(stdscr, FALSE);
  LeaveAlternateScreen();
  return true;
}

void CursesDisplay::Close(std::optional<int> promptRow) {
  const int screenRows = LINES;
  curs_set(1);
  endwin();
  // endwin leaves the cursor on the terminal's bottom row.
  if (const char* cup = Capability("cup"); cup != nullptr && promptRow) {
    if (*promptRow <= screenRows) {
      WriteOut(Unpadded(tiparm(cup, *promptRow - 1, 0)));
    } else {
      WriteOut(Unpadded(tiparm(cup, screenRows - 1, 0)) + "\r\n");
    }
  }
  delscreen(screen_);
  screen_ = nullptr;
}

// The terminal's own strings for the keys come first, so that they win over
// the built-in table where the two disagree.
std::vector<KeySequence> CursesDisplay::KeySequences() const {
  static const struct {
    const char* cap;
    unsigned char scan;
  } kCaps[] = {
      {"kcub1", scan::kLeft},      {"kcuf1", scan::kRight}, {"kcuu1", scan::kUp},
      {"kcud1", scan::kDown},      {"khome", scan::kHome},  {"kend", scan::kEnd},
      {"kich1", scan::kIns},       {"kdch1", scan::kDel},   {"kpp", scan::kPgUp},
      {"knp", scan::kPgDn},        {"kLFT5", scan::kCtrlLeft}, {"kRIT5", scan::kCtrlRight},
      {"kEND5", scan::kCtrlEnd},   {"kf1", scan::kF1},      {"kf2", scan::kF1 + 1},
      {"kf3", scan::kF1 + 2},      {"kf4", scan::kF1 + 3},  {"kf5", scan::kF1 + 4},
      {"kf6", scan::kF1 + 5},      {"kf7", scan::kF1 + 6},  {"kf8", scan::kF1 + 7},
      {"kf9", scan::kF1 + 8},      {"kf10", scan::kF10},    {"kf11", scan::kF11},
      {"kf12", scan::kF12},
  };
  std::vector<KeySequence> keys;
  for (const auto& c : kCaps) {
    const char* s = Capability(c.cap);
    // Only escape sequences: a one-byte key string (^H for Left on old
    // terminals) would take a key the editor already has.
    if (s == nullptr || s[0] != '\x1b' || s[1] == '\0') continue;
    keys.push_back({s, Key::Extended(c.scan)});
  }
  const auto& standard = StandardKeySequences();
  keys.insert(keys.end(), standard.begin(), standard.end());
  return keys;
}

std::string CursesDisplay::ShowCursorBytes() const { return Unpadded(Capability("cnorm")); }

bool CursesDisplay::Resize(WindowSize size) {
  const bool changed = size.rows != LINES || size.cols != COLS;
  if (changed) resizeterm(size.rows, size.cols);
  return changed;
}

void CursesDisplay::ShowNotice(WindowSize size) {
  char notice[128];
  std::snprintf(notice, sizeof notice, "Please make the window at least %d x %d (it is %d x %d); Ctrl-C quits",
                kCols, kRows, size.cols, size.rows);
  werase(stdscr);
  mvwaddnstr(stdscr, 0, 0, notice, COLS);
  clearok(curscr, TRUE);
  curs_set(1);
  cursorShape_ = 1;
  wrefresh(stdscr);
  drawnValid_ = false;
}

void CursesDisplay::Draw(const Frame& wanted, bool whole) {
  if (whole) {
    werase(stdscr);
    clearok(curscr, TRUE);
    drawnValid_ = false;
  }
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kCols; ++c) {
      const unsigned char cell = wanted.cells[r][c];
      if (drawnValid_ && drawn_.cells[r][c] == cell) continue;
      const wchar_t glyph[2] = {static_cast<wchar_t>(Cp437ToUnicode(cell)), L'\0'};
      cchar_t cc{};
      setcchar(&cc, glyph, A_NORMAL, 0, nullptr);
      mvwadd_wch(stdscr, r, c, &cc);
    }
  }
  drawn_ = wanted;
  drawnValid_ = true;
  wmove(stdscr, std::clamp(wanted.cursorRow, 1, kRows) - 1, std::clamp(wanted.cursorCol, 1, kCols) - 1);
  // Insert mode shows as the terminal's "very visible" cursor.
  const int shape = !wanted.cursorVisible ? 0 : wanted.insertMode ? 2 : 1;
  if (shape != cursorShape_) {
    curs_set(shape);
    cursorShape_ = shape;
  }
  wrefresh(stdscr);
}

// The same move on the remembered copy and in the window, whose refresh then
// scrolls the terminal's rows instead of rewriting them. While the notice
// shows, the frame is not on the terminal (the notice leaves the drawn frame
// invalid) and the copy alone moves.
void CursesDisplay::ScrollUp(int top, int bottom) {
  if (top < 1 || bottom > kRows || top > bottom) return;
  auto& cells = drawn_.cells;
  for (int r = top; r < bottom; ++r) cells[r - 1] = cells[r];
  cells[bottom - 1].fill(' ');
  if (!drawnValid_) return;
  wsetscrreg(stdscr, top - 1, bottom - 1);
  scrollok(stdscr, TRUE);
  wscrl(stdscr, 1);
  scrollok(stdscr, FALSE);
  wsetscrreg(stdscr, 0, LINES - 1);
}

void CursesDisplay::Beep() { beep(); }

void CursesDisplay::Suspend() { endwin(); }

void CursesDisplay::Resumed() { cursorShape_ = -1; }

void CursesDisplay::ResetModes() { reset_prog_mode(); }

}  // namespace vestral
