#include "console/memory_terminal.h"

#include <algorithm>
#include <cmath>

#include "console/cp437.h"
#include "console/keys.h"

namespace vestral {

MemoryTerminal::MemoryTerminal(double startSeconds) : start_(startSeconds), now_(startSeconds) {}

MemoryTerminal::~MemoryTerminal() {
  if (out_ != nullptr && !Blank(shown_)) {
    *out_ << ScreenText(shown_);
    out_->flush();
  }
}

void MemoryTerminal::Type(std::string_view bytes) { TypeAt(kWhenWaited, bytes); }

void MemoryTerminal::TypeAt(double secondsSinceStart, std::string_view bytes) {
  while (!bytes.empty()) {
    DecodeResult r = DecodeKey(bytes, false);
    if (r.status == DecodeResult::kKey) TypeKey(r.key, secondsSinceStart);
    bytes.remove_prefix(r.used == 0 ? 1 : r.used);
  }
}

void MemoryTerminal::TypeKey(Key key, double secondsSinceStart) {
  keys_.push_back({key, std::isinf(secondsSinceStart) ? kWhenWaited : start_ + secondsSinceStart});
}

void MemoryTerminal::BreakAt(double secondsSinceStart) { TypeKey(Key::Break(), secondsSinceStart); }

bool MemoryTerminal::Blank(const Frame& frame) {
  for (const auto& row : frame.cells)
    for (unsigned char c : row)
      if (c != ' ' && c != 0) return false;
  return true;
}

std::string MemoryTerminal::RowText(const Frame& frame, int row) {
  const auto& cells = frame.cells[row - 1];
  std::string_view raw(reinterpret_cast<const char*>(cells.data()), cells.size());
  std::size_t end = raw.find_last_not_of(' ');
  return Cp437ToUtf8(end == std::string_view::npos ? std::string_view() : raw.substr(0, end + 1));
}

std::string MemoryTerminal::ScreenText(const Frame& frame) {
  std::vector<std::string> rows;
  for (int r = 1; r <= kRows; ++r) rows.push_back(RowText(frame, r));
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  std::string text;
  for (const auto& row : rows) text += row + "\n";
  return text;
}

std::string MemoryTerminal::Row(int row) const { return RowText(shown_, row); }

std::vector<std::string> MemoryTerminal::Rows() const {
  std::vector<std::string> rows;
  for (int r = 1; r <= kRows; ++r) rows.push_back(Row(r));
  return rows;
}

void MemoryTerminal::Show(const Frame& frame) {
  shown_ = frame;
  if (record_) shownFrames_.push_back(frame);
}

void MemoryTerminal::ScrollUp(int, int) { ++scrolls_; }

void MemoryTerminal::ScreenCleared() {
  if (Blank(shown_)) return;
  cleared_.push_back(shown_);
  if (out_ != nullptr) {
    *out_ << ScreenText(shown_) << "\f\n";
    out_->flush();
  }
}

std::optional<Key> MemoryTerminal::PollKey() {
  if (keys_.empty() || keys_.front().at > now_) return std::nullopt;
  Key k = keys_.front().key;
  keys_.pop_front();
  return k;
}

bool MemoryTerminal::ReadStreamKey(Key& key) {
  if (in_ == nullptr) return false;
  for (;;) {
    if (pending_.empty()) {
      int c = in_->get();
      if (c == std::char_traits<char>::eof()) return false;
      pending_.push_back(static_cast<char>(c));
    }
    DecodeResult r = DecodeKey(pending_, true);
    while (r.status == DecodeResult::kNeedMore) {
      int c = in_->get();
      if (c == std::char_traits<char>::eof()) {
        r = DecodeKey(pending_, false);
        break;
      }
      pending_.push_back(static_cast<char>(c));
      r = DecodeKey(pending_, true);
    }
    pending_.erase(0, std::min<std::size_t>(r.used == 0 ? 1 : r.used, pending_.size()));
    if (r.status == DecodeResult::kKey) {
      key = r.key;
      return true;
    }
  }
}

Key MemoryTerminal::WaitKey() {
  if (record_) waitScreens_.push_back(shown_);
  if (!keys_.empty()) {
    ScriptedKey k = keys_.front();
    keys_.pop_front();
    if (k.at > now_ && !std::isinf(k.at)) now_ = k.at;
    return k.key;
  }
  Key key;
  if (ReadStreamKey(key)) return key;
  return Key::Break();  // the script has ended
}

bool MemoryTerminal::BreakPending() {
  for (const auto& k : keys_)
    if (k.key.kind == Key::kBreak && k.at <= now_) return true;
  return false;
}

float MemoryTerminal::TimeOfDay() {
  double t = std::fmod(now_, 86400.0);
  return static_cast<float>(std::floor(t * 100.0) / 100.0);
}

bool MemoryTerminal::SleepFor(double seconds) {
  if (!(seconds > 0)) return !BreakPending();
  const double until = now_ + seconds;
  for (const auto& k : keys_) {
    if (k.key.kind == Key::kBreak && k.at <= until) {
      if (k.at > now_) now_ = k.at;
      return false;
    }
  }
  now_ = until;
  return true;
}

}  // namespace vestral
