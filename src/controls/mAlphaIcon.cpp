// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/mAlphaIcon.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QStyle>
#include <QWidget>
#include <QtEndian>

#include <cmath>
#include <vector>

namespace mAlphaIcon {
namespace {

// Every image of an icon file (an .ico holds several sizes).
QIcon LoadAllSizes(const QString& path) {
    QIcon icon;
    QImageReader reader(path);
    do {
        const QImage image = reader.read();
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    } while (reader.jumpToNextImage());
    return icon;
}

struct PngEntry {
    int side;
    QByteArrayView data;
};

// The images of an .ico file when every one of them is PNG data, as ours are: each is then read
// alone by Qt's own PNG reader. Qt's icon reader would read them all, and read each PNG through
// every image format it has a plugin for, loading those plugins while the window starts. Empty
// when the file is no icon file or holds an image of another kind.
std::vector<PngEntry> PngEntries(QByteArrayView file) {
    const auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(file.data() + at); };
    const auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(file.data() + at); };
    if (file.size() < 6 || u16(0) != 0 || u16(2) != 1) return {};
    const qsizetype count = u16(4);
    if (count == 0 || 6 + 16 * count > file.size()) return {};
    static constexpr char Signature[] = "\x89PNG\r\n\x1a\n";
    std::vector<PngEntry> entries;
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype at = 6 + 16 * i;
        const qint64 size = u32(at + 8);
        const qint64 offset = u32(at + 12);
        if (size < 8 || offset + size > file.size()) return {};
        const QByteArrayView data = file.sliced(offset, size);
        if (!data.startsWith(QByteArrayView(Signature, 8))) return {};
        const int side = quint8(file[at]) == 0 ? 256 : quint8(file[at]);
        entries.push_back({side, data});
    }
    return entries;
}

// The picture of `side` device-independent pixels at the screen's ratio, from the entry that
// fits best: the smallest at least that large, else the largest, scaled as a QIcon scales.
QPixmap BestFit(const std::vector<PngEntry>& entries, int side) {
    const qreal ratio = qApp->devicePixelRatio();
    const int pixels = int(std::lround(side * ratio));
    const PngEntry* best = &entries.front();
    for (const PngEntry& entry : entries) {
        const bool fits = entry.side >= pixels, bestFits = best->side >= pixels;
        if (fits != bestFits ? fits : (fits ? entry.side < best->side : entry.side > best->side)) best = &entry;
    }
    // PNG is Qt's own: told so, the reader tries no plugin first.
    QBuffer buffer;
    buffer.setData(best->data.toByteArray());
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull()) return {};
    if (image.width() != pixels || image.height() != pixels)
        image = image.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

}  // namespace

void SetWindowIcon(QWidget* window, const QString& name, bool setOwner) {
    if (!window) return;
    QString path = QStringLiteral(":/icons/") + name + QStringLiteral(".ico");
    if (!QFileInfo::exists(path)) path = name;
    const int large = window->style()->pixelMetric(QStyle::PM_LargeIconSize);
    const int small = window->style()->pixelMetric(QStyle::PM_SmallIconSize);
    QIcon icon;
    QFile file(path);
    // An icon is small; a larger file is left to Qt's reader.
    const QByteArray bytes = file.size() <= 4 << 20 && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (const std::vector<PngEntry> entries = PngEntries(bytes); !entries.empty()) {
        for (const int side : {large, small}) {
            const QPixmap pixmap = BestFit(entries, side);
            if (pixmap.isNull()) return;
            icon.addPixmap(pixmap);
        }
    } else {
        const QIcon source = LoadAllSizes(path);
        if (source.isNull()) return;
        icon.addPixmap(source.pixmap(QSize(large, large)));
        icon.addPixmap(source.pixmap(QSize(small, small)));
    }
    window->setWindowIcon(icon);
    if (setOwner) {
        QWidget* top = window->window();
        while (top->parentWidget()) top = top->parentWidget()->window();
        if (top != window) top->setWindowIcon(icon);
    }
}

}  // namespace mAlphaIcon
