// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A finer copy's PNG file costs memory for its pixels and nothing else: what the decoder would
// keep besides (texts of any size, a chunk that claims gigabytes) never reaches it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QByteArray>
#include <QImage>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "view/PngFile.h"

namespace {

// The largest single block the program asks of the allocator while probing, the decoder's
// own C allocations too.
bool Probing = false;
std::size_t Largest = 0;
void Note(std::size_t size) {
    if (Probing) Largest = std::max(Largest, size);
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*));
namespace {
[[maybe_unused]] const int Hooked = __sanitizer_install_malloc_and_free_hooks(
    [](const volatile void*, size_t size) { Note(size); }, [](const volatile void*) {});
}
#else
extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* malloc(size_t size) {
    Note(size);
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
    Note(count * size);
    return __libc_calloc(count, size);
}
void* realloc(void* p, size_t size) {
    Note(size);
    return __libc_realloc(p, size);
}
}
#endif

namespace {

namespace fs = std::filesystem;

constexpr int Side = 64;
constexpr std::size_t MiB = 1024 * 1024;

void Put32(QByteArray& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(value >> shift);
}

std::uint32_t Crc(const QByteArray& bytes) {
    std::uint32_t crc = 0xffffffffu;
    for (const char c : bytes) {
        crc ^= static_cast<std::uint8_t>(c);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

QByteArray Chunk(const char* type, const QByteArray& data) {
    QByteArray chunk;
    Put32(chunk, static_cast<std::uint32_t>(data.size()));
    const QByteArray body = type + data;
    chunk += body;
    Put32(chunk, Crc(body));
    return chunk;
}

QByteArray Zlib(const QByteArray& bytes) {
    return qCompress(bytes, 9).mid(4);  // Qt puts the length before the stream
}

QByteArray Header(int depth, int side = Side) {
    QByteArray header;
    Put32(header, side);
    Put32(header, side);
    header += static_cast<char>(depth);
    header += QByteArray("\x02\x00\x00\x00", 4);  // RGB, no interlace
    return Chunk("IHDR", header);
}

// A square RGB picture of one colour, each sample `depth` bits, with `extra` chunks before its
// data and `tail` after it.
QByteArray Png(int depth, const QByteArray& extra = {}, const QByteArray& tail = {},
               int side = Side) {
    QByteArray rows;
    for (int y = 0; y < side; ++y) {
        rows += '\0';
        for (int x = 0; x < side; ++x)
            for (const char sample : {'\x20', '\x40', '\x80'}) {
                rows += sample;
                if (depth == 16) rows += sample;
            }
    }
    return "\x89PNG\r\n\x1a\n" + Header(depth, side) + extra + Chunk("IDAT", Zlib(rows)) + tail +
           Chunk("IEND", {});
}

QByteArray Texts(int count) {
    QByteArray texts;
    // Just within the decoder's own bound for one chunk.
    const QByteArray bomb = Zlib(QByteArray(7999000, 'A'));
    for (int i = 0; i < count; ++i)
        texts += Chunk("zTXt", "Comment" + QByteArray::number(i) + QByteArray(2, '\0') + bomb);
    return texts;
}

QByteArray Claim(std::uint32_t length, const char* type) {
    QByteArray claim;
    Put32(claim, length);
    return claim + type + "abc";
}

std::vector<QString> Warnings;

class PngFileTest : public ::testing::Test {
protected:
    PngFileTest()
        : File(fs::temp_directory_path() / ("billiards-png-" + std::to_string(getpid()))) {
        Previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&,
                                             const QString& text) { Warnings.push_back(text); });
    }
    ~PngFileTest() override {
        qInstallMessageHandler(Previous);
        fs::remove(File);
    }
    // The file read as a finer copy of side x side pixels, and the largest block that cost.
    QImage Read(const QByteArray& bytes, int side = Side) {
        std::ofstream(File, std::ios::binary | std::ios::trunc)
            .write(bytes.constData(), bytes.size());
        Largest = 0;
        Probing = true;
        QImage image = view::ReadPngFile(File.string(), std::int64_t{side} * side, std::nullopt);
        Probing = false;
        return image;
    }
    const fs::path File;
    QtMessageHandler Previous = nullptr;
};

TEST_F(PngFileTest, TextsAndUnknownChunksCostNothingAndThePictureReadsWhole) {
    const QByteArray zero(1, '\0');
    const struct {
        const char* name;
        QByteArray file;
    } cases[] = {
        {"texts before the data", Png(8, Texts(3))},
        {"texts after the data", Png(8, {}, Texts(3))},
        {"a private chunk and a frame of an animation",
         Png(8, Chunk("prIv", QByteArray(1000, 'x')) + Chunk("acTL", QByteArray(8, '\0')))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = Read(c.file);
        ASSERT_EQ(image.size(), QSize(Side, Side));
        EXPECT_EQ(image.pixel(Side / 2, Side / 2), 0xff204080u);
        EXPECT_TRUE(image.textKeys().isEmpty());
        EXPECT_LT(Largest, MiB);
    }
    EXPECT_TRUE(Warnings.empty()) << Warnings.front().toStdString();
}

TEST_F(PngFileTest, AChunkLongerThanTheFileOrOneNoDecoderKnowsIsABrokenFile) {
    const QByteArray start = "\x89PNG\r\n\x1a\n" + Header(8);
    const struct {
        const char* name;
        QByteArray file;
    } cases[] = {
        {"a text claiming 2 GiB", start + Claim(0x7fffffff, "tEXt")},
        {"data claiming 2 GiB", start + Claim(0x7fffffff, "IDAT")},
        {"a length past any chunk's", start + Claim(0xffffffff, "tEXt")},
        {"after the whole picture, a text longer than the rest",
         Png(8).chopped(12) + Claim(16, "tEXt")},
        {"an unknown chunk the picture would need", Png(8, Chunk("ZZZZ", "x"))},
        {"no header first", "\x89PNG\r\n\x1a\n" + Chunk("tEXt", "a\0b") + Png(8).mid(8)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Read(c.file).isNull());
        EXPECT_LT(Largest, MiB);
    }
}

TEST_F(PngFileTest, SixteenBitSamplesReadWithinTheirOwnBoundAndWithoutAWord) {
    // Sixteen-bit samples take eight bytes a pixel as decoded, twice what eight-bit ones take:
    // a bound of four bytes a pixel refuses them at any size past a few megabytes.
    constexpr int Large = 1024;
    const QImage image = Read(Png(16, {}, {}, Large), Large);
    ASSERT_EQ(image.size(), QSize(Large, Large));
    EXPECT_EQ(image.pixel(0, 0), 0xff204080u);
    EXPECT_TRUE(Warnings.empty()) << Warnings.front().toStdString();
}

}  // namespace
