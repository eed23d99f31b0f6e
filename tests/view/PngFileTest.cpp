// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A finer copy's PNG file costs memory for its pixels and nothing else: what the decoder would
// keep besides (texts of any size, a chunk that claims gigabytes) never reaches it.
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <QByteArray>
#include <QImage>
#include <QImageReader>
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

QByteArray Header(int depth, int side = Side, int height = 0, bool interlaced = false) {
    QByteArray header;
    Put32(header, side);
    Put32(header, height > 0 ? height : side);
    header += static_cast<char>(depth);
    header += QByteArray("\x02\x00\x00", 3);  // RGB
    header += static_cast<char>(interlaced ? 1 : 0);
    return Chunk("IHDR", header);
}

const QByteArray Signature = "\x89PNG\r\n\x1a\n";

// The rows of a width x height RGB picture of eight-bit samples, one colour, as the decoder
// inflates them: pass by pass when interlaced.
QByteArray Rows(int width, int height, bool interlaced = false) {
    struct TPass {
        int X, Y, DX, DY;
    };
    const std::vector<TPass> passes =
        interlaced ? std::vector<TPass>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                        {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}
                   : std::vector<TPass>{{0, 0, 1, 1}};
    QByteArray rows;
    for (const TPass& pass : passes) {
        const int w = (width - pass.X + pass.DX - 1) / pass.DX;
        const int h = (height - pass.Y + pass.DY - 1) / pass.DY;
        if (w <= 0 || h <= 0) continue;
        for (int y = 0; y < h; ++y) rows += '\0' + QByteArray("\x20\x40\x80").repeated(w);
    }
    return rows;
}

// A zlib stream of about `size` bytes, full-flush deflate segments of a MiB of zeros each:
// about a thousand to one, with the right checksum.
QByteArray Zeros(std::size_t size) {
    z_stream stream{};
    deflateInit2(&stream, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    const QByteArray zeros(MiB, '\0');
    QByteArray segment(MiB, '\0'), end(64, '\0');
    const auto run = [&stream](const QByteArray& in, QByteArray& out, int flush) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
        stream.avail_in = static_cast<uInt>(in.size());
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = static_cast<uInt>(out.size());
        deflate(&stream, flush);
        out.resize(out.size() - stream.avail_out);
    };
    run(zeros, segment, Z_FULL_FLUSH);
    run({}, end, Z_FINISH);
    deflateEnd(&stream);
    const auto count = static_cast<qsizetype>(size / segment.size());
    const std::uint64_t inflated = std::uint64_t{MiB} * count;
    QByteArray out = "\x78\xda" + segment.repeated(count) + end;
    // The checksum of zeros: the first sum stays 1, the second counts the bytes.
    Put32(out, static_cast<std::uint32_t>(inflated % 65521) << 16 | 1);
    return out;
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
        return ReadWithin(bytes, std::int64_t{side} * side);
    }
    QImage ReadWithin(const QByteArray& bytes, std::int64_t pixels) {
        std::ofstream(File, std::ios::binary | std::ios::trunc)
            .write(bytes.constData(), bytes.size());
        // The fuzzer's seeds are the files read here, those small enough to be mutated fast.
        static const char* const seeds = std::getenv("BILLIARDS_PNG_SEEDS");
        static int seed = 0;
        if (seeds != nullptr && bytes.size() <= 256 * 1024)
            std::ofstream(fs::path(seeds) / ("seed-" + std::to_string(++seed) + ".png"),
                          std::ios::binary)
                .write(bytes.constData(), bytes.size());
        Largest = 0;
        Probing = true;
        QImage image = view::ReadPngFile(File.string(), pixels, std::nullopt);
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
        // Read in pieces, not whole, while it decodes.
        {"a private chunk of most of a MiB", Png(8, Chunk("prIv", QByteArray(900 * 1024, 'x')))},
        {"bytes after the end", Png(8) + "junk after the end"},
        {"no end chunk after the data", Png(8).chopped(12)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = Read(c.file);
        ASSERT_EQ(image.size(), QSize(Side, Side));
        EXPECT_EQ(image.pixel(Side / 2, Side / 2), 0xff204080u);
        EXPECT_TRUE(image.textKeys().isEmpty());
        EXPECT_LT(Largest, MiB / 4);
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
        {"cut inside the end chunk", Png(8).chopped(4)},
        {"cut inside the data", Png(8).left(Png(8).indexOf("IDAT") + 20)},
        // Beyond what any encoder makes of so few pixels.
        {"a private chunk of 2 MiB", Png(8, Chunk("prIv", QByteArray(2 * MiB, 'x')))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Read(c.file).isNull());
        EXPECT_LT(Largest, MiB);
    }
}

TEST_F(PngFileTest, SixteenBitSamplesReadWithinTheirOwnBoundAndWithoutAWord) {
    // Sixteen-bit samples take eight bytes a pixel as decoded, twice what eight-bit ones take:
    // a bound of four bytes a pixel refuses them at any size past a few megabytes. The bound
    // is the reader's own, whatever another reader of the process set, and is left as it was.
    constexpr int Large = 1024;
    const int before = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(1);
    const QImage image = Read(Png(16, {}, {}, Large), Large);
    EXPECT_EQ(QImageReader::allocationLimit(), 1);
    QImageReader::setAllocationLimit(before);
    ASSERT_EQ(image.size(), QSize(Large, Large));
    EXPECT_EQ(image.pixel(0, 0), 0xff204080u);
    EXPECT_TRUE(Warnings.empty()) << Warnings.front().toStdString();
}

TEST_F(PngFileTest, APictureOfItsBoundReadsAndOnePixelMoreDoesNot) {
    const QByteArray file = Png(8, {}, {}, Side);
    EXPECT_EQ(ReadWithin(file, Side * Side).size(), QSize(Side, Side));
    EXPECT_TRUE(ReadWithin(file, Side * Side - 1).isNull());
}

TEST_F(PngFileTest, DataInflatingPastTheRowsTheHeaderClaimsIsRefused) {
    constexpr int Width = 61, Height = 37;  // rows of every pass of unequal lengths
    for (const bool interlaced : {false, true}) {
        SCOPED_TRACE(interlaced ? "interlaced" : "rows in order");
        const QByteArray start = Signature + Header(8, Width, Height, interlaced);
        const QByteArray rows = Rows(Width, Height, interlaced);
        const auto file = [&](const QByteArray& data) {
            return start + Chunk("IDAT", Zlib(data)) + Chunk("IEND", {});
        };
        const QImage whole = ReadWithin(file(rows), Width * Height);
        ASSERT_EQ(whole.size(), QSize(Width, Height));
        EXPECT_EQ(whole.pixel(Width - 1, Height - 1), 0xff204080u);
        EXPECT_TRUE(ReadWithin(file(rows + '\0'), Width * Height).isNull());
        const QByteArray zeros = start + Chunk("IDAT", Zeros(16 * 1024)) + Chunk("IEND", {});
        EXPECT_TRUE(ReadWithin(zeros, Width * Height).isNull());
    }
}

// As reported: finer copies of the table (1600 x 1040) that took minutes, or three times
// their size, to read. Each is refused, and costs no block beyond the picture's own.
TEST_F(PngFileTest, ReportedHostileCopiesOfTheTableAreRefusedCheaply) {
    constexpr int Width = 1600, Height = 1040;
    const QByteArray start = Signature + Header(8, Width, Height);
    const QByteArray data = Zlib(Rows(Width, Height));
    const QByteArray random = [] {
        QByteArray bytes(127 * MiB, '\0');
        std::uint64_t state = 0x9e3779b97f4a7c15u;
        for (char& byte : bytes) {
            state = state * 6364136223846793005u + 1442695040888963407u;
            byte = static_cast<char>(state >> 56);
        }
        return bytes;
    }();
    const struct {
        const char* name;
        QByteArray file;
    } cases[] = {
        {"8 MiB of full-flush segments of zeros",
         start + Chunk("IDAT", Zeros(8 * MiB - 64)) + Chunk("IEND", {})},
        {"4 MiB of them, within the file's bound",
         start + Chunk("IDAT", Zeros(4 * MiB)) + Chunk("IEND", {})},
        {"127 MiB of random bytes inside the data",
         start + Chunk("IDAT", data + random) + Chunk("IEND", {})},
        {"11 million empty data chunks",
         start + Chunk("IDAT", {}).repeated(11'000'000) + Chunk("IDAT", data) + Chunk("IEND", {})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(ReadWithin(c.file, std::int64_t{Width} * Height).isNull());
        EXPECT_LE(Largest, std::size_t{Width} * Height * 4 + MiB);
    }
}

}  // namespace
