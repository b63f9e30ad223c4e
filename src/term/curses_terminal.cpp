#include "term/curses_terminal.h"

#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "term/curses_signals.h"
#include "term/key_reader.h"
#include "term/real_clock.h"

// Last, and without its function-like macros (erase, move, clear, ...), which
// would otherwise rewrite ordinary member calls.
#define NCURSES_NOMACROS 1
#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <term.h>  // setupterm; its capability macros are not used here

namespace vestral {
namespace {

// At most one beep in this time, however fast rejected keys come (a paste).
constexpr double kBeepInterval = 0.1;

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

// The terminal's own strings for the keys come first, so that they win over
// the built-in table where the two disagree.
std::vector<KeySequence> TerminalKeys() {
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

// Only the character type: numbers must keep printing with a decimal point.
void UseUtf8Locale() {
  std::setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

double MonotonicSeconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

class CursesTerminal final : public Terminal {
 public:
  CursesTerminal();
  ~CursesTerminal() override { Restore(); }
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  void Show(const Frame& frame) override;
  void ScrollUp(int top, int bottom, const Frame::Row& leaving) override;
  void ScreenCleared() override {}
  void Beep() override;
  std::optional<Key> PollKey() override { return NextKey(false); }
  Key WaitKey() override;
  bool BreakPending() override;
  float TimeOfDay() override { return LocalTimeOfDay(); }
  bool SleepFor(double seconds) override;
  // A window too small to show the screen shows no key wait either: the
  // break key then ends the program at once.
  bool Interactive() const override { return !tooSmall_; }

  // Gives the terminal back as it was found; safe to call more than once.
  void Restore();

 private:
  void LeaveAlternateScreen();
  // Acts on what the signal handlers noted; waits here while the window is
  // too small, unless the break key came. Throws ProgramExit for the signals
  // that end the program.
  void Act();
  void Suspend();
  void Measure(bool redraw);
  void Draw(bool whole);
  void ShowNotice(int rows, int cols);
  void DropInput();
  // Reads what the keyboard has sent, for the key reader or to drop.
  void ReadWaiting(bool keep = true);
  void WaitForInput(double until);
  std::optional<Key> NextKey(bool wait);
  int RowBelowLastWritten() const;

  SCREEN* screen_ = nullptr;
  CaughtSignals signals_;
  termios shellModes_{};
  bool haveShellModes_ = false;
  KeyReader keys_{KeyReader::Mode::kTimed};  // the keyboard's bytes, decoded
  Frame wanted_;       // the frame last asked for
  Frame drawn_;        // what the window holds, scrolls included
  bool drawnValid_ = false;
  bool tooSmall_ = false;
  bool leaving_ = false;  // the break key has been taken
  int cursorShape_ = -1;
  double lastBeep_ = -kBeepInterval;
};

// Looked at before anything is sent or changed, so that a terminal type the
// program cannot use is left as it was found.
void CheckTerminalType() {
  const char* env = std::getenv("TERM");
  const std::string term = env != nullptr ? env : "";
  int error = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) {
    std::fprintf(stderr, "vestral: cannot use the terminal type '%s'\n", term.c_str());
    throw ProgramExit{1};
  }
  // Every screen places its items by row and column.
  const bool canMove = Capability("cup") != nullptr;
  del_curterm(cur_term);
  if (!canMove) {
    std::fprintf(stderr, "vestral: the terminal type '%s' cannot position the cursor\n", term.c_str());
    throw ProgramExit{1};
  }
}

// A size from the environment, for a terminal that reports none.
int SizeFromEnvironment(const char* name, int fallback) {
  const char* value = std::getenv(name);
  if (value == nullptr) return fallback;
  char* end = nullptr;
  const long n = std::strtol(value, &end, 10);
  return end != value && *end == '\0' && n > 0 && n < 10000 ? static_cast<int>(n) : fallback;
}

CursesTerminal::CursesTerminal() {
  CheckTerminalType();
  haveShellModes_ = tcgetattr(STDOUT_FILENO, &shellModes_) == 0;
  UseUtf8Locale();
  // Before newterm: ncurses installs handlers of its own only where it finds
  // the default action, and its handlers would end or stop the program
  // behind the console's back.
  signals_.Catch();
  screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr) {
    signals_.Release();
    const char* term = std::getenv("TERM");
    std::fprintf(stderr, "vestral: cannot use the terminal type '%s'\n", term ? term : "");
    throw ProgramExit{1};
  }
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, FALSE);
  // The keys are read here, not by ncurses: keys typed ahead must not hold
  // back the drawing.
  typeahead(-1);
  idlok(stdscr, TRUE);
  scrollok(stdscr, FALSE);
  leaveok(stdscr, FALSE);
  LeaveAlternateScreen();
  keys_ = KeyReader(KeyReader::Mode::kTimed, TerminalKeys());
  if (haveShellModes_) ArmCrashNet(shellModes_, Unpadded(Capability("cnorm")));
  ArmExitNets([](void* self) { static_cast<CursesTerminal*>(self)->Restore(); }, this);
  Measure(false);
}

// The last screen must stay visible after the program ends, so the program
// works on the normal screen. ncurses sends the switch to the alternate screen
// with its first refresh and keeps the strings for later; send that refresh,
// switch back at once, and empty the two strings so that neither endwin nor a
// resume after Ctrl-Z switches again.
void CursesTerminal::LeaveAlternateScreen() {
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

void CursesTerminal::Restore() {
  if (screen_ == nullptr) return;
  DisarmCrashNet();
  const int below = RowBelowLastWritten();
  const int screenRows = LINES;
  curs_set(1);
  endwin();
  // endwin leaves the cursor on the terminal's bottom row; the shell's prompt
  // belongs under the last row the program wrote.
  if (const char* cup = Capability("cup"); cup != nullptr && !tooSmall_) {
    if (below <= screenRows) {
      WriteOut(Unpadded(tiparm(cup, below - 1, 0)));
    } else {
      WriteOut(Unpadded(tiparm(cup, screenRows - 1, 0)) + "\r\n");
    }
  }
  delscreen(screen_);
  screen_ = nullptr;
  if (haveShellModes_) tcsetattr(STDOUT_FILENO, TCSADRAIN, &shellModes_);
  signals_.Release();
  DisarmExitNets(this);
}

int CursesTerminal::RowBelowLastWritten() const {
  for (int r = kRows; r >= 1; --r) {
    for (unsigned char c : wanted_.cells[r - 1])
      if (c != ' ' && c != 0 && c != 255) return r + 1;
  }
  return 1;
}

void CursesTerminal::Act() {
  for (;;) {
    signals_.DrainWake();
    if (const int sig = TakeEndSignal(); sig != 0) throw ProgramExit{128 + sig};
    if (TakeSuspend()) Suspend();
    if (TakeContinued()) {
      // Stopped and continued without a Ctrl-Z of ours (kill -STOP): the
      // shell may have changed the modes and the screen.
      reset_prog_mode();
      Measure(true);
    }
    if (TakeResized()) Measure(false);
    // The break key still works in a small window, and once it has been
    // taken the program is on its way out: nothing more waits for room.
    if (!tooSmall_ || BreakNoted() || leaving_) return;
    // Wait for a signal, a resize mostly. Keys typed meanwhile are dropped:
    // the user cannot see what they would answer.
    pollfd fds[2] = {{signals_.WakeFd(), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
    if (poll(fds, 2, -1) > 0 && fds[1].revents != 0) DropInput();
  }
}

void CursesTerminal::DropInput() {
  keys_.Clear();
  ReadWaiting(false);
}

void CursesTerminal::Suspend() {
  endwin();
  StopForTheShell();
  cursorShape_ = -1;
  Measure(true);
}

void CursesTerminal::Measure(bool redraw) {
  winsize ws{};
  int rows = 0;
  int cols = 0;
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0) {
    rows = ws.ws_row;
    cols = ws.ws_col;
  }
  // A terminal that reports no size (a fresh pty, a serial line) is taken at
  // its word from the environment, or else as the console's own size.
  if (rows <= 0 || cols <= 0) {
    rows = SizeFromEnvironment("LINES", kRows);
    cols = SizeFromEnvironment("COLUMNS", kCols);
  }
  const bool changed = rows != LINES || cols != COLS;
  if (changed) resizeterm(rows, cols);
  if (rows < kRows || cols < kCols) {
    if (!tooSmall_) DropInput();  // typed for a screen the user can no longer see
    tooSmall_ = true;
    ShowNotice(rows, cols);
    return;
  }
  if (tooSmall_ || changed || redraw) {
    tooSmall_ = false;
    Draw(true);
  }
}

void CursesTerminal::ShowNotice(int rows, int cols) {
  char notice[128];
  std::snprintf(notice, sizeof notice, "Please make the window at least %d x %d (it is %d x %d); Ctrl-C quits",
                kCols, kRows, cols, rows);
  werase(stdscr);
  mvwaddnstr(stdscr, 0, 0, notice, COLS);
  clearok(curscr, TRUE);
  curs_set(1);
  cursorShape_ = 1;
  wrefresh(stdscr);
  drawnValid_ = false;
}

void CursesTerminal::Draw(bool whole) {
  if (whole) {
    werase(stdscr);
    clearok(curscr, TRUE);
    drawnValid_ = false;
  }
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kCols; ++c) {
      const unsigned char cell = wanted_.cells[r][c];
      if (drawnValid_ && drawn_.cells[r][c] == cell) continue;
      const wchar_t glyph[2] = {static_cast<wchar_t>(Cp437ToUnicode(cell)), L'\0'};
      cchar_t cc{};
      setcchar(&cc, glyph, A_NORMAL, 0, nullptr);
      mvwadd_wch(stdscr, r, c, &cc);
    }
  }
  drawn_ = wanted_;
  drawnValid_ = true;
  wmove(stdscr, std::clamp(wanted_.cursorRow, 1, kRows) - 1, std::clamp(wanted_.cursorCol, 1, kCols) - 1);
  // Insert mode shows as the terminal's "very visible" cursor.
  const int shape = !wanted_.cursorVisible ? 0 : wanted_.insertMode ? 2 : 1;
  if (shape != cursorShape_) {
    curs_set(shape);
    cursorShape_ = shape;
  }
  wrefresh(stdscr);
}

void CursesTerminal::Show(const Frame& frame) {
  Act();
  wanted_ = frame;
  if (!tooSmall_) Draw(false);
}

void CursesTerminal::Beep() {
  const double now = MonotonicSeconds();
  if (now - lastBeep_ < kBeepInterval) return;
  lastBeep_ = now;
  beep();
}

// The same move on the remembered copy and in the window, whose refresh then
// scrolls the terminal's rows instead of rewriting them.
void CursesTerminal::ScrollUp(int top, int bottom, const Frame::Row&) {
  if (top < 1 || bottom > kRows || top > bottom) return;
  auto& cells = drawn_.cells;
  for (int r = top; r < bottom; ++r) cells[r - 1] = cells[r];
  cells[bottom - 1].fill(' ');
  if (tooSmall_ || !drawnValid_) return;
  wsetscrreg(stdscr, top - 1, bottom - 1);
  scrollok(stdscr, TRUE);
  wscrl(stdscr, 1);
  scrollok(stdscr, FALSE);
  wsetscrreg(stdscr, 0, LINES - 1);
}

void CursesTerminal::ReadWaiting(bool keep) {
  for (;;) {
    pollfd in{STDIN_FILENO, POLLIN, 0};
    if (poll(&in, 1, 0) <= 0) return;
    if ((in.revents & POLLIN) == 0) throw ProgramExit{128 + SIGHUP};  // the terminal is gone
    char buf[512];
    const ssize_t got = read(STDIN_FILENO, buf, sizeof buf);
    if (got > 0) {
      if (keep) keys_.Feed(std::string_view(buf, static_cast<std::size_t>(got)), MonotonicSeconds());
      if (static_cast<std::size_t>(got) < sizeof buf) return;
      continue;
    }
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) return;
    throw ProgramExit{128 + SIGHUP};
  }
}

// Until input comes or the time is up. A signal (a resize, say) does not cut
// the wait short, so a sequence is never split by one.
void CursesTerminal::WaitForInput(double until) {
  for (;;) {
    const int left = static_cast<int>(std::ceil((until - MonotonicSeconds()) * 1000));
    if (left <= 0) return;
    pollfd in{STDIN_FILENO, POLLIN, 0};
    const int n = poll(&in, 1, left);
    if (n != 0 && !(n < 0 && errno == EINTR)) return;
  }
}

std::optional<Key> CursesTerminal::NextKey(bool wait) {
  for (;;) {
    Act();
    if (TakeBreak()) {
      leaving_ = true;
      return Key::Break();
    }
    ReadWaiting();
    if (std::optional<Key> key = keys_.Next(MonotonicSeconds())) return key;
    if (keys_.Holding()) {
      // The rest of a sequence is on its way, or never comes.
      WaitForInput(keys_.HoldUntil());
      continue;
    }
    if (!wait) return std::nullopt;
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {signals_.WakeFd(), POLLIN, 0}};
    poll(fds, 2, -1);
  }
}

Key CursesTerminal::WaitKey() {
  for (;;) {
    if (std::optional<Key> key = NextKey(true)) return *key;
  }
}

bool CursesTerminal::BreakPending() {
  Act();
  return BreakNoted();
}

bool CursesTerminal::SleepFor(double seconds) {
  Act();
  if (BreakNoted()) return false;
  if (!(seconds > 0)) return true;
  const double until = MonotonicSeconds() + std::min(seconds, 3600.0);
  for (;;) {
    const double left = until - MonotonicSeconds();
    if (left <= 0) return true;
    timespec span{};
    span.tv_sec = static_cast<time_t>(left);
    span.tv_nsec = static_cast<long>((left - std::floor(left)) * 1e9);
    pollfd wake{signals_.WakeFd(), POLLIN, 0};
    ppoll(&wake, 1, &span, nullptr);
    Act();
    if (BreakNoted()) return false;
  }
}

}  // namespace

std::unique_ptr<Terminal> MakeCursesTerminal() { return std::make_unique<CursesTerminal>(); }

}  // namespace vestral
