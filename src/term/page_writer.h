// Scripted mode's output: each screen, when it is cleared and at the end, is
// written as a page of text. A page is the screen's 25 rows plus every row
// that scrolled out of a print region since the last page, each standing just
// above the top row of the region it left, in the order it left; so a table's
// page holds the whole table.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "console/terminal.h"

namespace vestral {

// A row of cells as UTF-8 text, trailing blanks cut.
std::string RowText(const Frame::Row& row);

class PageWriter {
 public:
  // Rows leaving a region that starts below row 1 wait for their page; past
  // this many in one page, further ones are not shown.
  static constexpr std::size_t kMaxHeldRows = 10000;

  explicit PageWriter(std::ostream& out) : out_(out) {}

  // A row that scrolled out of the region whose top row is `top`. Above row
  // 1 it comes before everything else on the page, so it is written at once
  // (blank ones when a row with text follows).
  void RowLeft(int top, const Frame::Row& row);
  // The page of this screen; formFeed ends it with a line holding a form
  // feed. Trailing blanks and trailing empty rows are cut, and a page
  // without text is not written.
  void WritePage(const Frame& screen, bool formFeed);
  // A write to the stream has failed.
  bool Failed() const { return out_.fail(); }

 private:
  std::ostream& out_;
  std::size_t blankRowsAbove_ = 0;  // blank rows left above row 1, not yet written
  bool pageStarted_ = false;        // rows of this page are already written
  std::vector<std::pair<int, std::string>> held_;  // (region top, row text)
};

}  // namespace vestral
