// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FormParts.h"

#include "controls/SystemColors.h"

#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

namespace FormParts {

namespace {

// Closes the window it watches on Esc or Ctrl+W that no control of the window took for itself.
class CloseKeys final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if ((key->key() == Qt::Key_Escape && modifiers == Qt::NoModifier) ||
            (key->key() == Qt::Key_W && modifiers == Qt::ControlModifier)) {
            static_cast<QWidget*>(watched)->close();
            return true;
        }
        return false;
    }
};

}  // namespace

void CloseOnEscapeAndCtrlW(QWidget& window) { window.installEventFilter(new CloseKeys(&window)); }

QPixmap HeaderPicture(const QPalette& palette) {
    struct Colours {
        QColor from, to, diagonals, rows;
    };
    static const Colours light{QColor(238, 245, 254), QColor(212, 229, 251), QColor(255, 255, 255, 70),
                               QColor(180, 205, 240, 60)};
    static const Colours dark{QColor(40, 52, 70), QColor(28, 40, 60), QColor(255, 255, 255, 10),
                              QColor(120, 150, 200, 25)};
    const Colours& c = SystemColors::IsDark(palette) ? dark : light;
    QImage image(613, 120, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient back(0, 0, 613, 120);
    back.setColorAt(0, c.from);
    back.setColorAt(1, c.to);
    p.fillRect(image.rect(), back);
    // Faint lines across the panel. The diagonals (x + y a multiple of 9) repeat every 9 pixels
    // across and down: a tile of them is drawn once, from the middle of a larger drawing so that
    // no line ends in it, and fills the panel. Drawing each of the 82 long smoothed lines took a
    // tenth of the window's start.
    QImage tile(27, 27, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    {
        QPainter t(&tile);
        t.setRenderHint(QPainter::Antialiasing);
        t.setPen(QPen(c.diagonals, 1));
        for (int i = -27; i <= 27; i += 9) t.drawLine(i, 27, i + 27, 0);
    }
    p.fillRect(image.rect(), QBrush(tile.copy(9, 9, 9, 9)));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(c.rows, 1));
    for (int y = 12; y < 120; y += 24) p.drawLine(0, y, 613, y);
    p.end();
    return QPixmap::fromImage(image);
}

QImage PngPicture(const QString& resource) {
    QImageReader reader(resource, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace FormParts
