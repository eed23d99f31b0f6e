// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The finer copies of the pictures: painted from the same models, so each one averaged down
// to the game's pixels is the game's picture, with detail of its own in between.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "picture/BitmapFile.h"
#include "picture/PictureSet.h"

namespace picture::test {
namespace {

const std::string Dir = BILLIARDS_PICTURES_DIR;

// A finer copy: a PNG file, which Qt reads.
TBitmap ReadCopy(const std::string& file) {
    const QImage image = QImage(QString::fromStdString(file), "png").convertToFormat(
        QImage::Format_RGB32);
    TBitmap bitmap{image.width(), image.height(), {}};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) bitmap.Pixels.push_back(image.pixel(x, y) & 0xFFFFFF);
    return bitmap;
}

int Channel(std::uint32_t pixel, int shift) {
    return static_cast<int>((pixel >> shift) & 0xFF);
}

struct TComparison {
    int Compared = 0;
    int Close = 0;        // within 24 on every channel of the averaged block
    int Detailed = 0;     // blocks whose pixels are not all alike
    int KeyMismatch = 0;  // a key pixel in one picture where the other has none anywhere
};

// Averages each factor x factor block of the fine picture and sets it against the pixel of
// the game's picture. Blocks touching the key colour are only checked for the key.
TComparison Compare(const TBitmap& coarse, const TBitmap& fine, int factor, std::uint32_t key) {
    TComparison c;
    for (int y = 0; y < coarse.Height; ++y) {
        for (int x = 0; x < coarse.Width; ++x) {
            int sum[3] = {0, 0, 0}, keys = 0;
            bool alike = true;
            const std::uint32_t first = fine.At(x * factor, y * factor);
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx) {
                    const std::uint32_t p = fine.At(x * factor + dx, y * factor + dy);
                    alike = alike && p == first;
                    if (p == key) ++keys;
                    for (int k = 0; k < 3; ++k) sum[k] += Channel(p, 16 - 8 * k);
                }
            const bool coarseKey = coarse.At(x, y) == key;
            if ((coarseKey && keys == 0) || (!coarseKey && keys == factor * factor))
                ++c.KeyMismatch;
            if (keys > 0 || coarseKey) continue;
            ++c.Compared;
            if (!alike) ++c.Detailed;
            bool close = true;
            for (int k = 0; k < 3; ++k)
                close = close && std::abs(sum[k] / (factor * factor) -
                                          Channel(coarse.At(x, y), 16 - 8 * k)) <= 24;
            if (close) ++c.Close;
        }
    }
    return c;
}

TEST(GeneratedVariants, AreTheSamePicturesPaintedFinerForEveryFactor) {
    for (const std::string_view picture : PictureNames) {
        const std::string name(picture);
        const TBitmap coarse = ReadBitmapFile(Dir + "/" + name + ".bmp");
        const std::uint32_t key = name == "table" ? 0x1000000u : coarse.At(0, coarse.Height - 1);
        for (const int factor : PictureFactors) {
            const std::string file = PictureCopyName(name, factor);
            const TBitmap fine = ReadCopy(Dir + "/" + file);
            ASSERT_EQ(fine.Width, coarse.Width * factor) << file;
            ASSERT_EQ(fine.Height, coarse.Height * factor) << file;
            if (name != "table") {
                EXPECT_EQ(fine.At(0, fine.Height - 1), key) << file << ": the same key colour";
            }
            const TComparison c = Compare(coarse, fine, factor, key);
            EXPECT_EQ(c.KeyMismatch, 0) << file;
            EXPECT_GE(c.Close, c.Compared * 999 / 1000) << file;
            // Not a blown-up copy: most blocks have pixels of their own.
            EXPECT_GE(c.Detailed, c.Compared * 3 / 4) << file;
        }
    }
}

}  // namespace
}  // namespace picture::test
