// Fuzz target: the key reader fed bytes the way scripted mode reads them, one
// at a time, then the end of the input. The input is stretched to up to 256
// KB (a head, then its tail over and over), and the fuzzer runs with a
// per-input time limit, so that a reader slower than linear times out: the
// quadratic one an unended ESC [ once met took minutes on that much.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "term/key_reader.h"
#include "fuzz/fuzz_check.h"

namespace {

std::vector<vestral::Key> ByteByByte(const std::string& stream) {
  vestral::KeyReader reader(vestral::KeyReader::Mode::kStream);
  std::vector<vestral::Key> keys;
  for (char b : stream) {
    reader.Feed(std::string_view(&b, 1), 0);
    Check(reader.HeldBytes() <= 64);
    while (std::optional<vestral::Key> k = reader.Next(0)) keys.push_back(*k);
  }
  reader.End();
  Check(!reader.Holding());
  while (std::optional<vestral::Key> k = reader.Next(0)) keys.push_back(*k);
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t length = (static_cast<std::size_t>(data[0]) + 1) * 1024;
  const std::size_t split = std::min<std::size_t>(data[1], size - 2);
  const std::string head(reinterpret_cast<const char*>(data + 2), split);
  const std::string tail(reinterpret_cast<const char*>(data + 2 + split), size - 2 - split);
  std::string stream = head;
  while (!tail.empty() && stream.size() < length) stream += tail;

  const std::vector<vestral::Key> keys = ByteByByte(stream);
  Check(keys.size() <= stream.size());
  for (const vestral::Key& k : keys) Check(k.kind != vestral::Key::kBreak);

  // Fed in one piece, the same keys.
  vestral::KeyReader whole(vestral::KeyReader::Mode::kStream);
  whole.Feed(stream, 0);
  whole.End();
  std::vector<vestral::Key> again;
  while (std::optional<vestral::Key> k = whole.Next(0)) again.push_back(*k);
  Check(again == keys);
  return 0;
}
