// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's pictures, so that no binary asset is kept in the repository:
//   tallyview-make-assets OUTPUT_FOLDER
// program.ico  the program icon, 16, 24, 32 and 48 pixels with alpha: a blue square, white arrow
// emblem.png   the same picture at 32 pixels, for the About box
// commands.png the 128 x 16 strip of command images on magenta (commands-32.png and
//              commands-48.png: the same drawn at 32 and 48 pixels): open folder, two windows,
//              diskette, diskette with arrow, printer, tools, help book, chart
// icon-N.png   the program icon drawn at N pixels (16 to 256), for the desktop's icon theme
#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

QImage ProgramIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    QLinearGradient blue(0, 0, 0, s);
    blue.setColorAt(0, QColor(64, 128, 230));
    blue.setColorAt(1, QColor(20, 72, 170));
    p.setPen(QPen(QColor(12, 48, 120), qMax(1.0, s / 24)));
    p.setBrush(blue);
    p.drawRoundedRect(QRectF(0.5, 0.5, s - 1, s - 1), s / 6, s / 6);
    // A white arrow pointing right.
    QPainterPath arrow;
    arrow.moveTo(s * 0.18, s * 0.40);
    arrow.lineTo(s * 0.52, s * 0.40);
    arrow.lineTo(s * 0.52, s * 0.22);
    arrow.lineTo(s * 0.84, s * 0.50);
    arrow.lineTo(s * 0.52, s * 0.78);
    arrow.lineTo(s * 0.52, s * 0.60);
    arrow.lineTo(s * 0.18, s * 0.60);
    arrow.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(arrow);
    return image.convertToFormat(QImage::Format_ARGB32);
}

// An .ico file holding PNG images of several sizes.
QByteArray IconFile(const QList<QImage>& images) {
    QByteArray header, directory, data;
    QDataStream h(&header, QIODevice::WriteOnly);
    h.setByteOrder(QDataStream::LittleEndian);
    h << quint16(0) << quint16(1) << quint16(images.size());
    QDataStream d(&directory, QIODevice::WriteOnly);
    d.setByteOrder(QDataStream::LittleEndian);
    quint32 offset = 6 + 16 * quint32(images.size());
    for (const QImage& image : images) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        d << quint8(image.width()) << quint8(image.height()) << quint8(0) << quint8(0) << quint16(1) << quint16(32)
          << quint32(png.size()) << offset;
        offset += quint32(png.size());
        data += png;
    }
    return header + directory + data;
}

void Folder(QPainter& p) {
    p.setPen(QColor(150, 110, 20));
    p.setBrush(QColor(240, 200, 80));
    p.drawRect(1, 4, 13, 10);
    p.drawRect(1, 3, 5, 1);
    p.setBrush(QColor(255, 230, 140));
    p.drawPolygon(QPolygon({QPoint(3, 7), QPoint(15, 7), QPoint(13, 14), QPoint(1, 14)}));
}

void Windows(QPainter& p) {
    for (const QPoint& at : {QPoint(1, 1), QPoint(5, 5)}) {
        p.setPen(QColor(40, 60, 110));
        p.setBrush(Qt::white);
        p.drawRect(at.x(), at.y(), 10, 9);
        p.fillRect(at.x() + 1, at.y() + 1, 9, 2, QColor(50, 100, 200));
    }
}

void Diskette(QPainter& p) {
    p.setPen(QColor(20, 30, 80));
    p.setBrush(QColor(40, 70, 160));
    p.drawRect(1, 1, 13, 13);
    p.fillRect(4, 2, 8, 5, Qt::white);
    p.fillRect(5, 10, 6, 4, QColor(180, 180, 190));
}

void Arrow(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 160, 60));
    p.drawPolygon(QPolygon(
        {QPoint(8, 9), QPoint(12, 9), QPoint(12, 7), QPoint(15, 11), QPoint(12, 15), QPoint(12, 13), QPoint(8, 13)}));
}

void Printer(QPainter& p) {
    p.setPen(QColor(60, 60, 60));
    p.setBrush(Qt::white);
    p.drawRect(4, 1, 8, 5);
    p.setBrush(QColor(160, 160, 165));
    p.drawRect(1, 6, 14, 6);
    p.setBrush(Qt::white);
    p.drawRect(4, 10, 8, 5);
    p.fillRect(12, 8, 2, 1, QColor(40, 200, 40));
}

// Drawn without smoothing: on the mask colour, a smoothed edge would blend into a fringe of it.
void Tools(QPainter& p) {
    p.setPen(QPen(QColor(90, 90, 100), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(4, 12, 11, 5);
    p.setPen(QPen(QColor(90, 90, 100), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPoint(12, 4), 2, 2);
    p.setPen(QPen(QColor(200, 60, 40), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(3, 3, 8, 8);
}

void Book(QPainter& p) {
    p.setPen(QColor(20, 40, 110));
    p.setBrush(QColor(50, 90, 200));
    p.drawRect(2, 1, 11, 13);
    p.fillRect(13, 2, 2, 12, Qt::white);
    p.setPen(QPen(QColor(255, 220, 60), 2));
    p.drawLine(7, 4, 9, 4);
    p.drawLine(9, 4, 9, 7);
    p.drawLine(9, 7, 7, 8);
    p.drawPoint(7, 11);
}

// A chart: axes and a rising line. Drawn without smoothing, as Tools.
void Chart(QPainter& p) {
    p.fillRect(2, 2, 12, 12, Qt::white);
    p.setPen(QColor(60, 60, 70));
    p.drawLine(1, 1, 1, 14);
    p.drawLine(1, 14, 14, 14);
    p.setPen(QPen(QColor(210, 60, 40), 2));
    p.drawPolyline(QPolygon({QPoint(3, 11), QPoint(6, 8), QPoint(9, 9), QPoint(13, 3)}));
    p.setPen(QPen(QColor(40, 100, 200), 1));
    p.drawPolyline(QPolygon({QPoint(3, 13), QPoint(7, 12), QPoint(10, 12), QPoint(13, 10)}));
}

// The strip at `side` pixels a picture: the 16-pixel drawings scaled, so that the larger ones are
// as sharp as their pixels allow.
QImage Commands(int side = 16) {
    QImage strip(8 * side, side, QImage::Format_RGB888);
    strip.fill(QColor(255, 0, 255));
    QPainter p(&strip);
    void (*draw[])(QPainter&) = {Folder, Windows, Diskette, nullptr, Printer, Tools, Book, Chart};
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(i * side, 0);
        p.scale(side / 16.0, side / 16.0);
        if (i == 3) {
            Diskette(p);
            Arrow(p);
        } else {
            draw[i](p);
        }
        p.restore();
    }
    return strip;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("Usage: tallyview-make-assets OUTPUT_FOLDER\n", stderr);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("."))) return 1;
    QFile ico(out.filePath(QStringLiteral("program.ico")));
    const bool written =
        ico.open(QIODevice::WriteOnly) &&
        ico.write(IconFile({ProgramIcon(48), ProgramIcon(32), ProgramIcon(24), ProgramIcon(16)})) > 0 && ico.flush();
    ico.close();
    bool icons = true;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icons = icons && ProgramIcon(size).save(out.filePath(QStringLiteral("icon-%1.png").arg(size)));
    if (!written || !icons || !ProgramIcon(32).save(out.filePath(QStringLiteral("emblem.png"))) ||
        !Commands().save(out.filePath(QStringLiteral("commands.png"))) ||
        !Commands(32).save(out.filePath(QStringLiteral("commands-32.png"))) ||
        !Commands(48).save(out.filePath(QStringLiteral("commands-48.png")))) {
        std::fputs("tallyview-make-assets: cannot write the pictures\n", stderr);
        return 1;
    }
    return 0;
}
