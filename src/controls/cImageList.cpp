// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/cImageList.h"

#include <algorithm>

#include "controls/SystemColors.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>

namespace {

// Maps each live handle to its list: Create adds an entry, Destroy removes it, and FromHandle
// reads it.
QHash<qintptr, const cImageList*>& Registry() {
    static QHash<qintptr, const cImageList*> lists;
    return lists;
}

// Handles only grow from 0x10001, so none is handed out twice. A stale handle finds no list rather
// than a newer one, and 0 never names a list.
qintptr NextHandle() {
    static qintptr next = 0x10000;
    return ++next;
}

}  // namespace

cImageList::cImageList() = default;

// Destroying removes the registry entry, so FromHandle never returns a list that no longer exists.
cImageList::~cImageList() { Destroy(); }

const cImageList* cImageList::FromHandle(qintptr handle) {
    return handle ? Registry().value(handle, nullptr) : nullptr;
}

// The size must be set first; every image added later is cut or scaled to it. On failure the list
// is left destroyed, with handle 0.
bool cImageList::Create() {
    Destroy();
    if (m_sizeX <= 0 || m_sizeY <= 0) return false;
    m_handle = NextHandle();
    Registry().insert(m_handle, this);
    m_images.reserve(4);
    return true;
}

void cImageList::Destroy() {
    if (m_handle) Registry().remove(m_handle);
    m_handle = 0;
    Clear();
}

void cImageList::Clear() {
    m_images.clear();
    m_sharper.clear();
    m_pendingSharper.clear();
    m_keys.clear();
}

// The depth conversion first reduces the colours the way a list of that depth would hold them;
// ARGB32 then gives a format whose pixels the mask loop can write directly.
QImage cImageList::Prepared(const QImage& image, OleColor maskColour) const {
    QImage source = image;
    switch (m_depth) {
        case 4:
        case 8: source = source.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither); break;
        case 16: source = source.convertToFormat(QImage::Format_RGB16); break;
        case 24: source = source.convertToFormat(QImage::Format_RGB888); break;
        default: break;
    }
    QImage out = source.convertToFormat(QImage::Format_ARGB32);
    if (out.isNull()) return out;
    // An RGB value or a system colour; the default, or a colour the palette lacks, is the
    // picture's top-left pixel.
    const QColor given = maskColour == OleColors::Default ? QColor() : TranslateColor(maskColour);
    // Alpha is forced to opaque on both sides of the comparison, so a pixel matches whatever its
    // alpha; pixels that are already transparent are left alone.
    const QRgb mask = given.isValid() ? given.rgb() : (out.pixel(0, 0) | 0xFF000000u);
    for (int y = 0; y < out.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((line[x] | 0xFF000000u) == mask && qAlpha(line[x]) != 0) line[x] = 0;
    }
    return out;
}

// Pending sharper strips are applied first, while indexes still mean the images they were cut for.
// Without keyAfter, with "0", or in an empty list, the images go at the end; an unknown keyAfter
// fails before anything changes.
bool cImageList::Insert(QVector<QImage> images, const QString& key, const QString& keyAfter) {
    if (!m_handle || images.isEmpty()) return false;
    TakePendingSharper();
    qsizetype at = m_images.size();
    if (!keyAfter.isEmpty() && !m_images.isEmpty() && keyAfter != QLatin1String("0")) {
        const int after = ItemIndex(keyAfter);
        if (after < 0) return false;
        at = after + 1;
    }
    const bool keyFree = !key.isEmpty() && !KeyExists(key);
    for (qsizetype i = 0; i < images.size(); ++i) {
        m_images.insert(at + i, images[i]);
        // m_sharper may be shorter than m_images; a gap is inserted only where a slot exists,
        // which keeps the later entries aligned with their images.
        if (at + i < m_sharper.size()) m_sharper.insert(at + i, {});
        // A key that is already taken is not shared: the images are still added, but all of them
        // without a key.
        m_keys.insert(at + i, i == 0 && keyFree ? key : QString());
    }
    return true;
}

bool cImageList::AddFromHandle(const QImage& bitmap, int type, const QString& key, OleColor maskColour,
                               const QString& keyAfter) {
    if (!m_handle || bitmap.isNull()) return false;
    QVector<QImage> images;
    if (type == Bitmap) {
        const QImage prepared = Prepared(bitmap, maskColour);
        // Integer division drops any leftover: a 100-pixel strip of 16-pixel images gives 6
        // images. A strip narrower than one image gives none, and Insert then returns false.
        const int count = prepared.width() / m_sizeX;
        for (int i = 0; i < count; ++i) {
            QImage slice(m_sizeX, m_sizeY, QImage::Format_ARGB32);
            slice.fill(Qt::transparent);
            QPainter painter(&slice);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            // Source mode copies transparent pixels as they are. Rows below a strip shorter than
            // the images stay transparent.
            painter.drawImage(0, 0, prepared, i * m_sizeX, 0, m_sizeX, qMin(m_sizeY, prepared.height()));
            images.append(slice);
        }
    } else {
        // Icons and cursors are stretched to the list's size, ignoring the aspect ratio, and the
        // mask colour is not applied.
        images.append(bitmap.convertToFormat(QImage::Format_ARGB32)
                          .scaled(m_sizeX, m_sizeY, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    return Insert(images, key, keyAfter);
}

bool cImageList::AddFromHandle(const QIcon& icon, int type, const QString& key, OleColor maskColour,
                               const QString& keyAfter) {
    if (!m_handle || icon.isNull()) return false;
    // With the Bitmap type, an icon is rendered and then cut and masked like any strip.
    if (type == Bitmap)
        return AddFromHandle(icon.pixmap(QSize(m_sizeX, m_sizeY)).toImage(), type, key, maskColour, keyAfter);
    const QImage image = icon.pixmap(QSize(m_sizeX, m_sizeY)).toImage().convertToFormat(QImage::Format_ARGB32);
    return Insert({image.scaled(m_sizeX, m_sizeY, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)}, key, keyAfter);
}

bool cImageList::AddFromFile(const QString& fileName, int type, const QString& key, OleColor maskColour,
                             const QString& keyAfter) {
    if (type == Bitmap) return AddFromHandle(QImage(fileName), type, key, maskColour, keyAfter);
    return AddFromHandle(QIcon(fileName), type, key, maskColour, keyAfter);
}

bool cImageList::AddFromResourceID(const QString& name, int type, const QString& key, OleColor maskColour,
                                   const QString& keyAfter) {
    return AddFromFile(QStringLiteral(":/") + name, type, key, maskColour, keyAfter);
}

// Later images, and their keys and sharper versions, move down one index.
bool cImageList::RemoveImage(int index) {
    if (index < 0 || index >= ImageCount()) return false;
    TakePendingSharper();
    m_images.removeAt(index);
    if (index < m_sharper.size()) m_sharper.removeAt(index);
    m_keys.removeAt(index);
    return true;
}

bool cImageList::KeyExists(const QString& key) const { return ItemIndex(key) >= 0; }

// An empty key never matches, although unkeyed images hold empty keys; a duplicate key finds the
// first image that has it.
int cImageList::ItemIndex(const QString& key) const {
    if (key.isEmpty()) return -1;
    return int(m_keys.indexOf(key));
}

QString cImageList::ItemKey(int index) const {
    return index >= 0 && index < ImageCount() ? m_keys.at(index) : QString();
}

QPixmap cImageList::ItemPicture(int index) const {
    return index >= 0 && index < ImageCount() ? QPixmap::fromImage(m_images.at(index)) : QPixmap();
}

bool cImageList::HasPicture(int index) const {
    return index >= 0 && index < ImageCount() && !m_images.at(index).isNull();
}

void cImageList::AddSharperLater(std::function<QImage()> strip, OleColor maskColour) {
    if (m_handle && strip) m_pendingSharper.emplace_back(std::move(strip), maskColour);
}

// This is const because ItemPicture calls it, so the queue and m_sharper are mutable. Exchanging
// first empties the queue, so each strip is read only once.
void cImageList::TakePendingSharper() const {
    // Each in the order it was added, onto the images as they were then.
    for (auto& [strip, maskColour] : std::exchange(m_pendingSharper, {})) PutSharper(strip(), maskColour);
}

bool cImageList::AddSharper(const QImage& strip, OleColor maskColour) {
    TakePendingSharper();
    return PutSharper(strip, maskColour);
}

// The strip's height sets each picture's width in proportion: for 16×16 images, a 32-pixel strip
// is cut into 32-pixel-wide pictures, so 160 pixels gives 5. Any beyond ImageCount are dropped.
bool cImageList::PutSharper(const QImage& strip, OleColor maskColour) const {
    if (!m_handle || strip.isNull() || strip.height() <= m_sizeY) return false;
    const QImage prepared = Prepared(strip, maskColour);
    const int side = prepared.height();
    const int width = side * m_sizeX / m_sizeY;
    const int count = std::min(int(prepared.width() / width), ImageCount());
    // This gives every image a slot, even one left without a sharper picture.
    m_sharper.resize(ImageCount());
    for (int i = 0; i < count; ++i) {
        QVector<QImage>& versions = m_sharper[i];
        versions.append(prepared.copy(i * width, 0, width, side));
        // Keeping each image's versions sorted by height lets ItemPicture take the first one that
        // is tall enough.
        std::sort(versions.begin(), versions.end(),
                  [](const QImage& a, const QImage& b) { return a.height() < b.height(); });
    }
    return count > 0;
}

QPixmap cImageList::ItemPicture(int index, qreal scale) const {
    if (scale > 1) TakePendingSharper();
    if (scale <= 1 || index < 0 || index >= m_sharper.size() || m_sharper[index].isEmpty()) return ItemPicture(index);
    const QVector<QImage>& versions = m_sharper[index];
    QImage chosen = versions.last();
    for (const QImage& version : versions)
        if (version.height() >= m_sizeY * scale - 0.5) {
            chosen = version;
            break;
        }
    QPixmap picture = QPixmap::fromImage(chosen);
    // A 32-pixel version of a 16-pixel image gets ratio 2, so it is still drawn at 16 logical
    // pixels.
    picture.setDevicePixelRatio(qreal(chosen.height()) / m_sizeY);
    return picture;
}

QIcon cImageList::ItemCopyOfIcon(int index) const {
    const QPixmap picture = ItemPicture(index);
    return picture.isNull() ? QIcon() : QIcon(picture);
}

void cImageList::DrawImage(QPainter& painter, int index, int x, int y, bool enabled) const {
    const QPixmap picture = ItemPicture(index);
    if (picture.isNull()) return;
    // A disabled image is greyed with the application's style and palette, since no widget is
    // passed.
    painter.drawPixmap(x, y, enabled ? picture : DisabledPicture(picture));
}

QPixmap cImageList::DisabledPicture(const QPixmap& picture, const QWidget* widget) {
    if (picture.isNull()) return picture;
    QStyleOption option;
    option.palette = widget ? widget->palette() : QGuiApplication::palette();
    QStyle* style = widget ? widget->style() : QApplication::style();
    return style->generatedIconPixmap(QIcon::Disabled, picture, &option);
}

QImage cImageList::ImagePictureStrip() const {
    // An empty list still gives a strip one image wide, fully transparent.
    QImage strip(m_sizeX * qMax(1, ImageCount()), m_sizeY, QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    for (int i = 0; i < ImageCount(); ++i) painter.drawImage(i * m_sizeX, 0, m_images.at(i));
    return strip;
}

bool cImageList::SwapOrCopyImage(int from, int to, bool copy) {
    if (from < 0 || to < 0 || from >= ImageCount() || to >= ImageCount()) return false;
    TakePendingSharper();
    // Resizing makes both indexes valid in m_sharper. Keys are not moved by a swap or a copy, so
    // each key stays at its index.
    m_sharper.resize(ImageCount());
    if (copy) {
        m_images[to] = m_images[from];
        m_sharper[to] = m_sharper[from];
    } else {
        m_images.swapItemsAt(from, to);
        m_sharper.swapItemsAt(from, to);
    }
    return true;
}

// This uses the application's palette as it is at the time of the call.
QColor cImageList::TranslateColor(OleColor colour) { return ::TranslateColor(colour, QGuiApplication::palette()); }

// Returns 0 when there is no screen.
int cImageList::SystemColourDepth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->depth() : 0;
}
