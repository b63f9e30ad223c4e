#include "term/page_writer.h"

#include <string_view>

#include "console/cp437.h"

namespace vestral {

std::string RowText(const Frame::Row& row) {
  std::string_view raw(reinterpret_cast<const char*>(row.data()), row.size());
  const std::size_t end = raw.find_last_not_of(' ');
  return Cp437ToUtf8(end == std::string_view::npos ? std::string_view() : raw.substr(0, end + 1));
}

void PageWriter::RowLeft(int top, const Frame::Row& row) {
  std::string text = RowText(row);
  if (top > 1) {
    if (held_.size() < kMaxHeldRows) held_.emplace_back(top, std::move(text));
    return;
  }
  if (text.empty()) {
    ++blankRowsAbove_;
    return;
  }
  out_ << std::string(blankRowsAbove_, '\n') << text << '\n';
  blankRowsAbove_ = 0;
  pageStarted_ = true;
  out_.flush();
}

void PageWriter::WritePage(const Frame& screen, bool formFeed) {
  std::vector<std::string> rows;
  rows.reserve(kRows + held_.size());
  for (int r = 1; r <= kRows; ++r) {
    for (auto& [top, text] : held_)
      if (top == r) rows.push_back(std::move(text));
    rows.push_back(RowText(screen.cells[r - 1]));
  }
  held_.clear();
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  if (!rows.empty()) {
    out_ << std::string(blankRowsAbove_, '\n');
    pageStarted_ = true;
  }
  blankRowsAbove_ = 0;
  if (pageStarted_) {
    for (const std::string& row : rows) out_ << row << '\n';
    if (formFeed) out_ << "\f\n";
    out_.flush();
  }
  pageStarted_ = false;
}

}  // namespace vestral
