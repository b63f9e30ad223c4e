#include "term/page_writer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace vestral {
namespace {

Frame::Row RowOf(const std::string& text) {
  Frame::Row row;
  row.fill(' ');
  for (std::size_t i = 0; i < text.size() && i < row.size(); ++i) row[i] = static_cast<unsigned char>(text[i]);
  return row;
}

// A screen with text on the given rows (1-based).
Frame ScreenWith(std::initializer_list<std::pair<int, const char*>> rows) {
  Frame f;
  for (const auto& [r, text] : rows) f.cells[r - 1] = RowOf(text);
  return f;
}

struct PageWriterTest : ::testing::Test {
  std::ostringstream out;
  PageWriter pages{out};
};

TEST_F(PageWriterTest, RowsLeavingRowOneAreWrittenAtOnceBlanksWhenTextFollows) {
  pages.RowLeft(1, RowOf(""));
  pages.RowLeft(1, RowOf(""));
  EXPECT_EQ(out.str(), "");
  pages.RowLeft(1, RowOf(" VESTRAL   "));
  EXPECT_EQ(out.str(), "\n\n VESTRAL\n");
  pages.RowLeft(1, RowOf(""));
  pages.WritePage(ScreenWith({{2, "menu"}}), true);
  EXPECT_EQ(out.str(), "\n\n VESTRAL\n\n\nmenu\n\f\n");
}

TEST_F(PageWriterTest, APageWithoutTextIsNotWritten) {
  pages.RowLeft(1, RowOf(""));
  pages.RowLeft(5, RowOf(""));
  pages.WritePage(Frame{}, true);
  EXPECT_EQ(out.str(), "");
  // Text that left above row 1 makes a page of it, form feed and all.
  pages.RowLeft(1, RowOf("gone"));
  pages.WritePage(Frame{}, true);
  EXPECT_EQ(out.str(), "gone\n\f\n");
}

TEST_F(PageWriterTest, RowsLeavingALowerRegionStandAboveItsTopRow) {
  for (const char* row : {" 0  0.00", " 1  0.02", "", " 3  0.05"}) pages.RowLeft(5, RowOf(row));
  pages.RowLeft(10, RowOf("other region"));
  pages.WritePage(ScreenWith({{1, "head"}, {4, "head 4"}, {5, " 4  0.07"}, {10, "ten"}, {22, "foot"}}), false);
  EXPECT_EQ(out.str(),
            "head\n\n\nhead 4\n 0  0.00\n 1  0.02\n\n 3  0.05\n 4  0.07\n\n\n\n\nother region\nten\n"
            "\n\n\n\n\n\n\n\n\n\n\nfoot\n");
  // The next page starts afresh.
  out.str("");
  pages.WritePage(ScreenWith({{1, "next"}}), true);
  EXPECT_EQ(out.str(), "next\n\f\n");
}

TEST_F(PageWriterTest, AtMostTenThousandHeldRowsAPage) {
  for (int i = 0; i < 10005; ++i) pages.RowLeft(2, RowOf(std::to_string(i)));
  pages.WritePage(ScreenWith({{1, "top"}, {2, "last"}}), false);
  std::istringstream in(out.str());
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 2u + PageWriter::kMaxHeldRows);
  EXPECT_EQ(lines[1], "0");
  EXPECT_EQ(lines[PageWriter::kMaxHeldRows], std::to_string(PageWriter::kMaxHeldRows - 1));
  EXPECT_EQ(lines.back(), "last");
}

TEST_F(PageWriterTest, GlyphsAreWrittenAsUtf8) {
  pages.WritePage(ScreenWith({{1, "45\xF8 \x19"}}), false);
  EXPECT_EQ(out.str(), "45\xC2\xB0 \xE2\x86\x93\n");
}

TEST(PageWriter, TellsOfAFailedWrite) {
  std::ostringstream out;
  PageWriter pages(out);
  pages.WritePage(ScreenWith({{1, "a"}}), true);
  EXPECT_FALSE(pages.Failed());
  out.setstate(std::ios::badbit);
  pages.WritePage(ScreenWith({{1, "a"}}), true);
  EXPECT_TRUE(pages.Failed());
}

}  // namespace
}  // namespace vestral
