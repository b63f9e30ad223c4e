#include "console/line_prompt.h"

#include <algorithm>
#include <cctype>

#include "console/keyboard.h"

namespace vestral {
namespace {

// The answer line as it stands on the screen: it starts where the cursor was
// and runs on over the rows below, wrapping at column 80.
struct EditedLine {
  std::string text;
  std::size_t pos = 0;  // cursor index in text
  bool insert = false;
  int startRow = 1;
  int startCol = 1;  // may be 81: then the first character opens the next row
  int highest = 1;   // rows above it belong to a frame the line must not touch
  bool inRegion = false;
  std::size_t shownLength = 0;
};

int RowOf(const EditedLine& l, std::size_t index) {
  return l.startRow + static_cast<int>((l.startCol - 1 + index) / kCols);
}
int ColOf(const EditedLine& l, std::size_t index) {
  return static_cast<int>((l.startCol - 1 + index) % kCols) + 1;
}

// Scrolls the region until the cell of index is on the screen. A line that
// starts outside the region (never asked for by the screens) does not scroll:
// what passes row 25 is not shown.
void MakeRoom(Console& con, EditedLine& l, std::size_t index) {
  if (!l.inRegion) return;
  while (RowOf(l, index) > con.Bottom()) {
    con.ScrollRegion();
    --l.startRow;
  }
}

// Where the cursor stands for index, kept on the rows the line may use.
void PlaceCursor(Console& con, const EditedLine& l, std::size_t index) {
  const int r = RowOf(l, index);
  if (r < l.highest) {
    con.MoveCursor(l.highest, 1);
  } else if (r > kRows) {
    con.MoveCursor(kRows, kCols);
  } else {
    con.MoveCursor(r, ColOf(l, index));
  }
}

void Redraw(Console& con, EditedLine& l, std::size_t from) {
  const std::size_t end = std::max(l.text.size(), l.shownLength);
  if (end > 0) MakeRoom(con, l, end - 1);
  MakeRoom(con, l, l.pos);
  for (std::size_t i = from; i < end; ++i) {
    const int r = RowOf(l, i);
    if (r < l.highest || r > kRows) continue;  // scrolled off, or past row 25
    con.PutCell(r, ColOf(l, i), i < l.text.size() ? static_cast<unsigned char>(l.text[i]) : ' ');
  }
  l.shownLength = l.text.size();
  PlaceCursor(con, l, l.pos);
  con.ShowInsertMode(l.insert);
}

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// Puts a character at the cursor in the current mode; false when the line
// would grow past its limit.
bool Put(EditedLine& l, char c) {
  if (!l.insert && l.pos < l.text.size()) {
    l.text[l.pos++] = c;
    return true;
  }
  if (l.text.size() >= kMaxAnswerLength) return false;
  l.text.insert(l.pos++, 1, c);
  return true;
}

}  // namespace

std::string EditLine(Console& con) {
  EditedLine l;
  l.startRow = con.Row();
  l.startCol = con.Col();
  l.inRegion = con.Row() >= con.Top() && con.Row() <= con.Bottom();
  if (l.inRegion) l.highest = con.Top();
  for (;;) {
    Key key = WaitForKey(con);
    const std::size_t before = l.pos;
    std::size_t from = l.pos;
    if (key.kind == Key::kChar) {
      const unsigned char c = key.code;
      if (c == 13) break;
      switch (c) {
        case 3:
          BreakProgram(con);
        case 8:  // Backspace; at the start it takes the character under the cursor
          if (l.pos > 0) {
            l.text.erase(--l.pos, 1);
          } else if (!l.text.empty()) {
            l.text.erase(0, 1);
          }
          from = l.pos;
          break;
        case 9: {  // Tab: blanks up to the next multiple of 8
          const std::size_t target = (l.pos / 8 + 1) * 8;
          while (l.pos < target) {
            if (!Put(l, ' ')) {
              con.Beep();
              break;
            }
          }
          break;
        }
        case 20:  // Ctrl-T: no function-key labels to show
          break;
        case 27:
          l.text.clear();
          l.pos = 0;
          from = 0;
          break;
        default:
          if (c < 32) {
            con.Beep();
          } else if (!Put(l, static_cast<char>(c))) {
            con.Beep();
          }
          break;
      }
    } else {
      switch (key.code) {
        case scan::kLeft:
          if (l.pos > 0) --l.pos;
          break;
        case scan::kRight:
          if (l.pos < l.text.size()) {
            ++l.pos;
          } else if (l.text.size() < kMaxAnswerLength) {
            l.text.push_back(' ');
            ++l.pos;
          } else {
            con.Beep();
          }
          break;
        case scan::kHome:
          l.pos = 0;
          break;
        case scan::kEnd:
          l.pos = l.text.size();
          break;
        case scan::kCtrlLeft: {
          std::size_t p = l.pos;
          while (p > 0 && !IsWordChar(l.text[p - 1])) --p;
          while (p > 0 && IsWordChar(l.text[p - 1])) --p;
          l.pos = p;
          break;
        }
        case scan::kCtrlRight: {
          std::size_t p = l.pos;
          while (p < l.text.size() && IsWordChar(l.text[p])) ++p;
          while (p < l.text.size() && !IsWordChar(l.text[p])) ++p;
          l.pos = p;
          break;
        }
        case scan::kCtrlEnd:
          l.text.erase(l.pos);
          break;
        case scan::kDel:
          if (l.pos < l.text.size()) l.text.erase(l.pos, 1);
          break;
        case scan::kIns:
          l.insert = !l.insert;
          break;
        default:
          if ((key.code >= scan::kF1 && key.code <= scan::kF10) || key.code == scan::kF11 ||
              key.code == scan::kF12) {
            break;  // function keys do nothing
          }
          con.Beep();
          break;
      }
    }
    Redraw(con, l, std::min(before, from));
  }
  // Enter: the line end follows the whole answer, wherever the cursor stood.
  con.ShowInsertMode(false);
  if (l.text.empty()) {
    PlaceCursor(con, l, 0);
  } else {
    PlaceCursor(con, l, l.text.size() - 1);
    con.MoveCursor(con.Row(), con.Col() + 1);
  }
  con.EndLine();
  return l.text;
}

void SayRedo(Console& con) {
  con.EndLine();
  con.WriteChars("Redo from start");
  con.EndLine();
}

void SayOverflow(Console& con) {
  con.EndLine();
  con.WriteChars("Overflow");
  con.EndLine();
  con.WriteChars("Redo from start");
  con.EndLine();
}

std::vector<Value> LinePrompt(Console& con, std::string_view prompt,
                              std::span<const ValueKind> kinds) {
  for (;;) {
    con.WriteChars(prompt);
    con.WriteChars("? ");
    const std::string answer = EditLine(con);
    std::vector<Value> values;
    switch (ReadAnswer(answer, kinds, values)) {
      case ReadOutcome::kOk:
        return values;
      case ReadOutcome::kRedo:
        SayRedo(con);
        break;
      case ReadOutcome::kOverflow:
        SayOverflow(con);
        break;
    }
  }
}

double PromptOneNumber(Console& con, std::string_view prompt) {
  static constexpr ValueKind kinds[] = {ValueKind::kNumber};
  return LinePrompt(con, prompt, kinds)[0].number;
}

std::string PromptOneText(Console& con, std::string_view prompt) {
  static constexpr ValueKind kinds[] = {ValueKind::kText};
  return LinePrompt(con, prompt, kinds)[0].text;
}

}  // namespace vestral
