// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ImageCanvas.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "QtPicture.h"

namespace view {

namespace {

// A surface never painted over whole keeps at most this many things drawn before it puts
// them into its picture.
constexpr std::size_t MaxOps = 256;

// The surfaces that exist.
std::vector<TImageCanvas*>& Surfaces() {
    // Made at the first call, so a surface constructed early finds it ready. The pointers own
    // nothing: the constructor adds each surface and the destructor takes it out.
    static std::vector<TImageCanvas*> surfaces;
    return surfaces;
}

}  // namespace

QColor ToQColor(game::TColor color) {
    if (color == game::clWindowText) return QGuiApplication::palette().color(QPalette::WindowText);
    // Red is the lowest byte: 0x00FF8000 gives red 0, green 128 and blue 255.
    const auto bgr = static_cast<std::uint32_t>(color);
    return QColor(bgr & 0xff, (bgr >> 8) & 0xff, (bgr >> 16) & 0xff);
}

TImageCanvas::TImageCanvas(int width, int height, double ratio)
    : Width(width), Height(height), DeviceRatio(ratio > 0 ? ratio : 1) {
    // Blank reads the size and the ratio, which the initialisers have set by now. Both images
    // start white, since drawing may begin without anything that covers the surface.
    Surface = Blank();
    Under = Blank();
    Surfaces().push_back(this);
}

TImageCanvas::~TImageCanvas() {
    std::erase(Surfaces(), this);
}

void TImageCanvas::LetGoOfPictures() {
    // Flatten empties both the list to draw and the list already painted; either one alone would
    // keep the pictures alive through its shared pointers.
    for (TImageCanvas* surface : Surfaces())
        if (std::any_of(surface->Ops.begin(), surface->Ops.end(),
                        [](const TCanvasOp& op) { return op.Picture != nullptr; }))
            surface->Flatten();
}

QImage TImageCanvas::Blank() const {
    QImage image(qRound(Width * DeviceRatio), qRound(Height * DeviceRatio), QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void TImageCanvas::Draw(int x, int y, const game::IPicture& picture) {
    DrawAt(x, y, picture);
}

void TImageCanvas::DrawAt(double x, double y, const game::IPicture& picture) {
    TCanvasOp op;
    op.Kind = TCanvasOp::TKind::Picture;
    // The operation shares ownership of the picture's copies, so they last until neither list of
    // operations needs them.
    op.Picture = QtPictureOf(picture).Variants();
    if (!op.Picture) return;  // an empty picture is placed as nothing
    op.X = x;
    op.Y = y;
    Record(std::move(op));
}

void TImageCanvas::Polygon(std::span<const game::TPoint> points) {
    std::vector<game::TPointD> corners;
    for (const game::TPoint& p : points) corners.push_back({double(p.X), double(p.Y)});
    PolygonAt(corners);
}

void TImageCanvas::PolygonAt(std::span<const game::TPointD> points) {
    TCanvasOp op;
    op.Kind = TCanvasOp::TKind::Polygon;
    op.Points.assign(points.begin(), points.end());
    // The colours are copied into the operation, so a later change of pen or brush leaves it as it
    // was drawn.
    op.Pen = Pen;
    op.Brush = Brush;
    Record(std::move(op));
}

void TImageCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    // The right and bottom edges are excluded, so equal or reversed corners enclose no pixel. From
    // (0, 0) to (10, 10) it covers pixels 0 to 9 each way.
    if (x2 <= x1 || y2 <= y1) return;
    TCanvasOp op;
    op.Kind = TCanvasOp::TKind::Rectangle;
    op.Area = QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
    op.Pen = Pen;
    op.Brush = Brush;
    Record(std::move(op));
}

void TImageCanvas::Record(TCanvasOp op) {
    op.Layout(DeviceRatio, Whole());
    // Far off the surface (a parked ball) there is nothing to paint.
    if (op.Bounds.isEmpty()) return;
    // The same thing drawn again on itself (the cue at the end of a shot) changes no pixel
    // at one to one; finer, it would darken its blended edge.
    if (!Ops.empty() && Ops.back() == op) return;
    // Nothing drawn earlier can show through, so the list starts anew with this operation and the
    // ground under it is dropped. This is what keeps the list short for a surface repainted whole
    // in every frame.
    if (op.Covers(Whole())) {
        Ops.clear();
        Under = QImage();
    }
    Ops.push_back(std::move(op));
    if (Ops.size() > MaxOps) Flatten();
    Pending = true;
    if (Changed) Changed();
}

void TImageCanvas::Flatten() {
    Update();
    // The pixels as painted become the new ground, and what is drawn next goes over them.
    Under = Surface.copy();
    Ops.clear();
    Painted.clear();
    // Giving both serials the same new value says that the surface already shows this ground, so
    // the next Update does not repaint it whole.
    PaintedUnder = ++UnderSerial;
}

void TImageCanvas::SetRatio(double ratio) {
    // Written this way round, the test turns away NaN as well as zero and negative ratios.
    if (!(ratio > 0) || ratio == DeviceRatio) return;
    DeviceRatio = ratio;
    Surface = Blank();
    if (!Under.isNull()) {
        Under = Under.scaled(Surface.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    for (TCanvasOp& op : Ops) op.Layout(DeviceRatio, Whole());
    // An operation that covered the surface may fall short at the new ratio. With 99 table pixels
    // at 1.5, the surface rounds 148.5 up to 149, but a rectangle's edge rounds to the even 148.
    // The last column then needs a ground to show.
    if (Under.isNull() && !(!Ops.empty() && Ops.front().Covers(Whole()))) Under = Blank();
    // The painted operations hold bounds of the old ratio, so comparing them would give wrong
    // patches; a new serial makes Update repaint everything.
    ++UnderSerial;
    Pending = true;
    if (Changed) Changed();
}

const QImage& TImageCanvas::Image() const {
    Update();
    return Surface;
}

void TImageCanvas::Update() const {
    if (!Pending) return;
    Pending = false;
    // What changed: whatever either frame drew where the two lists differ.
    QRegion dirty;
    // Another ground lies under the operations, or nothing was painted yet: PaintedUnder starts at
    // a value that UnderSerial does not begin with.
    if (PaintedUnder != UnderSerial) {
        dirty = Whole();
    } else {
        // The lists are compared place by place, so an operation put in or left out early shifts
        // the rest and can make all the later ones count as changed.
        const std::size_t common = std::min(Painted.size(), Ops.size());
        for (std::size_t i = 0; i < common; ++i) {
            if (Painted[i] == Ops[i]) continue;
            const QRect& before = Painted[i].Bounds;
            const QRect& after = Ops[i].Bounds;
            // A ball that moved a little: one patch over both places.
            if (before.intersects(after))
                dirty += before | after;
            else
                dirty += QRegion(before) + after;
        }
        // At most one of these two loops runs: the first clears away operations that are gone, the
        // second brings in added ones.
        for (std::size_t i = common; i < Painted.size(); ++i) dirty += Painted[i].Bounds;
        for (std::size_t i = common; i < Ops.size(); ++i) dirty += Ops[i].Bounds;
    }
    if (!dirty.isEmpty()) {
        QPainter painter(&Surface);
        // Each patch is built up again from the ground, so blended edges do not darken from frame
        // to frame.
        for (const QRect& patch : dirty) PaintFrame(painter, patch);
    }
    Painted = Ops;
    PaintedUnder = UnderSerial;
    // Added to, not replaced, because Image can bring the surface up to date several times before
    // TakeChanged collects the patches.
    Changes += dirty;
}

void TImageCanvas::PaintFrame(QPainter& painter, const QRect& clip) const {
    // Ground and surface have the same size, so clip serves as both target and source.
    if (!Under.isNull() && !(!Ops.empty() && Ops.front().Covers(Whole())))
        painter.drawImage(clip.topLeft(), Under, clip);
    for (const TCanvasOp& op : Ops) op.Paint(painter, clip);
}

QRegion TImageCanvas::TakeChanged() {
    Update();
    QRegion changed;
    for (const QRect& r : Changes) {
        // Rounded outwards to whole table pixels. At ratio 1.5, device pixels 4 to 7 run from 2.67
        // to 5.33, which gives table pixels 2 to 5.
        const int left = static_cast<int>(std::floor(r.left() / DeviceRatio));
        const int top = static_cast<int>(std::floor(r.top() / DeviceRatio));
        const int right = static_cast<int>(std::ceil((r.right() + 1) / DeviceRatio));
        const int bottom = static_cast<int>(std::ceil((r.bottom() + 1) / DeviceRatio));
        changed += QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
    }
    Changes = QRegion();
    return changed;
}

}  // namespace view
