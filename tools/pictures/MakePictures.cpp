// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Paints the table and ball pictures the game loads, and their finer copies, into the
// directory given.

#include <QImage>
#include <QImageWriter>
#include <array>
#include <exception>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>

#include "BallPainter.h"
#include "TablePainter.h"
#include "picture/BitmapFile.h"
#include "picture/PictureSet.h"

namespace {

// b1 is the cue ball; the others must be told apart at a glance.
constexpr std::array<art::TRgb, 6> BallColors{{
    {246, 243, 232},  // cue ball, ivory white
    {252, 212, 36},   // yellow
    {30, 80, 200},    // blue
    {200, 22, 36},    // red
    {246, 118, 16},   // orange
    {114, 46, 164},   // purple
}};
static_assert(picture::PictureNames[0] == "table" &&
                  BallColors.size() == picture::PictureNames.size() - 1,
              "the table, then a colour for every ball picture");

picture::TBitmap Paint(std::size_t picture, int scale) {
    if (picture == 0) return art::TTablePainter(scale).Paint();
    return art::TBallPainter(BallColors[picture - 1], scale).Paint();
}

// A finer copy, a PNG file: only the view reads them, through Qt.
void WritePngFile(const std::string& fileName, const picture::TBitmap& bitmap) {
    QImage image(bitmap.Width, bitmap.Height, QImage::Format_RGB32);
    if (image.isNull()) throw std::runtime_error("no memory for " + fileName);
    for (int y = 0; y < bitmap.Height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < bitmap.Width; ++x) line[x] = 0xff000000u | bitmap.At(x, y);
    }
    QImageWriter writer(QString::fromStdString(fileName), "png");
    // zlib's middle level: within 5 % of its smallest files, in a third of the time.
    writer.setQuality(30);
    if (!writer.write(image))
        throw std::runtime_error("cannot write " + fileName + ": " +
                                 writer.errorString().toStdString());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: billiards-make-pictures <output directory>\n";
        return 2;
    }
    try {
        const std::filesystem::path directory = argv[1];
        std::filesystem::create_directories(directory);
        for (std::size_t i = 0; i < picture::PictureNames.size(); ++i) {
            const std::string name(picture::PictureNames[i]);
            picture::WriteBitmapFile(
                (directory / (name + std::string(picture::PictureExtension))).string(),
                Paint(i, 1));
            for (const int factor : picture::PictureFactors)
                WritePngFile((directory / picture::PictureCopyName(name, factor)).string(),
                             Paint(i, factor));
        }
    } catch (const std::exception& error) {
        std::cerr << "billiards-make-pictures: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
