/*
 * Converts between Windows-1252 bytes and UTF-8 text. Decoding runs from Cp1252ToUtf8 through
 * Cp1252ToUtf8Into and AppendCp1252AsUtf8 to WriteCp1252AsUtf8, which copies the ASCII runs found
 * by AsciiRunEnd whole and expands every other byte with WriteUtf8OfByte. Encoding walks the text
 * with Cp1252CodeAt, which reads one UTF-8 sequence and maps its code point back through
 * ByteOfCodePoint, giving '?' where no byte fits. Both directions share the table of the 32 bytes
 * 0x80..0x9F.
 */
#include "common/codepage.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "vx4820cal/word_loads.h"

namespace vx4820cal {
namespace {

// Code points of the bytes 0x80..0x9F; the rest of the code page is Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t CodePointOfByte(unsigned char byte) {
  // A byte outside 0x80..0x9F is its own code point, so 0xE9 gives U+00E9, while 0x80 gives the
  // table's first entry.
  return (byte >= 0x80 && byte < 0xA0) ? kHighControls[byte - 0x80] : byte;
}

int ByteOfCodePoint(char32_t code) {
  // Code points below 0x80 or within 0xA0..0xFF are their own byte. Any other code point is looked
  // up among the 32 table entries, and -1 means no byte stands for it.
  if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<int>(code);
  for (size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == code) return static_cast<int>(0x80 + i);
  }
  return -1;
}

// The first byte from `from` on that is not ASCII, or the end: sixteen bytes at a
// time, then a word at a time on machines that keep a word's first byte lowest.
size_t AsciiRunEnd(std::string_view bytes, size_t from) {
  size_t i = from;
#if defined(__SSE2__)
  for (; i + 16 <= bytes.size(); i += 16) {
    const auto high =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + i))));
    // The movemask sets bit k for each byte whose high bit is set, so the lowest set bit marks the
    // first non-ASCII byte.
    if (high != 0) return i + static_cast<size_t>(std::countr_zero(high));
  }
#endif
  if constexpr (std::endian::native == std::endian::little) {
    for (; i + 8 <= bytes.size(); i += 8) {
      const uint64_t high = detail::LoadWord(bytes.data() + i) & detail::kHighBits;
      // In a little-endian word the lowest set high bit belongs to the earliest byte, so its bit
      // index divided by 8 is that byte's offset. For example, bit 23 gives byte 2.
      if (high != 0) return i + static_cast<size_t>(std::countr_zero(high)) / 8;
    }
  }
  while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 0x80) ++i;
  return i;
}

}  // namespace

size_t WriteUtf8OfByte(unsigned char byte, char* out) {
  const char32_t code = CodePointOfByte(byte);
  if (code < 0x80) {
    out[0] = static_cast<char>(code);
    return 1;
  }
  // Every table code point is below 0x10000, so three bytes is the longest form. For example, byte
  // 0xE9 becomes C3 A9.
  if (code < 0x800) {
    out[0] = static_cast<char>(0xC0 | (code >> 6));
    out[1] = static_cast<char>(0x80 | (code & 0x3F));
    return 2;
  }
  out[0] = static_cast<char>(0xE0 | (code >> 12));
  out[1] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
  out[2] = static_cast<char>(0x80 | (code & 0x3F));
  return 3;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  Cp1252ToUtf8Into(bytes, out);
  return out;
}

void Cp1252ToUtf8Into(std::string_view bytes, std::string& out) {
  out.clear();
  AppendCp1252AsUtf8(bytes, out);
}

void AppendCp1252AsUtf8(std::string_view bytes, std::string& out) {
  // The leading ASCII run (in the usual text, all of it) at once; the rest through
  // room for its longest form.
  const size_t ascii = AsciiRunEnd(bytes, 0);
  out.append(bytes.substr(0, ascii));
  if (ascii == bytes.size()) return;
  const size_t base = out.size();
  // This makes room for three bytes per remaining byte. The next resize trims it to the end
  // pointer that WriteCp1252AsUtf8 returns.
  out.resize(base + 3 * (bytes.size() - ascii));
  out.resize(static_cast<size_t>(WriteCp1252AsUtf8(bytes.substr(ascii), out.data() + base) - out.data()));
}

char* WriteCp1252AsUtf8(std::string_view bytes, char* out) {
  for (size_t i = 0; i < bytes.size();) {
    // The run of ASCII bytes from i, copied at once.
    const size_t end = AsciiRunEnd(bytes, i);
    std::memcpy(out, bytes.data() + i, end - i);
    out += end - i;
    if (end == bytes.size()) break;
    out += WriteUtf8OfByte(static_cast<unsigned char>(bytes[end]), out);
    i = end + 1;
  }
  return out;
}

int Cp1252CodeAt(std::string_view text, size_t& i) {
  unsigned char lead = static_cast<unsigned char>(text[i]);
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  // The lead byte sets the length. A stray continuation byte in 0x80..0xBF gets length 0.
  size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  // On a malformed or cut-off sequence only one byte is skipped, so the next byte is read again as
  // a fresh lead.
  if (length == 0 || i + length > text.size()) {
    ++i;
    return '?';
  }
  // Shifting 0x7F right by the length keeps the lead's payload bits: 0x1F for two bytes, 0x0F for
  // three and 0x07 for four.
  char32_t code = lead & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    unsigned char next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) {
      ++i;
      return '?';
    }
    code = (code << 6) | (next & 0x3F);
  }
  i += length;
  int byte = ByteOfCodePoint(code);
  return byte < 0 ? '?' : byte;
}

std::string Utf8ToCp1252(std::string_view text) {
  std::string out;
  // Each character gives one byte and takes at least one byte of UTF-8, so the output never
  // outgrows the input.
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) out.push_back(static_cast<char>(Cp1252CodeAt(text, i)));
  return out;
}

}  // namespace vx4820cal
