// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PngFile.h"

#include <zlib.h>

#include <QIODevice>
#include <QImageReader>
#include <algorithm>
#include <array>
#include <cstring>
#include <exception>
#include <initializer_list>
#include <span>
#include <vector>

#include "picture/BitmapFile.h"

namespace view {

namespace {

constexpr std::array<std::uint8_t, 8> Signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::size_t Frame = 12;  // a chunk's length, type and checksum
constexpr std::size_t HeaderSize = 13;
constexpr std::uint64_t MiB = 1024 * 1024;

std::uint32_t BigEndian32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

// The bytes the rows of a picture inflate to, by its header: each row (each pass's row, when
// interlaced) a filter byte and its samples. Nothing for a header no decoder takes.
std::optional<std::uint64_t> RowBytes(const std::uint8_t* header) {
    const std::uint64_t width = BigEndian32(header), height = BigEndian32(header + 4);
    const int depth = header[8], colour = header[9], interlace = header[12];
    const auto depths = [depth](std::initializer_list<int> allowed) {
        return std::find(allowed.begin(), allowed.end(), depth) != allowed.end();
    };
    int channels = 0;
    if (colour == 0 && depths({1, 2, 4, 8, 16})) channels = 1;
    if (colour == 3 && depths({1, 2, 4, 8})) channels = 1;
    if (colour == 2 && depths({8, 16})) channels = 3;
    if (colour == 4 && depths({8, 16})) channels = 2;
    if (colour == 6 && depths({8, 16})) channels = 4;
    if (channels == 0 || interlace > 1) return std::nullopt;
    const auto rows = [&](std::uint64_t w, std::uint64_t h) {
        return w == 0 ? 0 : h * (1 + (w * channels * depth + 7) / 8);
    };
    if (interlace == 0) return rows(width, height);
    struct TPass {
        std::uint64_t X, Y, DX, DY;
    };
    static constexpr TPass Passes[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                       {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    std::uint64_t bytes = 0;
    for (const TPass& pass : Passes)
        if (width > pass.X && height > pass.Y)
            bytes += rows((width - pass.X + pass.DX - 1) / pass.DX,
                          (height - pass.Y + pass.DY - 1) / pass.DY);
    return bytes;
}

// The largest file that rows of so many bytes come in: deflated at the worst any encoder
// does (zlib's bound for any settings, which covers stored blocks and fixed codes of nine
// bits a byte), in data chunks of at least a KiB each, and a MiB for all the rest (palette,
// colour profile, texts).
std::uint64_t FileBound(std::uint64_t rowBytes) {
    const std::uint64_t deflated = rowBytes + (rowBytes + 7) / 8 + (rowBytes + 63) / 64 + 11;
    return Signature.size() + Frame + HeaderSize + deflated + Frame * (deflated / 1024 + 1) + MiB;
}

// A PNG file as the decoder is given it, read in pieces: only the chunks its pixels come from
// (header, palette, transparency, data and end), in their order and with their checksums. The
// decoder parses and keeps every other chunk it is given, a compressed text of gigabytes too,
// trusts a chunk's length before it has the bytes, and inflates whatever data follows the last
// row: so the rest is dropped here, the data is inflated alongside and refused past the rows
// the header implies, and a file larger than such rows can take, a chunk longer than what
// follows of the file, or one the picture would need and no decoder knows, is refused. A file
// that ends after a whole chunk is given its end chunk; what follows an end chunk is not read.
class TPngStream final : public QIODevice {
public:
    TPngStream(picture::TPictureFile& file, std::int64_t maxPixels)
        : File(file), MaxPixels(maxPixels) {}
    ~TPngStream() override {
        if (Inflating) inflateEnd(&Inflater);
    }

    // Reads the signature and the header: false for a file that is no PNG file, or one of
    // more than the pixels allowed or larger than its pixels can take.
    bool Start() {
        try {
            std::array<std::uint8_t, Signature.size() + Frame + HeaderSize> head{};
            if (Read(head.data(), head.size()) != head.size() ||
                std::memcmp(head.data(), Signature.data(), Signature.size()) != 0 ||
                BigEndian32(&head[8]) != HeaderSize || std::memcmp(&head[12], "IHDR", 4) != 0)
                return Refuse();
            const std::uint8_t* header = &head[16];
            const std::uint64_t pixels =
                std::uint64_t{BigEndian32(header)} * BigEndian32(header + 4);
            if (pixels > static_cast<std::uint64_t>(MaxPixels)) return Refuse();
            const std::optional<std::uint64_t> rowBytes = RowBytes(header);
            if (!rowBytes) return Refuse();
            RowBound = *rowBytes;
            Bound = FileBound(RowBound);
            if (File.Size() > Bound) return Refuse();
            if (inflateInit(&Inflater) != Z_OK) return Refuse();
            Inflating = true;
            BitDepth = header[8];
            Out.assign(head.begin(), head.end());
            return true;
        } catch (...) {
            return Refuse();
        }
    }

    bool Refused() const { return Failed; }
    int Depth() const { return BitDepth; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        qint64 done = 0;
        while (done < maxSize && !Failed) {
            if (At == Out.size()) {
                if (!Next()) break;
                continue;
            }
            const auto n = static_cast<std::size_t>(
                std::min<qint64>(maxSize - done, static_cast<qint64>(Out.size() - At)));
            std::memcpy(data + done, Out.data() + At, n);
            At += n;
            done += static_cast<qint64>(n);
        }
        return Failed || done == 0 ? -1 : done;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    bool Refuse() {
        Failed = true;
        return false;
    }

    // Reads up to `size` bytes of the file, never past the bound: the bytes read.
    std::size_t Read(std::uint8_t* to, std::size_t size) {
        const std::size_t got =
            File.Read(std::span(to, static_cast<std::size_t>(std::min<std::uint64_t>(
                                        size, Bound - std::min(Bound, Consumed)))));
        Consumed += got;
        return got;
    }

    // The next piece for the decoder into `Out`, perhaps none when a chunk is dropped: false
    // at the end and when the file is refused.
    bool Next() {
        Out.clear();
        At = 0;
        if (Ended || Failed) return false;
        try {
            return Left > 0 ? NextPiece() : NextChunk();
        } catch (...) {  // nothing may cross the decoder's C
            return Refuse();
        }
    }

    bool NextChunk() {
        std::array<std::uint8_t, 8> head{};
        const std::size_t got = Read(head.data(), head.size());
        if (got == 0) {  // the end chunk is missing: the decoder gets one
            static constexpr std::uint8_t End[] = {0,   0,   0,    0,    'I',  'E',
                                                   'N', 'D', 0xae, 0x42, 0x60, 0x82};
            Out.assign(std::begin(End), std::end(End));
            Ended = true;
            return true;
        }
        const std::uint64_t length = BigEndian32(head.data());
        const std::uint64_t rest = File.Size() - std::min(File.Size(), Consumed);
        if (got < head.size() || length + 4 > rest) return Refuse();
        const auto is = [&head](const char* type) { return std::memcmp(&head[4], type, 4) == 0; };
        static constexpr const char* Kept[] = {"PLTE", "tRNS", "IDAT", "IEND"};
        Passed = std::any_of(std::begin(Kept), std::end(Kept), is);
        // A lower-case first letter marks a chunk the picture can be shown without.
        const bool ancillary = (head[4] & 0x20) != 0;
        if (!Passed && !ancillary) return Refuse();  // a second header too
        Data = is("IDAT");
        Last = is("IEND");
        Left = length + 4;
        if (Passed) Out.assign(head.begin(), head.end());
        return true;
    }

    bool NextPiece() {
        constexpr std::uint64_t Piece = 65536;
        const auto size = static_cast<std::size_t>(std::min(Left, Piece));
        Out.resize(size);
        if (Read(Out.data(), size) != size) return Refuse();
        // The chunk's data, without its checksum, is inflated as the decoder will.
        const auto data = static_cast<std::size_t>(
            std::min<std::uint64_t>(size, Left - std::min<std::uint64_t>(Left, 4)));
        if (Data && !Inflate(Out.data(), data)) return Refuse();
        Left -= size;
        if (Left == 0 && Last) Ended = true;
        if (!Passed) Out.clear();
        return true;
    }

    // Inflates the data into nothing, counting it: false past what the header's rows take,
    // or for a stream the decoder cannot inflate.
    bool Inflate(const std::uint8_t* data, std::size_t size) {
        if (StreamEnded || size == 0) return true;
        Inflater.next_in = const_cast<Bytef*>(data);
        Inflater.avail_in = static_cast<uInt>(size);
        while (true) {
            Inflater.next_out = Scratch.data();
            Inflater.avail_out = static_cast<uInt>(Scratch.size());
            const int result = inflate(&Inflater, Z_NO_FLUSH);
            Inflated += Scratch.size() - Inflater.avail_out;
            if (Inflated > RowBound) return false;
            if (result == Z_STREAM_END) {
                StreamEnded = true;
                return true;
            }
            if (result != Z_OK) return result == Z_BUF_ERROR;  // a buffer error: needs more
            if (Inflater.avail_in == 0 && Inflater.avail_out > 0) return true;
        }
    }

    picture::TPictureFile& File;
    const std::int64_t MaxPixels;
    std::uint64_t RowBound = 0;                                   // bytes the rows inflate to
    std::uint64_t Bound = Signature.size() + Frame + HeaderSize;  // bytes of the file read
    std::uint64_t Consumed = 0;
    int BitDepth = 0;
    std::vector<std::uint8_t> Out;  // for the decoder, from `At`
    std::size_t At = 0;
    std::uint64_t Left = 0;  // of the chunk's data and checksum
    bool Passed = false, Data = false, Last = false, Ended = false, Failed = false;
    z_stream Inflater{};
    bool Inflating = false, StreamEnded = false;
    std::uint64_t Inflated = 0;
    std::array<Bytef, 16384> Scratch{};
};

// Qt's bound on what a reader allocates is one for the whole process: each reading sets its
// own and puts back what it found.
class TAllocationLimit {
public:
    explicit TAllocationLimit(int megabytes) { QImageReader::setAllocationLimit(megabytes); }
    ~TAllocationLimit() { QImageReader::setAllocationLimit(Before); }
    TAllocationLimit(const TAllocationLimit&) = delete;
    TAllocationLimit& operator=(const TAllocationLimit&) = delete;

private:
    const int Before = QImageReader::allocationLimit();
};

}  // namespace

QImage ReadPngFile(const std::string& fileName, std::int64_t maxPixels, std::optional<QRgb> key) {
    std::optional<picture::TPictureFile> file;
    try {
        file.emplace(fileName);
    } catch (const std::exception&) {
        return {};
    }
    TPngStream stream(*file, maxPixels);
    if (!stream.Start() || !stream.open(QIODevice::ReadOnly)) return {};
    QImageReader reader(&stream, "png");
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    if (!size.isValid() || stream.Refused()) return {};
    // Qt's own bound, for a file whose header lies about its size, in the bytes a pixel takes
    // as Qt decodes it: sixteen-bit samples to eight bytes, the rest to at most four.
    const std::int64_t pixelBytes = stream.Depth() == 16 ? 8 : 4;
    const TAllocationLimit limit(
        static_cast<int>((maxPixels * pixelBytes + std::int64_t{MiB} - 1) / std::int64_t{MiB}) + 1);
    QImage image = reader.read();
    if (image.isNull() || image.size() != size || stream.Refused()) return {};
    image = image.convertToFormat(QImage::Format_RGB32);
    if (image.isNull() || !key) return image;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == *key) line[x] = 0;
    }
    // Cleared pixels are 0 and the rest opaque: premultiplied as they stand.
    image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    return image;
}

}  // namespace view
