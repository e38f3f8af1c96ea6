// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FormParts.h"

#include "controls/SystemColors.h"

#include <QPainter>

namespace FormParts {

QPixmap HeaderPicture(const QPalette& palette) {
    if (!SystemColors::IsDark(palette)) return QPixmap(QStringLiteral(":/images/header.png"));
    QPixmap picture(613, 120);
    QPainter p(&picture);
    QLinearGradient back(0, 0, 613, 120);
    back.setColorAt(0, QColor(40, 52, 70));
    back.setColorAt(1, QColor(28, 40, 60));
    p.fillRect(picture.rect(), back);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 10), 1));
    for (int i = -120; i < 613; i += 9) p.drawLine(i, 120, i + 120, 0);
    p.setPen(QPen(QColor(120, 150, 200, 25), 1));
    for (int y = 12; y < 120; y += 24) p.drawLine(0, y, 613, y);
    return picture;
}

}  // namespace FormParts
