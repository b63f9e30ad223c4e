#include "term/keys.h"

#include "console/cp437.h"

namespace vestral {

const std::vector<KeySequence>& StandardKeySequences() {
  static const std::vector<KeySequence> kTable = [] {
    const struct {
      const char* bytes;
      unsigned char scan;
    } rows[] = {
        {"\x1b[D", scan::kLeft},       {"\x1b[C", scan::kRight},     {"\x1b[A", scan::kUp},
        {"\x1b[B", scan::kDown},       {"\x1bOD", scan::kLeft},      {"\x1bOC", scan::kRight},
        {"\x1bOA", scan::kUp},         {"\x1bOB", scan::kDown},      {"\x1b[H", scan::kHome},
        {"\x1b[1~", scan::kHome},      {"\x1bOH", scan::kHome},      {"\x1b[7~", scan::kHome},
        {"\x1b[F", scan::kEnd},        {"\x1b[4~", scan::kEnd},      {"\x1bOF", scan::kEnd},
        {"\x1b[8~", scan::kEnd},       {"\x1b[2~", scan::kIns},      {"\x1b[3~", scan::kDel},
        {"\x1b[1;5D", scan::kCtrlLeft}, {"\x1b[1;5C", scan::kCtrlRight}, {"\x1b[1;5F", scan::kCtrlEnd},
        {"\x1bO5D", scan::kCtrlLeft},  {"\x1bO5C", scan::kCtrlRight}, {"\x1b[4;5~", scan::kCtrlEnd},
        {"\x1b[5~", scan::kPgUp},      {"\x1b[6~", scan::kPgDn},     {"\x1bOP", scan::kF1},
        {"\x1bOQ", scan::kF1 + 1},     {"\x1bOR", scan::kF1 + 2},    {"\x1bOS", scan::kF1 + 3},
        {"\x1b[11~", scan::kF1},       {"\x1b[12~", scan::kF1 + 1},  {"\x1b[13~", scan::kF1 + 2},
        {"\x1b[14~", scan::kF1 + 3},   {"\x1b[15~", scan::kF1 + 4},  {"\x1b[17~", scan::kF1 + 5},
        {"\x1b[18~", scan::kF1 + 6},   {"\x1b[19~", scan::kF1 + 7},  {"\x1b[20~", scan::kF1 + 8},
        {"\x1b[21~", scan::kF10},      {"\x1b[23~", scan::kF11},     {"\x1b[24~", scan::kF12},
        // rxvt's control-cursor keys and the Linux console's F1-F5.
        {"\x1bOd", scan::kCtrlLeft},  {"\x1bOc", scan::kCtrlRight}, {"\x1b[8^", scan::kCtrlEnd},
        {"\x1b[[A", scan::kF1},       {"\x1b[[B", scan::kF1 + 1},  {"\x1b[[C", scan::kF1 + 2},
        {"\x1b[[D", scan::kF1 + 3},   {"\x1b[[E", scan::kF1 + 4},
    };
    std::vector<KeySequence> table;
    for (const auto& r : rows) table.push_back({r.bytes, Key::Extended(r.scan)});
    return table;
  }();
  return kTable;
}

// OSC, DCS, SOS, PM and APC: strings a terminal sends in answer to a query
// (or a paste of one), never keys a person typed.
bool StartsControlString(std::string_view buf) {
  if (buf.size() < 2 || buf[0] != '\x1b') return false;
  const char c = buf[1];
  return c == ']' || c == 'P' || c == 'X' || c == '^' || c == '_';
}

namespace {

// The length of a complete CSI (ESC [ parameters final) or SS3 (ESC O
// parameters final) sequence at the front of buf; 0 when it is not complete
// yet. A byte that cannot stand inside a sequence ends it early, so that a
// broken sequence never swallows the keys after it.
std::size_t EscapeLength(std::string_view buf) {
  for (std::size_t i = 2; i < buf.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(buf[i]);
    if (c >= 0x40 && c <= 0x7E) return i + 1;
    if (c < 0x20 || c > 0x3F) return i;
  }
  return 0;
}

bool StartsAKnownSequence(std::string_view buf, const std::vector<KeySequence>& table) {
  for (const KeySequence& k : table)
    if (k.bytes.size() > buf.size() && std::string_view(k.bytes).substr(0, buf.size()) == buf) return true;
  return false;
}

constexpr std::size_t kMouseReportLength = 6;

DecodeResult Unknown(std::size_t used) {
  return {DecodeResult::kKey, Key::Extended(scan::kUnknown), used};
}

// The string runs to BEL or ESC \. Any other ESC ends it too and begins the
// next key; without a terminator it runs to the end of the input.
DecodeResult ControlString(std::string_view buf, bool moreMayCome) {
  for (std::size_t i = 2; i < buf.size(); ++i) {
    if (buf[i] == '\a') return Unknown(i + 1);
    if (buf[i] != '\x1b') continue;
    if (i + 1 == buf.size()) break;
    return Unknown(buf[i + 1] == '\\' ? i + 2 : i);
  }
  if (moreMayCome) return {DecodeResult::kNeedMore, {}, 0};
  return Unknown(buf.size());
}

DecodeResult Utf8(std::string_view buf, bool moreMayCome) {
  const unsigned char lead = static_cast<unsigned char>(buf[0]);
  // A stray continuation byte or an impossible lead byte is not a key.
  if (lead < 0xC2 || lead > 0xF4) return {DecodeResult::kSkip, {}, 1};
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  char32_t cp = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if (i == buf.size()) {
      if (moreMayCome) return {DecodeResult::kNeedMore, {}, 0};
      return {DecodeResult::kSkip, {}, i};
    }
    const unsigned char c = static_cast<unsigned char>(buf[i]);
    if ((c & 0xC0) != 0x80) return {DecodeResult::kSkip, {}, i};
    cp = (cp << 6) | (c & 0x3F);
  }
  constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kShortest[length]) return {DecodeResult::kSkip, {}, length};  // overlong
  const int byte = UnicodeToCp437(cp);
  // The glyphs of the control bytes are no keys: a typed musical note is not Enter.
  if (byte < 0x20 || byte == 0x7F) return {DecodeResult::kSkip, {}, length};
  return {DecodeResult::kKey, Key::Char(static_cast<unsigned char>(byte)), length};
}

}  // namespace

DecodeResult DecodeKey(std::string_view buf, bool moreMayCome,
                       const std::vector<KeySequence>& table) {
  if (buf.empty()) return {DecodeResult::kNeedMore, {}, 0};
  const unsigned char c = static_cast<unsigned char>(buf[0]);
  if (c == 0x1b) {
    for (const KeySequence& k : table) {
      if (buf.substr(0, k.bytes.size()) == k.bytes) return {DecodeResult::kKey, k.key, k.bytes.size()};
    }
    if (moreMayCome && StartsAKnownSequence(buf, table)) return {DecodeResult::kNeedMore, {}, 0};
    if (StartsControlString(buf)) return ControlString(buf, moreMayCome);
    if (buf.substr(0, 3) == "\x1b[M") {
      // An X10 mouse report: three bytes of button and place follow, any values.
      if (buf.size() >= kMouseReportLength) return Unknown(kMouseReportLength);
      return moreMayCome ? DecodeResult{DecodeResult::kNeedMore, {}, 0} : Unknown(buf.size());
    }
    if (buf.size() == 1 || (buf[1] != '[' && buf[1] != 'O')) return {DecodeResult::kKey, Key::Char(control::kEsc), 1};
    const std::size_t length = EscapeLength(buf);
    if (length > 0) return {DecodeResult::kSkip, {}, length};
    if (moreMayCome) return {DecodeResult::kNeedMore, {}, 0};
    return {DecodeResult::kSkip, {}, buf.size()};
  }
  // CR LF, from a script with CR LF line ends or a paste, is one Enter.
  if (c == '\r' && buf.size() > 1 && buf[1] == '\n') return {DecodeResult::kKey, Key::Char(control::kEnter), 2};
  if (c == '\r' || c == '\n') return {DecodeResult::kKey, Key::Char(control::kEnter), 1};
  if (c == 0x7f || c == 0x08) return {DecodeResult::kKey, Key::Char(control::kBackspace), 1};
  if (c >= 0x80) return Utf8(buf, moreMayCome);
  return {DecodeResult::kKey, Key::Char(c), 1};
}

}  // namespace vestral
