// An indexed-colour PNG written with zlib: signature, IHDR, PLTE, one IDAT, IEND.
#include "platform/screen/png.h"

#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "platform/machine/error.h"

namespace vpc {
namespace {

// Most significant byte first, the byte order PNG asks for: 640 (0x280) goes out as 00 00 02 80.
void put_u32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void put_chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  // The length field counts the data alone, not the type or the checksum.
  put_u32(out, static_cast<uint32_t>(data.size()));
  // Taken after the length is written, because the checksum covers the type and the data but not
  // the length.
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
  put_u32(out, static_cast<uint32_t>(crc));
}

}  // namespace

void write_png(const Frame& frame, const std::filesystem::path& path) {
  // A frame without pixels counts as using colour 0, so the palette still gets one entry; PNG does
  // not allow an empty PLTE. A highest colour of 15 gives 16 entries.
  const int used = frame.pixels.empty() ? 0 : *std::max_element(frame.pixels.begin(), frame.pixels.end());
  const auto entries = static_cast<std::size_t>(used + 1);

  std::vector<uint8_t> header;
  put_u32(header, static_cast<uint32_t>(frame.width));
  put_u32(header, static_cast<uint32_t>(frame.height));
  header.insert(header.end(), {8, 3, 0, 0, 0});  // 8-bit indices, palette, deflate, no filter, no interlace

  std::vector<uint8_t> palette;
  for (std::size_t i = 0; i < entries; ++i) {
    palette.insert(palette.end(), {frame.palette[i].r, frame.palette[i].g, frame.palette[i].b});
  }

  // Each row: filter type 0, then its indices.
  const auto w = static_cast<std::size_t>(frame.width);
  std::vector<uint8_t> raw;
  // One extra byte a row for the filter type: 320 x 200 pixels take 321 * 200 = 64200 bytes.
  raw.reserve((w + 1) * static_cast<std::size_t>(frame.height));
  for (int y = 0; y < frame.height; ++y) {
    raw.push_back(0);
    const auto row = frame.pixels.begin() + static_cast<long>(static_cast<std::size_t>(y) * w);
    raw.insert(raw.end(), row, row + static_cast<long>(w));
  }
  uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
  // Sized for the worst case; compress2 then sets packed_size to the bytes really used, and the
  // resize drops the rest.
  std::vector<uint8_t> packed(packed_size);
  if (compress2(packed.data(), &packed_size, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK)
    fail(msg::kIllegalFunctionCall);
  packed.resize(packed_size);

  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  put_chunk(png, "IHDR", header);
  put_chunk(png, "PLTE", palette);
  put_chunk(png, "IDAT", packed);
  put_chunk(png, "IEND", {});

  // Opened, and so truncated, only after the encoding has succeeded: a compression failure leaves
  // an existing file as it was.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) fail(msg::kPathNotFound);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  // The explicit flush brings out errors of buffered writes, which the stream's destructor would
  // swallow.
  if (!out.flush()) fail(msg::kDiskFull);
}

}  // namespace vpc
