// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture/BitmapFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "picture/BitmapRefusal.h"
#include "picture/LittleEndian.h"
#include "picture/RleDecoder.h"

namespace picture {

namespace {

// Turns bitmap files into top-down pixel arrays and writes such arrays back as 24-bit files. When
// a bitmap is read, TPictureFile supplies the bytes and ReadLayout judges the headers before the
// bulk is loaded; DecodeBitmap then runs ReadLayout again over the full bytes, reads the palette
// and takes the uncompressed or the run-length path. ReadLayout has to come first, because the
// later steps index with offsets and sizes it has checked. Unusable picture data ends in
// RefuseBitmap, failed system calls in CannotOpen or CannotWrite.
constexpr std::size_t FileHeaderSize = 14;
constexpr std::size_t InfoHeaderSize = 40;
constexpr std::size_t CoreHeaderSize = 12;

constexpr std::uint32_t BiRgb = 0;
constexpr std::uint32_t BiRle8 = 1;
constexpr std::uint32_t BiRle4 = 2;
constexpr std::uint32_t BiBitfields = 3;

constexpr std::uint32_t PixelsPerMetre = 2835;  // 72 dots per inch

using TBytes = std::span<const std::uint8_t>;

// Every read is bounds-checked, so a short file can only ever be refused.
std::uint16_t U16(TBytes bytes, std::size_t at) {
    // The first test keeps the subtraction from wrapping round; writing it as at + 2 > size could
    // overflow for a huge offset.
    if (at > bytes.size() || bytes.size() - at < 2) RefuseBitmap();
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

std::uint32_t U32(TBytes bytes, std::size_t at) {
    if (at > bytes.size() || bytes.size() - at < 4) RefuseBitmap();
    // Each byte is widened to unsigned before its shift, since a plain byte becomes a signed int
    // and a shift by 24 could reach its sign bit.
    return static_cast<std::uint32_t>(bytes[at]) |
           (static_cast<std::uint32_t>(bytes[at + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[at + 2]) << 16) |
           (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

// Reinterprets the same 32 bits as two's complement, so 0xFFFFFFFF gives -1; ReadLayout needs the
// sign to recognise top-down heights.
std::int32_t I32(TBytes bytes, std::size_t at) {
    return static_cast<std::int32_t>(U32(bytes, at));
}

// Expects each channel in 0..255; a larger value would spill into its neighbour.
std::uint32_t Rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return (r << 16) | (g << 8) | b;
}

// One colour channel of a 16- or 32-bit pixel, scaled to 0..255.
struct TChannel {
    std::uint32_t Mask = 0;
    int Shift = 0;
    // Highest value the channel can hold, used as the divisor in Extract, so it must not be 0.
    std::uint64_t Max = 1;

    // The mask must be non-zero: zero has 32 trailing zeros, and shifting a 32-bit value by 32 is
    // undefined. CheckedChannels refuses it beforehand. For 0x03E0 the shift is 5 and Max is 31.
    static TChannel FromMask(std::uint32_t mask) {
        TChannel channel;
        channel.Mask = mask;
        channel.Shift = std::countr_zero(mask);
        channel.Max = mask >> channel.Shift;
        return channel;
    }

    std::uint32_t Extract(std::uint32_t value) const {
        const std::uint64_t level = (value & Mask) >> Shift;
        // Adding half of Max rounds to the nearest level: 16 of 31 gives (4080 + 15) / 31 = 132,
        // and 31 gives 255. The sum is in 64 bits because a wide channel times 255 does not fit in
        // 32.
        return static_cast<std::uint32_t>((level * 255 + Max / 2) / Max);
    }
};

// What the headers say about the pixels, already checked for consistency.
struct TLayout {
    int Width = 0;
    int Height = 0;
    // Set for a negative height in the file; Height itself is stored positive.
    bool TopDown = false;
    int BitCount = 0;
    std::uint32_t Compression = BiRgb;
    // Byte count of the pixel data as the header gives it; 0 means not stated, and DecodeRle then
    // takes everything up to the end.
    std::uint32_t ImageSize = 0;
    std::uint32_t ColorsUsed = 0;
    // First byte after the headers and any separate masks; PixelOffset is at or beyond it, so
    // their difference is the room for a palette.
    std::size_t PaletteOffset = 0;
    std::size_t PaletteEntrySize = 4;
    std::size_t PixelOffset = 0;
    // Red, green and blue in that order, filled in for 16 and 32 bits per pixel alone.
    std::array<TChannel, 3> Channels{};
};

// Sizes above 40 extend the 40-byte header without moving its fields, which lets ReadLayout read
// them all with one set of offsets.
bool IsSupportedHeaderSize(std::uint32_t size) {
    return size == CoreHeaderSize || size == InfoHeaderSize || size == 52 || size == 56 ||
           size == 108 || size == 124;
}

bool IsSupportedFormat(int bitCount, std::uint32_t compression, bool topDown) {
    switch (compression) {
        case BiRgb:
            return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 ||
                   bitCount == 24 || bitCount == 32;
        case BiRle8:
            return bitCount == 8 && !topDown;  // compressed bitmaps are always bottom-up
        case BiRle4:
            return bitCount == 4 && !topDown;
        case BiBitfields:
            return bitCount == 16 || bitCount == 32;
        default:
            return false;
    }
}

// Masks must be non-empty runs of bits inside the pixel that do not overlap each other.
std::array<TChannel, 3> CheckedChannels(const std::array<std::uint32_t, 3>& masks, int bitCount) {
    // Bits claimed by the masks so far, so that an overlap shows up as a common bit.
    std::uint32_t seen = 0;
    std::array<TChannel, 3> channels{};
    for (std::size_t i = 0; i < masks.size(); ++i) {
        const std::uint32_t mask = masks[i];
        if (mask == 0 || (mask & seen) != 0) RefuseBitmap();
        if (bitCount == 16 && mask > 0xFFFFu) RefuseBitmap();
        // With trailing zeros removed, an unbroken run is one less than a power of two and shares
        // no bit with its successor: 0x1F & 0x20 is 0, while a mask with a hole such as 5 gives 5
        // & 6 = 4 and is refused.
        const std::uint32_t run = mask >> std::countr_zero(mask);
        if ((run & (run + 1)) != 0) RefuseBitmap();
        seen |= mask;
        channels[i] = TChannel::FromMask(mask);
    }
    return channels;
}

std::array<std::uint32_t, 3> Masks(TBytes bytes, const TLayout& layout) {
    if (layout.Compression == BiBitfields) {
        // Right after a plain info header, or at the same place inside the later headers.
        const std::size_t at = FileHeaderSize + InfoHeaderSize;
        return {U32(bytes, at), U32(bytes, at + 4), U32(bytes, at + 8)};
    }
    // Without masks in the file, 16-bit pixels are five bits per channel with the top bit ignored,
    // and 32-bit pixels are eight bits per channel with the top byte ignored.
    if (layout.BitCount == 16) return {0x7C00u, 0x03E0u, 0x001Fu};
    return {0xFF0000u, 0x00FF00u, 0x0000FFu};
}

// From the bitmap's bytes, or only its first ones when the file holds fileSize bytes.
TLayout ReadLayout(TBytes bytes, std::int64_t maxPixels, std::size_t fileSize) {
    // The first 18 bytes hold the file header and the size field of the next one. The length test
    // stands first so that the signature bytes are there to be read.
    if (bytes.size() < FileHeaderSize + 4 || bytes[0] != 'B' || bytes[1] != 'M') RefuseBitmap();
    const std::uint32_t pixelOffset = U32(bytes, 10);
    const std::uint32_t headerSize = U32(bytes, FileHeaderSize);
    if (!IsSupportedHeaderSize(headerSize)) RefuseBitmap();
    if (bytes.size() < FileHeaderSize + headerSize) RefuseBitmap();

    TLayout layout;
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint16_t planes = 0;
    // The core header has unsigned 16-bit sides and three-byte palette entries. It carries no
    // compression or colour count, so those fields keep their defaults and the rows are bottom-up.
    if (headerSize == CoreHeaderSize) {
        width = U16(bytes, 18);
        height = U16(bytes, 20);
        planes = U16(bytes, 22);
        layout.BitCount = U16(bytes, 24);
        layout.PaletteEntrySize = 3;
        if (layout.BitCount == 16 || layout.BitCount == 32)
            RefuseBitmap();  // not in the core format
    } else {
        width = I32(bytes, 18);
        height = I32(bytes, 22);
        planes = U16(bytes, 26);
        layout.BitCount = U16(bytes, 28);
        layout.Compression = U32(bytes, 30);
        layout.ImageSize = U32(bytes, 34);
        layout.ColorsUsed = U32(bytes, 46);
        if (height < 0) {
            layout.TopDown = true;
            height = -height;  // in 64 bits, so INT32_MIN cannot overflow
        }
    }
    if (planes != 1) RefuseBitmap();
    // The sides are multiplied in 64 bits, and a caller's maxPixels can tighten the general limit
    // but not raise it.
    if (width <= 0 || height <= 0 || width > MaxBitmapSide || height > MaxBitmapSide ||
        width * height > std::min(maxPixels, MaxBitmapPixels)) {
        RefuseBitmap();
    }
    layout.Width = static_cast<int>(width);
    layout.Height = static_cast<int>(height);
    if (!IsSupportedFormat(layout.BitCount, layout.Compression, layout.TopDown)) RefuseBitmap();

    layout.PaletteOffset = FileHeaderSize + headerSize;
    // A plain 40-byte header is followed by three separate 4-byte masks, so the palette area
    // starts at 54 + 12 = 66. Longer headers contain the masks already.
    if (headerSize == InfoHeaderSize && layout.Compression == BiBitfields) {
        layout.PaletteOffset += 12;
    }
    // The pixels may start later than the headers (a gap is legal) but never inside them.
    if (pixelOffset < layout.PaletteOffset || pixelOffset > fileSize) RefuseBitmap();
    layout.PixelOffset = pixelOffset;
    // The default masks pass through the same check as masks from the file, so DecodeRow can treat
    // both alike.
    if (layout.BitCount == 16 || layout.BitCount == 32) {
        layout.Channels = CheckedChannels(Masks(bytes, layout), layout.BitCount);
    }
    return layout;
}

// Yields an empty palette above 8 bits per pixel. Otherwise it may hold fewer colours than the
// pixels can name; PaletteEntry refuses an index beyond its end.
std::vector<std::uint32_t> ReadPalette(TBytes bytes, const TLayout& layout) {
    if (layout.BitCount > 8) return {};
    const std::size_t maxColors = std::size_t{1} << layout.BitCount;
    // Whole entries that fit before the pixels. With four-byte entries from offset 54 and pixels
    // at 118, that is 64 / 4 = 16.
    const std::size_t room = (layout.PixelOffset - layout.PaletteOffset) / layout.PaletteEntrySize;
    if (layout.ColorsUsed > maxColors) RefuseBitmap();
    // Without a count the palette is full size, unless the pixels start before its end.
    const std::size_t count =
        layout.ColorsUsed != 0 ? layout.ColorsUsed : std::min(maxColors, room);
    // Keeping count within room also keeps the unchecked byte reads below in bounds, as the pixels
    // start no later than the end of the data.
    if (count == 0 || count > room) RefuseBitmap();

    std::vector<std::uint32_t> palette(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = layout.PaletteOffset + i * layout.PaletteEntrySize;
        // Entries are stored blue, green, red; a fourth byte, where present, is skipped.
        palette[i] = Rgb(bytes[at + 2], bytes[at + 1], bytes[at]);
    }
    return palette;
}

// Needs a row of the full padded size and room for Width pixels at out, since most of its reads
// are not checked here.
void DecodeRow(TBytes row, const TLayout& layout, const std::vector<std::uint32_t>& palette,
               std::uint32_t* out) {
    const int bits = layout.BitCount;
    for (int x = 0; x < layout.Width; ++x) {
        const auto ux = static_cast<std::size_t>(x);
        switch (bits) {
            case 1:
                // The leftmost pixel sits in the highest bit: x = 0 shifts by 7 and x = 7 by 0.
                out[x] = PaletteEntry(palette, (row[ux / 8] >> (7 - ux % 8)) & 1u);
                break;
            case 4:
                // An even x takes the high half of the byte, an odd x the low half.
                out[x] = PaletteEntry(palette, (row[ux / 2] >> (ux % 2 == 0 ? 4 : 0)) & 0xFu);
                break;
            case 8:
                out[x] = PaletteEntry(palette, row[ux]);
                break;
            case 24:
                out[x] = Rgb(row[ux * 3 + 2], row[ux * 3 + 1], row[ux * 3]);
                break;
            default: {
                const std::uint32_t value = bits == 16 ? U16(row, ux * 2) : U32(row, ux * 4);
                const auto& c = layout.Channels;
                out[x] = Rgb(c[0].Extract(value), c[1].Extract(value), c[2].Extract(value));
            }
        }
    }
}

TBitmap DecodeUncompressed(TBytes bytes, const TLayout& layout,
                           const std::vector<std::uint32_t>& palette) {
    // Rows are padded to whole 32-bit units: three pixels of 24 bits give (72 + 31) / 32 * 4 = 12
    // bytes for 9 bytes of colour.
    const std::uint64_t rowSize =
        (static_cast<std::uint64_t>(layout.Width) * layout.BitCount + 31) / 32 * 4;
    // Checked before allocating: the file must hold every row it claims.
    if (bytes.size() - layout.PixelOffset < rowSize * layout.Height) RefuseBitmap();

    TBitmap bitmap;
    bitmap.Width = layout.Width;
    bitmap.Height = layout.Height;
    bitmap.Pixels.assign(static_cast<std::size_t>(layout.Width) * layout.Height, 0);
    for (int r = 0; r < layout.Height; ++r) {
        // The first stored row of a bottom-up file is the lowest one, so with Height 10 row 0 goes
        // to y = 9.
        const int y = layout.TopDown ? r : layout.Height - 1 - r;
        const TBytes row = bytes.subspan(layout.PixelOffset + r * rowSize, rowSize);
        DecodeRow(row, layout, palette,
                  bitmap.Pixels.data() + static_cast<std::size_t>(y) * layout.Width);
    }
    return bitmap;
}

// Bytes beyond a stated image size are cut off, so the decoder cannot run into whatever follows
// the pixels. The decoder refers to the palette rather than copying it, and is finished before
// this call returns.
TBitmap DecodeRle(TBytes bytes, const TLayout& layout, const std::vector<std::uint32_t>& palette) {
    TBytes data = bytes.subspan(layout.PixelOffset);
    if (layout.ImageSize != 0) {
        if (layout.ImageSize > data.size()) RefuseBitmap();
        data = data.first(layout.ImageSize);
    }
    return TRleDecoder(data, layout.Width, layout.Height, layout.BitCount == 4, palette).Decode();
}

// The working folder as the kernel still knows it after it was removed, when it has no path
// of its own any more: the path it had.
std::optional<std::filesystem::path> RemovedWorkingFolder() {
    std::error_code error;
    // Linux marks the link target of a removed folder with a suffix: "/tmp/work (deleted)" comes
    // back as "/tmp/work". A failure lands in error instead of being thrown.
    std::string folder = std::filesystem::read_symlink("/proc/self/cwd", error).string();
    constexpr std::string_view Removed = " (deleted)";
    if (error || !folder.ends_with(Removed)) return std::nullopt;
    folder.resize(folder.size() - Removed.size());
    return folder;
}

// Serves the error messages, so filesystem failures are not thrown but lead to the next fallback,
// ending with the name as given. A successful current_path clears the earlier error, which is why
// error is tested again afterwards.
std::string AbsolutePath(const std::string& fileName) {
    std::error_code error;
    std::filesystem::path path = std::filesystem::absolute(fileName, error);
    if (error) path = std::filesystem::current_path(error) / fileName;  // an empty name
    if (!error) return path.string();
    if (const auto folder = RemovedWorkingFolder()) return (*folder / fileName).string();
    return fileName;
}

// The error number arrives by value, so the system calls made by AbsolutePath cannot replace it
// before it is put into words.
[[noreturn]] void CannotOpen(const std::string& fileName, int error) {
    throw TBitmapError("Cannot open file \"" + AbsolutePath(fileName) + "\". " +
                              std::strerror(error));
}

// Throws a plain runtime_error, which a handler for TBitmapError does not catch.
[[noreturn]] void CannotWrite(const std::string& fileName, int error) {
    throw std::runtime_error("Cannot write file \"" + AbsolutePath(fileName) + "\". " +
                             std::strerror(error));
}

}  // namespace

TBitmap DecodeBitmap(std::span<const std::uint8_t> bytes, std::int64_t maxPixels) {
    const TLayout layout = ReadLayout(bytes, maxPixels, bytes.size());
    try {
        // The palette and the pixels are both allocated inside this block, so running out of
        // memory for either becomes the usual refusal.
        const std::vector<std::uint32_t> palette = ReadPalette(bytes, layout);
        if (layout.Compression == BiRle8 || layout.Compression == BiRle4) {
            return DecodeRle(bytes, layout, palette);
        }
        return DecodeUncompressed(bytes, layout, palette);
    } catch (const std::bad_alloc&) {
        RefuseBitmap();  // a picture we cannot hold is no picture for us
    }
}

TPictureFile::TPictureFile(const std::string& fileName, std::uintmax_t maxSize)
    : FileName(fileName) {
    // Non-blocking, so that opening a pipe or a terminal cannot hang; checked once open, so
    // that what is read is what was checked.
    errno = 0;
    Fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (Fd < 0) CannotOpen(fileName, errno);
    // A constructor that throws gets no destructor call, so the descriptor has to be closed by
    // hand on every failure from here on.
    try {
        struct stat status {};
        if (::fstat(Fd, &status) != 0) CannotOpen(fileName, errno);
        // A directory can be opened for reading, so it is turned away here with the system's own
        // wording.
        if (S_ISDIR(status.st_mode)) CannotOpen(fileName, EISDIR);
        if (!S_ISREG(status.st_mode)) RefuseBitmap();  // a device or a pipe is no bitmap
        OpenedSize = static_cast<std::uintmax_t>(status.st_size);
        if (OpenedSize > maxSize) RefuseBitmap();
    } catch (...) {
        ::close(Fd);
        throw;
    }
}

TPictureFile::~TPictureFile() {
    ::close(Fd);
}

// A single read may deliver less than asked, so it repeats until the span is full or the file
// ends; a result smaller than the span therefore means the end was reached. Interrupted calls are
// retried, and other failures are reported as CannotOpen does.
std::size_t TPictureFile::Read(std::span<std::uint8_t> to) {
    std::size_t size = 0;
    while (size < to.size()) {
        const ssize_t got = ::read(Fd, to.data() + size, to.size() - size);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) CannotOpen(FileName, errno);
        if (got == 0) break;
        size += static_cast<std::size_t>(got);
    }
    return size;
}

namespace {

// The whole content of a picture file; with bitmapPixels, refused from its headers as soon as
// they are read when it is no bitmap of at most that many pixels.
std::vector<std::uint8_t> ReadWholeFile(const std::string& fileName,
                                        std::optional<std::int64_t> bitmapPixels) {
    TPictureFile file(fileName);
    const auto readInto = [&file](std::span<std::uint8_t> to) { return file.Read(to); };
    try {
        // The headers first: a file that is no bitmap, or one beyond the pixels allowed, is
        // refused before its bulk is read.
        std::array<std::uint8_t, FileHeaderSize + 124 + 12> head{};
        const std::size_t headSize = readInto(head);
        // The pixel offset may lie far beyond these first bytes, so ReadLayout is given the file's
        // size to measure it against.
        const auto fileSize = static_cast<std::size_t>(file.Size());
        if (bitmapPixels)
            ReadLayout(TBytes(head).first(headSize), *bitmapPixels, std::max(fileSize, headSize));

        // Then the rest, into a buffer of the size the file had; a file that grows meanwhile
        // is read on in small steps, still within the limit.
        std::vector<std::uint8_t> bytes(std::max(fileSize, headSize));
        std::copy_n(head.begin(), headSize, bytes.begin());
        std::size_t size = headSize;
        // A head that was not filled means the file has already ended, and there is nothing more
        // to fetch.
        if (headSize == head.size()) size += readInto(std::span(bytes).subspan(headSize));
        std::array<std::uint8_t, 65536> more{};
        // Entered when the buffer is exactly full. A 1000-byte file is read as 150 + 850, then one
        // more read returning 0 confirms the end; a file that shrank leaves the buffer part empty
        // and skips the loop.
        while (size == bytes.size()) {
            const std::size_t got = readInto(more);
            if (got == 0) break;
            // Tested before the insert, so the buffer does not grow past the limit.
            if (bytes.size() + got > MaxBitmapFileSize) RefuseBitmap();
            bytes.insert(bytes.end(), more.begin(), more.begin() + got);
            size = bytes.size();
        }
        // Drops the unused tail when the file turned out shorter than its recorded size.
        bytes.resize(size);
        return bytes;
    } catch (const std::bad_alloc&) {
        RefuseBitmap();
    }
}

}  // namespace

std::vector<std::uint8_t> ReadPictureFile(const std::string& fileName) {
    return ReadWholeFile(fileName, std::nullopt);
}

std::vector<std::uint8_t> ReadBitmapBytes(const std::string& fileName, std::int64_t maxPixels) {
    return ReadWholeFile(fileName, maxPixels);
}

// The limit is applied twice: to the headers before the bulk is read, then to the bytes actually
// obtained, which can differ if the file changed in between.
TBitmap ReadBitmapFile(const std::string& fileName, std::int64_t maxPixels) {
    return DecodeBitmap(ReadBitmapBytes(fileName, maxPixels), maxPixels);
}

std::vector<std::uint8_t> EncodeBitmap(const TBitmap& bitmap) {
    // The product is taken in 64 bits. These limits also keep the sizes below within the 32-bit
    // header fields, and the pixel count test keeps At in range.
    if (bitmap.Width <= 0 || bitmap.Height <= 0 || bitmap.Width > MaxBitmapSide ||
        bitmap.Height > MaxBitmapSide ||
        static_cast<std::int64_t>(bitmap.Width) * bitmap.Height > MaxBitmapPixels ||
        bitmap.Pixels.size() != static_cast<std::size_t>(bitmap.Width) * bitmap.Height) {
        throw std::invalid_argument("Bitmap to encode is empty, too large or inconsistent");
    }
    // Rounds three bytes per pixel up to a multiple of four: width 5 needs 15 bytes and gets 16. A
    // 2 x 2 picture takes 2 * 8 = 16 bytes after the 54 of headers, 70 in total.
    const std::size_t rowSize = (static_cast<std::size_t>(bitmap.Width) * 3 + 3) / 4 * 4;
    const std::size_t imageSize = rowSize * bitmap.Height;
    const std::size_t offset = FileHeaderSize + InfoHeaderSize;

    std::vector<std::uint8_t> out;
    out.reserve(offset + imageSize);
    out.push_back('B');
    out.push_back('M');
    Put32(out, static_cast<std::uint32_t>(offset + imageSize));
    Put32(out, 0);
    Put32(out, static_cast<std::uint32_t>(offset));
    Put32(out, InfoHeaderSize);
    Put32(out, static_cast<std::uint32_t>(bitmap.Width));
    // A positive height declares bottom-up rows, matching the loop below that starts at the last
    // row.
    Put32(out, static_cast<std::uint32_t>(bitmap.Height));
    Put16(out, 1);
    Put16(out, 24);
    Put32(out, BiRgb);
    Put32(out, static_cast<std::uint32_t>(imageSize));
    Put32(out, PixelsPerMetre);
    Put32(out, PixelsPerMetre);
    Put32(out, 0);
    Put32(out, 0);
    for (int y = bitmap.Height - 1; y >= 0; --y) {
        for (int x = 0; x < bitmap.Width; ++x) {
            const std::uint32_t pixel = bitmap.At(x, y);
            // Lowest byte first gives blue, green, red: 0x00112233 is stored as 33 22 11, and the
            // top byte is dropped.
            out.push_back(static_cast<std::uint8_t>(pixel));
            out.push_back(static_cast<std::uint8_t>(pixel >> 8));
            out.push_back(static_cast<std::uint8_t>(pixel >> 16));
        }
        // Zero bytes fill the row up to rowSize.
        out.resize(out.size() + rowSize - static_cast<std::size_t>(bitmap.Width) * 3, 0);
    }
    return out;
}

void WriteBitmapFile(const std::string& fileName, const TBitmap& bitmap) {
    // Encoding comes before opening, because "wb" empties an existing file and a bitmap that
    // EncodeBitmap rejects should not cost its content.
    const std::vector<std::uint8_t> bytes = EncodeBitmap(bitmap);
    errno = 0;
    std::FILE* file = std::fopen(fileName.c_str(), "wb");
    if (file == nullptr) CannotWrite(fileName, errno);
    const std::size_t written = std::fwrite(bytes.data(), 1, bytes.size(), file);
    // Saved at once, as fclose may change errno.
    const int writeError = errno;
    // fclose stands first so that it runs even after a short write; it also flushes buffered
    // bytes, so a full disk may show up only here. The reason given is that of the write if it
    // fell short, otherwise that of the close.
    if (std::fclose(file) != 0 || written != bytes.size()) {
        CannotWrite(fileName, written != bytes.size() ? writeError : errno);
    }
}

}  // namespace picture
