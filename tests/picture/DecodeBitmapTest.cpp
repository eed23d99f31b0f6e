// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "AllocationProbe.h"
#include "BmpBuilder.h"
#include "game/Ports.h"
#include "picture/BitmapFile.h"

namespace picture::test {
namespace {

using TBytes = std::vector<std::uint8_t>;

constexpr std::uint32_t Red = 0xFF0000;
constexpr std::uint32_t Green = 0x00FF00;
constexpr std::uint32_t Blue = 0x0000FF;
constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t Odd = 0x123456;  // tells the channels apart
// Each byte differs from the others across the five entries, so a wrong index or swapped channels
// show. P0 is not black, which keeps entry 0 apart from a pixel that was never written.
constexpr std::uint32_t P0 = 0x102030, P1 = 0x405060, P2 = 0x708090, P3 = 0xA0B0C0, P4 = 0xD0E0F0;

// Turns each outcome into text, so one string comparison checks both that decoding failed and how.
// An exception of another type gets a prefix and a success gives "decoded"; neither can equal the
// expected message.
std::string DecodeError(const TBytes& bytes) {
    try {
        DecodeBitmap(bytes);
    } catch (const TBitmapError& error) {
        return error.what();
    } catch (const std::exception& error) {
        return std::string("wrong exception: ") + error.what();
    }
    return "decoded";
}

// The builder comes in by value, so the edit touches a copy and the caller's base can serve other
// cases.
TBmpBuilder With(TBmpBuilder file, const std::function<void(TBmpBuilder&)>& change) {
    change(file);
    return file;
}

// ---- Supported layouts ------------------------------------------------------------------

struct TDecodeCase {
    // Also becomes the end of the test's name, so it must be unique within its suite and hold only
    // letters and digits.
    std::string Name;
    TBmpBuilder File;
    int Width;
    int Height;
    std::vector<std::uint32_t> Pixels;  // top-down
};

std::vector<TDecodeCase> DecodeCases() {
    std::vector<TDecodeCase> cases;
    // Each case starts from a default builder, one 24-bit pixel under a 40-byte header, and sets
    // only what differs.
    const auto add = [&cases](std::string name, const std::function<void(TBmpBuilder&)>& build,
                              int width, int height, std::vector<std::uint32_t> pixels) {
        cases.push_back({std::move(name), With({}, build), width, height, std::move(pixels)});
    };
    // File rows run bottom-up unless the height is negative.
    add("Core24",
        [](TBmpBuilder& f) {
            f.HeaderSize = 12;
            f.Width = 2;
            f.Height = 2;
            // Channels are stored blue first: 0, 0, 0xFF is red. The first row in the file is the
            // bottom one, so red and green come last in the expected pixels. Each row of 6 bytes
            // is padded to 8.
            f.Pixels = PaddedRows({{0, 0, 0xFF, 0, 0xFF, 0}, {0xFF, 0, 0, 0xFF, 0xFF, 0xFF}});
        },
        2, 2, {Blue, White, Red, Green});
    add("Core8WithThreeByteEntries",
        [](TBmpBuilder& f) {
            f.HeaderSize = 12;
            f.BitCount = 8;
            f.Width = 3;
            f.Palette = {P0, P1, P2};
            f.Pixels = PaddedRows({{2, 0, 1}});
        },
        3, 1, {P2, P0, P1});
    add("Info1BitAcrossBytes",
        [](TBmpBuilder& f) {
            f.BitCount = 1;
            f.Width = 10;
            f.Height = 2;
            f.Palette = {P0, P1};
            // The highest bit is the leftmost pixel. In the bottom row 0b10110000 gives pixels 1
            // to 8, and the top two bits of 0b01000000 give pixels 9 and 10, as indices 0 and 1;
            // the other six bits are unused.
            f.Pixels = PaddedRows({{0b10110000, 0b01000000}, {0xFF, 0xC0}});
        },
        10, 2, {P1, P1, P1, P1, P1, P1, P1, P1, P1, P1, P1, P0, P1, P1, P0, P0, P0, P0, P0, P1});
    add("Info4BitOddWidth",
        [](TBmpBuilder& f) {
            f.BitCount = 4;
            f.Width = 3;
            f.ColorsUsed = 3;
            f.Palette = {P0, P1, P2};
            // The high half of a byte comes first: 0x21 gives indices 2 and 1, and the third pixel
            // takes the high half of the next byte, whose low half is unused.
            f.Pixels = PaddedRows({{0x21, 0x00}});
        },
        3, 1, {P2, P1, P0});
    add("Info8TopDown",
        [](TBmpBuilder& f) {
            f.BitCount = 8;
            f.Width = 2;
            // With a negative height the first row in the file is the top one, so indices 0, 1
            // stay in front.
            f.Height = -2;
            f.Palette = {P0, P1};
            f.Pixels = PaddedRows({{0, 1}, {1, 1}});
        },
        2, 2, {P0, P1, P1, P1});
    add("Info16Default555",
        [](TBmpBuilder& f) {
            f.BitCount = 16;
            f.Width = 2;
            // Words are little-endian. 0x7FFF has all 15 colour bits set and gives white; 0x4210
            // holds 16 of 31 in each channel, which widens to 0x84.
            f.Pixels = PaddedRows({{0xFF, 0x7F, 0x10, 0x42}});
        },
        2, 1, {White, 0x848484});
    add("Info16Bitfields565",
        [](TBmpBuilder& f) {
            f.BitCount = 16;
            f.Compression = 3;
            f.Masks = {0xF800, 0x07E0, 0x001F};
            f.Width = 3;
            // Green has six bits here: 0x0400 holds 32 of 63, which widens to 0x82, while a
            // five-bit reading would give another value. 0xF800 and 0x001F fill red and blue
            // completely.
            f.Pixels = PaddedRows({{0x00, 0xF8, 0x00, 0x04, 0x1F, 0x00}});
        },
        3, 1, {Red, 0x008200, Blue});
    add("Info24RowPadding",
        [](TBmpBuilder& f) {
            f.Width = 3;
            f.Height = 2;
            // Three pixels take 9 bytes, so each row carries 3 bytes of padding that must not be
            // read as the start of the next row.
            f.Pixels = PaddedRows({{0, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0},
                                   {0xFF, 0xFF, 0xFF, 0, 0, 0, 0x56, 0x34, 0x12}});
        },
        3, 2, {White, 0, Odd, Red, Green, Blue});
    add("Info32IgnoresAlpha",
        [](TBmpBuilder& f) {
            f.BitCount = 32;
            f.Width = 2;
            // The fourth byte is 0x00 in one pixel and 0xFF in the other, and neither value
            // reaches the expected colours.
            f.Pixels = {0x56, 0x34, 0x12, 0x00, 0x21, 0x43, 0x65, 0xFF};
        },
        2, 1, {Odd, 0x654321});
    add("V2Bitfields32",
        [](TBmpBuilder& f) {
            f.HeaderSize = 52;
            f.BitCount = 32;
            f.Compression = 3;
            // The masks put red in the second byte, unlike the usual order, so a decoder that
            // ignored them would fail. The word 0x56341200 gives red 0x12, green 0x34 and blue
            // 0x56.
            f.Masks = {0x0000FF00, 0x00FF0000, 0xFF000000};
            f.Pixels = {0x00, 0x12, 0x34, 0x56};
        },
        1, 1, {Odd});
    add("V3Bitfields32",
        [](TBmpBuilder& f) {
            f.HeaderSize = 56;
            f.BitCount = 32;
            f.Compression = 3;
            // Red sits in the lowest byte, and the 0x80 under the fourth mask must leave the
            // colour unchanged.
            f.Masks = {0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000};
            f.Pixels = {0x12, 0x34, 0x56, 0x80};
        },
        1, 1, {Odd});
    add("V4Bitfields444",
        [](TBmpBuilder& f) {
            f.HeaderSize = 108;
            f.BitCount = 16;
            f.Compression = 3;
            // Four-bit channels: 0x0F00 is full red, and 0x0080 holds 8 of 15 in green, which
            // widens to 0x88.
            f.Masks = {0x0F00, 0x00F0, 0x000F};
            f.Width = 2;
            f.Pixels = {0x00, 0x0F, 0x80, 0x00};
        },
        2, 1, {Red, 0x008800});
    add("V5RgbIgnoresHeaderMasks",
        [](TBmpBuilder& f) {
            f.HeaderSize = 124;
            f.BitCount = 32;
            // Compression stays 0, so these masks must have no effect; applied, they would all
            // claim the same single bit.
            f.Masks = {1, 1, 1, 1};
            f.Pixels = {0x56, 0x34, 0x12, 0x00};
        },
        1, 1, {Odd});
    add("PixelsAfterAGap",
        [](TBmpBuilder& f) {
            // The pixels no longer follow the headers directly, so they are found only through the
            // pixel offset.
            f.Gap = 6;
            f.Pixels = PaddedRows({{0x56, 0x34, 0x12}});
        },
        1, 1, {Odd});
    // Bottom row: absolute run 2,1,2 (padded) then one 1. Top row: skip one pixel, then two 2s;
    // skipped pixels stay black.
    add("Rle8",
        [](TBmpBuilder& f) {
            f.BitCount = 8;
            f.Compression = 1;
            f.Width = 4;
            f.Height = 2;
            f.Palette = {P0, Red, Green};
            // The bytes 0, 0 end the bottom row, 0, 2, 1, 0 moves one pixel right and no row up,
            // and 0, 1 ends the picture. The skipped pixels are expected as 0 and not as P0: they
            // are black, not palette entry 0.
            f.Pixels = {0, 3, 2, 1, 2, 0, 1, 1, 0, 0, 0, 2, 1, 0, 2, 2, 0, 1};
            f.ImageSize = static_cast<std::uint32_t>(f.Pixels.size());
        },
        4, 2, {0, Green, Green, 0, Green, Red, Green, Red});
    // Bottom row: absolute 1,2,3,4,1 (3 bytes, padded) then a run of one 2. Top: 3,1 repeated.
    add("Rle4",
        [](TBmpBuilder& f) {
            f.BitCount = 4;
            f.Compression = 2;
            f.Width = 6;
            f.Height = 2;
            f.Palette = {P0, P1, P2, P3, P4};
            f.Pixels = {0, 5, 0x12, 0x34, 0x10, 0, 1, 0x20, 0, 0, 6, 0x31, 0, 1};
        },
        6, 2, {P3, P1, P3, P1, P3, P1, P1, P2, P3, P4, P1, P2});
    return cases;
}

// GoogleTest finds this by argument lookup and prints the name in place of the raw bytes of the
// case.
void PrintTo(const TDecodeCase& c, std::ostream* out) {
    *out << c.Name;
}

class DecodeBitmapLayout : public testing::TestWithParam<TDecodeCase> {};

TEST_P(DecodeBitmapLayout, GivesTopDownOpaquePixels) {
    const TDecodeCase& c = GetParam();
    const TBitmap bitmap = DecodeBitmap(c.File.Build());
    EXPECT_EQ(bitmap.Width, c.Width);
    EXPECT_EQ(bitmap.Height, c.Height);
    EXPECT_EQ(bitmap.Pixels, c.Pixels);
}

INSTANTIATE_TEST_SUITE_P(Supported, DecodeBitmapLayout, testing::ValuesIn(DecodeCases()),
                         [](const auto& info) { return info.param.Name; });

// ---- Refusals -----------------------------------------------------------------------------

TBmpBuilder Plain24() {
    // The fields agree with one another, so a case built on this is refused for what it edits.
    TBmpBuilder f;
    f.Width = 2;
    f.Height = 2;
    f.Pixels = PaddedRows({{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}});
    return f;
}

TBmpBuilder Paletted8() {
    TBmpBuilder f;
    f.BitCount = 8;
    f.Width = 2;
    f.Palette = {P0, P1};
    f.Pixels = PaddedRows({{0, 1}});
    return f;
}

TBmpBuilder Bitfields16(std::vector<std::uint32_t> masks) {
    TBmpBuilder f;
    f.BitCount = 16;
    f.Compression = 3;
    f.Masks = std::move(masks);
    // The single 16-bit pixel takes two bytes and the row padding the other two.
    f.Pixels = {0, 0, 0, 0};
    return f;
}

// Takes the coded bytes as they are, for a 2 x 2 picture. A count and an index make a run; a
// leading 0 starts an escape: 0, 0 ends the row, 0, 1 the picture, 0, 2 moves, and a larger number
// copies that many indices. So {3, 0, 0, 1} overruns a row of two pixels.
TBmpBuilder Rle8(TBytes data) {
    TBmpBuilder f;
    f.BitCount = 8;
    f.Compression = 1;
    f.Width = 2;
    f.Height = 2;
    f.Palette = {P0, P1};
    f.Pixels = std::move(data);
    return f;
}

// RLE data of the image size, followed by more bytes in the file.
TBytes RleWithin(TBytes data, const TBytes& after) {
    TBmpBuilder f = Rle8(data);
    // The size is set before the extra bytes are added, so it covers only the coded data and the
    // rest lies beyond it.
    f.ImageSize = static_cast<std::uint32_t>(data.size());
    f.Pixels.insert(f.Pixels.end(), after.begin(), after.end());
    return f.Build();
}

TBytes OnePastTheEnd(TBmpBuilder f) {
    // The first Build only measures the file; the second writes the offset, which lands one byte
    // past its end.
    f.PixelOffset = static_cast<std::uint32_t>(f.Build().size() + 1);
    return f.Build();
}

TBytes Cut(TBytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

TBytes Padded(TBytes bytes) {
    // 64 bytes exceed the 54 of a file header and a 40-byte info header, so these files are not
    // merely too short.
    bytes.resize(64, 0);
    return bytes;
}

struct TRefusal {
    std::string Name;
    // Holds finished bytes, not a builder, because some cases are cut files or no bitmaps at all.
    TBytes Bytes;
};

std::vector<TRefusal> Refusals() {
    const TBytes plain = Plain24().Build();
    TBytes wrongMagic = plain;
    // Makes the signature "BA"; the edit is on a copy, as the cases below still cut the intact
    // bytes.
    wrongMagic[1] = 'A';
    const auto change = [](TBmpBuilder base, const std::function<void(TBmpBuilder&)>& edit) {
        return With(std::move(base), edit).Build();
    };
    return {
        {"Empty", {}},
        {"MagicOnly", {'B', 'M'}},
        {"WrongMagic", wrongMagic},
        {"PngRenamed",
         Padded({0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 0x0D, 'I', 'H', 'D', 'R'})},
        {"JpegRenamed", Padded({0xFF, 0xD8, 0xFF, 0xE0, 0, 0x10, 'J', 'F', 'I', 'F', 0})},
        {"TruncatedFileHeader", Cut(plain, 12)},
        {"TruncatedInfoHeader", Cut(plain, 40)},
        {"TruncatedPixels", Cut(plain, plain.size() - 1)},
        {"HeaderSize64", change(Plain24(), [](auto& f) { f.HeaderSize = 64; })},
        {"HeaderSize0", change(Plain24(), [](auto& f) { f.HeaderSize = 0; })},
        {"TwoPlanes", change(Plain24(), [](auto& f) { f.Planes = 2; })},
        {"BitCount0", change(Plain24(), [](auto& f) { f.BitCount = 0; })},
        {"BitCount2", change(Paletted8(), [](auto& f) { f.BitCount = 2; })},
        {"CoreHeader32Bit", change(Plain24(),
                                   [](auto& f) {
                                       f.HeaderSize = 12;
                                       // A row of two 32-bit pixels takes 8 bytes, just like the
                                       // padded 24-bit row, so the amount of pixel data still fits
                                       // and the bit count under a 12-byte header is what is
                                       // wrong.
                                       f.BitCount = 32;
                                   })},
        {"CompressionJpeg", change(Plain24(), [](auto& f) { f.Compression = 4; })},
        {"CompressionPng", change(Plain24(), [](auto& f) { f.Compression = 5; })},
        {"CompressionUnknown", change(Plain24(), [](auto& f) { f.Compression = 0xFFFFFFFF; })},
        {"BitfieldsOn24Bit", change(Plain24(),
                                    [](auto& f) {
                                        f.Compression = 3;
                                        // The masks are well formed and do not overlap; the 24-bit
                                        // depth is what rules them out.
                                        f.Masks = {0xFF0000, 0xFF00, 0xFF};
                                    })},
        {"Rle8On4Bit", change(Rle8({0, 1}), [](auto& f) { f.BitCount = 4; })},
        {"Rle4On8Bit", change(Rle8({0, 1}), [](auto& f) { f.Compression = 2; })},
        {"ZeroWidth", change(Plain24(), [](auto& f) { f.Width = 0; })},
        {"NegativeWidth", change(Plain24(), [](auto& f) { f.Width = -2; })},
        {"ZeroHeight", change(Plain24(), [](auto& f) { f.Height = 0; })},
        {"LowestHeight", change(Plain24(), [](auto& f) { f.Height = INT32_MIN; })},
        {"TooWide", change(Plain24(), [](auto& f) { f.Width = MaxBitmapSide + 1; })},
        {"TooTallTopDown", change(Plain24(), [](auto& f) { f.Height = -(MaxBitmapSide + 1); })},
        {"TooManyPixels", change(Plain24(),
                                 [](auto& f) {
                                     // This makes 33,554,432 pixels, twice the 4096 x 4096 that
                                     // the allocation test below counts as within the limits.
                                     f.Width = 8192;
                                     f.Height = 4096;
                                 })},
        {"PixelOffsetBeyondFile", change(Plain24(), [](auto& f) { f.PixelOffset = 0xFFFFFFF0; })},
        // One past the end: the bytes left after the offset would wrap round to a huge count.
        {"PixelOffsetOnePastFile", OnePastTheEnd(Plain24())},
        {"RlePixelOffsetOnePastFile", OnePastTheEnd(Rle8({0, 1}))},
        {"PixelOffsetInsideHeader", change(Plain24(), [](auto& f) { f.PixelOffset = 30; })},
        // The last byte of the blue mask that follows a 40-byte header.
        {"PixelOffsetInsideMasks", change(Bitfields16({0xF800, 0x07E0, 0x001F}),
                                          [](auto& f) { f.PixelOffset = 14 + 40 + 11; })},
        {"IndexBeyondPalette8", change(Paletted8(),
                                       [](auto& f) {
                                           // Only entries 0 and 1 exist, so index 2 is the first
                                           // one beyond the palette.
                                           f.Pixels = PaddedRows({{0, 2}});
                                       })},
        {"IndexBeyondPalette1", change(Paletted8(),
                                       [](auto& f) {
                                           f.BitCount = 1;
                                           f.ColorsUsed = 1;
                                           f.Palette = {P0};
                                           // 0x40 is 01 in its top two bits: the first pixel uses
                                           // entry 0, and the second asks for entry 1, which a
                                           // palette of one colour does not have.
                                           f.Pixels = PaddedRows({{0x40}});
                                       })},
        {"ColorsUsedAboveBitCount", change(Paletted8(),
                                           [](auto& f) {
                                               f.BitCount = 1;
                                               // One bit can address two colours, so a count of
                                               // three is refused although both indices used have
                                               // an entry.
                                               f.ColorsUsed = 3;
                                               f.Palette = {P0, P1, P2};
                                               f.Pixels = PaddedRows({{0x40}});
                                           })},
        {"PaletteCutShort", change(Paletted8(), [](auto& f) { f.ColorsUsed = 4; })},
        {"NoRoomForPalette", change(Paletted8(), [](auto& f) { f.Palette.clear(); })},
        {"MasksMissing", change(Bitfields16({}), [](auto&) {})},
        {"ZeroMask", Bitfields16({0xF800, 0, 0x001F}).Build()},
        {"GappyMask", Bitfields16({0xE800, 0x07E0, 0x001F}).Build()},
        {"OverlappingMasks", Bitfields16({0xF800, 0x0FE0, 0x001F}).Build()},
        {"MaskBeyond16Bits", Bitfields16({0x1F0000, 0x07E0, 0x001F}).Build()},
        {"RleRunPastRowEnd", Rle8({3, 0, 0, 1}).Build()},
        {"RleWithoutEndMarker", Rle8({2, 0}).Build()},
        {"RleEndingARowShort", Rle8({2, 1, 0, 0}).Build()},
        // Data cut short by the image size; past it, bytes that would make a good end.
        {"RleEndingOnOneByte", RleWithin({2, 1, 0, 0, 0}, {1})},
        {"RleEndingInDeltaEscape", RleWithin({0, 2}, {0, 1, 0, 1})},
        {"RlePastLastRow", Rle8({2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 1}).Build()},
        {"RleIndexBeyondPalette", Rle8({2, 5, 0, 1}).Build()},
        {"RleDeltaPastLastRow", Rle8({0, 2, 0, 5, 0, 1}).Build()},
        {"RleDeltaPastRowEnd", Rle8({0, 2, 5, 0, 0, 1}).Build()},
        {"RleAbsoluteCutShort", Rle8({0, 5, 1}).Build()},
        // The pad byte and an end marker lie past the image size, in the file's remaining bytes.
        {"RleAbsolutePaddingBeyondData", change(Rle8({0, 3, 1, 1, 0, 0, 0, 1}),
                                                [](auto& f) {
                                                    f.Width = 3;
                                                    f.Height = 1;
                                                    // Five bytes cover the escape, its count and the
                                                    // three indices, which fill the 3 x 1 picture
                                                    // exactly. What the data lacks is the pad byte after
                                                    // an odd count and the end marker.
                                                    f.ImageSize = 5;
                                                })},
        {"RleTopDown", change(Rle8({0, 1}), [](auto& f) { f.Height = -2; })},
        {"RleImageSizeBeyondFile", change(Rle8({0, 1}), [](auto& f) { f.ImageSize = 1000; })},
    };
}

void PrintTo(const TRefusal& c, std::ostream* out) {
    *out << c.Name;
}

class DecodeBitmapRefusal : public testing::TestWithParam<TRefusal> {};

TEST_P(DecodeBitmapRefusal, SaysNotValid) {
    // One message serves all refusals, so this shows that a file was refused and with which
    // exception type, but not which check refused it.
    EXPECT_EQ(DecodeError(GetParam().Bytes), "Bitmap image is not valid");
}

INSTANTIATE_TEST_SUITE_P(Invalid, DecodeBitmapRefusal, testing::ValuesIn(Refusals()),
                         [](const auto& info) { return info.param.Name; });

// The files hold headers but no pixels, whatever size they claim. A decoder that reserved memory
// from the claimed size before checking it would show up in the probe.
TEST(DecodeBitmap, RefusesHugeOrTruncatedPicturesBeforeAllocatingPixels) {
    const struct {
        std::int32_t Width, Height;
    } sizes[] = {{MaxBitmapSide, MaxBitmapSide},
                 {4096, 4096},  // within the limits, but no pixel data
                 {MaxBitmapSide + 1, 1},
                 {1, -(MaxBitmapSide + 1)},
                 {INT32_MAX, INT32_MAX}};
    for (const auto& size : sizes) {
        TBmpBuilder file;
        file.Width = size.Width;
        file.Height = size.Height;
        // Built before the probe exists, so the builder's own buffers are not counted.
        const TBytes bytes = file.Build();
        std::string error;
        std::size_t largest = 0;
        {
            // The inner block keeps the probe to the decoding alone: its destructor stops the
            // recording before the checks below allocate anything for their messages.
            TAllocationProbe probe;
            error = DecodeError(bytes);
            largest = probe.Largest();
        }
        EXPECT_EQ(error, "Bitmap image is not valid") << size.Width << " x " << size.Height;
        // At four bytes a pixel, 4096 x 4096 would need 67,108,864 bytes, so a limit of 4096
        // leaves room for small buffers and the error text but not for the picture.
        EXPECT_LT(largest, 4096u) << size.Width << " x " << size.Height;
    }
}

}  // namespace
}  // namespace picture::test
