// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "system/OleColors.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <utility>
#include <vector>

class QPainter;
class QWidget;

// A list of equally sized images with a transparency mask, addressed by 0-based index or by
// key. Once created it has a handle (hIml) that stands for the list wherever a list is
// expected: a control given the handle draws from this list for as long as it exists.
class cImageList {
public:
    enum ImageType { Bitmap = 0, Icon = 1, Cursor = 2 };

    cImageList();
    ~cImageList();
    cImageList(const cImageList&) = delete;
    cImageList& operator=(const cImageList&) = delete;

    int IconSizeX() const { return m_sizeX; }
    void setIconSizeX(int pixels) { m_sizeX = pixels; }
    int IconSizeY() const { return m_sizeY; }
    void setIconSizeY(int pixels) { m_sizeY = pixels; }
    // 4, 8, 16, 24 or 32 bits per pixel; 0 keeps the images' own depth.
    int ColourDepth() const { return m_depth; }
    void setColourDepth(int bits) { m_depth = bits; }

    // The list's handle; 0 before Create and after Destroy.
    qintptr hIml() const { return m_handle; }
    // The list a handle stands for, or nullptr.
    static const cImageList* FromHandle(qintptr handle);

    // Makes a new, empty list (any earlier one is destroyed and its handle becomes invalid).
    bool Create();
    void Destroy();
    void Clear();

    // A bitmap strip is cut into as many images as fit side by side; every pixel of the mask
    // colour (-1: the colour of the top left pixel) becomes transparent. The key goes with the
    // first new image unless another image has it. With keyAfter the images follow the image
    // of that key; an unknown keyAfter adds nothing.
    bool AddFromHandle(const QImage& bitmap, int type = Bitmap, const QString& key = {},
                       OleColor maskColour = OleColors::Default, const QString& keyAfter = {});
    // An icon or a cursor is added as one image.
    bool AddFromHandle(const QIcon& icon, int type = Icon, const QString& key = {},
                       OleColor maskColour = OleColors::Default, const QString& keyAfter = {});
    bool AddFromFile(const QString& fileName, int type = Bitmap, const QString& key = {},
                     OleColor maskColour = OleColors::Default, const QString& keyAfter = {});
    // A Qt resource ("name" is looked up as ":/name").
    bool AddFromResourceID(const QString& name, int type = Bitmap, const QString& key = {},
                           OleColor maskColour = OleColors::Default, const QString& keyAfter = {});

    // The same pictures drawn larger (a strip as tall as they are, 32 or 48 pixels, say), for
    // screens of more pixels per point: the first picture of the strip is image 0's.
    bool AddSharper(const QImage& strip, OleColor maskColour = OleColors::Default);
    // The same, the strip read only when it is first needed: by a picture asked for at a scale
    // above 1, or before the images are moved. A window at 1× never reads it.
    void AddSharperLater(std::function<QImage()> strip, OleColor maskColour = OleColors::Default);

    int ImageCount() const { return int(m_images.size()); }
    bool RemoveImage(int index);
    bool KeyExists(const QString& key) const;
    int ItemIndex(const QString& key) const;  // -1 when unknown
    QString ItemKey(int index) const;
    QPixmap ItemPicture(int index) const;  // null when out of range
    bool HasPicture(int index) const;      // whether ItemPicture(index) is not null
    // The picture for a screen of `scale` pixels per point: the smallest sharper one that is at
    // least that fine (else the finest there is), marked with its pixel ratio.
    QPixmap ItemPicture(int index, qreal scale) const;
    QIcon ItemCopyOfIcon(int index) const;
    // Draws an image; a disabled one greyed.
    void DrawImage(QPainter& painter, int index, int x, int y, bool enabled = true) const;
    // A picture as the style draws it disabled, in a widget's palette (else the application's).
    static QPixmap DisabledPicture(const QPixmap& picture, const QWidget* widget = nullptr);
    // All images side by side.
    QImage ImagePictureStrip() const;
    // Swaps two images, or copies the first over the second.
    bool SwapOrCopyImage(int from, int to, bool copy = false);

    // An OLE colour (RGB or system colour) as a Qt colour of the application's palette.
    static QColor TranslateColor(OleColor colour);
    // Bits per pixel of the primary screen.
    static int SystemColourDepth();

private:
    bool Insert(QVector<QImage> images, const QString& key, const QString& keyAfter);
    QImage Prepared(const QImage& image, OleColor maskColour) const;
    bool PutSharper(const QImage& strip, OleColor maskColour) const;
    void TakePendingSharper() const;

    int m_sizeX = 16;
    int m_sizeY = 16;
    int m_depth = 0;
    qintptr m_handle = 0;
    QVector<QImage> m_images;
    // By image: its larger drawings, smallest first; filled when they are first needed.
    mutable QVector<QVector<QImage>> m_sharper;
    mutable std::vector<std::pair<std::function<QImage()>, OleColor>> m_pendingSharper;
    QStringList m_keys;
};
